/*
 * Runs the whole program inside a temporary change of the current directory to the test's folder.
 * startProgram has to come before startTheExercise, because p() dereferences the program that it
 * creates.
 */
#include "wayland_program.h"

#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "app/wayland_title_bars.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

WaylandProgramTest::WaylandProgramTest()
    : folder("01 Skúška", "fjá jf\r\njf\r\n"), previousDir(QDir::currentPath()) {
    QDir::setCurrent(folder.dir());
}

WaylandProgramTest::~WaylandProgramTest() {
    // The program goes while its folder is still the current directory; left to the member
    // destructors, it would outlive the change back.
    program.reset();
    QDir::setCurrent(previousDir);
}

void WaylandProgramTest::startProgram(ExerciseSettings settings) {
    settings.FileIndex = 0;
    folder.writeSettings(settings, "01 Skúška.txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
}

void WaylandProgramTest::startTheExercise(ModalAnswers::Answer instructions) {
    if (!instructions)
        instructions = [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); };
    // Queued before the click, since the instructions open and must be answered before click()
    // returns, as the check below expects.
    answers.then(std::move(instructions));
    p().form2.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(answers.done()) << "no instructions came up";
}

int runWaylandTests(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installQtTranslations(app);
    useSharedMemoryBuffersOnly(QStringLiteral(KLEPOTNIK_PLUGINS_DIR));
    useProgramTitleBars(QStringLiteral(KLEPOTNIK_PLUGINS_DIR));
    centreDialogsOverTheirWindows(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
