/*
 * Draws a window's title bar and frame for Qt's Wayland client and turns presses on them into
 * moving, resizing, closing, maximising and minimising. Painting and input both ask a freshly
 * built TitleBarLayout where things are, so they agree after a change of size or flags. Mouse
 * events go from handleMouse() through pointAt() to press(), while a touch reaches press()
 * directly. Between mouse events two things are remembered: the button state kept by Qt's base
 * class, which tells a new click from a held button, and the title bar button that was pressed.
 */
#include "title_bars_plugin.h"

#include "title_bar_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWindow>
#include <utility>

namespace {

using QtWaylandClient::QWaylandInputDevice;
using Part = TitleBarLayout::Part;

constexpr int kIconSize = 22;
constexpr int kIconSpacing = 5;

// Opposite corners share a diagonal, so each pair has one cursor; what is left is a single side.
// Callers pass at least one edge, as an empty set would fall through to the vertical cursor.
Qt::CursorShape resizeCursor(Qt::Edges edges) {
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

class TitleBars : public QtWaylandClient::QWaylandAbstractDecoration {
public:
    // The frame has no shadow, so the full margins and those without shadows are the same.
    QMargins margins(MarginsType type) const override {
        return type == ShadowsOnly ? QMargins() : TitleBarLayout::kFrame;
    }

    bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers) override {
        const TitleBarLayout bar = layout();
        const Part part = bar.partAt(local);
        if (part == Part::Content) {
            waylandWindow()->restoreMouseCursor(device);
            // Recorded over the contents too: a button pressed there and dragged onto the title
            // bar is then held already and does not count as a new click.
            setMouseButtons(buttons);
            return false;
        }
        // This runs for mere pointer movement as well; startResize() and startMove() act only when
        // the left button has just gone down.
        if (const Qt::Edges edges = bar.edgesAt(local)) {
            waylandWindow()->setMouseCursor(device, resizeCursor(edges));
            startResize(device, edges, buttons);
        } else {
            waylandWindow()->restoreMouseCursor(device);
            pointAt(device, part, buttons);
        }
        // Must come after the calls above, which compare the new buttons with the ones recorded at
        // the previous event.
        setMouseButtons(buttons);
        return true;
    }

    // A touch acts at once, as bradient's does: Qt hands a decoration no
    // touch's end.
    bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     QEventPoint::State state, Qt::KeyboardModifiers) override {
        const TitleBarLayout bar = layout();
        const Part part = bar.partAt(local);
        if (state != QEventPoint::Pressed || part == Part::Content)
            return false;
        // With no button on record, the left button passed below counts as newly pressed, which
        // startResize() and startMove() need. Clearing it again afterwards keeps the touch from
        // looking like a held mouse button.
        setMouseButtons(Qt::NoButton);
        if (const Qt::Edges edges = bar.edgesAt(local))
            startResize(device, edges, Qt::LeftButton);
        else if (part == Part::Title)
            startMove(device, Qt::LeftButton);
        else
            press(part);
        setMouseButtons(Qt::NoButton);
        return true;
    }

protected:
    void paint(QPaintDevice* device) override;

private:
    TitleBarLayout layout() const {
        // Equal least and greatest sizes, say 800 by 600 for both, mean a fixed window, which gets
        // no maximise button and no resizing edges.
        const QWindow* w = window();
        return TitleBarLayout(waylandWindow()->windowContentGeometry().size(), w->flags(),
                              w->minimumSize() != w->maximumSize());
    }

    // A button acts when the left button is released over the button it was
    // pressed on; the title moves the window and offers the window menu.
    void pointAt(QWaylandInputDevice* device, Part part, Qt::MouseButtons buttons) {
        if (part == Part::Title) {
            if (isRightClicked(buttons))
                showWindowMenu(device);
            else
                startMove(device, buttons);
            pressed_ = Part::Content;
        } else if (part != Part::Border) {
            // The exchange clears the remembered button even when the parts differ: pressed on
            // Close and released over Maximise, neither acts and nothing stays remembered.
            if (isLeftClicked(buttons))
                pressed_ = part;
            else if (isLeftReleased(buttons) && std::exchange(pressed_, Part::Content) == part)
                press(part);
        }
    }

    void press(Part part) {
        QWindow* w = window();
        switch (part) {
        case Part::Close:
            // As the compositor asks: later (closing may delete the window
            // and this decoration with it), and not while a modal window
            // blocks this one.
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::DefaultDelivery>(w);
            break;
        case Part::Maximise:
            // Flipping the one bit maximises or restores and leaves the window's other states as
            // they are.
            w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
            break;
        case Part::Minimise:
            w->setWindowState(Qt::WindowMinimized);
            break;
        // A touch on the border of a fixed-size window ends here and does nothing.
        default:
            break;
        }
    }

    // Content stands for no button: handleMouse() returns before pointAt() for that part, so it
    // never matches a release.
    Part pressed_ = Part::Content;
};

void TitleBars::paint(QPaintDevice* device) {
    const QWindow* w = window();
    const QRect surface = waylandWindow()->windowContentGeometry();
    const TitleBarLayout bar = layout();
    const QMargins frame = TitleBarLayout::kFrame;
    const QPalette palette = QGuiApplication::palette();
    const QColor background = palette.color(QPalette::Active, QPalette::Window);
    // The compositor's word, which comes before the application's focus
    // follows it: the title bar is painted in between.
    const QColor foreground = waylandWindow()->isActive()
                                  ? palette.color(QPalette::Active, QPalette::WindowText)
                                  : palette.color(QPalette::Disabled, QPalette::WindowText);

    QPainter p(device);
    p.setRenderHint(QPainter::Antialiasing);
    // Qt takes the frame from this picture; the window's contents cover the rest.
    QPainterPath rounded;
    rounded.addRoundedRect(surface, 3, 3);
    p.fillPath(rounded, background);

    // The icon starts at x 8 and y 4, and moves the start of the title to 35; without an icon the
    // title may start at 8.
    qreal titleLeft = frame.left() + kIconSpacing;
    const QIcon icon = w->icon();
    if (!icon.isNull()) {
        icon.paint(&p, QRect(int(titleLeft), (frame.top() - kIconSize) / 2, kIconSize, kIconSize));
        titleLeft += kIconSize + kIconSpacing;
    }

    const QRectF area = bar.titleArea(titleLeft);
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(foreground);
    const QFontMetricsF metrics(font);
    // Shortened before it is placed, so that the box fits the area and moving it off the buttons
    // below cannot push it over the icon.
    const QString title = metrics.elidedText(w->title(), Qt::ElideRight, area.width());
    // Centred over the whole window where the title fits, else in its space.
    QRectF textBox(0, 0, metrics.horizontalAdvance(title), frame.top());
    textBox.moveCenter(QPointF(surface.width() / 2.0, frame.top() / 2.0));
    if (textBox.left() < area.left())
        textBox.moveLeft(area.left());
    // On a surface 400 wide with an icon and all three buttons the area runs from 35 to 326.5: a
    // title 280 wide, centred at 60 to 340, shifts to 46.5 to 326.5.
    if (textBox.right() > area.right())
        textBox.moveRight(area.right());
    p.drawText(textBox, Qt::AlignCenter | Qt::TextSingleLine, title);

    // The signs drawn as bradient draws them.
    QPen pen(foreground);
    pen.setWidthF(2);
    p.setPen(pen);
    const QPointF middle = bar.closeButton().center();
    const QPointF half(4, 4);
    p.drawLine(middle - half, middle + half);
    p.drawLine(middle + QPointF(-4, 4), middle + QPointF(4, -4));

    // The remaining signs are made of level and upright lines, which stay sharp without smoothing;
    // only the cross and the rounded corners need it.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (bar.hasMaximise()) {
        pen.setWidthF(1);
        p.setPen(pen);
        // Leaves a box 10 wide and 8 high within the 18-pixel square.
        const QRectF box = bar.maximiseButton().adjusted(4, 5, -4, -5);
        if (w->windowStates() & Qt::WindowMaximized) {
            p.drawRect(box.adjusted(2, 0, 0, -2));
            // The front box is filled with the background to hide the lines of the one behind it;
            // the brush is then reset so that later shapes stay hollow.
            p.setBrush(background);
            p.drawRect(box.adjusted(0, 2, -2, 0));
            p.setBrush(Qt::NoBrush);
        } else {
            p.drawRect(box);
            p.drawLine(QPointF(box.left(), box.top() + 1), QPointF(box.right(), box.top() + 1));
        }
    }
    if (bar.hasMinimise()) {
        const QRectF line = bar.minimiseButton().adjusted(4, 5, -4, -5);
        p.fillRect(QRectF(line.left(), line.bottom() - 1, line.width(), 2), foreground);
    }
}

} // namespace

QtWaylandClient::QWaylandAbstractDecoration* TitleBarsPlugin::create(const QString& key, const QStringList&) {
    // The base class is declared for one exact Qt version, so under any other the plugin gives no
    // decoration.
    if (key.compare(QLatin1String("klepotnik"), Qt::CaseInsensitive) != 0 ||
        qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return nullptr;
    return new TitleBars;
}
