#pragma once

#include "practice/colour.h"

#include <array>
#include <cstdint>

// Where the caret and the marks go in the band between the practice line and
// the typing field. b is the bottom edge of the practice line, g the gap down
// to the typing field and w the width of one column, all in window pixels.
struct MarkBand {
    int b = 98;
    int g = 30;
    int w = 11;
};

struct MarkPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(MarkPoint, MarkPoint) = default;
};

// The hollow triangle pointing up at column p (1-based).
std::array<MarkPoint, 3> caretTriangle(int p, MarkBand band);

// The filled diamond of LineMarks index p, which sits under column p - 1: a
// keystroke's mark is kept where the caret went after it.
std::array<MarkPoint, 4> markDiamond(int p, MarkBand band);

// Blue for a slow keystroke, red for a wrong one, fuchsia for both; the
// background colour for no mark.
Rgb markColour(std::int32_t mark);
