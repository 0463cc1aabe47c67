/*
 * Adjusts the desktop style through four QProxyStyle overrides, each handing the cases it does not
 * change back to the base class. Two helpers do the painting: one builds the chevron icon in
 * memory, the other draws the dotted focus mark shared by push buttons and item cells.
 */
#include "app/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace {

// A double chevron pointing right (or down), as the style's own icon.
QIcon chevrons(bool down, const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (down) {
        // Turns the right-pointing shape a quarter clockwise and shifts it back into the pixmap: a
        // point (x, y) lands at (16 - y, x), so the corner (4.5, 4.5) goes to (11.5, 4.5) and the
        // first tip stays at (8, 8).
        painter.translate(16, 0);
        painter.rotate(90);
    }
    painter.setPen(QPen(colour, 1.5));
    for (const qreal x : {4.5, 8.5}) {
        const QPointF points[] = {{x, 4.5}, {x + 3.5, 8.0}, {x, 11.5}};
        painter.drawPolyline(points, 3);
    }
    // Painting has to end before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

// The dotted rectangle of the desktop styles, one pixel on, one off.
void drawFocusMark(QPainter* painter, const QRect& rect, const QColor& colour) {
    // The painter belongs to the caller, so its pen, brush and hints are put back afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, 0);
    pen.setDashPattern({1, 1});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column and one row more than its rectangle: 20 by 10 at the
    // origin would reach column 20 and row 10, and the shrunk one ends at 19 and 9.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // The base style paints first, so that the mark lies on top of the finished button.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
        drawFocusMark(painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                      option->palette.color(QPalette::ButtonText));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // Only the focus mark of an item in a view is replaced; other focus rectangles keep the
    // desktop's look.
    if (element == PE_FrameFocusRect && option->state.testFlag(State_Item)) {
        const bool selected = option->state.testFlag(State_Selected);
        drawFocusMark(painter, option->rect,
                      option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = widget ? widget->palette() : standardPalette();
        return chevrons(icon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void useProgramStyle() {
    // A second call finds the style in place and changes nothing. QApplication takes ownership of
    // the new style.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new ProgramStyle);
}
