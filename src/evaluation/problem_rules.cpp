/*
 * Judges characters and words as faulty, slow or uneven from their counts. exerciseCharStats and
 * totalCharStats bind the tables of one exercise or of the totals to a CharStats, so the same
 * character rules serve both views. A CharStats holds references, so its source must outlive it.
 * Faulty and uneven are the same percentage test on different counts, for characters and for words
 * alike.
 */
#include "evaluation/problem_rules.h"

#include "evaluation/totals.h"

namespace {

// count × 100 div base in the arithmetic of the per-character counts.
std::uint32_t charPercent(std::uint32_t count, std::uint32_t base) {
    return static_cast<std::uint32_t>(count * 100u) / base;
}

std::int32_t wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace

CharStats exerciseCharStats(const ExerciseModel& m) {
    return {m.CharCount, m.CharDelay, m.CharErrors, m.CharSlow, m.CharWrongKeys};
}

CharStats totalCharStats(const Totals& t) {
    return {t.TotalCharCount, t.TotalCharDelay, t.TotalCharErrors, t.TotalCharSlow, t.TotalCharWrongKeys};
}

bool isFaultyChar(std::uint32_t errors, std::uint32_t count, int ErrorPercent) {
    // The zero test must stand first, as it guards the division. The quotient is cut to a whole
    // number: 5 errors in 99 give 500 / 99 = 5, which is not over a limit of 5.
    return count != 0 && static_cast<std::int64_t>(charPercent(errors, count)) > ErrorPercent;
}

bool isSlowMeanDelay(std::uint32_t meanDelayMs, int StrokesPerMinute) {
    // At 200 strokes a minute a mean of 300 ms gives exactly 60000 and is not slow; 301 ms is.
    return static_cast<std::int64_t>(meanDelayMs) * StrokesPerMinute > 60000;
}

bool isUnevenChar(std::uint32_t slow, std::uint32_t count, int ErrorPercent) {
    return isFaultyChar(slow, count, ErrorPercent);
}

bool FaultyChar(const CharStats& s, unsigned char c, int ErrorPercent) {
    return isFaultyChar(s.Errors[c], s.Count[c], ErrorPercent);
}

bool SlowChar(const CharStats& s, unsigned char c, int StrokesPerMinute) {
    return s.Count[c] != 0 && isSlowMeanDelay(s.Delay[c] / s.Count[c], StrokesPerMinute);
}

bool UnevenChar(const CharStats& s, unsigned char c, int ErrorPercent) {
    return isUnevenChar(s.Slow[c], s.Count[c], ErrorPercent);
}

bool wordShareOverLimit(std::int32_t count, std::int32_t occurrences, std::int32_t letters,
                        int ErrorPercent) {
    // The zero test follows the wrap, since a product such as 65536 × 65536 becomes 0 only there.
    const std::int32_t keystrokes = wrap32(static_cast<std::int64_t>(occurrences) * letters);
    if (keystrokes == 0)
        return false;
    const std::int32_t hundredfold = wrap32(static_cast<std::int64_t>(count) * 100);
    // Computed wide, so the one quotient that overflows 32 bits wraps as it would there.
    return wrap32(static_cast<std::int64_t>(hundredfold) / keystrokes) > ErrorPercent;
}

bool FaultyWord(const sslova& w, int ErrorPercent) {
    return wordShareOverLimit(w.errors, w.occurrences, w.letters, ErrorPercent);
}

bool UnevenWord(const sslova& w, int ErrorPercent) {
    return wordShareOverLimit(w.slow, w.occurrences, w.letters, ErrorPercent);
}
