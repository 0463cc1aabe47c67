#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/practice_line_field.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "app/program_style.h"
#include "app/typing_field.h"
#include "modal_answers.h"
#include "practice/cp1250.h"
#include "program_folder.h"
#include "setup/exercise_settings.h"
#include "setup/spin_edit.h"
#include "ui/announcement.h"
#include "ui/line_edit_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

// A session as a user lives it: several exercises in a row, every key sent
// to whatever widget has the focus in the active window, every modal window
// answered with the keys or buttons a user would use.
namespace {

const std::string Exercise = "01 Krátke";
// 41 characters in two lines: with 5 % the error limit is 3, the time 16 s.
const std::string Line1 = "jf fj jf fá fj";
const std::string Line2 = "ff jj fá jf fj ffjj jjff jf";
const std::string Shorter = "02 Jedna";
const std::string ShorterLine = "fj jf";

const QString NotDone = QStringLiteral("Bohužial, cvičenie sa Vám nepodarilo dokončiť,");

ExerciseSettings settingsWithErrorPercent(int percent) {
    ExerciseSettings s;
    s.ErrorPercent.setValue(percent);
    s.FileIndex = 0;
    return s;
}

std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

// CharCount of the characters file for one character.
std::uint32_t storedCount(const std::string& file, const char* utf8Character) {
    const auto c = static_cast<unsigned char>(cp1250::fromUtf8(utf8Character).at(0));
    return le32(file, 272 * std::size_t{c});
}

std::uint32_t countIn(const std::string& utf8Text, const char* utf8Character) {
    const std::string bytes = cp1250::fromUtf8(utf8Text);
    return static_cast<std::uint32_t>(
        std::count(bytes.begin(), bytes.end(), cp1250::fromUtf8(utf8Character).at(0)));
}

QStringList verdictOf(QWidget* evaluation) {
    auto* memo = evaluation->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QStringList lines;
    if (memo)
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << line.trimmed();
    return lines;
}

// Where the user's keys go: the focus widget of the active window.
QWidget* keyTarget() {
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr) << "no window takes the keys";
    QTest::keyClick(target, key, modifiers);
}

// Answers with a key on the modal window's own focus widget.
void keyOnModal(QWidget* modal, Qt::Key key) {
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    QTest::keyClick(target, key);
}

// A letter made with a dead key, as the desktop's compose support hands it
// to whatever has the focus: an input method commit.
// In a window that has just come up, the keys go to it once it is active.
void typeComposed(const QString& letter, QWidget* window = nullptr) {
    if (window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            << qPrintable(window->objectName()) << " does not come to the front";
    }
    QObject* target = QApplication::focusObject();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QInputMethodEvent commit;
    commit.setCommitString(letter);
    QApplication::sendEvent(target, &commit);
}

QString plainTextOf(QWidget* window, const char* name) {
    auto* pane = window->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    return pane ? pane->toPlainText() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
}

void pressOk(QWidget* evaluation) {
    auto* ok = evaluation->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    ok->click();
}

// Tab, as often as a user presses it, until the focus is on the control
// called `name`; false if a whole round of the window never gets there.
bool tabTo(const char* name) {
    for (int presses = 0; presses < 40; ++presses) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
            return true;
        QWidget* target = keyTarget();
        if (!target)
            return false;
        QTest::keyClick(target, Qt::Key_Tab);
    }
    return false;
}

class JourneyTest : public ::testing::Test {
protected:
    JourneyTest() : folder(Exercise, Line1 + "\r\n" + Line2 + "\r\n"), previousDir(QDir::currentPath()) {
        useProgramStyle();
        installLineEditAccessibility();
        QDir::setCurrent(folder.dir());
        folder.writeBytes("Cvičenia/" + Shorter + ".txt", cp1250::fromUtf8(ShorterLine + "\r\n"));
    }
    ~JourneyTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    Program::Parts& p() { return program->parts(); }
    TForm1& form() { return p().form1; }

    // Starts the program; Enter in the settings window starts the exercise
    // chosen there, Enter closes its instructions.
    void start() {
        program = std::make_unique<Program>(folder.dir(), folder.executable());
        program->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
        ASSERT_TRUE(inFront(&p().form2));
        confirmSettings();
    }

    // The window the program brought to the front takes the keys.
    static bool inFront(QWidget* window) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000);
    }

    // Enter in the settings window, the instructions answered with Enter.
    void confirmSettings(bool hasInstructions = true) {
        if (hasInstructions)
            answers.then([](QWidget* modal) {
                EXPECT_EQ(modal->objectName(), QStringLiteral("OKDlg"));
                keyOnModal(modal, Qt::Key_Return);
            });
        ASSERT_EQ(QApplication::activeWindow(), &p().form2);
        pressKey(Qt::Key_Return);
        ASSERT_TRUE(answers.done()) << "a modal window did not come up";
        ASSERT_FALSE(p().form2.isVisible());
        waitForMainWindow();
    }

    // The window manager gives the activation back to the main window when
    // the window in front of it goes; the offscreen platform has none, and
    // may leave a closed window active.
    void waitForMainWindow() {
        QCoreApplication::processEvents();
        const QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible())
            QApplication::setActiveWindow(&form());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form(); }, 2000))
            << "in front: "
            << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName())
                                             : "none");
    }

    // Types UTF-8 text key by key into whatever has the focus; á is the dead
    // acute and a, the other Slovak letters come as the key's text.
    void type(const std::string& utf8) {
        for (const QChar ch : QString::fromStdString(utf8)) {
            QWidget* target = keyTarget();
            ASSERT_NE(target, nullptr);
            if (ch == QChar(0xE1)) {
                QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                QTest::keyClick(target, 'a');
            } else if (ch.unicode() < 0x80) {
                QTest::keyClick(target, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }

    // Types the whole exercise; the evaluation that ends it is answered.
    void typeWholeExercise(ModalAnswers::Answer atTheEnd) {
        answers.then(std::move(atTheEnd));
        type(Line1 + Line2);
        EXPECT_TRUE(answers.done()) << "no evaluation at the end of the text";
    }

    // Types the exercise with two errors, then the rest right, so that the
    // drills have something to drill; the evaluation that ends it writes
    // them with `button`, the message is answered and OK closes it.
    void writeDrillsAtTheEnd(const char* button) {
        answers.then([button](QWidget* evaluation) {
            auto* drills = evaluation->findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(drills, nullptr);
            QTimer::singleShot(0, drills, [drills] { drills->click(); });
        });
        answers.then([](QWidget* message) { keyOnModal(message, Qt::Key_Return); });
        answers.then([](QWidget* evaluation) { pressOk(evaluation); });
        type("jx xj jf fá fj" + Line2);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return answers.done() && !QApplication::activeModalWidget(); }, 5000));
        waitForMainWindow();
    }

    // The file dialog, answered as a user does: the name typed into its
    // field and Enter; `look` sees the dialog first.
    void chooseInFileDialog(const std::string& name, std::function<void(QFileDialog&)> look = {}) {
        answers.then([this, name, look = std::move(look)](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            if (look)
                look(*dialog);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->setText(QString::fromStdString(folder.path(name)));
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    // Types the whole text of a one-line exercise: the evaluation says it
    // is done, with no error, and OK closes it.
    void typeDoneWithoutAnError(const std::string& text) {
        int evaluations = 0;
        answers.then([&](QWidget* modal) {
            ++evaluations;
            EXPECT_EQ(verdictOf(modal).value(0),
                      QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
            pressOk(modal);
        });
        type(text);
        EXPECT_EQ(evaluations, 1);
        EXPECT_EQ(p().model.ErrorCount, 0);
    }

    // Enter in the settings window on a drill: the statistics question
    // answered with Enter, and the drill comes to the main window.
    void startDrill(const QString& name) {
        answers.then([](QWidget* question) { keyOnModal(question, Qt::Key_Return); });
        confirmSettings(false);
        EXPECT_EQ(form().windowTitle(), QStringLiteral("Klepotnik - ") + name);
        EXPECT_FALSE(form().Edit1->text().isEmpty());
        EXPECT_EQ(answers.unexpected(), 0);
    }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
};

TEST_F(JourneyTest, FinishOkF2AndTheWholeExerciseAgainMergesBothRounds) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    int evaluations = 0;
    typeWholeExercise([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        pressOk(modal);
    });
    ASSERT_EQ(evaluations, 1);
    waitForMainWindow();
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(form().Edit2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form().Edit2) << "after F2 the keys must reach the typing field";
    typeWholeExercise([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        pressOk(modal);
    });
    EXPECT_EQ(evaluations, 2);
    EXPECT_EQ(answers.unexpected(), 0);
    const std::string chars = folder.readBytes("písmená.dat");
    for (const char* c : {"j", "f", " ", "á"})
        EXPECT_EQ(storedCount(chars, c), 2 * countIn(Line1 + Line2, c)) << c;
}

TEST_F(JourneyTest, FinishEscapeF2TypesAgain) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    typeWholeExercise([](QWidget* modal) { keyOnModal(modal, Qt::Key_Escape); });
    waitForMainWindow();
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(form().Label22->isVisible());
    type("jf");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf"));
    EXPECT_EQ(form().Label5->text(), QStringLiteral("39"));
    EXPECT_FALSE(form().Label22->isVisible()) << "the first key ends the pause";
    EXPECT_EQ(answers.unexpected(), 0);
}

// The guide shows the first character of the line after F2, not the one
// where the caret stood: "jf " typed, f would be next, j is first.
TEST_F(JourneyTest, F2ShowsTheFirstKeyOnTheGuide) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    constexpr int LeftIndex = 3, RightIndex = 7;
    ASSERT_EQ(form().Panel1->textColour(RightIndex), colours::Red);
    type("jf ");
    ASSERT_EQ(form().Panel1->textColour(LeftIndex), colours::Red);
    pressKey(Qt::Key_F2);
    EXPECT_EQ(form().Panel1->textColour(RightIndex), colours::Red);
    EXPECT_EQ(form().Panel1->textColour(LeftIndex), colours::Black);
    EXPECT_EQ(p().model.CaretPos, 1);
}

// Halfway through the second of two lines, F9 chooses an exercise of one
// line: starting it must not take the old place for the end of the text.
TEST_F(JourneyTest, F9AnotherExerciseWithFewerLinesStartsCleanly) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type(Line1 + "ff");
    ASSERT_EQ(p().model.LineIndex, 1);
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_EQ(QApplication::focusWidget(), list);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list->currentItem()->text(), QString::fromStdString(Shorter + ".txt"));
    answers.then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Vynulovať štatistiky?"));
        box->button(QMessageBox::No)->click();
    });
    confirmSettings(false);
    EXPECT_EQ(answers.unexpected(), 0) << "an evaluation came up at the start";
    EXPECT_EQ(form().Edit1->text(), QString::fromStdString(ShorterLine));
    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        pressOk(modal);
    });
    type(ShorterLine);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(answers.unexpected(), 0);
}

// The metronome's first beat cannot play: the box that says so comes at the
// first key, and the exercise waits behind it as after "&Pauza" (its time
// ran on before, 7 s of the limit while the box was read); the key is typed,
// and the next one goes on with the clocks. The box comes once.
TEST_F(JourneyTest, AMessageInTheExercisePausesItWhileItIsRead) {
    ExerciseSettings settings = settingsWithErrorPercent(5);
    settings.MetronomeOn = true;
    folder.writeSettings(settings, Exercise + ".txt");
    QFile::remove(QString::fromStdString(folder.path("Zvuky/Nízko.wav")));
    start();
    QString told;
    bool clockRanBehindTheBox = true;
    answers.then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        told = box->text();
        clockRanBehindTheBox = form().Timer1.isRunning() || form().Timer3.isRunning();
        keyOnModal(modal, Qt::Key_Return);
    });
    type("j");
    ASSERT_TRUE(answers.done()) << "the beat's failure was not told";
    EXPECT_TRUE(told.contains(QStringLiteral("Nízko.wav"))) << told.toStdString();
    EXPECT_FALSE(clockRanBehindTheBox);
    EXPECT_TRUE(form().Label22->isVisible());
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("j"));
    waitForMainWindow();
    type("f");
    EXPECT_TRUE(form().Timer1.isRunning());
    EXPECT_FALSE(form().Label22->isVisible());
    type(" fj");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf fj"));
    EXPECT_EQ(p().model.ErrorCount, 0);
    EXPECT_EQ(answers.unexpected(), 0);
}

// Halfway through the second line, F9, a shorter exercise chosen in the list,
// and the window closed by its frame without starting it: the exercise goes
// on with its own text to its end, and its evaluation counts what was typed
// against that text (it used to end at the next key with -88 % typed).
TEST_F(JourneyTest, AnExerciseChosenButNotStartedLeavesTheRunningOneAsItWas) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type(Line1 + "ff");
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    pressKey(Qt::Key_Down);
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_EQ(list->currentItem()->text(), QString::fromStdString(Shorter + ".txt"));
    p().form2.close();
    waitForMainWindow();
    int evaluations = 0;
    answers.then([&](QWidget* evaluation) {
        ++evaluations;
        EXPECT_EQ(verdictOf(evaluation).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        auto* typed = evaluation->findChild<QLineEdit*>(QStringLiteral("Edit6"));
        auto* typedPercent = evaluation->findChild<QLineEdit*>(QStringLiteral("Edit4"));
        ASSERT_TRUE(typed && typedPercent);
        EXPECT_EQ(typed->text(), QStringLiteral("41"));
        EXPECT_EQ(typedPercent->text(), QStringLiteral("100"));
        pressOk(evaluation);
    });
    type(Line2.substr(2));
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(p().model.ErrorCount, 0);
}

// Halfway through the exercise F9 opens the settings window, and the user
// closes it by its frame (Alt+F4): the keys go on into the exercise.
TEST_F(JourneyTest, SettingsClosedByTheFrameGiveTheKeysBackToTheExercise) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type("jf ");
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    p().form2.close();
    waitForMainWindow();
    EXPECT_EQ(QApplication::focusWidget(), form().Edit2) << "the keys do not reach the typing field";
    type("fj");
    EXPECT_EQ(p().model.KeystrokeCount, 5);
    EXPECT_EQ(p().model.ErrorCount, 0);
}

// A dead key pressed just before F2, or before the settings window came and
// went, is not put on the first letter typed after it.
TEST_F(JourneyTest, ADeadKeyBeforeACommandIsForgotten) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    const auto deadAcute = [] {
        QWidget* target = keyTarget();
        ASSERT_NE(target, nullptr);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    };
    deadAcute();
    pressKey(Qt::Key_F2);
    type("jf");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf"));
    deadAcute();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    p().form2.close();
    waitForMainWindow();
    type(" fj");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf fj"));
    EXPECT_EQ(p().model.ErrorCount, 0);
}

// The left Alt pressed for AltGr, alone: the typing goes on, and Alt with
// the menu's letter still opens the menu.
TEST_F(JourneyTest, AltAloneDoesNotTakeTheKeysFromTheExercise) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type("jf");
    pressKey(Qt::Key_Alt);
    type(" fj");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf fj"));
    EXPECT_EQ(QApplication::focusWidget(), form().Edit2);
    pressKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 2000))
        << "Alt+S does not open the menu Súbor";
    pressKey(Qt::Key_Escape);
}

// Drills sort in at the head of the list; F9 must still choose the exercise
// the user had, and Enter start it without the statistics question.
TEST_F(JourneyTest, AfterDrillsF9ChoosesTheSameExercise) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    writeDrillsAtTheEnd("Button3");
    ASSERT_TRUE(folder.exists("Cvičenia/!chybnéz.txt"));

    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QString::fromStdString(Exercise + ".txt"));
    auto* instructions = p().form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_EQ(instructions->toPlainText(), QStringLiteral("Píšte pomaly."));
    confirmSettings();
    EXPECT_EQ(answers.unexpected(), 0) << "the statistics question came up";
    EXPECT_EQ(form().windowTitle(), QString::fromStdString("Klepotnik - " + Exercise + ".txt"));
    EXPECT_EQ(form().Edit1->text(), QString::fromStdString(Line1));
}

// A drill has no instructions of its own: chosen after drills were written,
// the pane says what it practises instead of keeping the exercise's, and
// Enter starts it.
TEST_F(JourneyTest, ADrillChosenAfterTheEvaluationSaysWhatItPractises) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    writeDrillsAtTheEnd("Button4");
    ASSERT_TRUE(folder.exists("Cvičenia/!chybnés.txt"));

    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    pressKey(Qt::Key_Home);
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("!chybnés.txt"));
    auto* instructions = p().form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_TRUE(instructions->toPlainText().contains(QStringLiteral("Slová, v ktorých robíte chyby.")))
        << instructions->toPlainText().toStdString();

    startDrill(QStringLiteral("!chybnés.txt"));
}

TEST_F(JourneyTest, ErrorLimitEndShowsTheEndingFiguresThenF2) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        // Behind the evaluation the main window shows the keystroke that ended it.
        EXPECT_EQ(form().Label7->text(), QStringLiteral("3"));
        EXPECT_EQ(form().CGauge3->progress(), 3);
        EXPECT_EQ(form().Label5->text(), QStringLiteral("37"));
        EXPECT_EQ(verdictOf(modal),
                  (QStringList{NotDone, QStringLiteral("pretože počet chýb dosiahol stanovený limit.")}));
        keyOnModal(modal, Qt::Key_Return);
    });
    type("jxxx");
    ASSERT_EQ(evaluations, 1);
    waitForMainWindow();
    pressKey(Qt::Key_F2);
    EXPECT_EQ(form().Label7->text(), QStringLiteral("0"));
    typeWholeExercise([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        pressOk(modal);
    });
    EXPECT_EQ(evaluations, 2);
    EXPECT_EQ(answers.unexpected(), 0);
}

// The time limit ends the exercise: the speed label behind the evaluation
// is the one of the last second.
TEST_F(JourneyTest, TimeLimitEndShowsTheLastSpeed) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type("jf fj");
    for (int second = 0; second < 16; ++second)
        form().Timer1.onTick();
    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(form().Label6->text(), QString::number(p().model.CurrentSpeed));
        EXPECT_EQ(form().Label21->text(), QStringLiteral("0:00"));
        EXPECT_EQ(verdictOf(modal), (QStringList{NotDone, QStringLiteral("pretože uplinul časový limit.")}));
        keyOnModal(modal, Qt::Key_Escape);
    });
    form().Timer1.onTick();
    EXPECT_EQ(evaluations, 1);
}

// A user's own file in UTF-8 with Slovak letters, chosen with Ctrl+O and
// the file dialog, is typed without a single error.
TEST_F(JourneyTest, OwnUtf8FileIsTypedWithoutErrors) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    const std::string own = "Čaká ťa úľ, ďateľ a šťastie.";
    ASSERT_TRUE(QDir(folder.dir()).mkpath(QStringLiteral("texty")));
    folder.writeBytes("texty/vlastné.txt", own + "\n");
    const QString ownFolder = QString::fromStdString(folder.path("texty"));
    start();
    chooseInFileDialog("texty/vlastné.txt", [&](QFileDialog& dialog) {
        // Not among the program's own files.
        EXPECT_NE(dialog.directory().absolutePath(), QDir(folder.dir()).absolutePath());
    });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(inFront(&p().form2));
    auto* path = p().form2.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    ASSERT_EQ(path->text(), QString::fromStdString(folder.path("texty/vlastné.txt")));
    confirmSettings(false);
    EXPECT_EQ(form().Edit1->text(), QString::fromStdString(own));
    typeDoneWithoutAnError(own);

    // The next own file is looked for where the last one was, and the one
    // chosen there is started (the settings file's own file, the last one,
    // used to come back in its place).
    waitForMainWindow();
    const std::string next = "Druhý text.";
    folder.writeBytes("texty/druhé.txt", cp1250::fromUtf8(next + "\r\n"));
    chooseInFileDialog("texty/druhé.txt",
                       [&](QFileDialog& dialog) { EXPECT_EQ(dialog.directory().absolutePath(), ownFolder); });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(answers.done());
    ASSERT_TRUE(inFront(&p().form2));
    EXPECT_EQ(path->text(), QString::fromStdString(folder.path("texty/druhé.txt")));
    answers.then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    confirmSettings(false);
    EXPECT_EQ(form().Edit1->text(), QString::fromStdString(next));
    EXPECT_EQ(answers.unexpected(), 0);
}

// Ctrl+O and the file dialog cancelled: the settings window comes with the
// own file ticked, and what the user types goes into its path field.
TEST_F(JourneyTest, OpenCancelledLeavesTheKeysInThePathField) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    answers.then([](QWidget* dialog) { keyOnModal(dialog, Qt::Key_Escape); });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(answers.done());
    ASSERT_TRUE(inFront(&p().form2));
    type("texty/a.txt");
    auto* path = p().form2.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), QStringLiteral("texty/a.txt"));
}

// "Pomoc" in the settings window: the help comes to the front and stays
// there; the settings window holds itself only in front of the main window.
TEST_F(JourneyTest, HelpFromTheSettingsWindowStaysInFront) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    auto* help = p().form2.findChild<QPushButton*>(QStringLiteral("Button3"));
    ASSERT_NE(help, nullptr);
    help->click();
    ASSERT_TRUE(p().helpShown());
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &p().help());
    EXPECT_TRUE(p().form2.isVisible());
    // The main window clicked: the settings window comes back in front.
    QApplication::setActiveWindow(&form());
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &p().form2);
}

// F1 in the middle of an exercise: the help is a window of its own, so the
// main window can come in front of it and take the keys again; closing the
// main window ends the program with the help still open.
TEST_F(JourneyTest, HelpGoesBehindTheExerciseAndEndsWithTheProgram) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type("jf");
    pressKey(Qt::Key_F1);
    ASSERT_TRUE(inFront(&p().help()));
    EXPECT_FALSE(p().help().windowHandle()->transientParent())
        << "the window manager would keep the help above the exercise";
    QApplication::setActiveWindow(&form());
    ASSERT_TRUE(inFront(&form()));
    type(" fj");
    EXPECT_EQ(form().Edit2->text(), QStringLiteral("jf fj"));
    EXPECT_TRUE(p().helpShown());
    // Qt ends the program at the last window's closing only in its event loop.
    QTimer::singleShot(0, &form(), [this] { form().close(); });
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0) << "the open help kept the program running";
}

// What a screen reader says for each control of the settings window and of
// the main window: its caption, or a Slovak name where it has none, never
// the name the program knows it by.
TEST_F(JourneyTest, ScreenReadersHearSlovakNames) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    const auto spoken = [](QWidget* window, const char* name) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (!control)
            return QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(not accessible)");
    };
    const struct {
        const char* name;
        const char* words;
    } settings[] =
        {
            {"FileListBox1", "Vyberte súbor:"}, {"Memo1", "Informácie a pokyny:"},
            {"Memo2", "História cvičenia:"},    {"Edit3", "Vlastný súbor"},
            {"Button2", "Vyhľadať súbor"},      {"Edit1", "Úderov za min."},
            {"Edit4", "Čas na cvičenie:"},      {"Edit2", "Počet chýb v %"},
            {"Edit5", "Možných chýb:"},         {"Button1", "Ok"},
        },
      main[] = {
          {"Edit1", "Text na odpísanie"},   {"Edit2", "Písanie"},
          {"CGauge1", "Zostávajúci čas"},   {"CGauge2", "Zostávajúce znaky"},
          {"CGauge3", "Počet chýb"},        {"CGauge4", "Úderov za minútu"},
          {"CGauge5", "Oneskorenie úderu"}, {"CGauge6", "Metronóm"},
          {"Image1", "Klávesnica"},         {"Panel1", "Prsty"},
          {"Label20", "Zostávajúci čas:"},
      };
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    for (const auto& c : settings)
        EXPECT_EQ(spoken(&p().form2, c.name), QString::fromUtf8(c.words)) << "settings window, " << c.name;
    // The number fields' text fields take the focus: they are what is read.
    for (const char* name : {"Edit1", "Edit2"}) {
        auto* number = p().form2.findChild<SpinEdit*>(QString::fromLatin1(name));
        ASSERT_NE(number, nullptr) << name;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(number->lineEdit());
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->text(QAccessible::Name), spoken(&p().form2, name)) << name;
    }
    for (const auto& c : main)
        EXPECT_EQ(spoken(&form(), c.name), QString::fromUtf8(c.words)) << "main window, " << c.name;
}

// The typing field, which has the keys, tells a screen reader the line to
// type, and the next one when the line changes.
TEST_F(JourneyTest, TheTypingFieldTellsAScreenReaderTheLineToType) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    const auto description = [&] {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        return face ? face->text(QAccessible::Description) : QStringLiteral("(nothing has the focus)");
    };
    EXPECT_EQ(description(), QStringLiteral("Text na odpísanie: ") + QString::fromStdString(Line1));
    type(Line1);
    EXPECT_EQ(description(), QStringLiteral("Text na odpísanie: ") + QString::fromStdString(Line2));
}

// A screen reader hears each line as it comes, over the key echo, and the
// first one when the instructions have gone and the keys go to it.
TEST_F(JourneyTest, AScreenReaderHearsEachLineWhenTheKeysGoToIt) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    const auto* announcement = form().findChild<Announcement*>();
    ASSERT_NE(announcement, nullptr);
    std::vector<std::string> heard;
    QObject::connect(announcement, &Announcement::said,
                     [&](const QString& text) { heard.push_back(text.toStdString()); });
    answers.then([&](QWidget* instructions) {
        EXPECT_TRUE(heard.empty()) << "read out over the instructions";
        keyOnModal(instructions, Qt::Key_Return);
    });
    confirmSettings(false);
    EXPECT_EQ(heard, (std::vector<std::string>{Line1}));
    type(Line1);
    EXPECT_EQ(heard, (std::vector<std::string>{Line1, Line2}));
    pressKey(Qt::Key_F2);
    EXPECT_EQ(heard, (std::vector<std::string>{Line1, Line2, Line1}));
    // F2 on the first line reads it again, once.
    type("f");
    pressKey(Qt::Key_F2);
    EXPECT_EQ(heard, (std::vector<std::string>{Line1, Line2, Line1, Line1}));
}

// Dead-key letters typed where the program shows text to read change none
// of it: the settings window's instructions pane clicked into, the
// instructions dialog before it is closed, the verdict of the evaluation the
// time limit opened under the learner's fingers (clicked into to select a
// line), and the help.
TEST_F(JourneyTest, DeadKeyLettersTypedIntoTextToReadChangeNothing) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    ASSERT_TRUE(inFront(&p().form2));
    auto* pane = p().form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(pane, nullptr);
    const QString instructions = pane->toPlainText();
    ASSERT_FALSE(instructions.isEmpty());
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), pane);
    typeComposed(QStringLiteral("é"));
    EXPECT_EQ(pane->toPlainText(), instructions);

    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->currentItem()).center());
    answers.then([](QWidget* dialog) {
        const QString shown = plainTextOf(dialog, "Memo1");
        typeComposed(QStringLiteral("ô"), dialog);
        EXPECT_EQ(plainTextOf(dialog, "Memo1"), shown);
        keyOnModal(dialog, Qt::Key_Return);
    });
    confirmSettings(false);

    type("jf fj");
    for (int second = 0; second < 16; ++second)
        form().Timer1.onTick();
    answers.then([](QWidget* evaluation) {
        const QString verdict = plainTextOf(evaluation, "Memo1");
        ASSERT_TRUE(verdict.startsWith(NotDone)) << qPrintable(verdict);
        auto* memo = evaluation->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == evaluation; }, 2000));
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        typeComposed(QStringLiteral("ť"), evaluation);
        EXPECT_EQ(plainTextOf(evaluation, "Memo1"), verdict);
        keyOnModal(evaluation, Qt::Key_Escape);
    });
    form().Timer1.onTick();
    ASSERT_TRUE(answers.done());
    waitForMainWindow();

    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    p().form2.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    ASSERT_TRUE(p().helpShown());
    ASSERT_TRUE(inFront(&p().help()));
    auto* browser = qobject_cast<QTextBrowser*>(QApplication::focusWidget());
    ASSERT_NE(browser, nullptr) << "the help's text does not have the focus";
    const QString help = browser->toPlainText();
    typeComposed(QStringLiteral("ä"));
    EXPECT_EQ(browser->toPlainText(), help);
}

// The keyboard alone, through the evaluation and the settings window:
// Enter on the focused "Precvičiť problémové písmená" writes the drill and
// leaves the evaluation open (it used to press OK); in the settings window a
// whole round of Tab, over "Pomoc" and "…", leaves Ok framed as the button
// Enter presses, and the drill starts.
TEST_F(JourneyTest, AKeyboardUserWritesADrillFromTheEvaluationAndStartsIt) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    bool stillOpen = false;
    answers.then([](QWidget* evaluation) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == evaluation; }, 2000));
        ASSERT_TRUE(tabTo("Button3")) << "Tab never reaches the letters' drill button";
        // Enter's message box runs its own event loop: pressed from the
        // next turn of this one, as the other answers are found there.
        QTimer::singleShot(0, [] { pressKey(Qt::Key_Return); });
    });
    answers.then([](QWidget* message) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(message)) << qPrintable(message->objectName());
        keyOnModal(message, Qt::Key_Return);
    });
    answers.then([&](QWidget* evaluation) {
        stillOpen = evaluation->objectName() == QLatin1String("Form3");
        keyOnModal(evaluation, Qt::Key_Escape);
    });
    type("jx xj jf fá fj" + Line2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.done() && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_TRUE(stillOpen) << "Enter closed the evaluation";
    ASSERT_TRUE(folder.exists("Cvičenia/!chybnéz.txt")) << "Enter wrote no drill";
    waitForMainWindow();

    pressKey(Qt::Key_F9);
    ASSERT_TRUE(inFront(&p().form2));
    auto* list = p().form2.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    ASSERT_EQ(QApplication::focusWidget(), list);
    pressKey(Qt::Key_Home);
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("!chybnéz.txt"));
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_TRUE(tabTo("FileListBox1")) << "a round of Tab does not come back to the list";
    auto* ok = p().form2.findChild<QPushButton*>(QStringLiteral("Button1"));
    EXPECT_TRUE(ok->isDefault()) << "Ok no longer looks like the button Enter presses";
    startDrill(QStringLiteral("!chybnéz.txt"));
}

// A learner's fingers on a real keyboard: j held a moment too long (the
// keyboard repeats it), a dead key pressed by mistake and taken back with
// Backspace, AltGr still down over the space bar (a no-break space). The
// exercise ends without an error, and its characters are the text's.
TEST_F(JourneyTest, HeldKeysAMistakenDeadKeyAndAltGrOverTheSpaceAreNoErrors) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    const auto send = [](Qt::Key key, const QString& text, bool repeat = false) {
        QWidget* target = keyTarget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(target, &down);
    };
    send(Qt::Key_J, QStringLiteral("j"));
    for (int repeat = 0; repeat < 3; ++repeat)
        send(Qt::Key_J, QStringLiteral("j"), true);
    send(Qt::Key_Dead_Caron, QString());
    send(Qt::Key_Backspace, QStringLiteral("\b"));
    send(Qt::Key_F, QStringLiteral("f"));
    send(Qt::Key_Space, QString(QChar(0xA0)));
    ASSERT_EQ(form().Edit2->text(), QStringLiteral("jf "));
    answers.then([](QWidget* modal) {
        EXPECT_EQ(verdictOf(modal).value(0),
                  QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie."));
        pressOk(modal);
    });
    type((Line1 + Line2).substr(3));
    EXPECT_TRUE(answers.done()) << "no evaluation at the end of the text";
    EXPECT_EQ(p().model.ErrorCount, 0);
}

// A text copied from a web page or a PDF: a no-break space after a one-letter
// word, a soft hyphen and a letter with its caron apart. The learner types
// what the line shows, a space, no hyphen and the letter, without an error.
TEST_F(JourneyTest, AnOwnTextFromTheWebIsTypedAsItReads) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    const std::string copied = "Ráno v\u00A0lese spie\u00ADva d\u030Cateľ.";
    const std::string shown = "Ráno v lese spieva ďateľ.";
    ASSERT_TRUE(QDir(folder.dir()).mkpath(QStringLiteral("texty")));
    folder.writeBytes("texty/z webu.txt", copied + "\n");
    start();
    chooseInFileDialog("texty/z webu.txt");
    pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(inFront(&p().form2));
    confirmSettings(false);
    ASSERT_EQ(form().Edit1->text(), QString::fromStdString(shown));
    typeDoneWithoutAnError(shown);
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace
