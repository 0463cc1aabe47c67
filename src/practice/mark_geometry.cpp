#include "practice/mark_geometry.h"

#include "practice/exercise_model.h"

std::array<MarkPoint, 3> caretTriangle(int p, MarkBand m) {
    const int x = m.w * (p - 1) + 2;
    return {{{x, m.b + m.g / 2}, {x + m.w, m.b + m.g / 2}, {x + m.w / 2, m.b + 1}}};
}

std::array<MarkPoint, 4> markDiamond(int p, MarkBand m) {
    const int x = m.w * (p - 2);
    return {{{x + 3, m.b + m.g / 2},
             {x + m.w / 2 + 2, m.b + m.g - 1},
             {x + m.w + 1, m.b + m.g / 2},
             {x + m.w / 2 + 2, m.b + 1}}};
}

Rgb markColour(std::int32_t mark) {
    switch (mark) {
    case MarkSlow:
        return colours::Blue;
    case MarkError:
        return colours::Red;
    case MarkSlowError:
        return colours::Fuchsia;
    default:
        return colours::MainBackground;
    }
}
