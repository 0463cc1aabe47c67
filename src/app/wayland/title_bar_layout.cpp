/*
 * Works out from a surface size, window flags and resizability where the pieces of a title bar lie
 * and which piece a point falls on. The drawn squares and the areas that react to a press come
 * from the same slot numbers, counted from the right edge, so the two stay aligned.
 */
#include "title_bar_layout.h"

#include <algorithm>

namespace {

// Where Qt's bradient puts its buttons.
constexpr qreal kButton = 18;
constexpr qreal kSpacing = 5;
constexpr qreal kRightMargin = 7;

} // namespace

TitleBarLayout::TitleBarLayout(QSize surface, Qt::WindowFlags flags, bool resizable)
    : surface_(surface), resizable_(resizable),
      // Qt shows the buttons the flags name only on windows that customise
      // them; other windows get those the platform gives.
      maximise_(resizable &&
                (flags.testFlag(Qt::WindowMaximizeButtonHint) || !flags.testFlag(Qt::CustomizeWindowHint))),
      minimise_(flags.testFlag(Qt::WindowMinimizeButtonHint)) {}

QRectF TitleBarLayout::maximiseButton() const {
    return maximise_ ? button(1) : QRectF();
}

QRectF TitleBarLayout::minimiseButton() const {
    return minimise_ ? button(maximise_ ? 2 : 1) : QRectF();
}

QRectF TitleBarLayout::titleArea(qreal left) const {
    const int buttons = 1 + int(maximise_) + int(minimise_);
    const qreal right = reach(buttons - 1).left();
    return QRectF(left, 0, std::max<qreal>(0, right - left), kFrame.top());
}

QRectF TitleBarLayout::button(int slot) const {
    // On a surface 400 wide, slot 0 spans x 375 to 393 and slot 1 spans 352 to 370; both start at
    // y 6, centred in the bar's 30.
    const qreal right = surface_.width() - kRightMargin - slot * (kButton + kSpacing);
    return QRectF(right - kButton, (kFrame.top() - kButton) / 2, kButton, kButton);
}

QRectF TitleBarLayout::reach(int slot) const {
    const QRectF square = button(slot);
    // Half the spacing on each side makes neighbours meet without a gap: at width 400, slot 0
    // reaches from 372.5 to 395.5 and slot 1 ends at 372.5.
    return QRectF(square.left() - kSpacing / 2, 0, kButton + kSpacing, kFrame.top());
}

// Edges are tested first, so on a resizable window the outermost pixels resize even above a
// button.
TitleBarLayout::Part TitleBarLayout::partAt(QPointF point) const {
    if (edgesAt(point))
        return Part::Border;
    if (point.y() >= kFrame.top()) {
        const bool inside = point.x() >= kFrame.left() && point.x() < surface_.width() - kFrame.right() &&
                            point.y() < surface_.height() - kFrame.bottom();
        return inside ? Part::Content : Part::Border;
    }
    if (reach(0).contains(point))
        return Part::Close;
    // The slot advances only past an existing maximise button, so minimise is tested in slot 2 or
    // 1, just as minimiseButton() places it.
    int slot = 1;
    if (maximise_ && reach(slot++).contains(point))
        return Part::Maximise;
    if (minimise_ && reach(slot).contains(point))
        return Part::Minimise;
    return Part::Title;
}

Qt::Edges TitleBarLayout::edgesAt(QPointF point) const {
    if (!resizable_)
        return {};
    Qt::Edges edges;
    if (point.x() < kFrame.left())
        edges |= Qt::LeftEdge;
    else if (point.x() >= surface_.width() - kFrame.right())
        edges |= Qt::RightEdge;
    // The title bar is the top border: its outermost pixels resize.
    if (point.y() < kFrame.bottom())
        edges |= Qt::TopEdge;
    else if (point.y() >= surface_.height() - kFrame.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}
