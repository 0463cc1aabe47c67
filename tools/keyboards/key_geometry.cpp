/*
 * Turns key positions given in key widths and rows into pixel boxes, each nested in the one
 * before: cap, face, mark.
 */
#include "key_geometry.h"

#include <cmath>

namespace key_geometry {

Box cap(const KeyDef& key) {
    // Rounding both edges instead of the width makes adjoining keys share an edge.
    const int left = Margin + static_cast<int>(std::lround(key.left * Unit));
    const int right = Margin + static_cast<int>(std::lround((key.left + key.width) * Unit));
    const int top = Margin + key.row * RowPitch;
    return {left + 2, top + 2, right - left - 4, RowPitch - 4};
}

Box face(const KeyDef& key) {
    const Box c = cap(key);
    // Leaves a rim of 2 pixels at the top and sides and 5 at the bottom.
    return {c.x + 2, c.y + 2, c.width - 4, c.height - 7};
}

Point mark(const KeyDef& key) {
    const Box f = face(key);
    if (key.id == "SPCE")
        return {f.x + (f.width - MarkSize) / 2, f.y + 4};
    return {f.x + f.width - 3 - MarkSize, f.y + 4};
}

} // namespace key_geometry
