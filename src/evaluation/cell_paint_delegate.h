#pragma once

#include <QStyledItemDelegate>

// Draws a table cell normally, then paints it over in red or lime green as
// the model's CellPaintRole asks: the whole cell filled with the colour and
// its text written again 2 pixels from the cell's left and top edge.
class CellPaintDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
