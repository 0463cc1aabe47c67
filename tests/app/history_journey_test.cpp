#include "app/program.h"
#include "app/program_parts.h"
#include "evaluation/progress_chart_widget.h"
#include "evaluation/progress_page.h"
#include "modal_answers.h"
#include "practice/cp1250.h"
#include "program_folder.h"
#include "setup/exercise_settings.h"
#include "support/controls.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

// A learner's morning with the history: three exercises that end in the
// three ways, an evaluation from the menu in between, then the pane of the
// settings window and the page "Pokrok" show what was kept.
namespace {

using ::testing::HasSubstr;

const std::string Exercise = "01 Krátke";
// 22 characters: at 5 % the error limit is 2.
const std::string Line1 = "jf fj jf fj";
const std::string Line2 = "ff jj jf fj";

// Where a key goes: the focus widget, or the active window itself when
// nothing in it has the focus (the typing field is disabled after an end).
QWidget* focused() {
    QWidget* widget =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (widget == nullptr)
        throw MissingControl("no window is active");
    return widget;
}

// Keys as the learner presses them, into whatever has the focus.
void press(Qt::Key key) {
    QTest::keyClick(focused(), key);
}

void type(const std::string& ascii) {
    for (const char ch : ascii)
        QTest::keyClick(focused(), ch);
}

QPlainTextEdit* historyPane(QWidget& settings) {
    return settings.findChild<QPlainTextEdit*>(QStringLiteral("Memo2"));
}

QStringList paneLines(QWidget& settings) {
    QPlainTextEdit* pane = historyPane(settings);
    return pane ? pane->toPlainText().split(u'\n', Qt::SkipEmptyParts)
                : QStringList{QStringLiteral("no pane")};
}

void clickTab(QWidget* evaluation, const QString& caption) {
    auto* pages = evaluation->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    QTabBar* bar = pages->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    FAIL() << "no page " << caption.toStdString();
}

void pressOk(QWidget* evaluation) {
    auto* ok = evaluation->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

class HistoryJourneyTest : public ::testing::Test {
protected:
    HistoryJourneyTest()
        : folder(Exercise, Line1 + "\r\n" + Line2 + "\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
        folder.writeBytes("Cvičenia/02 Iné.txt", "fff jjj\r\n");
        ExerciseSettings s;
        s.ErrorPercent.setValue(5);
        s.FileIndex = 0;
        folder.writeSettings(s, Exercise + ".txt");
    }
    ~HistoryJourneyTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    Program::Parts& p() { return program->parts(); }

    // The offscreen platform has no window manager to give the activation
    // back when a modal window closes; this is what one would do.
    void activate(QWidget& window) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }

    // The program started, and Enter in its settings window and on the
    // instructions starts the exercise chosen there.
    void startTheExercise() {
        program = std::make_unique<Program>(folder.dir(), folder.executable());
        program->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
        activate(p().form2);
        answers.then([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        press(Qt::Key_Return);
        ASSERT_TRUE(answers.done());
        activate(p().form1);
    }

    void evaluationThen(std::function<void(QWidget*)> check) {
        answers.then([this, check = std::move(check)](QWidget* modal) {
            ++evaluations;
            EXPECT_EQ(modal->objectName(), QStringLiteral("Form3"));
            check(modal);
            pressOk(modal);
        });
    }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
    int evaluations = 0;
};

TEST_F(HistoryJourneyTest, ThreeExercisesShowInThePaneAndOnTheProgressPage) {
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    activate(p().form2);
    EXPECT_TRUE(paneLines(p().form2).isEmpty()) << "a history before any exercise";

    // Enter in the exercise list starts the exercise; the instructions are read and closed.
    answers.then([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    press(Qt::Key_Return);
    ASSERT_TRUE(answers.done());
    activate(p().form1);

    // 1: the whole text, with one error.
    evaluationThen([](QWidget*) {});
    type("jf fj jf fj");
    type("ff jx jf fj");
    ASSERT_EQ(evaluations, 1);
    activate(p().form1);

    // 2: an evaluation from the menu mid-way keeps nothing; then the error limit.
    press(Qt::Key_F2);
    type("jf");

    evaluationThen([](QWidget*) {});
    press(Qt::Key_F10);
    ASSERT_EQ(evaluations, 2);
    activate(p().form1);
    EXPECT_EQ(p().history.store().count(), 1) << "the menu's evaluation kept a result";
    evaluationThen([](QWidget*) {});
    type("xx");
    ASSERT_EQ(evaluations, 3);
    EXPECT_EQ(p().model.LastEnd, ExerciseEnd::ErrorLimit);
    activate(p().form1);

    // 3: the time runs out; this evaluation's "Pokrok" is looked at and exported.
    press(Qt::Key_F2);
    type("jf f");
    // Typed without the extension, which the save dialog adds.
    const QString csv = QDir(folder.dir()).filePath(QStringLiteral("moja história"));
    answers.then([&](QWidget* modal) {
        ++evaluations;
        clickTab(modal, QStringLiteral("Pokrok"));
        auto* page = modal->findChild<ProgressPage*>();
        ASSERT_NE(page, nullptr) << "the page was not built when shown";
        EXPECT_EQ(page->chartWidget().chart().points.size(), 3u);
        EXPECT_GT(page->chartWidget().chart().days.back().seconds, 0) << "today's practice missing";

        auto* all = page->findChild<QRadioButton*>(QStringLiteral("RadioButton14"));
        ASSERT_NE(all, nullptr);
        QTest::mouseClick(all, Qt::LeftButton);
        EXPECT_EQ(page->chartWidget().chart().points.size(), 3u);

        answers.then([&](QWidget* dialog) {
            auto* saveDialog = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(saveDialog, nullptr) << dialog->metaObject()->className();
            auto* name = saveDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(csv);
            QTest::keyClick(name, Qt::Key_Return);
        });
        answers.then([&](QWidget* box) {
            auto* told = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(told, nullptr) << box->metaObject()->className();
            EXPECT_EQ(told->windowTitle(), QStringLiteral("Klepotnik"));
            EXPECT_EQ(told->icon(), QMessageBox::Information);
            EXPECT_THAT(told->text().toStdString(), HasSubstr((csv + QStringLiteral(".csv")).toStdString()));
            EXPECT_THAT(told->text().toStdString(), HasSubstr("3 výsledky"));
            told->accept();
        });
        auto* exportButton = page->findChild<QPushButton*>(QStringLiteral("Button7"));
        ASSERT_NE(exportButton, nullptr);
        // The save dialog comes up once this answer has returned.
        QTimer::singleShot(0, modal, [modal, exportButton] {
            QTest::mouseClick(exportButton, Qt::LeftButton);
            pressOk(modal);
        });
    });
    for (int second = 0; second <= 30 && evaluations < 4; ++second)
        p().form1.Timer1.onTick();
    ASSERT_EQ(evaluations, 4);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(p().model.LastEnd, ExerciseEnd::TimeLimit);
    activate(p().form1);

    const std::string exported = folder.readBytes("moja história.csv");
    EXPECT_THAT(exported, HasSubstr("koniec textu"));
    EXPECT_THAT(exported, HasSubstr("limit chýb"));
    EXPECT_THAT(exported, HasSubstr("časový limit"));
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 4) << exported;

    // The settings window lists the three results below their day's date, each
    // with its time of day, the finished one marked best.
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 2000));
    activate(p().form2);
    const QStringList lines = paneLines(p().form2);
    const QStringList results = lines.filter(QRegularExpression(QStringLiteral("^[ *] \\d\\d:\\d\\d ")));
    ASSERT_EQ(results.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(lines.value(1)).hasMatch())
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(results[0].endsWith(QStringLiteral("nie"))) << results[0].toStdString();
    EXPECT_TRUE(results[1].endsWith(QStringLiteral("nie"))) << results[1].toStdString();
    EXPECT_TRUE(results[2].startsWith(u'*')) << results[2].toStdString();
    EXPECT_TRUE(results[2].endsWith(QStringLiteral("áno"))) << results[2].toStdString();

    // Down to the other exercise: nothing practised there; back up: the three again.
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(focused(), list);
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("02 Iné.txt"));
    EXPECT_TRUE(paneLines(p().form2).isEmpty());
    press(Qt::Key_Up);
    EXPECT_EQ(paneLines(p().form2), lines);
    EXPECT_EQ(answers.unexpected(), 0);
}

// The history keeps the time practised as the evaluation showed it, the
// seconds allowed ("Celkovo") less those left ("Teraz"), however the
// exercise ended.
TEST_F(HistoryJourneyTest, KeepsThePractisedTimeTheEvaluationShowed) {
    startTheExercise();

    const auto tick = [this](int seconds) {
        for (int s = 0; s < seconds; ++s)
            p().form1.Timer1.onTick();
    };
    struct Case {
        const char* name;
        std::function<void()> typeToTheEnd;
        ExerciseEnd end;
    };
    const Case cases[] = {
        {.name = "the end of the text",
         .typeToTheEnd =
             [&] {
                 type(Line1);
                 tick(4);
                 type(Line2);
             },
         .end = ExerciseEnd::EndOfText},
        {.name = "the error limit",
         .typeToTheEnd =
             [&] {
                 type("jf");
                 tick(3);
                 type("xx");
             },
         .end = ExerciseEnd::ErrorLimit},
        {.name = "the time limit",
         .typeToTheEnd =
             [&] {
                 type("jf f");
                 const int before = evaluations;
                 for (int s = 0; s < 100 && evaluations == before; ++s)
                     tick(1);
             },
         .end = ExerciseEnd::TimeLimit},
    };
    for (const Case& c : cases) {
        press(Qt::Key_F2);
        int shownSeconds = -1;
        evaluationThen([&](QWidget* modal) {
            const auto shown = [modal](const char* field) {
                auto* edit = modal->findChild<QLineEdit*>(QString::fromLatin1(field));
                return edit ? edit->text().toInt() : -1000;
            };
            shownSeconds = shown("Edit2") - shown("Edit3");
        });
        const int before = evaluations;
        c.typeToTheEnd();
        ASSERT_EQ(evaluations, before + 1) << c.name;
        activate(p().form1);
        EXPECT_EQ(p().model.LastEnd, c.end) << c.name;
        EXPECT_GT(shownSeconds, 0) << c.name;
        const std::vector<ExerciseResult> kept = p().history.store().results();
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(evaluations)) << c.name;
        EXPECT_EQ(kept.back().seconds, shownSeconds) << c.name;
    }
    EXPECT_EQ(answers.unexpected(), 0);
}

// Another program holds the history while an exercise ends: the result
// waits, and as the program ends the learner is asked whether to try again.
// "Nie" leaves it out while the lock is held; once it is gone, the end
// writes it without a question.
TEST_F(HistoryJourneyTest, AResultWaitingForALockedHistoryIsAskedAboutAsTheProgramEnds) {
    startTheExercise();

    const std::string file = utf8Path(p().history.store().file());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString told;
    answers.then([&](QWidget* message) {
        told = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(message, Qt::Key_Return);
    });
    evaluationThen([](QWidget*) {});
    type(Line1 + Line2);
    ASSERT_TRUE(answers.done());
    EXPECT_THAT(told.toStdString(), HasSubstr("súbor práve používa iný program"));
    EXPECT_EQ(p().history.store().waiting(), 1u);

    QString asked;
    answers.then([&](QWidget* question) {
        asked = question->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(question, Qt::Key_Escape);
    });
    program->finish(true);
    ASSERT_TRUE(answers.done()) << "nothing was asked";
    EXPECT_THAT(asked.toStdString(), HasSubstr("Ak program teraz skončí, stratia sa."));
    EXPECT_EQ(p().history.store().waiting(), 1u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    program->finish(true);
    EXPECT_EQ(p().history.store().waiting(), 0u);
    EXPECT_EQ(p().history.store().results().size(), 1u);
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace
