#include "cell_paint_delegate.h"

#include "cell_paint.h"
#include "colour.h"
#include "core_rows_model.h"

#include <QPainter>

void CellPaintDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant paint = index.data(CellPaintRole);
    if (!paint.isValid())
        return;
    const auto kind = static_cast<CellPaint>(paint.toInt());
    if (kind == CellPaint::None)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->save();
    const Rgb fill = kind == CellPaint::Red ? colours::Red : colours::Lime;
    painter->fillRect(option.rect, QColor(fill.r, fill.g, fill.b));
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      text);
    painter->restore();
}
