// The help under Weston with a keyboard (its X11 backend in a private Xvfb,
// the keys typed by xdotool): F1 brings the help to the front when it went
// behind the main window. Wayland lets a program raise no window, and Weston
// 10 has no xdg-activation for Qt to ask it with. Run by pointer_test.sh.
#include "app/help_window.h"
#include "app/main_window.h"
#include "screenshots.h"
#include "wayland_program.h"
#include "weston_input.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using WaylandHelpTest = WaylandProgramTest;

TEST_F(WaylandHelpTest, F1BringsTheHelpBackFromBehindTheMainWindow) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(startTheExercise());
    TForm1& main = p().form1;
    // Weston gives the keyboard back to the main window a while after a
    // dialog has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }, 5000))
        << "the main window is not active";

    ASSERT_TRUE(typeKeys({QStringLiteral("F1")}));
    HelpWindow& help = p().help();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible() && help.isActiveWindow(); }, 5000))
        << "the help did not come up";

    // Weston's window switcher puts the main window in front of the help.
    ASSERT_TRUE(typeKeys({QStringLiteral("super+Tab")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }, 5000))
        << "the main window is not in front";
    ASSERT_TRUE(help.isVisible());

    ASSERT_TRUE(typeKeys({QStringLiteral("F1")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isActiveWindow(); }, 5000)) << "the help stayed behind";
    EXPECT_TRUE(shows(QStringLiteral("help-in-front"), &help));
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace

int main(int argc, char* argv[]) {
    return runWaylandTests(argc, argv);
}
