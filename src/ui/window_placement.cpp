#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// `from` moved into `room` as far as it fits; what does not fit keeps the top
// left in it, so the title bar stays reachable.
int keptIn(int from, int length, int roomFrom, int roomLength) {
    if (length >= roomLength)
        return roomFrom;
    return std::clamp(from, roomFrom, roomFrom + roomLength - length);
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

// Qt knows a window's frame only once the window manager has drawn it; the
// owner's frame, from the same window manager, stands in for it until then.
// A move places the frame, except for a window made but not yet drawn: Qt
// then places its client where it is told.
void centreOver(QWidget& window, const QWidget& owner) {
    QMargins margins = frameMargins(window);
    const bool frameKnown = !margins.isNull();
    if (!frameKnown)
        margins = frameMargins(owner);
    QRect frame = window.geometry().marginsAdded(margins);
    frame.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveTo(keptIn(frame.left(), frame.width(), room.left(), room.width()),
                     keptIn(frame.top(), frame.height(), room.top(), room.height()));
    }
    const bool clientPlaced = window.testAttribute(Qt::WA_WState_Created) && !frameKnown;
    window.move(clientPlaced ? frame.topLeft() + QPoint(margins.left(), margins.top()) : frame.topLeft());
}

namespace {

// Qt places a dialog by the frames of the windows already up and takes the
// whole frame height off its top: message boxes and file dialogs came up a
// title bar too high. They are put in the middle of their window instead, as
// they show, before the window manager maps them. A message box wraps a long
// text and takes its size only while it shows, so the dialog handles its show
// first and is centred after it.
class DialogPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Show) && !event->spontaneous())
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                keepNormalSize(*dialog, event->type() == QEvent::Show);
        if (event->type() != QEvent::Show || !watched->isWidgetType() || event->spontaneous() ||
            watched == showing_)
            return false;
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget())
            return false;
        showing_ = dialog;
        QCoreApplication::sendEvent(dialog, event);
        showing_ = nullptr;
        if (dialog && dialog->parentWidget())
            centreOver(*dialog, *dialog->parentWidget()->window());
        return true;
    }

private:
    // The size a dialog had when it was last shown or hidden unmaximised, and
    // whether it was closed maximised.
    static constexpr char NormalSize[] = "klepotnikNormalSize";
    static constexpr char ClosedMaximised[] = "klepotnikClosedMaximised";

    // A dialog closed maximised opens again where and as large as it was
    // before: a window manager maps a window shown maximised at the screen's
    // size and has nothing else to restore it to. The size is the one the
    // dialog had unmaximised, given again as it is shown: a Wayland
    // compositor gives the maximised size before it tells that the window is
    // maximised, and Qt hands that size to the hidden dialog after it closed.
    static void keepNormalSize(QDialog& dialog, bool showing) {
        const bool maximised = dialog.windowState() & Qt::WindowMaximized;
        if (showing && dialog.property(ClosedMaximised).toBool()) {
            dialog.setProperty(ClosedMaximised, false);
            const QSize size = dialog.property(NormalSize).toSize();
            if (size.isValid())
                dialog.resize(size);
        } else if (!maximised) {
            dialog.setProperty(NormalSize, dialog.size());
        } else if (!showing) {
            const QRect normal = dialog.normalGeometry();
            dialog.setWindowState(dialog.windowState() & ~Qt::WindowMaximized);
            if (normal.isValid())
                dialog.setGeometry(normal);
            dialog.setProperty(ClosedMaximised, true);
        }
    }

    QObject* showing_ = nullptr;
};

} // namespace

void centreDialogsOverTheirWindows(QObject& application) {
    application.installEventFilter(new DialogPlacement(&application));
}
