/*
 * Turns text columns into pixel points for the caret triangle and the mark diamonds, and a mark
 * value into its colour.
 */
#include "practice/mark_geometry.h"

#include "practice/exercise_model.h"

#include <cmath>

int MarkLayout::columnLeft(int p) const {
    // The whole offset is rounded once, so errors do not add up: with w = 10.4, column 6 starts at
    // 2 + 52 = 54.
    return firstColumnLeft + static_cast<int>(std::lround(w * (p - 1)));
}

std::array<MarkPoint, 3> MarkLayout::caret(int p) const {
    const int x = columnLeft(p);
    const int width = static_cast<int>(std::lround(w));
    const int middle = b + g / 2;
    return {{{x, middle}, {x + width, middle}, {x + width / 2, b + 1}}};
}

std::array<MarkPoint, 4> MarkLayout::diamond(int p) const {
    // With the default layout, index 2 gives x = 2 and the side corners 3 and 12.
    const int x = columnLeft(p - 1);
    const int width = static_cast<int>(std::lround(w));
    const int middle = b + g / 2;
    return {{{x + 1, middle}, {x + width / 2, b + g - 1}, {x + width - 1, middle}, {x + width / 2, b + 1}}};
}

std::optional<Rgb> markColour(std::int32_t mark) {
    switch (mark) {
    case MarkSlow:
        return colours::Blue;
    case MarkError:
        return colours::Red;
    case MarkSlowError:
        return colours::Fuchsia;
    default:
        return std::nullopt;
    }
}
