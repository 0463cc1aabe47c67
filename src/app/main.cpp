#include "fonts.h"
#include "program.h"
#include "program_style.h"
#include "translations.h"
#include "wayland_buffers.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

int main(int argc, char* argv[]) {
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
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), QString::fromUtf8(e.what()));
        return 1;
    }
}
