#pragma once

class QObject;
class QWidget;

// Puts `window`'s frame in the middle of `owner`'s frame, at its first
// showing as at every later one. Called as the window is shown, before the
// window manager maps it.
// The frame is kept on the owner's screen, its top left first where it is
// too large.
void centreOver(QWidget& window, const QWidget& owner);

// From now on every dialog (message boxes and file dialogs included) comes up
// in the middle of the window it belongs to.
void centreDialogsOverTheirWindows(QObject& application);
