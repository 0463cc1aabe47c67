// Every window of the program under a Wayland compositor, opened as a user
// opens them, each saved as the compositor shows it (weston-screenshooter):
// the settings window over the main window, the instructions, the main
// window after a few keys (a dead key among them), the About box, the
// evaluation and the help. Run by windows_test.sh under a headless Weston.
#include "../app/modal_answers.h"
#include "../app/program_folder.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "app/translations.h"
#include "app/typing_field.h"
#include "app/wayland_buffers.h"
#include "setup/exercise_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the compositor shows, saved as NAME.png in $SHOTS (or the test's
// folder); false when no picture came.
QImage screenshot(const QString& name) {
    QTest::qWait(400); // the frames reach the compositor
    const QString shots =
        qEnvironmentVariableIsSet("SHOTS") ? qEnvironmentVariable("SHOTS") : QDir::tempPath();
    QDir(shots).mkpath(QStringLiteral("."));
    QProcess shooter;
    shooter.setWorkingDirectory(shots);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList taken =
        QDir(shots).entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files);
    if (taken.isEmpty())
        return {};
    const QString target = QDir(shots).filePath(name + QStringLiteral(".png"));
    QFile::remove(target);
    QFile::rename(QDir(shots).filePath(taken.first()), target);
    return QImage(target);
}

// Whether the picture holds the window's own pixels: a grab of the window's
// contents is found in the screenshot at some place.
bool holds(const QImage& screen, QWidget* window) {
    if (screen.isNull())
        return false;
    const QImage contents = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shot = screen.convertToFormat(QImage::Format_RGB32);
    // A strip from the middle of the window, searched row by row.
    const int w = std::min(contents.width(), 120);
    const int y0 = contents.height() / 2;
    const int x0 = (contents.width() - w) / 2;
    const auto* wanted = reinterpret_cast<const QRgb*>(contents.constScanLine(y0)) + x0;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x + w <= shot.width(); ++x) {
            if (std::equal(wanted, wanted + w, row + x))
                return true;
        }
    }
    return false;
}

// Whether the compositor shows the window, saved as NAME.png; the frames of
// a busy machine get a few more tries.
bool shows(const QString& name, QWidget* window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (holds(screenshot(name), window))
            return true;
    }
    return false;
}

class WaylandWindowsTest : public ::testing::Test {
protected:
    WaylandWindowsTest() : folder("01 Skúška", "fjá jf\r\njf\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
    }
    ~WaylandWindowsTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }
    Program::Parts& p() { return program->parts(); }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
};

TEST_F(WaylandWindowsTest, EveryWindowOpensAndShows) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ExerciseSettings settings;
    settings.TimeLimitOn = false;
    settings.ErrorLimitOn = false;
    settings.FileIndex = 0;
    folder.writeSettings(settings, "01 Skúška.txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 10000));
    EXPECT_TRUE(shows(QStringLiteral("settings"), &p().form2)) << "the settings window is not shown";

    answers.then([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), QStringLiteral("OKDlg"));
        EXPECT_TRUE(shows(QStringLiteral("instructions"), modal)) << "the instructions are not shown";
        QTest::keyClick(modal, Qt::Key_Return);
    });
    p().form2.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(answers.done());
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
    QApplication app(argc, argv);
    installQtTranslations(app);
    useSharedMemoryBuffersOnly(QStringLiteral(KLEPOTNIK_PLUGINS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
