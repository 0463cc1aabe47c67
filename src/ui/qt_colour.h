#pragma once

#include "practice/colour.h"

#include <QColor>

// The colour a core names, as the windows paint it.
inline QColor toQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}
