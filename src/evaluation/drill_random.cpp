/*
 * Seeds the drills' generator from the clock in whole seconds and draws list positions from it.
 */
#include "evaluation/drill_random.h"

#include <chrono>

DrillRandom DrillRandom::fromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DrillRandom(
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

int DrillRandom::RandomBelow(int n) {
    // With n = 0 the range 0 to n − 1 would be upside down.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}
