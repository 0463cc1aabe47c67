/*
 * Drives the progress page of the evaluation window, and the chart widget on its own, from real
 * input: clicks, typed file names, shortcuts and rendered pixels. The page tests share a fixture
 * that fills a history of four results in a temporary folder and opens the window over it with a
 * fixed present moment. Export tests queue their answers to modal windows before the click,
 * because the click does not return until those windows have closed. The widget tests need neither
 * window nor history: they hand a made-up chart to the widget, then compare its layout or the
 * image it paints with figures worked out by hand.
 */
#include "app/modal_answers.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/history_csv.h"
#include "evaluation/history_result.h"
#include "evaluation/progress_chart_widget.h"
#include "evaluation/progress_page.h"
#include "evaluation/safe_file.h"
#include "support/fake_settings.h"
#include "support/temp_folder.h"
#include "ui/handler_guard.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The page "Pokrok" inside the evaluation window, over a small history.
namespace {

constexpr std::int64_t Noon = 1797415200; // 2026-12-16 10:00 UTC

// Builds a finished result whose character count agrees with its speed and time. The product is
// taken before the integer division, so times that are not whole minutes keep their precision: 140
// strokes over 180 s give 25200 / 60 = 420 characters.
ExerciseResult kept(std::int64_t at, const std::string& exercise, int strokes, int errorPercent,
                    int seconds) {
    ExerciseResult r;
    r.finishedAt = at;
    // One hour east of UTC. It decides the local day a result is counted under, so results moved
    // close to midnight UTC would change days in the chart.
    r.utcOffset = 3600;
    r.exercise = exercise;
    r.keyboard = "QWERTZ äň";
    r.seconds = seconds;
    r.characters = strokes * seconds / 60;
    r.strokesPerMinute = strokes;
    r.errorPercent = errorPercent;
    r.done = true;
    return r;
}

// The user's home for the save dialog: a folder of the test's own, with no
// folders of the user's named in its configuration.
class OwnHome {
public:
    // The folder is declared before the two saved values, so it exists by the time the body points
    // the variables at it. Both variables must change: with HOME alone, an XDG_CONFIG_HOME that
    // was already set would still lead to the real user's configuration.
    OwnHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QByteArray::fromStdString(folder.path().string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((folder.path() / ".config").string()));
    }
    ~OwnHome() {
        qputenv("HOME", home_);
        qputenv("XDG_CONFIG_HOME", config_);
    }
    // A copy would restore the variables in its own destructor, while the first object still
    // relies on the changed ones.
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

    TempFolder folder;

private:
    QByteArray home_;
    QByteArray config_;
};

// Holds the window together with what it reads and reports to. Member order matters here: the
// store's path comes from `dir`, and the window is declared after the store, model, totals and
// settings it is given, so it is destroyed before them. `home` stands ahead of the window too,
// which keeps the changed environment in place for the window's whole life.
class ProgressPageTest : public ::testing::Test {
protected:
    ProgressPageTest() : store(historyFilePath(dir.path())) {
        // Three results of a.txt and one of b.txt over three days. The speeds are all different,
        // so a list of strokes shows exactly which results are drawn: 120, 140, 165 for a.txt,
        // with 300 added for both exercises.
        store.append(kept(Noon - 2 * 86400, "a.txt", 120, 4, 120));
        store.append(kept(Noon - 86400, "b.txt", 300, 0, 60));
        store.append(kept(Noon - 3600, "a.txt", 140, 2, 180));
        store.append(kept(Noon, "a.txt", 165, 1, 240));
        exercise.TypingEnabled = false;
        form = std::make_unique<TForm3>(exercise, totals, dir.path(), settings);
        // The exercise and the time are passed as functions, so a test can still change
        // `thisExercise` after the window is built. The fixed time keeps "today" on 2026-12-16
        // whatever day the tests run.
        form->setProgressSource({&store, [this] { return thisExercise; }, [] { return Noon; }});
        answers.leaveAlone(form.get());
        setErrorBox([this](QWidget*, const QString& text) { errors << text; });
    }
    // The error handler holds `this`, so it is taken away before `errors` goes.
    ~ProgressPageTest() override { setErrorBox(nullptr); }

    // Tab 4 is the progress page. It is made on its first showing, so anything reached through
    // progressPage() needs this call first. Events are processed before the switch, to let the
    // window appear, and again after it, to let the page settle.
    void showProgressPage() {
        form->show();
        QApplication::processEvents();
        form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(4);
        QApplication::processEvents();
    }
    // Speeds in the order the chart draws them. The tests use this list to tell which results the
    // page has chosen.
    std::vector<int> strokes() const {
        std::vector<int> shown;
        for (const ProgressChart::Point& p : form->progressPage()->chartWidget().chart().points)
            shown.push_back(p.strokesPerMinute);
        return shown;
    }

    ExerciseFolder dir;
    OwnHome home;
    HistoryStore store;
    ExerciseModel exercise;
    Totals totals;
    FakeSettings settings{{.keySound = false, .errorSound = false}};
    std::optional<ExerciseKey> thisExercise = ExerciseKey{"a.txt", false};
    // Looks inside the page, so it can be called only once the page has been shown.
    QPushButton* exportButton() const { return form->progressPage()->findChild<QPushButton*>("Button7"); }
    // The next modal window is the box that tells the export; its caption,
    // icon and text are kept in `told`.
    void expectExportTold() {
        // Must be queued before the click that exports, since the box runs its own event loop
        // inside that click. Closing the box is what lets the click return. Another kind of window
        // is recorded by its class name, so the comparison fails with a readable reason instead of
        // the test hanging.
        answers.then([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            told
                << (box ? QStringLiteral("%1|%2|%3").arg(box->windowTitle()).arg(box->icon()).arg(box->text())
                        : QStringLiteral("not a message box: %1").arg(modal->metaObject()->className()));
            modal->close();
        });
    }
    // Builds the same caption|icon|text string that expectExportTold() records, with the icon as
    // its number, so one comparison covers all three parts.
    static std::string toldText(const fs::path& file, std::size_t results) {
        return "Klepotnik|" + std::to_string(QMessageBox::Information) + '|' +
               historyExported(utf8Path(file), results);
    }

    std::unique_ptr<TForm3> form;
    QStringList errors;
    ModalAnswers answers;
    QStringList told;
};

TEST_F(ProgressPageTest, BuiltWhenFirstShownWithThisExerciseThenAll) {
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->findChild<ProgressPage*>(), nullptr) << "built before it was looked at";
    showProgressPage();
    ASSERT_NE(form->progressPage(), nullptr);
    EXPECT_TRUE(form->progressPage()->isVisible());
    EXPECT_EQ(strokes(), (std::vector<int>{120, 140, 165}));
    const ProgressChart& chart = form->progressPage()->chartWidget().chart();
    EXPECT_EQ(chart.days.back().date, "2026-12-16");
    // The last entry is today and the index counts back from it by days: 27 is two days ago, with
    // the 120 s of the first result. The 60 s of b.txt belong to day 28 and appear once all
    // results are chosen.
    EXPECT_EQ(chart.days.back().minutes(), 7); // 180 s and 240 s today
    EXPECT_EQ(chart.days[27].minutes(), 2);
    // A screen reader reads the chart in words.
    const auto described = [&] {
        const ProgressChartWidget& widget = form->progressPage()->chartWidget();
        return QAccessible::queryAccessibleInterface(const_cast<ProgressChartWidget*>(&widget))
            ->text(QAccessible::Description);
    };
    EXPECT_TRUE(described().startsWith(QStringLiteral("Výsledkov: 3. Posledný: 165 úderov za minútu")))
        << described().toStdString();
    EXPECT_TRUE(described().contains(QStringLiteral("Najrýchlejší: 165 ")));
    EXPECT_TRUE(described().endsWith(QStringLiteral("Cvičenie za posledných 30 dní: 9 min.")))
        << described().toStdString();

    auto* all = form->progressPage()->findChild<QRadioButton*>("RadioButton14");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QStringLiteral("Celkové hodnotenie"));
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(strokes(), (std::vector<int>{120, 300, 140, 165}));
    EXPECT_EQ(form->progressPage()->chartWidget().chart().days[28].minutes(), 1);
    EXPECT_TRUE(described().contains(QStringLiteral("Najrýchlejší: 300 "))) << described().toStdString();

    // A later showing reads the results again: a new one is there.
    store.append(kept(Noon + 60, "a.txt", 170, 0, 60));
    // Leaving the tab and coming back is what makes the page read the store again. Five results
    // also show that the choice of all exercises was kept: a.txt alone would now give four.
    form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    form->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(4);
    EXPECT_EQ(strokes().size(), 5u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ProgressPageTest, WithoutAStartedExerciseOnlyAllCanBeChosen) {
    // Done before the page is first shown, so the page is built with no exercise to offer. It must
    // then fall back to all four results rather than an empty chart.
    thisExercise.reset();
    showProgressPage();
    auto* mine = form->progressPage()->findChild<QRadioButton*>("RadioButton13");
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->isEnabled());
    EXPECT_EQ(strokes().size(), 4u);
}

TEST_F(ProgressPageTest, ExportSavesTheWholeHistoryWhereTheUserChoseAndSaysSo) {
    showProgressPage();
    const fs::path csv = dir.path() / "export.csv";
    QString chosen = QString::fromStdString(csv.string());
    // Replaces the save dialog. `chosen` is captured by reference, so the later parts of the test
    // change the answer without setting the chooser again.
    form->progressPage()->setFileChooser([&](QWidget*) { return chosen; });
    QPushButton* button = exportButton();
    ASSERT_NE(button, nullptr);
    expectExportTold();
    QTest::mouseClick(button, Qt::LeftButton);
    // The page is showing the three results of a.txt at this point, yet the file must hold all
    // four: the export does not follow the choice on the page.
    EXPECT_EQ(readBytes(csv), historyCsv(store.results()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].toStdString(), toldText(csv, 4));
    EXPECT_TRUE(told[0].contains(QString::fromStdString(csv.string())));
    EXPECT_TRUE(told[0].contains(QStringLiteral("4 výsledky")));

    chosen.clear(); // cancelled
    // Removed so that a file found afterwards could only come from the cancelled export.
    fs::remove(csv);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_TRUE(errors.isEmpty());

    // The folder "nie je" does not exist, so the file cannot be created and the error box must
    // tell of it.
    chosen = QString::fromStdString((dir.path() / "nie je" / "x.csv").string());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nepodarilo uložiť"))) << errors[0].toStdString();
    EXPECT_EQ(told.size(), 1) << "a cancelled or failed export was told as saved";
    EXPECT_EQ(answers.unexpected(), 0);
}

// The name is typed into the save dialog, which opens in the home folder
// where there is no folder of documents.
TEST_F(ProgressPageTest, ANameTypedWithoutAnExtensionIsSavedAsCsv) {
    showProgressPage();
    struct Case {
        const char* typed;
        const char* written;
    };
    // A name without an extension gets .csv; one that has an extension keeps it, whether .txt or
    // .csv, and .csv is not added twice.
    const Case cases[] = {
        {.typed = "Môj prehľad účtov", .written = "Môj prehľad účtov.csv"},
        {.typed = "prehľad.txt", .written = "prehľad.txt"},
        {.typed = "prehľad 2.csv", .written = "prehľad 2.csv"},
    };
    for (const Case& c : cases) {
        // Two answers are queued in the order the windows open: the save dialog, then the box that
        // tells the export. Both run inside the click below, while `c` and the other captured
        // locals are still alive.
        answers.then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // "fileNameEdit" is the name field of Qt's own file dialog. A platform's native dialog
            // has no such child and would end in the failure branch, which closes the window so
            // that the click can return.
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (name == nullptr) {
                ADD_FAILURE() << c.typed << ": not the save dialog: " << modal->metaObject()->className();
                modal->close();
                return;
            }
            name->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        expectExportTold();
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        // The name is converted through char8_t so that the path reads it as UTF-8; plain chars
        // would be read in the platform's narrow encoding.
        const fs::path written =
            home.folder.path() / fs::path(std::u8string(reinterpret_cast<const char8_t*>(c.written)));
        EXPECT_EQ(readBytes(written), historyCsv(store.results())) << c.typed;
        // value(0) gives an empty string if nothing was told, so a missing box fails the
        // comparison instead of reading past the end of the list. The list is cleared for the next
        // case for the same reason: its own message must be at 0.
        EXPECT_EQ(told.value(0).toStdString(), toldText(written, 4)) << c.typed;
        told.clear();
        EXPECT_TRUE(answers.done()) << c.typed;
    }
    EXPECT_FALSE(fs::exists(home.folder.path() / fs::path(u8"Môj prehľad účtov")))
        << "saved without the extension";
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The program folder is hidden in the home folder once the program is
// installed: the save dialog opens in the user's documents (the home folder
// where there are none), and then where the last export went.
TEST_F(ProgressPageTest, TheSaveDialogOpensInTheDocumentsThenWhereTheLastExportWent) {
    showProgressPage();
    const fs::path documents = home.folder.path() / "Documents";
    const fs::path chosen = dir.path() / fs::path(u8"výstupy");
    // The export writes into this folder but is not expected to create it.
    fs::create_directory(chosen);
    const fs::path csv = chosen / fs::path(u8"prehľad.csv");
    struct Case {
        const char* name;
        bool documentsThere;
        fs::path opensIn;
        fs::path typed; // empty: the dialog is cancelled
    };
    // The order counts, as each case starts from what the one before left. The first is cancelled
    // and must not be remembered, so the second opens in the new documents folder. The second
    // exports to `chosen`, and that is where the third must open although the documents still
    // exist.
    const Case cases[] = {
        {.name = "no documents", .documentsThere = false, .opensIn = home.folder.path(), .typed = {}},
        {.name = "documents", .documentsThere = true, .opensIn = documents, .typed = csv},
        {.name = "after an export", .documentsThere = true, .opensIn = chosen, .typed = {}},
    };
    for (const Case& c : cases) {
        if (c.documentsThere)
            fs::create_directories(documents);
        QString opened;
        answers.then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (name == nullptr) {
                ADD_FAILURE() << c.name << ": not the save dialog: " << modal->metaObject()->className();
                modal->close();
                return;
            }
            // Read before anything is typed or cancelled, so it is the folder the dialog opened
            // in.
            opened = dialog->directory().absolutePath();
            if (c.typed.empty()) {
                dialog->reject();
                return;
            }
            name->setText(QString::fromStdString(c.typed.string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        if (!c.typed.empty())
            expectExportTold();
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        EXPECT_TRUE(answers.done()) << c.name;
        EXPECT_EQ(opened.toStdString(), c.opensIn.string()) << c.name;
    }
    EXPECT_EQ(readBytes(csv), historyCsv(store.results()));
    // Only the middle case saves a file; the two cancelled ones must tell nothing.
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// "&Exportovať…": Alt+E on the page exports, and no other control of the
// evaluation window answers to Alt+E.
TEST_F(ProgressPageTest, AltEExports) {
    showProgressPage();
    QPushButton* button = exportButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("&Exportovať…"));
    // Qt does not press a button whose shortcut is shared: an ambiguous mnemonic only moves the
    // focus. The loops therefore go through buttons, labels and tab captions, hidden pages
    // included. A text without an ampersand yields an empty sequence, which never equals Alt+E.
    const QKeySequence altE(Qt::ALT | Qt::Key_E);
    for (const QAbstractButton* other : form->findChildren<QAbstractButton*>()) {
        if (other != button) {
            EXPECT_NE(QKeySequence::mnemonic(other->text()), altE) << other->objectName().toStdString();
        }
    }
    for (const QLabel* label : form->findChildren<QLabel*>())
        EXPECT_NE(QKeySequence::mnemonic(label->text()), altE) << label->text().toStdString();
    const QTabWidget* pages = form->findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_NE(QKeySequence::mnemonic(pages->tabText(i)), altE) << pages->tabText(i).toStdString();

    int chosen = 0;
    // An empty name counts as cancelled, so the shortcut is counted without a file being written
    // or a box opening.
    form->progressPage()->setFileChooser([&](QWidget*) {
        ++chosen;
        return QString();
    });
    form->activateWindow();
    // Shortcuts are matched against the active window, so the key would be lost if it were sent
    // earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
    // A mnemonic presses its button visibly, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen == 1; }, 2000));
}

// The scales end just above the largest values; every label has room
// beside its chart in the chart's font, and the two charts stand one above
// the other.
TEST(ProgressChartWidgetLabels, ScalesEndJustAboveAndTheWidestLabelFitsBesideTheChart) {
    // The largest values put into a chart, with the scale top and the widest label expected on
    // either side. The left label may belong to the strokes above or to the minutes below, since
    // both charts share that margin.
    struct Case {
        std::int32_t maxStrokes;
        std::int32_t maxErrorPercent;
        std::int64_t maxDaySeconds;
        std::int64_t strokesTop;
        const char* widestLeft;
        const char* widestRight;
    };
    const Case cases[] = {
        {.maxStrokes = 165,
         .maxErrorPercent = 3,
         .maxDaySeconds = 600,
         .strokesTop = 200,
         .widestLeft = "200",
         .widestRight = "4 %"},
        // One outlier among results of 150.
        {.maxStrokes = 5000,
         .maxErrorPercent = 2,
         .maxDaySeconds = 600,
         .strokesTop = 5000,
         .widestLeft = "5000",
         .widestRight = "5 %"},
        {.maxStrokes = 9000,
         .maxErrorPercent = 12,
         .maxDaySeconds = 600,
         .strokesTop = 10000,
         .widestLeft = "10000",
         .widestRight = "25 %"},
        // A whole day practised: the minutes' scale is the wider one.
        {.maxStrokes = 120,
         .maxErrorPercent = 130,
         .maxDaySeconds = 24 * 60 * 60,
         .strokesTop = 150,
         .widestLeft = "1500",
         .widestRight = "150 %"},
    };
    // The first point has 150 strokes in every case, so that is the least maximum: the case of 120
    // still peaks at 150 and its scale ends there. In that case a day of 86400 s is 1440 minutes,
    // whose scale runs to 1500, and its four digits are wider than "150".
    for (const Case& c : cases) {
        ProgressChartWidget widget;
        widget.resize(600, 330);
        ProgressChart chart;
        chart.points.push_back({Noon, 3600, 150, 1});
        chart.points.push_back({Noon + 60, 3600, c.maxStrokes, c.maxErrorPercent});
        chart.maxDaySeconds = c.maxDaySeconds;
        widget.setChart(chart);
        const ProgressChartWidget::Layout layout = widget.layout();
        EXPECT_EQ(layout.strokes.top(), c.strokesTop) << c.maxStrokes;
        // Both scales are read off the same horizontal lines, so they must be cut into the same
        // number of parts, even where the errors alone would need fewer.
        EXPECT_EQ(layout.errors.parts, layout.strokes.parts) << "the grid lines differ";

        const QFontMetrics metrics(widget.font());
        // The label's width plus 4 pixels of space must fit between the widget's edge and the
        // plot; the next check asks the same on the right.
        EXPECT_GE(layout.results.left(), metrics.horizontalAdvance(QString::fromUtf8(c.widestLeft)) + 4)
            << c.widestLeft;
        EXPECT_LE(layout.results.right() + metrics.horizontalAdvance(QString::fromUtf8(c.widestRight)) + 4,
                  widget.width())
            << c.widestRight;
        EXPECT_EQ(layout.days.left(), layout.results.left()) << c.widestLeft;
        EXPECT_EQ(layout.days.right(), layout.results.right()) << c.widestLeft;
    }
}

// Among thousands of results a chart draws averages, one for two pixel
// columns: one result of 50 % errors among 10,000 of 2 % is drawn as under
// 4 %, and the error scale ends just above that (at 6 % on the strokes'
// three grid lines to 150), not at 60 % for the single result.
TEST(ProgressChartWidgetLabels, ManyResultsAreScaledToTheAveragesDrawn) {
    ProgressChartWidget widget;
    widget.resize(600, 330);
    ProgressChart chart;
    // The plot is narrower than 600 pixels, so there are fewer than 300 averages, each over some
    // 33 results or more. The one with the outlier comes to about 2 + 48 / 33 = 3.5 %. Three parts
    // of 1 % would end below that, so three parts of 2 % give the 6 expected.
    for (int i = 0; i < 10000; ++i)
        chart.points.push_back({Noon + i, 3600, 150, i == 5000 ? 50 : 2});
    widget.setChart(chart);
    const ProgressChartWidget::Layout layout = widget.layout();
    EXPECT_EQ(layout.strokes.top(), 150);
    EXPECT_EQ(layout.errors.top(), 6);
}

// Grabbing paints the widget into an image without showing it on screen. The layout read from the
// widget afterwards belongs to the chart drawn last.
QImage drawn(ProgressChartWidget& widget, ProgressChart chart) {
    widget.setChart(std::move(chart));
    return widget.grab().toImage();
}

// Fills in the results alone; the practice days stay at their defaults, so charts made here differ
// only in the upper plot.
ProgressChart resultsOf(std::initializer_list<ProgressChart::Point> points) {
    ProgressChart chart;
    chart.points = points;
    return chart;
}

// The dots of the first and the last result in the four corners of the plot,
// on the scale's top and foot, keep clear of every label around it: the
// scales, the dates, the caption and the legend. The two charts differ only
// in their lines and dots; what both draw outside the plot's frame is labels.
TEST(ProgressChartWidgetLabels, TheDotsInTheCornersKeepClearOfTheLabels) {
    const struct {
        QSize size;
        int fontPixels; // 0: the widget's own font
    } cases[] = {{.size = {600, 330}, .fontPixels = 0},
                 {.size = {400, 260}, .fontPixels = 0},
                 {.size = {800, 420}, .fontPixels = 22}};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.size.width()) + " font " + std::to_string(c.fontPixels);
        ProgressChartWidget widget;
        widget.resize(c.size);
        if (c.fontPixels > 0) {
            QFont font = widget.font();
            font.setPixelSize(c.fontPixels);
            widget.setFont(font);
        }
        // 40 strokes and 4 % are the tops of the scales of small results.
        const QImage falling = drawn(widget, resultsOf({{Noon, 3600, 40, 4}, {Noon + 86400, 3600, 0, 0}}));
        const QImage rising = drawn(widget, resultsOf({{Noon, 3600, 0, 0}, {Noon + 86400, 3600, 40, 4}}));
        const ProgressChartWidget::Layout layout = widget.layout();
        ASSERT_EQ(layout.strokes.top(), 40) << name;
        ASSERT_EQ(layout.errors.top(), 4) << name;
        const QRect area = layout.resultsArea;
        // Two pixels wider on each side, so that the frame line itself is not taken for a label.
        const QRect frame = layout.results.adjusted(-2, -2, 2, 2);
        // A label pixel is one outside the frame that is the same in both images and not the white
        // background. The area is checked first, so the neighbours of a pixel at the edge are
        // never read from outside it.
        const auto isLabel = [&](int x, int y) {
            return area.contains(x, y) && !frame.contains(x, y) &&
                   falling.pixel(x, y) == rising.pixel(x, y) && falling.pixel(x, y) != qRgb(255, 255, 255);
        };
        int dots = 0, touching = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // Equal pixels cannot belong to a dot or a line. Each differing pixel is then
                // checked with its eight neighbours, so a dot directly beside a label counts as
                // touching, not just one that overlaps it.
                if (falling.pixel(x, y) == rising.pixel(x, y))
                    continue;
                ++dots;
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        touches = touches || isLabel(x + dx, y + dy);
                // Reports the first three places and goes on counting the rest, so a large overlap
                // does not flood the output.
                if (touches && touching++ < 3)
                    ADD_FAILURE() << name << ": a dot touches a label at " << x << "," << y;
            }
        // Without this, two charts drawn with no dots would pass.
        EXPECT_GT(dots, 0) << name;
        EXPECT_EQ(touching, 0) << name;
    }
}

// Under the results the dates of the first and the last result, at the two
// ends; one result's date once, under its dot in the middle.
TEST(ProgressChartWidgetLabels, TheDatesStandUnderTheirResultsOnce) {
    constexpr std::int64_t Day = 86400;
    const struct {
        const char* name;
        ProgressChart chart;
        std::vector<Qt::Alignment> dates; // where each date stands along the plot
    } cases[] = {
        {.name = "one result", .chart = resultsOf({{Noon, 3600, 20, 2}}), .dates = {Qt::AlignHCenter}},
        {.name = "two results",
         .chart = resultsOf({{Noon, 3600, 20, 2}, {Noon + 2 * Day, 3600, 20, 2}}),
         .dates = {Qt::AlignLeft, Qt::AlignRight}},
        {.name = "three results",
         .chart = resultsOf({{Noon, 3600, 20, 2}, {Noon + Day, 3600, 20, 2}, {Noon + 2 * Day, 3600, 20, 2}}),
         .dates = {Qt::AlignLeft, Qt::AlignRight}},
    };
    for (const auto& c : cases) {
        ProgressChartWidget widget;
        widget.resize(600, 330);
        const QImage image = drawn(widget, c.chart);
        const ProgressChartWidget::Layout layout = widget.layout();
        const QRect& plot = layout.results;
        // The runs of dark columns below the plot's frame, each a date.
        std::vector<std::pair<int, int>> runs;
        for (int x = plot.left(); x <= plot.right(); ++x) {
            bool ink = false;
            // Starts 3 pixels below the plot, past its frame. Only pixels darker than mid-grey
            // count as ink, which leaves out the faint edges of smoothed text.
            for (int y = plot.bottom() + 3; y <= layout.resultsArea.bottom(); ++y)
                ink = ink || qGray(image.pixel(x, y)) < 128;
            if (!ink)
                continue;
            // Gaps of up to 7 blank columns, as between the parts of a date, are joined: after ink
            // at column 2, ink at column 10 continues the run and ink at 11 starts a new one.
            if (!runs.empty() && x - runs.back().second <= 8)
                runs.back().second = x;
            else
                runs.emplace_back(x, x);
        }
        // Asserted, because the loop below uses the run's index to look up the expected date.
        ASSERT_EQ(runs.size(), c.dates.size()) << c.name;
        const QFontMetrics metrics(widget.font());
        const auto& first = c.chart.points.front();
        const auto& last = c.chart.points.back();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto& point = i == 0 && c.dates.size() > 1 ? first : last;
            const int width = metrics.horizontalAdvance(
                QString::fromStdString(slovakDate(point.finishedAt, point.utcOffset)));
            // Where the text should start. In a plot 500 wide, a date 60 wide begins at 0 on the
            // left, at 440 on the right and at 220 in the middle, counted from the plot's left
            // edge.
            const int from = c.dates[i] == Qt::AlignLeft    ? plot.left()
                             : c.dates[i] == Qt::AlignRight ? plot.left() + plot.width() - width
                                                            : plot.left() + (plot.width() - width) / 2;
            // The measured width includes the blank space at the sides of the first and last
            // characters, so the ink may begin and end a few pixels inside it.
            EXPECT_NEAR(runs[i].first, from, 3) << c.name << " date " << i;
            EXPECT_NEAR(runs[i].second, from + width - 1, 3) << c.name << " date " << i;
        }
    }
}

} // namespace

// The page is made as it is first looked at: the keys, which came to it
// while it was still empty, go on to its first control, where they show.
TEST_F(ProgressPageTest, ReachedWithTheKeyboardTheKeysLandOnItsFirstControl) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* pages = form->findChild<QTabWidget*>("PageControl1");
    // Ctrl+Tab moves one tab on, so four presses lead from tab 0 to tab 4. The focus is looked up
    // again for each press because it moves along with the page.
    for (int page = 1; page <= 4; ++page)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(pages->currentIndex(), 4);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The fixture has an exercise started, so this button is enabled and can take the focus.
    EXPECT_EQ(focus->objectName(), QStringLiteral("RadioButton13"));
}
