#pragma once

class QWidget;

// Puts `window`'s frame in the middle of `owner`'s frame, at its first
// showing as at every later one. Called as the window is shown, before the
// window manager maps it.
void centreOver(QWidget& window, const QWidget& owner);
