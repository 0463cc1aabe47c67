#include "app/program.h"
#include "app/program_style.h"
#include "app/translations.h"
#include "app/wayland_buffers.h"
#include "app/wayland_title_bars.h"
#include "app/window_icon.h"
#include "ui/fonts.h"
#include "ui/handler_guard.h"
#include "ui/line_edit_accessibility.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <exception>
#include <fontconfig/fontconfig.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// SIGTERM (a logout, a shutdown), SIGHUP and SIGINT end the program as the
// close boxes of its windows would: an evaluation still open saves the
// exercise into the statistics, as its closing always does. The handler only
// writes a byte; the windows are closed from the event loop.
int endSignal[2] = {-1, -1};
bool endedBySignal = false;

void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endSignal[1], &byte, 1);
}

void endOnSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endSignal) != 0)
        return;
    auto* notifier = new QSocketNotifier(endSignal[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        endedBySignal = true;
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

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
    useProgramTitleBars();
    QApplication::setApplicationName(QStringLiteral("Klepotnik"));
    useProgramStyle();
    centreDialogsOverTheirWindows(app);
    installLineEditAccessibility();
    QApplication::setWindowIcon(programWindowIcon());
    // Every window, message box and tooltip in the windows' font.
    QApplication::setFont(windowFont());
    installQtTranslations(app);
    endOnSignals(app);

    try {
        const QString folder = workingFolder(QDir::currentPath(), QCoreApplication::applicationDirPath());
        QDir::setCurrent(folder);
        Program program(folder, QCoreApplication::applicationFilePath());
        program.show();
        const int code = app.exec();
        // A session that ends asks no questions.
        program.finish(!endedBySignal);
        return code;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), errorText(e));
        return 1;
    }
}
