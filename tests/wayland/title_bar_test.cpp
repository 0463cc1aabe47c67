// The program's title bars under Weston with a pointer (its X11 backend in a
// private Xvfb, the pointer moved by xdotool): a click where Qt's own title
// bars put their maximise button leaves a window of fixed size as it is (Qt
// 6.4's bradient drew that button on every window; Weston then asked the
// window to take the screen's size, and ended the program when it kept its
// own), and the help, which can change its size, moves by its title and
// maximises. Run by pointer_test.sh.
#include "../app/modal_answers.h"
#include "../app/program_folder.h"
#include "app/help_window.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "app/wayland_title_bars.h"
#include "screenshots.h"
#include "setup/exercise_settings.h"
#include "weston_input.h"

#include <QApplication>
#include <QDir>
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

class WaylandTitleBarTest : public ::testing::Test {
protected:
    WaylandTitleBarTest() : folder("01 Skúška", "fjá jf\r\njf\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
    }
    ~WaylandTitleBarTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }
    Program::Parts& p() { return program->parts(); }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
};

TEST_F(WaylandTitleBarTest, ClickWhereQtPutsMaximiseLeavesSettingsWindowItsSize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ExerciseSettings settings;
    settings.FileIndex = 0;
    folder.writeSettings(settings, "01 Skúška.txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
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
// the place of bradient's, and its title moves it.
TEST_F(WaylandTitleBarTest, HelpMovesByItsTitleAndMaximises) {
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
    EXPECT_TRUE(placeShown(QStringLiteral("title-bar-help-maximised"), &help))
        << "the maximised help is not shown";
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installQtTranslations(app);
    useSharedMemoryBuffersOnly(QStringLiteral(KLEPOTNIK_PLUGINS_DIR));
    useProgramTitleBars(QStringLiteral(KLEPOTNIK_PLUGINS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
