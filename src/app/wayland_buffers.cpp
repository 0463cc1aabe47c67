#include "app/wayland_buffers.h"

#include "app/wayland_plugins.h"

#include <QCoreApplication>
#include <QOpenGLContext>

void useSharedMemoryBuffersOnly(const QString& pluginsDir) {
    static const char variable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
    if (qEnvironmentVariableIsSet(variable))
        return;
    const QString plugins = usableWaylandPlugins(
        pluginsDir, QStringLiteral("wayland-graphics-integration-client/libklepotnik-shm.so"));
    if (plugins.isEmpty())
        return;
    QCoreApplication::addLibraryPath(plugins);
    qputenv(variable, "klepotnik-shm");
    // Qt's Wayland client settles its integration at its first question about
    // OpenGL, once for the whole run; asked here, the variable need not
    // outlive this call and reaches no program started from this one.
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(variable);
}
