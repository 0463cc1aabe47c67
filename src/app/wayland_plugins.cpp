/*
 * Gates the program's own plugins: the platform name and the running Qt release are checked first,
 * the plugin's file last. What comes back is the plugins folder, not the file's path.
 */
#include "app/wayland_plugins.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

QString usableWaylandPlugins(const QString& pluginsDir, const QString& plugin) {
    if (QGuiApplication::platformName() != QLatin1String("wayland") ||
        qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return {};
    const QString plugins = pluginsDir.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")
                                : pluginsDir;
    return QFileInfo::exists(plugins + QLatin1Char('/') + plugin) ? plugins : QString();
}
