#pragma once

#include <QString>

// The folder of the program's own Wayland plugins (`pluginsDir`, or
// "plugins" beside the executable when empty) when the program runs under
// Wayland, with the very Qt release it was built with (the plugins build on
// the private interface of Qt's Wayland client, which holds only within one
// release), and the folder holds `plugin` (a path under it); else empty.
QString usableWaylandPlugins(const QString& pluginsDir, const QString& plugin);
