#pragma once

#include <QString>

// Under Wayland, chooses the program's own client-buffer integration
// "klepotnik-shm" (plugins/wayland-graphics-integration-client beside the
// executable) in place of Qt's "wayland-egl", which would load EGL and a GPU
// driver at the first window for a program that never draws with them. Call
// it after the QApplication is made and before the first window is shown.
// Does nothing on other platforms, when the user chose an integration
// (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION), when the plugin is not there, or
// under another Qt than the one the plugin was built for. `pluginsDir` holds
// wayland-graphics-integration-client/; by default the folder plugins beside
// the executable.
void useSharedMemoryBuffersOnly(const QString& pluginsDir = QString());
