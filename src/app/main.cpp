#include "app/program.h"
#include "app/program_style.h"
#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "app/window_icon.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"
#include "ui/line_edit_accessibility.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <csignal>
#include <exception>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[]) {
    // A save beyond the user's file-size limit then fails with EFBIG and is
    // told like any other failed save, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Fontconfig reads its configuration and the list of fonts (a fifth of
    // what start-up computes) the first time a window asks for a font. On a
    // thread of its own it does so while the application connects to the
    // display, and is ready when the windows' font is first asked for.
    std::thread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    fontconfig.join();
    useSharedMemoryBuffersOnly();
    QApplication::setApplicationName(QStringLiteral("Klepotnik"));
    useProgramStyle();
    centreDialogsOverTheirWindows(app);
    installLineEditAccessibility();
    QApplication::setWindowIcon(programWindowIcon());
    // Every window, message box and tooltip in the windows' font.
    QApplication::setFont(windowFont());
    installQtTranslations(app);

    try {
        const QString folder = workingFolder(QDir::currentPath(), QCoreApplication::applicationDirPath());
        QDir::setCurrent(folder);
        Program program(folder, QCoreApplication::applicationFilePath());
        program.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), errorText(e));
        return 1;
    }
}
