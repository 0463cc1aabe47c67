#include "app/wayland_title_bars.h"

#include "app/wayland_plugins.h"

#include <QCoreApplication>

void useProgramTitleBars(const QString& pluginsDir) {
    const QString plugins = usableWaylandPlugins(
        pluginsDir, QStringLiteral("wayland-decoration-client/libklepotnik-decoration.so"));
    if (plugins.isEmpty())
        return;
    // Qt reads QT_WAYLAND_DECORATION whenever a window gets its title bar, to
    // the end of the run, so a variable set here would have to stay and reach
    // every program started from this one (a browser for a link). Without it
    // Qt takes the first decoration of its plugin folders, and the folder
    // added here comes before Qt's own.
    QCoreApplication::addLibraryPath(plugins);
}
