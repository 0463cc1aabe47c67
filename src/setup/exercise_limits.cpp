/*
 * Derives an exercise's limits from its text and the user's speed and error settings. compute
 * counts the characters, turns strokes per minute into seconds per stroke, and from these gets the
 * time and error limits, storing the count and the time in the model as it goes. Results are
 * rounded first and then pass through toInt32, which throws when they do not fit.
 */
#include "setup/exercise_limits.h"

#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/exercise_settings.h"
#include "setup/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The limits are truncated after inexact arithmetic, so a different precision could shift a result
// by one.
static_assert(std::numeric_limits<long double>::digits == 64, "the error limit needs x87 extended precision");

namespace {

// Limits from settings typed by hand or read from the file can be absurd;
// a figure that does not fit 32 bits is refused rather than wrapped.
std::int32_t toInt32(long double value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        throw UserError(messages::limitsTooLarge());
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t countExerciseChars(const std::vector<std::string>& lines) {
    std::int64_t n = 0;
    for (const std::string& line : lines)
        n += static_cast<std::int64_t>(line.size());
    return toInt32(static_cast<long double>(n));
}

float secondsPerStroke(const std::string& strokesPerMinuteText) {
    const long double strokes = parseDecimalNumber(strokesPerMinuteText);
    // Zero is caught before the division; a tiny rate can still give a quotient beyond float,
    // which the next test refuses.
    if (strokes == 0)
        throw UserError(messages::strokesPerMinuteZero());
    const long double seconds = 60.0L / strokes;
    if (std::fabs(seconds) > std::numeric_limits<float>::max())
        throw UserError(messages::limitsTooLarge());
    return static_cast<float>(seconds);
}

std::int32_t exerciseSeconds(std::int32_t exerciseChars, std::int32_t errorPercent, float secondsPerStroke) {
    // The percentage counts whole hundreds of characters only: 255 characters at 10 % give 10 * 2
    // + 255 + 1 = 276 strokes, and at 0.3 s each 82.8 rounds up to 83 seconds.
    const std::int64_t strokesAllowed =
        std::int64_t{errorPercent} * (exerciseChars / 100) + std::int64_t{exerciseChars} + 1;
    const double seconds = static_cast<double>(strokesAllowed) * static_cast<double>(secondsPerStroke);
    return toInt32(std::ceil(seconds));
}

std::int32_t errorLimit(std::int32_t exerciseChars, std::int32_t errorPercent) {
    // Unlike the time limit this keeps the fraction of a hundred: 255 characters at 10 % give 25.5
    // + 1, cut to 26.
    const long double limit =
        static_cast<long double>(errorPercent) * (static_cast<long double>(exerciseChars) * 0.01L) + 1.0L;
    return toInt32(std::trunc(limit));
}

std::int32_t beatInterval(float secondsPerStroke) {
    // At 0.5 s per stroke this gives 495.
    return toInt32(std::trunc(static_cast<long double>(secondsPerStroke) * 990));
}

std::int32_t beatClockInterval(std::int32_t beatInterval) {
    return std::max(beatInterval, MinBeatClockMs);
}

std::int32_t delayScale(float secondsPerStroke) {
    return toInt32(std::trunc(static_cast<long double>(secondsPerStroke) * 2200));
}

ExerciseLimits ExerciseLimits::compute(ExerciseModel& model, ExerciseSettings& settings) {
    ExerciseLimits limits;
    limits.ExerciseChars = countExerciseChars(model.ExerciseText);
    // Stored before the settings are read, so if one of them throws, the model already holds the
    // new count but still the old ExerciseSeconds.
    model.ExerciseChars = limits.ExerciseChars;
    limits.SecondsPerStroke = secondsPerStroke(settings.StrokesPerMinute.text());
    const std::int32_t percent = settings.ErrorPercent.value();
    limits.ExerciseSeconds = exerciseSeconds(limits.ExerciseChars, percent, limits.SecondsPerStroke);
    model.ExerciseSeconds = limits.ExerciseSeconds;
    limits.ErrorLimit = errorLimit(limits.ExerciseChars, percent);
    return limits;
}
