// The program's title bars under Weston with a pointer (its X11 backend in a
// private Xvfb, the pointer moved by xdotool): a click where Qt's own title
// bars put their maximise button leaves a window of fixed size as it is (Qt
// 6.4's bradient drew that button on every window; Weston then asked the
// window to take the screen's size, and ended the program when it kept its
// own); the help, which can change its size, moves by its title, maximises
// and closes; a modal window keeps the main window from closing. Run by
// pointer_test.sh.
#include "app/help_window.h"
#include "app/main_window.h"
#include "screenshots.h"
#include "wayland_program.h"
#include "weston_input.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Where the compositor shows the window's contents, after a few tries.
std::optional<QPoint> placeShown(const QString& name, QWidget* window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (const auto place = placeOf(screenshot(name), window))
            return place;
    }
    return std::nullopt;
}

using WaylandTitleBarTest = WaylandProgramTest;

TEST_F(WaylandTitleBarTest, ClickWhereQtPutsMaximiseLeavesSettingsWindowItsSize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    startProgram();
    QWidget& window = p().form2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 10000));
    const QSize size = window.size();
    const auto contents = placeShown(QStringLiteral("title-bar-settings"), &window);
    ASSERT_TRUE(contents) << "the settings window is not shown";

    // Qt's bradient put its maximise button 30 to 48 pixels from the right of
    // the window's frame (3 pixels wide), 6 to 24 from the top of its title
    // bar (30 high).
    const QPoint maximise = *contents + QPoint(size.width() + 3 - 39, -30 + 15);
    ASSERT_TRUE(clickAt(maximise)) << "xdotool could not click";
    // Weston's answer to a maximise comes within a few frames; it judges the
    // window's size at its next frame (a key, the pointer over a control).
    QTest::qWait(500);
    window.repaint();
    QTest::qWait(1000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), size);
    EXPECT_FALSE(window.windowHandle()->windowStates() & Qt::WindowMaximized);
    EXPECT_TRUE(placeShown(QStringLiteral("title-bar-settings-clicked"), &window))
        << "the settings window is no longer shown";
    EXPECT_EQ(answers.unexpected(), 0);
}

// The help can change its size: its title bar has the maximise button, in
// the place of bradient's, its title moves it, and its close button closes
// it.
TEST_F(WaylandTitleBarTest, HelpMovesMaximisesAndClosesByItsTitleBar) {
    HelpWindow help;
    help.showTopic(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QSize size = help.size();
    const auto contents = placeShown(QStringLiteral("title-bar-help"), &help);
    ASSERT_TRUE(contents) << "the help is not shown";

    const QPoint title = *contents + QPoint(size.width() / 2 - 150, -15);
    ASSERT_TRUE(drag(title, title + QPoint(40, 30))) << "xdotool could not drag";
    const auto moved = placeShown(QStringLiteral("title-bar-help-moved"), &help);
    ASSERT_TRUE(moved) << "the help is not shown after its move";
    EXPECT_EQ(*moved - *contents, QPoint(40, 30));

    ASSERT_TRUE(clickAt(*moved + QPoint(size.width() + 3 - 39, -30 + 15))) << "xdotool could not click";
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isMaximized(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.width() > size.width(); }, 3000));
    help.repaint();
    QTest::qWait(500);
    const auto maximised = placeShown(QStringLiteral("title-bar-help-maximised"), &help);
    ASSERT_TRUE(maximised) << "the maximised help is not shown";

    // The close button: 7 to 25 pixels from the right of the frame.
    ASSERT_TRUE(clickAt(*maximised + QPoint(help.width() + 3 - 16, -15))) << "xdotool could not click";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); }, 3000)) << "the help did not close";

    // Closed maximised, it comes back at its own size, not at the maximised
    // one with the state forgotten.
    help.showTopic(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::qWait(500);
    EXPECT_FALSE(help.isMaximized());
    EXPECT_EQ(help.size(), size);
}

// A modal window blocks the windows under it: the main window's close
// button does nothing while the About box is up.
TEST_F(WaylandTitleBarTest, MainWindowStaysWhileTheAboutBoxIsUp) {
    startProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(startTheExercise());
    TForm1& main = p().form1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isVisible() && !p().form2.isVisible(); }, 5000));
    const auto contents = placeShown(QStringLiteral("title-bar-main"), &main);
    ASSERT_TRUE(contents) << "the main window is not shown";

    bool clicked = false;
    bool stayed = false;
    answers.then([&](QWidget* about) {
        // The close button: 7 to 25 pixels from the right of the frame.
        clicked = clickAt(*contents + QPoint(main.width() + 3 - 16, -15));
        QTest::qWait(1000);
        stayed = main.isVisible() && about->isVisible();
        QTest::keyClick(about, Qt::Key_Return);
    });
    main.Oprograme1->trigger();
    ASSERT_TRUE(answers.done());
    EXPECT_TRUE(clicked) << "xdotool could not click";
    EXPECT_TRUE(stayed) << "the main window closed under the About box";
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace

int main(int argc, char* argv[]) {
    return runWaylandTests(argc, argv);
}
