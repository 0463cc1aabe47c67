/*
 * Draws a cell in two layers: the style draws the item without its text, drawCellText writes the
 * text, and a cell marked red or lime is then filled and written again. The mark is asked of the
 * model through CellPaintRole at each drawing. Changes to the painter stay between save and
 * restore, so the next cell starts from the view's own state.
 */
#include "evaluation/cell_paint_delegate.h"

#include "evaluation/cell_paint.h"
#include "evaluation/core_rows_model.h"
#include "practice/colour.h"
#include "ui/qt_colour.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

void drawCellText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                  const QColor& pen) {
    painter->setFont(option.font);
    painter->setPen(pen);
    // Only the left and top edges move in; drawText clips at the rectangle, so long text ends at
    // the cell's right edge.
    painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      text);
}

} // namespace

void CellPaintDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Left in place, the text would be drawn by the style too, at the style's own margins.
    cell.text.clear();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    painter->save();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    drawCellText(painter, cell, text,
                 cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));

    const QVariant paint = index.data(CellPaintRole);
    // The empty row of a table without rows gives an invalid QVariant, which counts as no paint.
    const auto kind = paint.isValid() ? static_cast<CellPaint>(paint.toInt()) : CellPaint::None;
    if (kind != CellPaint::None && !text.isEmpty()) {
        const Rgb fill = kind == CellPaint::Red ? colours::Red : colours::Lime;
        painter->fillRect(cell.rect, toQColor(fill));
        drawCellText(painter, cell, text, Qt::black);
        // The fill covers the style's mark of the current cell: drawn again
        // over it, in the fill's black text, or the arrow keys move a cursor
        // nobody sees.
        if (cell.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            // The base assignment takes over state and palette while `focus` keeps its own option
            // type.
            focus.QStyleOption::operator=(cell);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, cell.widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.state &= ~QStyle::State_Selected;
            focus.palette.setColor(QPalette::Text, Qt::black);
            focus.backgroundColor = toQColor(fill);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, cell.widget);
        }
    }
    painter->restore();
}
