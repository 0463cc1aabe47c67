/*
 * Drives the evaluation window as a learner does, by clicks and keys, and checks its pages,
 * tables, colours, messages and the files it leaves. The fixture builds the form around an
 * exercise, totals, settings and a temporary folder that the tests can still change before open(),
 * since the form takes its figures at the showing. Closing the window, by OK or by the close box,
 * is what saves the totals, so tests of the files read them afterwards. Modal message boxes block
 * the click that raises them, so a MessageBoxAnswerer has to be alive before that click.
 */
#include "evaluation/evaluation_window.h"
#include "evaluation/statistics_files.h"
#include "practice/cp1250.h"
#include "support/controls.h"
#include "support/fake_settings.h"
#include "support/legibility.h"
#include "support/temp_folder.h"
#include "ui/handler_guard.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fs = std::filesystem;

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, which is not the global one when Qt is built with its own. Without it a failed
// comparison would list a string character by character, as a container.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Answers every message box that comes up while it lives, and keeps what
// each said. `answer` answers a box and says whether it did (a box it leaves
// for now is offered again at the next look); the default is OK.
class MessageBoxAnswerer {
public:
    using Answer = std::function<bool(QMessageBox&)>;
    // Has to be constructed before the action that raises a box: a modal box runs its own event
    // loop inside that action, and the timer started here is what gets a turn in that loop. The
    // default uses accept(), which closes the box without clicking any of its buttons.
    explicit MessageBoxAnswerer(Answer answer =
                                    [](QMessageBox& box) {
                                        box.accept();
                                        return true;
                                    })
        : answer_(std::move(answer)) {
        // No context object is given, so the connection lives as long as timer_. As the last
        // member, timer_ is destroyed first, and the lambda can never run with answer_ or the
        // lists already gone.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible())
                    continue;
                // Title and text are read before the answer, which may close the box. They are
                // stored after it, so a box that was put off is recorded once, when it is really
                // answered, and titles[i] and texts[i] belong to the same box.
                const QString title = box->windowTitle(), text = box->text();
                if (!answer_(*box))
                    continue;
                titles << title;
                texts << text;
            }
        });
        timer_.start(10);
    }
    QStringList titles;
    QStringList texts;

private:
    Answer answer_;
    QTimer timer_;
};

// The exercise "ab ac ab b" (ExerciseChars 10) typed to its end with the
// time limit on: one wrong key "s" for "a", "b" on average 500 ms late (slow)
// but never over the limit, "c" quick on average but its one keystroke over
// the limit (uneven), the last "b" left unfinished as the word in progress.
void typeExercise(ExerciseModel& m) {
    // Starts from a fresh model so that nothing of an earlier exercise stays. The delays add up
    // per key: "a" 300 + 300 + 300 = 900 over 3 strokes, average 300 ms; "b" 500 + 600 + 400 =
    // 1500 over 3, average 500 ms; the space 100 ms; "c" its single 200 ms.
    m = ExerciseModel{};
    const std::string text = "ab ac ab b";
    const unsigned delays[] = {300, 500, 100, 300, 200, 100, 300, 600, 100, 400};
    m.StartWordList();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        m.CharCount[c] += 1;
        m.CharDelay[c] += delays[i];
        if (c == ' ')
            m.FinishWord(' ');
        else
            m.AddLetter(static_cast<char>(c));
    }
    // Errors and slow strokes are written into the model by hand, for the loop above records just
    // counts, delays and words. WordList[0] is "ab ", the first word finished, and back() is the
    // "b" still in progress.
    const auto a = static_cast<unsigned char>('a');
    const auto c = static_cast<unsigned char>('c');
    m.CharErrors[a] = 1;
    m.CharWrongKeys[a].append('s');
    m.WordList[0].errors = 1;
    m.CharSlow[c] = 1;
    m.WordList[0].slow = 1;
    m.WordList.back().slow = 1;
    // These figures agree with each other: 1 error in 10 characters is 10 %, and 2 of 4 seconds
    // left is 50 %. A test that changes one of them gets a different verdict or percentage.
    m.ExerciseChars = 10;
    m.RemainingChars = 0;
    m.ExerciseSeconds = 4;
    m.RemainingSeconds = 2;
    m.ErrorCount = 1;
    m.SlowCount = 2;
    m.CurrentSpeed = 150;
    m.TypingEnabled = false;
    m.LastEnd = ExerciseEnd::EndOfText;
    m.InterimEvaluation = false;
}

// The limits as texts, the way the window receives them. Speed 160 lies above the exercise's 150
// and the error limit 2 below its 10 %. The "0" for Edit1 is not what the window shows: the field
// gets the share of time left, 50.
StartFigures startedWithLimits() {
    StartFigures s;
    s.Edit10 = cp1250::Text("160");
    s.Edit2 = cp1250::Text("4");
    s.Edit1 = cp1250::Text("0");
    s.Edit7 = cp1250::Text("2");
    s.Edit5 = cp1250::Text("10");
    return s;
}

// Holds everything the form works on. The form is made but not shown in SetUp, so a test may still
// alter the exercise, the start figures or the files and have open() pick the change up. Tests
// that look at captions alone need no showing at all.
class EvaluationWindowTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process and decides the decimal separator in the
    // tables. Fixing it here makes "0.5" come out the same on a machine set to a language that
    // writes "0,5".
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The start figures have to be given before the first showing, because the limits and their
    // colours are worked out from them when the window opens.
    void SetUp() override {
        typeExercise(exercise);
        form = std::make_unique<TForm3>(exercise, totals, dir, settings);
        form->setStartFigures(startedWithLimits());
    }
    // The form goes first, while the exercise, totals and settings it was constructed with still
    // exist.
    void TearDown() override { form.reset(); }

    template <typename T> T* child(const char* name) { return requireChild<T>(*form, name); }
    QString text(const char* edit) { return child<QLineEdit>(edit)->text(); }
    // Ctrl+Tab from the first page to the page of `grid`, the strokes' table
    // two pages on, the words' one page further: the keys come into it.
    QTableView* ctrlTabToTheNextTable(const char* grid) {
        // The name is compared as a std::string, since == on two char pointers compares addresses.
        // The count of presses holds only when the tables are visited in order: two presses lead
        // from page 0 to page 2, and one more from there to page 3.
        const int presses = std::string(grid) == "StringGrid1" ? 2 : 1;
        // The focus is asked for again before each press, because turning a page moves it to
        // another widget.
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        return child<QTableView>(grid);
    }
    QColor textColour(const char* edit) { return child<QLineEdit>(edit)->palette().color(QPalette::Text); }
    QString cell(const char* grid, int row, int column) {
        QTableView* view = child<QTableView>(grid);
        return view->model()->index(row, column).data().toString();
    }
    // Turns the page by its index, without the keyboard. The events are worked off at once so that
    // the layout and visibility are settled before a test grabs pixels or asks isVisible().
    void showPage(int index) {
        child<QTabWidget>("PageControl1")->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // Each call is a new showing: the totals are loaded, the tables filled and the verdict written
    // again. Tests call it twice to see what carries over from one showing to the next.
    void open() {
        form->show();
        QApplication::processEvents();
    }
    fs::path charactersFile() const { return dir / fs::path(u8"písmená.dat"); }
    fs::path wordsFile() const { return dir / fs::path(u8"slová.dat"); }

    ExerciseFolder folder;
    // Initialised from folder, so folder has to stay declared above it: members are initialised in
    // the order of their declaration.
    const fs::path dir = folder.path();
    ExerciseModel exercise;
    Totals totals;
    // The sounds are off. The form is given this very object, so a test can change a limit while
    // the window is open and see the next drawing follow it.
    FakeSettings settings{{.keySound = false, .errorSound = false}};
    std::unique_ptr<TForm3> form;
};

// QColor compares the colour model and alpha as well as the three components, so the expected
// values are built as opaque RGB, as pixels read from an image are.
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);
const QColor Black(0, 0, 0);

// The verdict's second sentence follows from 2 of 4 seconds left, more than a quarter. Speed 150
// is red against the limit of 160, and the copied letters are lime at 100 %, that is 10 of 10. The
// overall buttons are enabled because the exercise has ended.
TEST_F(EvaluationWindowTest, ShowingAfterTypedExerciseGivesVerdictAndFigures) {
    open();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vyhodnotenie"));
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_TRUE(child<QRadioButton>("RadioButton2")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("RadioButton4")->isEnabled());
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(),
              QString::fromUtf8("Gratulujem, podarilo sa Vám dokončiť cvičenie.\n"
                                "Zostala Vám dokonca viac ako štvrtina času.\n"
                                "Môžete si nastaviť viac úderov za minútu."));
    // Error rate 1 in 10 gives "10" in Edit8, and time left 2 in 4 gives "50" in Edit1. Edit8
    // stays black although it lies above the limit of 2 in Edit7.
    const struct {
        const char* edit;
        const char* text;
        QColor colour;
    } figures[] = {
        {.edit = "Edit10", .text = "160", .colour = Black}, {.edit = "Edit11", .text = "150", .colour = Red},
        {.edit = "Edit12", .text = "2", .colour = Black},   {.edit = "Edit7", .text = "2", .colour = Black},
        {.edit = "Edit8", .text = "10", .colour = Black},   {.edit = "Edit9", .text = "1", .colour = Black},
        {.edit = "Edit1", .text = "50", .colour = Black},   {.edit = "Edit2", .text = "4", .colour = Black},
        {.edit = "Edit3", .text = "2", .colour = Black},    {.edit = "Edit4", .text = "100", .colour = Lime},
        {.edit = "Edit5", .text = "10", .colour = Black},   {.edit = "Edit6", .text = "10", .colour = Black},
    };
    for (const auto& f : figures) {
        EXPECT_EQ(text(f.edit), f.text) << f.edit;
        EXPECT_EQ(textColour(f.edit), f.colour) << f.edit;
        EXPECT_TRUE(child<QLineEdit>(f.edit)->isReadOnly()) << f.edit;
    }
}

TEST_F(EvaluationWindowTest, PagesGroupsAndControlsCarryTheirCaptions) {
    QTabWidget* pages = child<QTabWidget>("PageControl1");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    EXPECT_EQ(captions,
              QString::fromUtf8("Slovné hodnotenie|Štatistika|Hodnotenie úderov|Problémové slová|Pokrok")
                  .split('|'));
    // Being the default button is what lets Enter press OK when the focus is not on another
    // button.
    EXPECT_TRUE(child<QPushButton>("Button1")->isDefault());

    const struct {
        const char* name;
        const char* text;
    } controls[] = {
        {.name = "Button1", .text = "OK"},
        {.name = "Button2", .text = "Vynuluj"},
        {.name = "Button3", .text = "Precvičiť problémové písmená"},
        {.name = "Button4", .text = "Precvičiť problémové slová"},
        {.name = "Button6", .text = "Vynuluj"},
        {.name = "RadioButton1", .text = "Toto cvičenie"},
        {.name = "RadioButton2", .text = "Celkové hodnotenie"},
        {.name = "RadioButton3", .text = "Toto cvičenie"},
        {.name = "RadioButton4", .text = "Celkové hodnotenie"},
        {.name = "RadioButton5", .text = "Všetky znaky"},
        {.name = "RadioButton6", .text = "Chybné znaky"},
        {.name = "RadioButton7", .text = "Pomalé znaky"},
        {.name = "RadioButton8", .text = "Nerovnomerné znaky"},
        {.name = "RadioButton9", .text = "Všetky slová"},
        {.name = "RadioButton11", .text = "Slová s chybami"},
        {.name = "RadioButton12", .text = "Nerovnomerné slová"},
    };
    for (const auto& c : controls)
        EXPECT_EQ(child<QAbstractButton>(c.name)->text(), QString::fromUtf8(c.text)) << c.name;

    const struct {
        const char* group;
        const char* caption;
        const char* labels[3][2];
    } groups[] = {
        {.group = "GroupBox1",
         .caption = " Údery ",
         .labels = {{"Edit10", "Limit:"}, {"Edit11", "Teraz:"}, {"Edit12", "Zmeškaných:"}}},
        {.group = "GroupBox2",
         .caption = " Chybovosť ",
         .labels = {{"Edit7", "Limit:"}, {"Edit8", "Teraz:"}, {"Edit9", "Počet chýb:"}}},
        {.group = "GroupBox3",
         .caption = " Časové údaje ",
         .labels = {{"Edit1", "Zostávajúci čas:"}, {"Edit2", "Celkovo:"}, {"Edit3", "Teraz:"}}},
        {.group = "GroupBox4",
         .caption = " Písmená ",
         .labels = {{"Edit4", "Opísané písmená:"}, {"Edit5", "Celkovo:"}, {"Edit6", "Teraz:"}}},
    };
    for (const auto& g : groups) {
        auto* box = child<QGroupBox>(g.group);
        EXPECT_EQ(box->title(), QString::fromUtf8(g.caption)) << g.group;
        // Each label is found through its buddy, not its place on the form. The lists are compared
        // whole, so a field with no label fails as surely as a field with two.
        for (const auto& [edit, label] : g.labels) {
            QStringList texts;
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->buddy() == child<QLineEdit>(edit))
                    texts << l->text();
            EXPECT_EQ(texts, QStringList{QString::fromUtf8(label)}) << edit;
        }
    }

    // A screen reader names the verdict and the tables as their pages, and
    // each page as its tab.
    for (const char* name : {"Memo1", "StringGrid1", "StringGrid2"}) {
        // The accessible name is asked for the way assistive software gets it, so it has to be set
        // on the widget itself. A query may give null, which is ruled out before the name is read.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_TRUE(captions.contains(face->text(QAccessible::Name))) << name;
    }
    for (int i = 0; i < pages->count(); ++i) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(pages->widget(i));
        ASSERT_NE(face, nullptr) << i;
        EXPECT_EQ(face->text(QAccessible::Name), pages->tabText(i)) << i;
        // A panel: Orca leaves unnamed fillers out of what it says.
        EXPECT_EQ(face->role(), QAccessible::Grouping) << i;
    }
}

TEST_F(EvaluationWindowTest, TimeLimitReachedShowsRedZeroAndNotDone) {
    // 5 of 10 characters left make the copied share 50 %, which is no longer lime, and 0 of 4
    // seconds left make the remaining time 0, which turns red. LastEnd has to agree with them, for
    // the verdict gives the time limit as the reason.
    exercise.RemainingChars = 5;
    exercise.RemainingSeconds = 0;
    exercise.LastEnd = ExerciseEnd::TimeLimit;
    open();
    EXPECT_EQ(
        child<QPlainTextEdit>("Memo1")->toPlainText(),
        QString::fromUtf8("Bohužial, cvičenie sa Vám nepodarilo dokončiť, \npretože uplinul časový limit."));
    EXPECT_EQ(text("Edit1"), "0");
    EXPECT_EQ(textColour("Edit1"), Red);
    EXPECT_EQ(text("Edit4"), "50");
    EXPECT_EQ(textColour("Edit4"), Black);
}

TEST_F(EvaluationWindowTest, TablesListTheExerciseAfterTheShowing) {
    open();
    const QAbstractItemModel* chars = child<QTableView>("StringGrid1")->model();
    ASSERT_EQ(chars->rowCount(), 4);
    ASSERT_EQ(chars->columnCount(), 6);
    const char* header[] = {"Klávesa", "Chybné údery", "Chybných", "Meškanie", "Zmeškaných", "Celkovo"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(chars->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(header[c]));
    // Rows run in the order of the character codes, so the space comes first, under its name
    // "Medzera". The fourth column is the average delay in seconds: for "b" 1500 ms over 3 strokes
    // is 0.5, for "a" 900 over 3 is 0.3.
    const char* rows[4][6] = {
        {"Medzera", "", "0", "0.1", "0", "3"},
        {"a", "s", "1", "0.3", "0", "3"},
        {"b", "", "0", "0.5", "0", "3"},
        {"c", "", "0", "0.2", "1", "1"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(cell("StringGrid1", r, c), QString::fromUtf8(rows[r][c])) << r << "," << c;

    // Two rows, although the word list holds three entries: the "b" in progress at the end is not
    // listed. "ab " counts 2 letters, since the space that ended it is no letter of the word.
    const QAbstractItemModel* words = child<QTableView>("StringGrid2")->model();
    ASSERT_EQ(words->rowCount(), 2);
    const char* wordHeader[] = {"Slovo", "Výskyt", "Písmen", "Chybných", "Pomalých"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(words->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(wordHeader[c]));
    const char* wordRows[2][5] = {{"ab ", "2", "2", "1", "1"}, {"ac ", "1", "2", "0", "0"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cell("StringGrid2", r, c), QString::fromUtf8(wordRows[r][c])) << r << "," << c;
}

TEST_F(EvaluationWindowTest, TablesKeepColumnsFontAndResizing) {
    open();
    const struct {
        const char* grid;
        std::vector<int> widths;
    } tables[] = {
        {.grid = "StringGrid1", .widths = {58, 162, 65, 68, 81, 56}},
        {.grid = "StringGrid2", .widths = {187, 72, 67, 67, 99}},
    };
    for (const auto& t : tables) {
        QTableView* view = child<QTableView>(t.grid);
        QHeaderView* header = view->horizontalHeader();
        for (std::size_t c = 0; c < t.widths.size(); ++c) {
            // A column is at least as wide as its header needs. Where the header's size hint is
            // larger than the width in the table above, as it may be with another style or font,
            // the hint is expected instead.
            const int column = static_cast<int>(c);
            EXPECT_EQ(header->sectionSize(column), std::max(t.widths[c], header->sectionSizeHint(column)))
                << t.grid << c;
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << t.grid << c;
        }
        EXPECT_EQ(view->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // Arial where it is installed, else its metric-compatible stand-in.
        const QString family = QFontInfo(view->font()).family();
        // QFontInfo tells the family really used for drawing, while view->font() would just repeat
        // the family that was asked for.
        EXPECT_TRUE(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"))
            << t.grid << family.toStdString();
        EXPECT_TRUE(view->font().bold());
        EXPECT_EQ(view->font().pixelSize(), 15);
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

TEST_F(EvaluationWindowTest, ModelsPassTheModelTesterThroughEveryRefill) {
    QTableView* chars = child<QTableView>("StringGrid1");
    QTableView* words = child<QTableView>("StringGrid2");
    // The testers are attached before the first showing, so that the first filling is watched as
    // well. In Fatal mode a model that announces its row changes wrongly stops the program at that
    // change, not at some later check.
    QAbstractItemModelTester charTester(chars->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester wordTester(words->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    open();
    showPage(2);
    child<QRadioButton>("RadioButton6")->click();
    child<QRadioButton>("RadioButton2")->click();
    child<QPushButton>("Button2")->click();
    showPage(3);
    child<QRadioButton>("RadioButton11")->click();
    child<QRadioButton>("RadioButton4")->click();
    child<QPushButton>("Button6")->click();
    // The filter for faulty words has outlived both the switch to the overall view and the reset,
    // so of the two finished words just "ab " with its one error remains.
    EXPECT_EQ(words->model()->rowCount(), 1);
    EXPECT_EQ(cell("StringGrid2", 0, 0), "ab ");
}

TEST_F(EvaluationWindowTest, NoKeystrokeShowsOneEmptyRowInBothTables) {
    // The form refers to the fixture's exercise, so assigning to that object is enough.
    // StartWordList is still called, as at the start of any exercise, so the word list is in its
    // starting state and not merely default-constructed.
    exercise = ExerciseModel{};
    exercise.StartWordList();
    open();
    for (const char* grid : {"StringGrid1", "StringGrid2"}) {
        QAbstractItemModel* model = child<QTableView>(grid)->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(model->rowCount(), 1) << grid;
        for (int c = 0; c < model->columnCount(); ++c) {
            EXPECT_EQ(model->index(0, c).data().toString(), "") << grid << c;
            // The paint role has to be empty too: a row that stands for no key must not be
            // coloured as one with no errors.
            EXPECT_EQ(model->index(0, c).data(CellPaintRole).isValid(), false) << grid << c;
        }
    }
}

TEST_F(EvaluationWindowTest, FiltersNarrowTheTables) {
    open();
    showPage(2);
    // One fault for each key: "a" has the error, "b" the average of 500 ms, and "c" a quick
    // average with one stroke over the limit. No filter but the last lists the space. Going back
    // to all keys at the end shows that a filter fills the table from the exercise, not from the
    // rows left before.
    const struct {
        const char* radio;
        QStringList keys;
    } charFilters[] = {
        {.radio = "RadioButton6", .keys = {"a"}},
        {.radio = "RadioButton7", .keys = {"b"}},
        {.radio = "RadioButton8", .keys = {"c"}},
        {.radio = "RadioButton5", .keys = {"Medzera", "a", "b", "c"}},
    };
    for (const auto& f : charFilters) {
        child<QRadioButton>(f.radio)->click();
        QStringList keys;
        for (int r = 0; r < child<QTableView>("StringGrid1")->model()->rowCount(); ++r)
            keys << cell("StringGrid1", r, 0);
        EXPECT_EQ(keys, f.keys) << f.radio;
    }
    showPage(3);
    const struct {
        const char* radio;
        QStringList words;
    } wordFilters[] = {
        {.radio = "RadioButton11", .words = {"ab "}},
        {.radio = "RadioButton12", .words = {"ab "}},
        {.radio = "RadioButton9", .words = {"ab ", "ac "}},
    };
    for (const auto& f : wordFilters) {
        child<QRadioButton>(f.radio)->click();
        QStringList words;
        for (int r = 0; r < child<QTableView>("StringGrid2")->model()->rowCount(); ++r)
            words << cell("StringGrid2", r, 0);
        EXPECT_EQ(words, f.words) << f.radio;
    }
}

// Reads a cell's background 3 pixels in from its lower right corner, clear of the grid line and of
// the text. visualRect gives viewport coordinates, but the image shows the whole view with its
// headers, so the point is mapped before it is used.
QColor pixelIn(QTableView* view, const QImage& image, int row, int column) {
    const QRect rect = view->visualRect(view->model()->index(row, column));
    const QPoint inViewport(rect.right() - 3, rect.bottom() - 3);
    return image.pixelColor(view->viewport()->mapTo(view, inViewport));
}

TEST_F(EvaluationWindowTest, DelegatePaintsRedAndLimeCells) {
    open();
    showPage(2);
    QTableView* view = child<QTableView>("StringGrid1");
    // The page gave the table its focus and a current cell. Selection and current mark are removed
    // first, because their drawing would mix with the paint that is being checked.
    view->clearSelection();
    view->setCurrentIndex({});
    const QImage image = view->grab().toImage();
    // Rows: space, a, b, c. "a" has 1 error in 3, "b" is 500 ms late, "c" 1 over the limit in 1.
    const struct {
        int row, column;
        QColor colour;
    } cells[] = {
        {.row = 1, .column = 2, .colour = Red},  {.row = 3, .column = 2, .colour = Lime},
        {.row = 2, .column = 3, .colour = Red},  {.row = 1, .column = 3, .colour = Lime},
        {.row = 3, .column = 4, .colour = Red},  {.row = 1, .column = 4, .colour = Lime},
        {.row = 2, .column = 4, .colour = Lime},
    };
    for (const auto& c : cells)
        EXPECT_EQ(pixelIn(view, image, c.row, c.column), c.colour) << c.row << "," << c.column;
    // The key, its wrong keys and the total count are not judged, so these columns get neither
    // colour even in the row of "a", which has an error.
    for (int column : {0, 1, 5}) {
        const QColor plain = pixelIn(view, image, 1, column);
        EXPECT_NE(plain, Red) << column;
        EXPECT_NE(plain, Lime) << column;
    }
}

TEST_F(EvaluationWindowTest, ColoursFollowTheSettingsAtEveryDrawing) {
    open();
    showPage(2);
    QTableView* view = child<QTableView>("StringGrid1");
    view->setCurrentIndex({});
    // 500 ms is within one stroke at 120 strokes per minute; 1 error in 3 is below 50 %.
    settings.strokesPerMinute = 120;
    settings.errorPercent = 50;
    // The settings changed after the table was filled, and nothing fills it again before this
    // grab, so the colours have to be decided during the drawing. At 120 strokes a minute one
    // stroke has 60000 / 120 = 500 ms, which "b" just meets. "a" has 33 % errors: under the limit,
    // so not red, but not faultless, so not lime.
    const QImage image = view->grab().toImage();
    EXPECT_EQ(pixelIn(view, image, 2, 3), Lime);
    const QColor faulty = pixelIn(view, image, 1, 2);
    EXPECT_NE(faulty, Red);
    EXPECT_NE(faulty, Lime);
}

// "ab " was typed twice with 2 letters each, which makes the 4 letter strokes the rates are taken
// from: 1 in 4 is 25 % for errors and for slow strokes alike.
TEST_F(EvaluationWindowTest, WordCellsArePaintedByTheWordRules) {
    open();
    showPage(3);
    QTableView* view = child<QTableView>("StringGrid2");
    view->setCurrentIndex({});
    const QImage image = view->grab().toImage();
    // "ab ": 1 error and 1 slow in 4 letter keystrokes; "ac " clean.
    EXPECT_EQ(pixelIn(view, image, 0, 3), Red);
    EXPECT_EQ(pixelIn(view, image, 0, 4), Red);
    EXPECT_EQ(pixelIn(view, image, 1, 3), Lime);
    EXPECT_EQ(pixelIn(view, image, 1, 4), Lime);
    EXPECT_NE(pixelIn(view, image, 0, 1), Lime);
}

TEST_F(EvaluationWindowTest, ResetButtonsShowOnlyInTheOverallView) {
    open();
    const struct {
        int page;
        const char *thisExercise, *overall, *reset;
    } pages[] = {
        {.page = 2, .thisExercise = "RadioButton1", .overall = "RadioButton2", .reset = "Button2"},
        {.page = 3, .thisExercise = "RadioButton3", .overall = "RadioButton4", .reset = "Button6"},
    };
    // The page is brought forward first, because isVisible() is false for any widget on a page
    // that is behind, whatever state the button itself is in.
    for (const auto& p : pages) {
        showPage(p.page);
        EXPECT_FALSE(child<QPushButton>(p.reset)->isVisible()) << p.reset;
        child<QRadioButton>(p.overall)->click();
        EXPECT_TRUE(child<QPushButton>(p.reset)->isVisible()) << p.reset;
        EXPECT_EQ(child<QPushButton>(p.reset)->text(), "Vynuluj");
        child<QRadioButton>(p.thisExercise)->click();
        EXPECT_FALSE(child<QPushButton>(p.reset)->isVisible()) << p.reset;
    }
}

TEST_F(EvaluationWindowTest, BringingATablePageForwardStartsWithAllOfThisExercise) {
    open();
    // Both choices on the page are moved away from their defaults, so that coming back has
    // something to undo. Left as it was, the filter for slow keys would show 1 row, the "b", where
    // 4 are expected.
    showPage(2);
    child<QRadioButton>("RadioButton7")->click();
    child<QRadioButton>("RadioButton2")->click();
    showPage(3);
    child<QRadioButton>("RadioButton12")->click();
    child<QRadioButton>("RadioButton4")->click();
    showPage(2);
    EXPECT_TRUE(child<QRadioButton>("RadioButton5")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(child<QPushButton>("Button2")->isVisible());
    EXPECT_EQ(child<QTableView>("StringGrid1")->model()->rowCount(), 4);
    // The focus has to be on the table again as well, so that the arrow keys work without a click.
    EXPECT_TRUE(child<QTableView>("StringGrid1")->hasFocus());
    showPage(3);
    EXPECT_TRUE(child<QRadioButton>("RadioButton9")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_EQ(child<QTableView>("StringGrid2")->model()->rowCount(), 2);
}

// A table filled anew starts at its first row, however far down the last
// showing was scrolled: the first problem words were out of sight.
TEST_F(EvaluationWindowTest, ATableFilledAnewStartsAtItsTop) {
    // Throws away the words of typeExercise and builds a list long enough to need scrolling.
    exercise.StartWordList();
    for (int i = 0; i < 60; ++i) {
        // The range over a string literal takes in its closing null character, which the condition
        // leaves out of the word.
        for (const char letter : "slovo")
            if (letter != 0)
                exercise.AddLetter(letter);
        // The two letters make every word different, so none is counted as a repeat: number 0 ends
        // in "aa", number 25 in "za", number 26 in "ab" and number 59 in "hc".
        exercise.AddLetter(static_cast<char>('a' + i % 26));
        exercise.AddLetter(static_cast<char>('a' + i / 26));
        exercise.FinishWord(' ');
        // The errors keep the list long under the filter for faulty words as well. With a short
        // list the last check would hold without any scrolling back.
        exercise.WordList.back().errors = 1;
    }
    open();
    showPage(3);
    QTableView* words = child<QTableView>("StringGrid2");
    ASSERT_GT(words->model()->rowCount(), 40);
    words->verticalScrollBar()->setValue(words->verticalScrollBar()->maximum());
    // Makes sure the table really has been scrolled, since a list that fits its view would stay at
    // 0 and prove nothing.
    ASSERT_GT(words->verticalScrollBar()->value(), 0);
    form->hide();
    open();
    showPage(3);
    EXPECT_EQ(words->verticalScrollBar()->value(), 0);
    words->verticalScrollBar()->setValue(words->verticalScrollBar()->maximum());
    child<QRadioButton>("RadioButton11")->click();
    EXPECT_EQ(words->verticalScrollBar()->value(), 0) << "another filter fills it anew too";
}

// A table page gives its table the focus; Ctrl+Tab must still turn the
// pages, there as everywhere in the window, and Tab leave the table.
// Enter on a button the learner moved to presses that button; on the verdict
// it presses OK.
TEST_F(EvaluationWindowTest, EnterPressesTheFocusedButtonElseOk) {
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* drill = child<QPushButton>("Button3");
    int drills = 0;
    // Takes away every handler of the button's click, the form's own included. Otherwise the key
    // would write drill files and raise a message box, which would hold up the test with no one to
    // answer it.
    QObject::disconnect(drill, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(drill, &QPushButton::clicked, [&] { ++drills; });
    ASSERT_TRUE(child<QPlainTextEdit>("Memo1")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), drill);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(drills, 1);
    ASSERT_TRUE(form->isVisible()) << "Enter on the drill button closed the window";
    // The focus goes back to the verdict, which is no button, so this time the same key has to
    // reach OK and close the window.
    child<QPlainTextEdit>("Memo1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(drills, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(EvaluationWindowTest, CtrlTabTurnsEveryPageWhereverTheFocusIs) {
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* pages = child<QTabWidget>("PageControl1");
    // The key goes to whatever has the focus at that moment, which changes with each page.
    // ASSERT_NE returns from the lambda alone, so a lost focus is reported and the test goes on
    // without the press.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    };
    for (int page = 1; page < pages->count(); ++page) {
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), page);
    }
    // Qt reports Tab with Shift held as Key_Backtab. Two steps back from the last page, 4, lead to
    // page 2, where the table has the focus.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages->currentIndex(), 2);
    ASSERT_TRUE(child<QTableView>("StringGrid1")->hasFocus());
    // Plain Tab has to leave the table and not step through its cells, and it must not turn the
    // page either.
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_FALSE(child<QTableView>("StringGrid1")->hasFocus());
    EXPECT_EQ(pages->currentIndex(), 2);
}

// A table reached with the keyboard has a current cell, the first, so that
// the learner sees where the arrow keys start; the page fills its table
// anew after the focus came to it.
TEST_F(EvaluationWindowTest, ATableReachedByTheKeyboardStartsOnItsFirstCell) {
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The order matters, since the second table is reached from the page of the first. Both tables
    // have at least two rows here, so Down has somewhere to go.
    for (const char* grid : {"StringGrid1", "StringGrid2"}) {
        QTableView* view = ctrlTabToTheNextTable(grid);
        ASSERT_TRUE(view->hasFocus()) << grid;
        EXPECT_EQ(view->currentIndex(), view->model()->index(0, 0)) << grid;
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->currentIndex(), view->model()->index(1, 0)) << grid;
    }
}

// The first cell, made current as the keyboard comes into a table, is
// selected and looks as it does when the arrow keys come back to it.
TEST_F(EvaluationWindowTest, TheFirstCellReachedByTheKeyboardLooksAsAnyCurrentCell) {
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const char* grid : {"StringGrid1", "StringGrid2"}) {
        QTableView* view = ctrlTabToTheNextTable(grid);
        ASSERT_TRUE(view->hasFocus()) << grid;
        const QModelIndex first = view->model()->index(0, 0);
        // Grabs just the rectangle of the first cell. The focus stays in the table for both
        // pictures, so any difference comes from how the cell was made current or selected.
        const auto drawn = [&] { return view->viewport()->grab(view->visualRect(first)).toImage(); };
        const QImage tabbedTo = drawn();
        EXPECT_TRUE(view->selectionModel()->isSelected(first)) << grid;
        // Down and Up bring the current cell back by ordinary key handling, which gives the
        // picture the first one is measured against.
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Up);
        ASSERT_EQ(view->currentIndex(), first) << grid;
        EXPECT_TRUE(drawn() == tabbedTo) << grid << ": the first cell is drawn otherwise than a current cell";
    }
}

// The current cell keeps its mark over the red and lime paint, inside the
// cell; a plain cell has it as well.
TEST_F(EvaluationWindowTest, TheCurrentCellIsMarkedOverItsPaint) {
    open();
    showPage(2);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTableView* view = child<QTableView>("StringGrid1");
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    // Red "1" of "a", lime "0" of the space, the plain key "a".
    const struct {
        // One cell for each kind of background, because a mark that stands out on one of them
        // could vanish on another.
        int row, column;
    } cells[] = {{.row = 1, .column = 2}, {.row = 0, .column = 2}, {.row = 1, .column = 0}};
    for (const auto& c : cells) {
        const QModelIndex index = view->model()->index(c.row, c.column);
        // Clears the current cell and the selection, which gives the picture without a mark. The
        // focus stays where it is, so it cannot be the cause of a difference.
        view->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
        const QImage unmarked = view->grab().toImage();
        // NoUpdate makes the cell current without selecting it. With a selection the whole cell
        // would change, and the test could not tell whether the mark itself is drawn.
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        const QImage marked = view->grab().toImage();
        const QRect cell(view->viewport()->mapTo(view, view->visualRect(index).topLeft()),
                         view->visualRect(index).size());
        // Every pixel of the view is compared, not just those of the cell, so a mark that spills
        // onto a neighbour or the grid is caught. The count then rules out a mark that is not
        // there at all.
        int changed = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
                    ++changed;
                    EXPECT_TRUE(cell.contains(x, y)) << c.row << "," << c.column << " at " << x << "," << y;
                }
        EXPECT_GT(changed, 0) << c.row << "," << c.column << ": the current cell looks as any other";
    }
}

TEST_F(EvaluationWindowTest, OverallViewAddsThisExerciseToTheStoredTotals) {
    // A previous exercise's totals on disk: "a" typed 7 times, the word "ab " once.
    Totals stored;
    ExerciseModel previous;
    previous.CharCount['a'] = 7;
    previous.CharDelay['a'] = 700;
    previous.StartWordList();
    for (char c : std::string("ab"))
        previous.AddLetter(c);
    previous.FinishWord(' ');
    // The two resets make the totals equal to one exercise alone, a short way to fill them without
    // going through a window.
    stored.ResetCharTotals(previous);
    stored.ResetWordTotals(previous);
    stored.SaveTotals(dir);

    open();
    showPage(2);
    child<QRadioButton>("RadioButton2")->click();
    EXPECT_EQ(cell("StringGrid1", 1, 0), "a");
    // 7 strokes from the file and 3 from this exercise make 10. After the reset button just this
    // exercise's 3 are left, and the view stays on the overall figures instead of going back to
    // the exercise.
    EXPECT_EQ(cell("StringGrid1", 1, 5), "10");
    child<QPushButton>("Button2")->click();
    EXPECT_EQ(cell("StringGrid1", 1, 5), "3");
    EXPECT_TRUE(child<QRadioButton>("RadioButton2")->isChecked());

    showPage(3);
    child<QRadioButton>("RadioButton4")->click();
    EXPECT_EQ(cell("StringGrid2", 0, 0), "ab ");
    // 1 stored and 2 typed make 3: the reset on the page of keystrokes has left the word totals
    // alone.
    EXPECT_EQ(cell("StringGrid2", 0, 1), "3");
}

TEST_F(EvaluationWindowTest, DecimalSeparatorFollowsTheUserLocale) {
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    open();
    // The default goes back before the cell is read, so the comma has to come from the locale in
    // force at the showing. It also has to go back for the later tests, as SetUpTestSuite sets it
    // just once for the suite.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(cell("StringGrid1", 2, 3), "0,5");
}

TEST_F(EvaluationWindowTest, OkSavesTheTotalsAndAsksForARepaint) {
    // Counts the calls, since OK has to ask for exactly one repaint. The close box asks for none,
    // which has a test of its own.
    int repaints = 0;
    form->setRepaintMainWindow([&] { ++repaints; });
    open();
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(repaints, 1);
    ASSERT_TRUE(fs::exists(charactersFile()));
    EXPECT_EQ(fs::file_size(charactersFile()), CharactersFileSize);
    Totals reread;
    reread.LoadTotals(dir);
    EXPECT_EQ(reread.TotalCharCount, exercise.CharCount);
    EXPECT_EQ(reread.TotalCharErrors, exercise.CharErrors);
    ASSERT_EQ(reread.TotalWordList().size(), 3u);
    // The unfinished "b" is saved with the other words although the table does not list it, which
    // is why the file gives 3 words where the table shows 2.
    EXPECT_EQ(reread.TotalWordList()[2].word.str(), "b");
}

TEST_F(EvaluationWindowTest, ShownModallyEnterPressesOk) {
    int repaints = 0;
    form->setRepaintMainWindow([&] { ++repaints; });
    // exec() does not return until the window closes, so the key press is queued before it and
    // runs from the event loop inside it. Placed after exec() it would never come.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), form.get());
        QTest::keyClick(form.get(), Qt::Key_Return);
    });
    // Accepted shows that the key went through OK, since a window closed by its close box is
    // rejected.
    EXPECT_EQ(form->exec(), QDialog::Accepted);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(fs::exists(charactersFile()));
}

// Each showing starts on the verdict, whatever had the focus the time
// before: a space still typed after the end presses no drill button.
TEST_F(EvaluationWindowTest, EveryShowingStartsOnTheVerdict) {
    // Present in case a drill button is pressed after all: its message would otherwise block the
    // test instead of failing it.
    MessageBoxAnswerer answerer;
    open();
    child<QPushButton>("Button4")->setFocus();
    form->hide();
    open();
    // The keys go to the widget that has the focus in the window.
    QWidget* target = form->focusWidget();
    // The widget is taken from the form, not from QApplication, because the application's focus
    // widget is null while the window is not active.
    ASSERT_EQ(target, child<QPlainTextEdit>("Memo1"))
        << (target ? qPrintable(target->objectName()) : "nothing has the focus");
    const QString verdictBefore = child<QPlainTextEdit>("Memo1")->toPlainText();
    QTest::keyClick(target, Qt::Key_Space);
    EXPECT_TRUE(answerer.texts.isEmpty()) << "a drill button was pressed";
    EXPECT_FALSE(fs::exists(dir / fs::path(u8"Cvičenia/!chybnés.txt")));
    // The verdict shows where the keys are, and Down goes to its next line.
    auto* verdict = child<QPlainTextEdit>("Memo1");
    ASSERT_GT(verdict->blockCount(), 1);
    // The cursor has to stand in the first line, so that Down moves by one line, 0 to 1. The
    // verdict for this exercise has three lines.
    EXPECT_EQ(verdict->textCursor().blockNumber(), 0);
    QTest::keyClick(target, Qt::Key_Down);
    EXPECT_EQ(verdict->textCursor().blockNumber(), 1);
    EXPECT_EQ(verdict->toPlainText(), verdictBefore);
}

// Leaving by the close box saves just as OK does, both files included, but the main window is not
// asked to repaint.
TEST_F(EvaluationWindowTest, TheCloseBoxSavesWithoutRepaint) {
    int repaints = 0;
    form->setRepaintMainWindow([&] { ++repaints; });
    open();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(fs::exists(charactersFile()));
    EXPECT_TRUE(fs::exists(wordsFile()));
}

TEST_F(EvaluationWindowTest, InterimShowingMergesNothingAndWritesNothing) {
    // An ordinary showing first, so that the files hold this exercise once and there is something
    // a wrong write could change.
    open();
    form->close();
    const std::string characters = readBytes(charactersFile());
    const std::string words = readBytes(wordsFile());

    // Turns the same ended exercise into one still under way, seen from the menu, with 6 of its 10
    // characters to go.
    exercise.TypingEnabled = true;
    exercise.InterimEvaluation = true;
    exercise.RemainingChars = 6;
    open();
    EXPECT_FALSE(child<QRadioButton>("RadioButton2")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("RadioButton4")->isEnabled());
    EXPECT_TRUE(child<QPlainTextEdit>("Memo1")->toPlainText().startsWith(QString::fromUtf8("Bohužial")));
    // The loaded count stays 3, as saved by the first closing. Adding the exercise again would
    // make it 6.
    EXPECT_EQ(totals.TotalCharCount['a'], 3u);
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(exercise.InterimEvaluation);
    EXPECT_EQ(readBytes(charactersFile()), characters);
    EXPECT_EQ(readBytes(wordsFile()), words);
}

TEST_F(EvaluationWindowTest, FailedSaveIsShownAndTheWindowStillCloses) {
    // A folder with something in it takes the place of the characters file, so the save can
    // neither write there nor put a finished file over it. This works whatever rights the tests
    // run with.
    fs::create_directories(charactersFile() / "blocked");
    MessageBoxAnswerer answerer;
    open();
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(form->isVisible());
    // The default answer closes the question without choosing Yes, which has to count as giving
    // up: one box, no second try, and a closed window.
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Klepotnik");
    EXPECT_TRUE(answerer.texts[0].contains(QString::fromUtf8("písmená.dat")))
        << answerer.texts[0].toStdString();
    EXPECT_FALSE(fs::exists(wordsFile())) << "the words file is saved only with the characters file";
}

// The user frees the way and answers yes: the exercise reaches the totals.
TEST_F(EvaluationWindowTest, AFailedSaveCanBeTriedAgainUntilItSucceeds) {
    fs::create_directories(charactersFile() / "blocked");
    int asked = 0;
    MessageBoxAnswerer answerer([&](QMessageBox& box) {
        EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
        // The folder is removed during the second question and before its Yes, so the first retry
        // fails again and the second succeeds. That is why two boxes are expected.
        if (++asked == 2)
            fs::remove_all(charactersFile());
        box.button(QMessageBox::Yes)->click();
        return true;
    });
    open();
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(answerer.texts.size(), 2);
    EXPECT_EQ(answerer.titles[0], "Klepotnik");
    EXPECT_TRUE(answerer.texts[0].startsWith(QString::fromUtf8("Nepodarilo sa uložiť štatistiky do súboru ") +
                                             QString::fromStdString(utf8Path(charactersFile()))))
        << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.texts[0].endsWith(QString::fromUtf8("Skúsiť uložiť znova?")));
    EXPECT_EQ(readBytes(charactersFile()).size(), CharactersFileSize);
    Totals saved;
    saved.LoadTotals(dir);
    EXPECT_EQ(saved.TotalCharCount, exercise.CharCount);
    // Each try starts from the same figures: were the exercise added again with every attempt,
    // three attempts would triple the counts.
    ASSERT_EQ(saved.TotalWordList().size(), exercise.WordList.size());
    EXPECT_EQ(saved.TotalWordList()[0].occurrences, exercise.WordList[0].occurrences) << "counted once";
}

// The learner does what the question says (clears the read-only mark, puts
// the real file back in place of a folder) and answers yes: the exercise is
// added to the totals the file holds, which stay.
TEST_F(EvaluationWindowTest, TheRetryAfterTheLearnerMendsAStatisticsFileAddsToItsTotals) {
    struct Case {
        const char* name;
        const char* told;
        std::function<void(const fs::path&)> spoil;
        std::function<void(const fs::path&)> mend;
    };
    // Each case gives the way to spoil a file, the way to mend it and the reason the question has
    // to name. In both, the real file with its totals survives: the first changes its permissions,
    // the second moves it aside and back.
    const Case cases[] = {
        {.name = "marked read-only",
         .told = "je len na čítanie",
         .spoil = [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); },
         .mend =
             [](const fs::path& file) {
                 fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
             }},
        {.name = "a folder in its place",
         .told = "na jeho mieste je priečinok",
         .spoil =
             [](const fs::path& file) {
                 fs::rename(file, file.string() + ".away");
                 fs::create_directory(file);
             },
         .mend =
             [](const fs::path& file) {
                 fs::remove(file);
                 fs::rename(file.string() + ".away", file);
             }},
    };
    for (const Case& c : cases) {
        for (const fs::path& file : {charactersFile(), wordsFile()}) {
            // Each round writes both files afresh, as the form and the folder are shared by all
            // four rounds. The stored words are this exercise's own list, so that adding the
            // exercise once has to double each count.
            Totals stored;
            stored.TotalCharCount['a'] = 7;
            stored.ResetWordTotals(exercise);
            stored.SaveTotals(dir);
            c.spoil(file);
            QStringList asked;
            MessageBoxAnswerer answerer([&](QMessageBox& box) {
                asked << box.text();
                // Mended before Yes is clicked, since the retry begins with that click. A box
                // without a Yes button is accepted, so that the test goes on to its checks instead
                // of waiting for ever.
                c.mend(file);
                if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                    yes->click();
                else
                    box.accept();
                return true;
            });
            open();
            child<QPushButton>("Button1")->click();
            const std::string where = std::string(c.name) + ", " + utf8Path(file.filename());
            ASSERT_EQ(asked.size(), 1) << where;
            // Two openings are accepted, because the trouble may be told as a fault of the file or
            // as a save that failed. Both have to name the spoilt file by its full path.
            EXPECT_TRUE(
                asked[0].startsWith(QString::fromUtf8("Súbor so štatistikami " + utf8Path(file)) + " ") ||
                asked[0].startsWith(
                    QString::fromUtf8("Nepodarilo sa uložiť štatistiky do súboru " + utf8Path(file) + ": ")))
                << where << ": " << asked[0].toStdString();
            EXPECT_TRUE(asked[0].contains(QString::fromUtf8(c.told))) << where;
            EXPECT_TRUE(asked[0].endsWith(QString::fromUtf8("Skúsiť uložiť znova?"))) << where;
            Totals saved;
            saved.LoadTotals(dir);
            // 7 stored and 3 typed make 10. A file that could not be read at the showing has to be
            // read again for the retry: saving what was in memory would write 3 and lose the 7.
            EXPECT_EQ(saved.TotalCharCount['a'], 7u + exercise.CharCount['a']) << where;
            ASSERT_EQ(saved.TotalWordList().size(), exercise.WordList.size()) << where;
            EXPECT_EQ(saved.TotalWordList()[0].occurrences, 2 * exercise.WordList[0].occurrences) << where;
        }
    }
}

// Escape on the question gives up on the save: once the question has the
// keyboard, as a user waits for it to have, Escape goes where the focus is,
// the question is asked once and the window closes.
TEST_F(EvaluationWindowTest, EscapeOnTheRetryQuestionGivesUpOnce) {
    const fs::path blocked = charactersFile() / "blocked";
    fs::create_directories(blocked);
    int asked = 0;
    MessageBoxAnswerer answerer([&](QMessageBox& box) {
        // A box that is not yet active, or has nothing in focus, is put off by returning false and
        // offered again some 10 ms later. A key sent earlier would not take the way a real key
        // takes.
        QWidget* focused = QApplication::focusWidget();
        if (QApplication::activeWindow() != &box || !focused)
            return false;
        if (++asked > 3)
            box.button(QMessageBox::No)->click(); // ends a test that keeps being asked
        else
            QTest::keyClick(focused, Qt::Key_Escape);
        return true;
    });
    open();
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(answerer.texts.size(), 1) << answerer.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(answerer.texts[0].endsWith(QString::fromUtf8("Skúsiť uložiť znova?")));
    // The folder inside the statistics file's place has to be there still, for giving up must not
    // clear the way by force.
    EXPECT_TRUE(fs::is_directory(blocked)) << "nothing was written in the file's place";
}

TEST_F(EvaluationWindowTest, ADamagedStatisticsFileIsToldAtTheShowing) {
    // The length 4 is given because the text holds null characters, where a plain conversion would
    // stop. With the 100 letters after it the file has 104 bytes, which is the size looked for at
    // the end.
    writeBytes(wordsFile(), std::string("\x05\x00\x00\x00", 4) + std::string(100, 'x'));
    QStringList errors;
    // Catches the text in place of a real message box, which would hold up open() until someone
    // closed it.
    setErrorBox([&](QWidget*, const QString& text) { errors << text; });
    open();
    // Taken back before the first ASSERT, which may leave the test: the function refers to the
    // local list errors and must not outlive it.
    setErrorBox({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
              QString::fromUtf8("Súbor so štatistikami " + utf8Path(wordsFile()) +
                                " je poškodený: načítali sa z neho iba celé záznamy. Pred uložením "
                                "štatistík sa pôvodný súbor uchová ako " +
                                utf8Path(wordsFile()) + ".poškodený."));
    MessageBoxAnswerer answerer;
    child<QPushButton>("Button1")->click();
    EXPECT_TRUE(answerer.texts.isEmpty());
    // The damaged file is kept beside the new one with its old content, byte for byte as far as
    // its size tells: 4 + 100 = 104.
    EXPECT_EQ(readBytes(fs::path(wordsFile().string() + ".poškodený")).size(), 104u);
}

TEST_F(EvaluationWindowTest, DrillButtonsWriteDrillsTellTheUserAndRefreshTheList) {
    int refreshes = 0;
    form->setExerciseListChanged([&] { ++refreshes; });
    MessageBoxAnswerer answerer;
    open();
    child<QPushButton>("Button3")->click();
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Klepotnik");
    // What the user reads, and each name held whole by a word joiner after its "!".
    const auto read = [](QString text) { return text.remove(QChar(0x2060)); };
    // The joiner keeps "!" and the name on one line of the message. It is counted in the raw text
    // first, because read() takes it out for the comparison with the plain sentence.
    EXPECT_EQ(answerer.texts[0].count(QStringLiteral("\"!\u2060")), 3);
    EXPECT_EQ(read(answerer.texts[0]),
              QString::fromUtf8(
                  "Boli vygenerované súbory \"!chybnéz.txt\", \"!nerovnomernéz.txt\", \"!pomaléz.txt\". "
                  "Dostanete sa k nim cez \"Nastavenie\" v menu hlavnej obrazovky(alebo pomocou F9). "
                  "Sú zaradené na začiatok zoznamu."));
    EXPECT_EQ(refreshes, 1);
    const fs::path drills = dir / fs::path(u8"Cvičenia");
    // "as" pairs the key with the one hit in its place. 33 times 3 characters make 99, and one
    // more would make 102, while "b " fits 50 times into 100 exactly.
    EXPECT_EQ(readBytes(drills / fs::path(u8"!chybnéz.txt")).size(), 99u);  // "as " 33 times
    EXPECT_EQ(readBytes(drills / fs::path(u8"!pomaléz.txt")).size(), 100u); // "b " 50 times

    child<QPushButton>("Button4")->click();
    ASSERT_EQ(answerer.texts.size(), 2);
    EXPECT_EQ(answerer.texts[1].count(QStringLiteral("\"!\u2060")), 2);
    EXPECT_EQ(
        read(answerer.texts[1]),
        QString::fromUtf8("Boli vygenerované súbory \"!chybnés.txt\", \"!nerovnomernés.txt\". "
                          "Dostanete sa k nim cez \"Nastavenie\" v menu hlavnej obrazovky(alebo pomocou F9). "
                          "Sú zaradené na začiatok zoznamu."));
    EXPECT_EQ(refreshes, 2);
    std::string tenTimes;
    // The drill for words repeats the one faulty word ten times, 30 characters, and does not fill
    // up to a length as the drills for letters do.
    for (int i = 0; i < 10; ++i)
        tenTimes += "ab ";
    EXPECT_EQ(readBytes(drills / fs::path(u8"!chybnés.txt")), tenTimes);
}

TEST_F(EvaluationWindowTest, ADrillThatCannotBeWrittenIsToldAfterTheMessage) {
    const fs::path drills = dir / fs::path(u8"Cvičenia");
    // A folder that is not empty stands where one of the three drills should go, so writing that
    // one fails while the other two still can be written.
    fs::create_directories(drills / fs::path(u8"!chybnéz.txt") / "blocked");
    QStringList errors;
    setErrorBox([&](QWidget*, const QString& text) { errors << text; });
    int refreshes = 0;
    form->setExerciseListChanged([&] { ++refreshes; });
    MessageBoxAnswerer answerer;
    open();
    child<QPushButton>("Button3")->click();
    setErrorBox({});
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].startsWith(QString::fromUtf8("Boli vygenerované súbory")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QString::fromUtf8("/!\u2060chybnéz.txt"))) << errors[0].toStdString();
    EXPECT_EQ(readBytes(drills / fs::path(u8"!pomaléz.txt")).size(), 100u);
    // The list is refreshed even so, once for the whole click, because the drills that were
    // written have to appear in it.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(EvaluationWindowTest, WithoutLimitsFiguresShowDashesAndSpeedKeepsItsColour) {
    open();
    // The first showing, with the limit of 160, leaves the speed field red, and the second has to
    // find it in that state.
    ASSERT_EQ(textColour("Edit11"), Red);
    form->close();

    // Just the total of characters is given. The other figures stay empty, which stands for a
    // limit that is switched off and is shown as a dash.
    StartFigures off;
    off.Edit5 = cp1250::Text("10");
    form->setStartFigures(off);
    // The field for the time used is expected to show 4, the value set here; taking it from the 4
    // seconds of the exercise would give 0. A speed of 300 would pass the old limit, yet without a
    // limit the colour is not judged again and stays red.
    exercise.RemainingSeconds = 4;
    exercise.CurrentSpeed = 300;
    open();
    for (const char* edit : {"Edit10", "Edit2", "Edit1", "Edit7"})
        EXPECT_EQ(text(edit), "-") << edit;
    EXPECT_EQ(text("Edit3"), "4");
    EXPECT_EQ(textColour("Edit11"), Red);
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(),
              QString::fromUtf8("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
}

TEST_F(EvaluationWindowTest, OpensWithOneHundredThousandWordsInTheTotals) {
    WordListType words(100000);
    // Numbered words are all different, so none merge. The last is "w99999 " with 7 characters, of
    // which 6 are letters, the closing space being left out.
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i].word.assign("w" + std::to_string(i) + " ");
        words[i].letters = static_cast<std::int32_t>(words[i].word.size() - 1);
    }
    writeBytes(wordsFile(), encodeWordsFile(words));
    open();
    showPage(3);
    child<QRadioButton>("RadioButton4")->click();
    QTableView* view = child<QTableView>("StringGrid2");
    // The 100000 stored words and the two finished ones of this exercise, "ab " and "ac ". New
    // words go behind the stored ones, so "ab " stands in row 100000, and the unfinished "b" is
    // left out here too.
    EXPECT_EQ(view->model()->rowCount(), 100002);
    view->scrollToBottom();
    EXPECT_EQ(cell("StringGrid2", 99999, 0), "w99999 ");
    EXPECT_EQ(cell("StringGrid2", 100000, 0), "ab ");
}

// The figures' colours stand on the fields of the desktop theme: a figure in
// its plain colour must stay readable on a dark theme's dark fields.
class EvaluationWindowUnderADarkTheme : public EvaluationWindowTest {
protected:
    // The theme has to be in place before the form is built, so that the form takes its colours
    // from the dark palette from the start. TearDown goes the other way round and destroys the
    // form while the theme still holds.
    void SetUp() override {
        dark = std::make_unique<DarkDesktopTheme>();
        EvaluationWindowTest::SetUp();
    }
    void TearDown() override {
        EvaluationWindowTest::TearDown();
        dark.reset();
    }

    std::unique_ptr<DarkDesktopTheme> dark;
};

TEST_F(EvaluationWindowUnderADarkTheme, EveryFigureOfTheStatisticsStaysReadable) {
    open();
    showPage(1);
    // The twelve figures are the fields Edit1 to Edit12, and the exercise of the fixture with its
    // limits gives each of them a text. That is checked first, since an empty field has no drawn
    // text whose contrast could be measured.
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "Edit" + std::to_string(i);
        QLineEdit* field = child<QLineEdit>(name.c_str());
        ASSERT_FALSE(field->text().isEmpty()) << name;
        // Inside the field's frame.
        EXPECT_GE(drawnTextContrast(*field, field->rect().adjusted(4, 4, -4, -4)), 3.0)
            << name << " " << field->text().toStdString();
    }
}

} // namespace
