#pragma once

#include "practice/exercise_model.h"
#include "practice/short_text.h"

#include <array>
#include <cstdint>

class Totals;

// The five per-character tables of one view: this exercise or the totals.
struct CharStats {
    const std::array<std::uint32_t, 256>& Count;
    const std::array<std::uint32_t, 256>& Delay;
    const std::array<std::uint32_t, 256>& Errors;
    const std::array<std::uint32_t, 256>& Slow;
    const std::array<ShortText, 256>& WrongKeys;
};

CharStats exerciseCharStats(const ExerciseModel& exercise);
CharStats totalCharStats(const Totals& totals);

// Character rules for one character's counts, in unsigned 32-bit arithmetic
// (the products wrap). A character never expected (count 0) is none of them.
bool isFaultyChar(std::uint32_t errors, std::uint32_t count, int ErrorPercent);
// The mean delay in whole milliseconds is longer than one stroke may take at
// the target speed.
bool isSlowMeanDelay(std::uint32_t meanDelayMs, int StrokesPerMinute);
bool isUnevenChar(std::uint32_t slow, std::uint32_t count, int ErrorPercent);

bool FaultyChar(const CharStats& s, unsigned char c, int ErrorPercent);
bool SlowChar(const CharStats& s, unsigned char c, int StrokesPerMinute);
bool UnevenChar(const CharStats& s, unsigned char c, int ErrorPercent);

// Word rules in signed 32-bit arithmetic. The divisor, occurrences × letters,
// is 0 only in a damaged words file; such a record is neither faulty nor
// uneven, since it tells of no keystroke on the word's letters.
// count × 100 div (occurrences × letters) > ErrorPercent.
bool wordShareOverLimit(std::int32_t count, std::int32_t occurrences, std::int32_t letters, int ErrorPercent);
bool FaultyWord(const sslova& w, int ErrorPercent);
bool UnevenWord(const sslova& w, int ErrorPercent);
