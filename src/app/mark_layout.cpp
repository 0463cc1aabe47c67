/*
 * Works out the caret's triangle and the diamond for a column, in a band g high that starts at b.
 */
#include "app/mark_layout.h"

#include <cmath>

int MarkLayout::columnLeft(int p) const {
    // Rounding the whole offset keeps columns from drifting: with w 9.6, column 4 lies 28.8, so
    // 29, to the right.
    return firstColumnLeft + static_cast<int>(std::lround(w * (p - 1)));
}

QPolygon MarkLayout::caret(int p) const {
    const int x = columnLeft(p);
    const int width = static_cast<int>(std::lround(w));
    const int middle = b + g / 2;
    return QPolygon({QPoint(x, middle), QPoint(x + width, middle), QPoint(x + width / 2, b + 1)});
}

QPolygon MarkLayout::diamond(int p) const {
    const int x = columnLeft(p - 1);
    const int width = static_cast<int>(std::lround(w));
    const int middle = b + g / 2;
    return QPolygon({QPoint(x + 1, middle), QPoint(x + width / 2, b + g - 1), QPoint(x + width - 1, middle),
                     QPoint(x + width / 2, b + 1)});
}
