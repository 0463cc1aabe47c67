#include "app/wayland_buffers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>

void useSharedMemoryBuffersOnly(const QString& pluginsDir) {
    static const char variable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
    if (QGuiApplication::platformName() != QLatin1String("wayland") || qEnvironmentVariableIsSet(variable))
        return;
    // The plugin builds on the private interface of Qt's Wayland client,
    // which holds only within one Qt release.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return;
    const QString plugins = pluginsDir.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins")
                                : pluginsDir;
    if (!QFileInfo::exists(plugins +
                           QStringLiteral("/wayland-graphics-integration-client/libklepotnik-shm.so")))
        return;
    QCoreApplication::addLibraryPath(plugins);
    qputenv(variable, "klepotnik-shm");
    // Qt's Wayland client settles its integration at its first question about
    // OpenGL, once for the whole run; asked here, the variable need not
    // outlive this call and reaches no program started from this one.
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(variable);
}
