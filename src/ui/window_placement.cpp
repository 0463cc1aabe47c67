#include "ui/window_placement.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace {

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

// Qt knows a window's frame only once the window manager has drawn it: until
// then frameGeometry() is the client's, and a move places the client. The
// owner's frame, from the same window manager, stands in for it; later the
// move places the frame itself.
void centreOver(QWidget& window, const QWidget& owner) {
    QMargins margins = frameMargins(window);
    const bool frameKnown = !margins.isNull();
    if (!frameKnown)
        margins = frameMargins(owner);
    QRect frame = window.geometry().marginsAdded(margins);
    frame.moveCenter(owner.frameGeometry().center());
    window.move(frameKnown ? frame.topLeft() : frame.topLeft() + QPoint(margins.left(), margins.top()));
}
