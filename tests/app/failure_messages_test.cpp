#include "error_box_spy.h"
#include "exercise_settings.h"
#include "modal_answers.h"
#include "program.h"
#include "program_folder.h"
#include "program_parts.h"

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
    FailureMessagesTest() : folder("01 Krátke", "jf fj\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
    }
    ~FailureMessagesTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    // The settings file names the exercise, so that no statistics question comes up.
    void open(bool withSettings = true) {
        if (withSettings) {
            ExerciseSettings settings;
            settings.FileIndex = 0;
            folder.writeSettings(settings, "01 Krátke.txt");
        }
        program = std::make_unique<Program>(folder.dir(), folder.executable());
        program->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    }
    void pressOk() {
        auto* ok = p().form2.findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    }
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
    ErrorBoxSpy errors;
    std::unique_ptr<Program> program;
};

// The start stops at the keyboard, and the settings window comes back so
// that the user can pick another keyboard or put the file back.
TEST_F(FailureMessagesTest, AMissingLayoutFileIsToldAndTheSettingsWindowComesBack) {
    const fs::path layout = file("QWERTZ äň.txt");
    const fs::path kept = file("kept.txt");
    fs::rename(layout, kept);
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    EXPECT_EQ(errors.texts, QStringList{QString::fromStdString("Cannot open file " + layout.string())});
    EXPECT_TRUE(p().form2.isVisible()) << "the user is left without a window to choose from";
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
        {"a letter for a number", "10 20 LM\r\n30 x0 PM\r\n", "'x0' is not a valid integer value"},
        {"a line cut short", "10 20 LM\r\n30 40 PM\r\n50 60", "Range check error"},
    };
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
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FailureMessagesTest, AMissingHelpFileIsToldWithItsPath) {
    fs::remove(file("KLEPOTNIK.html"));
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    p().form1.Obsah1->trigger();
    EXPECT_EQ(errors.texts,
              QStringList{QString::fromStdString("Cannot open file " + file("KLEPOTNIK.html").string())});
    EXPECT_FALSE(p().helpShown());
}

TEST_F(FailureMessagesTest, AMissingLogoIsToldAndTheAboutBoxStillOpens) {
    fs::remove(file("Logo.bmp"));
    open();
    closeInstructions();
    pressOk();
    ASSERT_TRUE(answers.done());
    answers.then([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), QStringLiteral("AboutBox"));
        modal->close();
    });
    p().form1.Oprograme1->trigger();
    EXPECT_TRUE(answers.done()) << "the About box did not open";
    EXPECT_EQ(errors.texts,
              QStringList{QString::fromStdString("Cannot open file " + file("Logo.bmp").string())});
}

} // namespace
