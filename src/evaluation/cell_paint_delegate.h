#pragma once

#include <QStyledItemDelegate>

// Draws the table cells as the evaluation tables show them: the text 2
// pixels from the cell's left and top edge, cut off at its right edge (the
// user widens a column to read more). A cell the model's CellPaintRole marks
// is then painted over: filled with red or lime green and its text written
// again in black, and the current cell's focus mark drawn again over the fill.
class CellPaintDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
