// Every window of the program under a Wayland compositor, opened as a user
// opens them, each saved as the compositor shows it (weston-screenshooter):
// the settings window over the main window, the instructions, the main
// window after a few keys (a dead key among them), the About box, the
// evaluation and the help. Run by windows_test.sh under a headless Weston.
#include "app/main_window.h"
#include "app/typing_field.h"
#include "screenshots.h"
#include "wayland_program.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using WaylandWindowsTest = WaylandProgramTest;

TEST_F(WaylandWindowsTest, EveryWindowOpensAndShows) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ExerciseSettings settings;
    settings.TimeLimitOn = false;
    settings.ErrorLimitOn = false;
    startProgram(settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 10000));
    EXPECT_TRUE(shows(QStringLiteral("settings"), &p().form2)) << "the settings window is not shown";

    ASSERT_NO_FATAL_FAILURE(startTheExercise([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), QStringLiteral("OKDlg"));
        EXPECT_TRUE(shows(QStringLiteral("instructions"), modal)) << "the instructions are not shown";
        QTest::keyClick(modal, Qt::Key_Return);
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form1.isVisible() && !p().form2.isVisible(); }, 5000));

    // A dead key and its letter, as Qt's Wayland client hands them over.
    TypingField* field = p().form1.Edit2;
    QTest::keyClick(field, 'f');
    QTest::keyClick(field, 'j');
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
    QTest::keyClick(field, 'a');
    EXPECT_EQ(field->text(), QStringLiteral("fjá"));
    EXPECT_TRUE(shows(QStringLiteral("main"), &p().form1)) << "the main window is not shown";

    answers.then([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), QStringLiteral("AboutBox"));
        EXPECT_TRUE(shows(QStringLiteral("about"), modal)) << "the About box is not shown";
        QTest::keyClick(modal, Qt::Key_Return);
    });
    p().form1.Oprograme1->trigger();
    EXPECT_TRUE(answers.done());

    answers.then([](QWidget* modal) {
        EXPECT_TRUE(shows(QStringLiteral("evaluation"), modal)) << "the evaluation is not shown";
        modal->close();
    });
    p().form1.Vyhodnotenie1->trigger();
    EXPECT_TRUE(answers.done());

    p().form1.Obsah1->trigger();
    QWidget* help = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QStringLiteral("HelpWindow"))
                    help = w;
            return help != nullptr;
        },
        5000));
    EXPECT_TRUE(shows(QStringLiteral("help"), help)) << "the help is not shown";
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace

int main(int argc, char* argv[]) {
    return runWaylandTests(argc, argv);
}
