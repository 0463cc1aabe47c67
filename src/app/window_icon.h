#pragma once

#include <QIcon>

// The icon of every window of the program (title bars, the task bar, Alt+Tab
// under X11), the key with K of the desktop icon. Made from pixels built into
// the program: reading an image file would load Qt's image plug-ins.
QIcon programWindowIcon();
