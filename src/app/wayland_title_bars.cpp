#include "app/wayland_title_bars.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

void useProgramTitleBars(const QString& pluginsDir) {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    // The plugin builds on the private interface of Qt's Wayland client,
    // which holds only within one Qt release.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return;
    const QString plugins = pluginsDir.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")
                                : pluginsDir;
    if (!QFileInfo::exists(plugins + QStringLiteral("/wayland-decoration-client/libklepotnik-decoration.so")))
        return;
    // Qt reads QT_WAYLAND_DECORATION whenever a window gets its title bar, to
    // the end of the run, so a variable set here would have to stay and reach
    // every program started from this one (a browser for a link). Without it
    // Qt takes the first decoration of its plugin folders, and the folder
    // added here comes before Qt's own.
    QCoreApplication::addLibraryPath(plugins);
}
