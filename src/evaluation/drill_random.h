#pragma once

#include <cstdint>
#include <random>

// The one generator the drills draw from, seeded once per program run.
class DrillRandom {
public:
    explicit DrillRandom(std::uint32_t seed) : generator_(seed) {}
    // Seeded from the current clock time in seconds.
    static DrillRandom fromClock();

    // 0 when n is 0 (or less); otherwise 0 to n − 1, each about equally likely.
    int RandomBelow(int n);

private:
    std::mt19937 generator_;
};
