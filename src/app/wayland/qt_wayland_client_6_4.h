#pragma once

// The classes of Qt's Wayland client that the program's plugins derive from
// (a client-buffer integration, a decoration), and the little of QtGui's
// private interface that a decoration calls, declared as Qt 6.4 declares
// them (member for member, virtual function for virtual function: the layout
// is Qt's, checked against the vtables of Debian's libQt6WaylandClient 6.4.2
// and its bradient decoration). Debian ships no private headers of the
// Wayland client. Only for the Qt this program was built with: the program
// chooses the plugins only when the Qt it runs with is that very version.
//
// Deliberately not run through moc: the meta-objects of the base classes
// live in libQt6WaylandClient.

#include <QEventPoint>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QtPlugin>

class QCursor;
class QImage;
class QPaintDevice;
class QPlatformOpenGLContext;
class QPointF;
class QSurfaceFormat;
class QWindow;

// Qt's entry for the events of the window system (QtGui's private interface),
// with the one function a decoration calls: a close asked for as the
// compositor asks for it, delivered later, refused while a modal window
// blocks the window.
class Q_DECL_IMPORT QWindowSystemInterface {
public:
    struct DefaultDelivery;
    template <typename Delivery = DefaultDelivery> static bool handleCloseEvent(QWindow* window);
};

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandInputDevice;

// Only the functions of it that a decoration calls, none through the vtable
// (isActive() is Qt's own for every window); the program never makes, copies
// or sizes one.
class Q_DECL_IMPORT QWaylandWindow {
public:
    QWaylandWindow() = delete;
    bool isActive() const;
    QRect windowContentGeometry() const;
    void setMouseCursor(QWaylandInputDevice* device, const QCursor& cursor);
    void restoreMouseCursor(QWaylandInputDevice* device);
};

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

class Q_DECL_IMPORT QWaylandAbstractDecoration : public QObject {
    Q_OBJECT
public:
    enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

    QWaylandAbstractDecoration();
    ~QWaylandAbstractDecoration() override;

    void setWaylandWindow(QWaylandWindow* window);
    QWaylandWindow* waylandWindow() const;

    void update();
    bool isDirty() const;

    virtual QMargins margins(MarginsType marginsType = Full) const = 0;

    QWindow* window() const;
    const QImage& contentImage();

    virtual bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                             Qt::MouseButtons b, Qt::KeyboardModifiers mods) = 0;
    virtual bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                             QEventPoint::State state, Qt::KeyboardModifiers mods) = 0;

protected:
    virtual void paint(QPaintDevice* device) = 0;

    void setMouseButtons(Qt::MouseButtons mb);

    void startResize(QWaylandInputDevice* inputDevice, Qt::Edges edges, Qt::MouseButtons buttons);
    void startMove(QWaylandInputDevice* inputDevice, Qt::MouseButtons buttons);
    void showWindowMenu(QWaylandInputDevice* inputDevice);

    bool isLeftClicked(Qt::MouseButtons newMouseButtonState);
    bool isRightClicked(Qt::MouseButtons newMouseButtonState);
    bool isLeftReleased(Qt::MouseButtons newMouseButtonState);
};

class Q_DECL_IMPORT QWaylandDecorationPlugin : public QObject {
    Q_OBJECT
public:
    explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
    ~QWaylandDecorationPlugin() override;

    virtual QWaylandAbstractDecoration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient
