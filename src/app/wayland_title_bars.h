#pragma once

#include <QString>

// Under Wayland, makes Qt draw the program's own title bars, the decoration
// "klepotnik" (plugins/wayland-decoration-client beside the executable), where
// the compositor leaves them to the program: Qt 6.4's own draws a maximise
// button on windows of fixed size too, and Weston ends a program whose window
// is maximised without taking the screen's size. Call it after the
// QApplication is made and before the first window is shown. Does nothing on
// other platforms, when the plugin is not there, or under another Qt than the
// one the plugin was built for; a decoration the user chose
// (QT_WAYLAND_DECORATION) is still Qt's choice. `pluginsDir` holds
// wayland-decoration-client/; by default the folder plugins beside the
// executable.
void useProgramTitleBars(const QString& pluginsDir = QString());
