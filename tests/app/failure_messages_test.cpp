/*
 * Runs the whole program in a folder where a file is missing, emptied or spoiled, and compares the
 * recorded error box texts with the expected ones. The fixture makes that folder the working
 * directory and owns the program, the spy that records error boxes and the queue of replies to
 * modal windows. A test usually damages the folder, calls open(), queues a reply with
 * closeInstructions() and then starts the exercise with pressOk(). A reply has to be queued before
 * the action that opens its window, because that action does not return while the modal window is
 * up.
 */
#include "app/program.h"
#include "app/program_parts.h"
#include "error_box_spy.h"
#include "modal_answers.h"
#include "practice/cp1250.h"
#include "practice/messages.h"
#include "program_folder.h"
#include "setup/exercise_settings.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

// What the user sees when a file of the program folder is missing: an error
// box captioned "Klepotnik" that names the file, and a program that goes on.
namespace {

namespace fs = std::filesystem;

class FailureMessagesTest : public ::testing::Test {
protected:
    // The exercise text is the single line "jf fj", which the first test expects back in the
    // model's PracticeLine.
    FailureMessagesTest() : folder("01 Krátke", "jf fj\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
    }
    // The program goes first, while the working directory is still its folder and the spy still
    // receives error boxes. The old directory is restored before the member folder is destroyed,
    // since members go only after this body has run.
    ~FailureMessagesTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    // The settings file names the exercise, so that no statistics question comes up.
    void open(bool withSettings = true) {
        // With false no settings file is written, so a test can check afterwards that the program
        // did not create one either.
        if (withSettings) {
            ExerciseSettings settings;
            settings.FileIndex = 0;
            folder.writeSettings(settings, "01 Krátke.txt");
        }
        // p() dereferences this pointer, so it may be called only after open() has got this far.
        program = std::make_unique<Program>(folder.dir(), folder.executable());
        program->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    }
    // Clicks the button directly, so the keyboard focus does not matter here. If the exercise can
    // start, the call returns only after the instructions have been closed by a queued reply.
    void pressOk() {
        auto* ok = p().form2.findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    }
    // Only queues the reply; nothing is closed until a later pressOk() brings the window up. Each
    // start needs its own call, as one reply serves one window.
    void closeInstructions() {
        answers.then([](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), QStringLiteral("OKDlg"));
            QTest::keyClick(modal, Qt::Key_Return);
        });
    }

    Program::Parts& p() { return program->parts(); }
    fs::path file(const std::string& name) const { return fs::path(folder.path(name)); }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    // Declared before the program, so it catches boxes from the moment the program is constructed
    // and outlives it. Its list grows over the whole test unless cleared, so comparing it with a
    // one-item list also proves that no other box came up earlier.
    ErrorBoxSpy errors;
    std::unique_ptr<Program> program;
};

// The start stops at the keyboard, and the settings window comes back so
// that the user can pick another keyboard or put the file back.
TEST_F(FailureMessagesTest, AMissingLayoutFileIsToldAndTheSettingsWindowComesBack) {
    // The file is renamed, not deleted, so that the second half of the test can put it back and
    // start again in the same running program.
    const fs::path layout = file("QWERTZ äň.txt");
    const fs::path kept = file("kept.txt");
    fs::rename(layout, kept);
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    EXPECT_EQ(errors.texts,
              QStringList{QString::fromStdString(messages::cannotOpen(layout.string(), FileFault::Missing))});
    EXPECT_TRUE(p().form2.isVisible()) << "the user is left without a window to choose from";
    // The restart command stays disabled as no exercise has begun; the successful start below
    // enables it.
    EXPECT_FALSE(p().form1.Znova1->isEnabled());

    fs::rename(kept, layout);
    errors.texts.clear();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join('\n').toStdString();
    EXPECT_FALSE(p().form2.isVisible());
    EXPECT_TRUE(p().form1.Znova1->isEnabled());
    EXPECT_EQ(p().model.PracticeLine, "jf fj");
}

TEST_F(FailureMessagesTest, ALayoutFileWithAnErrorIsToldInTheProgramsOwnWords) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {.name = "a letter for a number",
         .bytes = "10 20 LM\r\n30 x0 PM\r\n",
         .message =
             "Súbor klávesnice " + file("QWERTZ äň.txt").string() +
             ", riadok 2: „x0“ nie je platné celé číslo. Opravte riadok, alebo vyberte inú klávesnicu."},
        {.name = "a line cut short",
         .bytes = "10 20 LM\r\n30 40 PM\r\n50 60",
         .message = "Súbor klávesnice " + file("QWERTZ äň.txt").string() +
                    ", riadok 3: riadok je neúplný alebo chýba. Opravte ho, alebo vyberte inú klávesnicu."},
    };
    // Opened once for both cases: the file is rewritten while the settings window stays up, so
    // passing needs the layout to be read again at each press of the button.
    open();
    for (const Case& c : cases) {
        folder.writeBytes("QWERTZ äň.txt", c.bytes);
        errors.texts.clear();
        closeInstructions();
        pressOk();
        ASSERT_TRUE(answers.done()) << c.name;
        EXPECT_EQ(errors.texts, QStringList{QString::fromStdString(c.message)}) << c.name;
        EXPECT_TRUE(p().form2.isVisible()) << c.name;
    }
}

TEST_F(FailureMessagesTest, AnEmptyExerciseFolderIsToldAndNothingIsSaved) {
    for (const auto& entry : fs::directory_iterator(file("Cvičenia")))
        fs::remove(entry.path());
    open(false);
    pressOk();
    EXPECT_EQ(errors.texts,
              QStringList{QString::fromStdString("V priečinku s cvičeniami " + file("Cvičenia").string() +
                                                 " nie je žiadne cvičenie (súbor .txt). Vložte doň cvičenia, "
                                                 "alebo program nainštalujte znova.")});
    EXPECT_TRUE(p().form2.isVisible());
    EXPECT_FALSE(folder.exists("klepotnik.INI"));
    // No reply was queued, so this shows that neither the instructions nor a question came up
    // before the start was given up.
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FailureMessagesTest, AMissingHelpFileIsToldWithItsPath) {
    fs::remove(file("KLEPOTNIK.html"));
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    // The help file was already gone at the start, yet the exact comparison below allows one box
    // only, the one for this command.
    p().form1.Obsah1->trigger();
    EXPECT_EQ(errors.texts, QStringList{QString::fromStdString(
                                messages::cannotOpen(file("KLEPOTNIK.html").string(), FileFault::Missing))});
    EXPECT_FALSE(p().helpShown());
}

TEST_F(FailureMessagesTest, AMissingLogoIsToldAndTheAboutBoxStillOpens) {
    fs::remove(file("Logo.bmp"));
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    // Queued before the trigger, because the About box is modal and would hold up trigger() until
    // something closes it.
    answers.then([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), QStringLiteral("AboutBox"));
        modal->close();
    });
    p().form1.Oprograme1->trigger();
    EXPECT_TRUE(answers.done()) << "the About box did not open";
    EXPECT_EQ(errors.texts, QStringList{QString::fromStdString(
                                messages::cannotOpen(file("Logo.bmp").string(), FileFault::Missing))});
}

// Without the keystroke sound the program still starts and an exercise
// runs: the user is told once, with the path, and that sound stays silent.
TEST_F(FailureMessagesTest, AMissingSoundIsToldOnceAndTheExerciseRunsSilent) {
    fs::remove(file("Zvuky/Dobre.wav"));
    open();
    // The box may come only after the window is shown, so the test lets events run for up to 2
    // seconds instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.texts.isEmpty(); }, 2000));
    EXPECT_EQ(errors.texts, QStringList{QString::fromStdString(messages::soundMissing(
                                file("Zvuky/Dobre.wav").string(), FileFault::Missing))});
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    EXPECT_FALSE(p().form2.isVisible()) << "the exercise started";
    // The keys go where the focus is, once the main window has it.
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
    // The wait above may end without a focus widget, for instance when the platform activates no
    // window. The main window's own focus widget then takes the keys.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : p().form1.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QStringLiteral("jf"));
    // Two correct keys, "j" and "f", leave the caret at 3, the place of the next character when
    // the first is counted as 1.
    EXPECT_EQ(p().model.CaretPos, 3);
    EXPECT_EQ(errors.texts.size(), 1) << "told once: " << errors.texts.join('\n').toStdString();
}

// A bad value of the settings file does not stop the start: the default is
// used and the user is told the key and the file, once, not at every showing.
TEST_F(FailureMessagesTest, ABadSettingsValueIsToldAndTheDefaultStarts) {
    open();
    // Replaces the valid file that open() wrote, converted to the cp1250 code page. The window is
    // already up, so hiding and showing it is what makes the program read the new value.
    folder.writeBytes("klepotnik.INI", cp1250::fromUtf8("[Časový limit]\r\nÚderov za min.=0\r\n[Súbor]\r\n"
                                                        "Meno súboru=01 Krátke.txt\r\n"));
    p().form2.hide();
    p().form2.show();
    const QString told = QString::fromStdString(messages::settingsValueBad(
        fs::absolute(file("klepotnik.INI")).string(), "Časový limit", "Úderov za min.", "0", "160"));
    // The box comes over the window once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.texts.isEmpty(); }, 2000));
    EXPECT_EQ(errors.texts, QStringList{told});
    p().form2.hide();
    p().form2.show();
    // The box is shown through the event loop, so without this call a repeated box would still be
    // pending and the check below would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.texts, QStringList{told}) << "the same box is not shown twice in a row";
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    EXPECT_FALSE(p().form2.isVisible()) << "the exercise started";
    EXPECT_EQ(p().model.BeatInterval, 371) << "at the default 160 strokes";
    EXPECT_EQ(errors.texts, QStringList{told});
}

} // namespace
