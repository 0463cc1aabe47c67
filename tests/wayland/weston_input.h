#pragma once

#include <QPoint>
#include <QStringList>

// The pointer and the keyboard of Weston on its X11 backend, driven by
// xdotool in the private Xvfb of pointer_test.sh (WESTON_WINDOW names Weston's
// window there). Each call returns whether xdotool did it; the program's
// event loop runs meanwhile, so that it answers as a user's would.

// Presses and releases the left button at `point` of Weston's output.
bool clickAt(QPoint point);

// Drags with the left button from `from` to `to` of Weston's output.
bool drag(QPoint from, QPoint to);

// Types the keys (as xdotool names them: "F1", "super+Tab") into the window
// Weston gives the keyboard to.
bool typeKeys(const QStringList& keys);
