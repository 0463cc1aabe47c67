#pragma once

// The two classes of Qt's Wayland client that a client-buffer integration
// plugin derives from, declared as Qt 6.4 declares them (member for member,
// virtual function for virtual function: the layout is Qt's, checked against
// Debian's libQt6WaylandClient 6.4.2). Debian ships no private headers of the
// Wayland client. Only for the Qt this program was built with: the program
// chooses the plugin only when the Qt it runs with is that very version.
//
// Deliberately not run through moc: the meta-object of the plugin base class
// lives in libQt6WaylandClient.

#include <QObject>
#include <QtPlugin>

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

class Q_DECL_IMPORT QWaylandClientBufferIntegration {
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay* display) = 0;
    virtual bool isValid() const { return true; }
    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }
    virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
    virtual QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& glFormat,
                                                                QPlatformOpenGLContext* share) const = 0;

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void* nativeResource(NativeResource) { return nullptr; }
    virtual void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) { return nullptr; }
};

class Q_DECL_IMPORT QWaylandClientBufferIntegrationPlugin : public QObject {
    Q_OBJECT
public:
    explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient
