#pragma once

#include "qt_wayland_client_6_4.h"

// The decoration "klepotnik" of Qt's Wayland client: the title bars Qt draws
// on the program's windows where the compositor leaves them to the program
// (GNOME's Mutter, Weston). Like Qt's own "bradient", but it shows only the
// buttons a window can take: Qt 6.4's bradient draws a maximise button on
// every window, and a window of fixed size that is maximised keeps its size,
// which Weston takes for a protocol error and ends the program over.
class TitleBarsPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4" FILE
                          "title_bars.json")
public:
    QtWaylandClient::QWaylandAbstractDecoration* create(const QString& key,
                                                        const QStringList& paramList) override;
};
