#pragma once

#include "qt_wayland_client_6_4.h"

// The client-buffer integration "klepotnik-shm" of Qt's Wayland client: the
// program paints with QPainter into shared-memory buffers only, so it needs
// none of the EGL stack that Qt's own "wayland-egl" integration loads at the
// first window (libEGL, the GPU's or Mesa's software driver and LLVM: some
// 50 MB resident). It offers no OpenGL and tells Qt that windows may be
// decorated, which Qt 6.4 allows only with an integration loaded: on desktops
// that leave decorations to the program (GNOME, Weston) the windows keep
// their title bars.
class SharedMemoryBuffersPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(
        IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
            "shared_memory_buffers.json")
public:
    QtWaylandClient::QWaylandClientBufferIntegration* create(const QString& key,
                                                             const QStringList& paramList) override;
};
