#include "wayland_program.h"

#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "app/wayland_title_bars.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>

WaylandProgramTest::WaylandProgramTest()
    : folder("01 Skúška", "fjá jf\r\njf\r\n"), previousDir(QDir::currentPath()) {
    QDir::setCurrent(folder.dir());
}

WaylandProgramTest::~WaylandProgramTest() {
    program.reset();
    QDir::setCurrent(previousDir);
}

void WaylandProgramTest::startProgram(ExerciseSettings settings) {
    settings.FileIndex = 0;
    folder.writeSettings(settings, "01 Skúška.txt");
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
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
