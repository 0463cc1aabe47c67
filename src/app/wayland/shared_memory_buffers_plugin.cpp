#include "shared_memory_buffers_plugin.h"

namespace {

class SharedMemoryBuffers : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
    void initialize(QtWaylandClient::QWaylandDisplay*) override {}
    bool isValid() const override { return true; }
    bool supportsThreadedOpenGL() const override { return false; }
    // The decorations are painted in software into the window's own buffer.
    bool supportsWindowDecoration() const override { return true; }
    // No OpenGL window or context: Qt reports that it could not make one.
    QtWaylandClient::QWaylandWindow* createEglWindow(QWindow*) override { return nullptr; }
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat&,
                                                        QPlatformOpenGLContext*) const override {
        return nullptr;
    }
    void* nativeResource(NativeResource) override { return nullptr; }
    void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) override { return nullptr; }
};

} // namespace

QtWaylandClient::QWaylandClientBufferIntegration* SharedMemoryBuffersPlugin::create(const QString& key,
                                                                                    const QStringList&) {
    if (key != QLatin1String("klepotnik-shm") || qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return nullptr;
    return new SharedMemoryBuffers;
}
