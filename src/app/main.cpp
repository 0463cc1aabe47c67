#include "app/program.h"
#include "app/program_style.h"
#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <csignal>
#include <exception>

int main(int argc, char* argv[]) {
    // A save beyond the user's file-size limit then fails with EFBIG and is
    // told like any other failed save, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    useSharedMemoryBuffersOnly();
    QApplication::setApplicationName(QStringLiteral("Klepotnik"));
    QApplication::setStyle(new ProgramStyle);
    // Every window, message box and tooltip in the windows' font.
    QApplication::setFont(windowFont());
    installQtTranslations(app);

    try {
        Program program(QDir::currentPath(), QCoreApplication::applicationFilePath());
        program.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), errorText(e));
        return 1;
    }
}
