#pragma once

#include "practice/colour.h"

#include <array>
#include <cstdint>
#include <optional>

struct MarkPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(MarkPoint, MarkPoint) = default;
};

// Where the caret and the diamonds stand between the practice line and the
// typing field, in the main window's client pixels.
struct MarkLayout {
    int firstColumnLeft = 2; // x of the left edge of column 1's character
    int b = 98;              // bottom edge of the practice line
    int g = 30;              // gap down to the typing field
    double w = 11;           // advance of one character of the practice font

    // Left edge of the character in column p: fonts advance by fractions of a
    // pixel, and the marks follow the characters all along the line.
    int columnLeft(int p) const;

    // Hollow triangle under column p (1-based) pointing up at the character.
    std::array<MarkPoint, 3> caret(int p) const;
    // Filled diamond of LineMarks index p, under column p - 1: a keystroke's
    // mark is kept where the caret went after it.
    std::array<MarkPoint, 4> diamond(int p) const;
};

// Blue for a slow keystroke, red for a wrong one, fuchsia for both; nothing
// is drawn for no mark.
std::optional<Rgb> markColour(std::int32_t mark);
