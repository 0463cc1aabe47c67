#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ExerciseModel;
struct ExerciseSettings;

// The limits of an exercise, computed from its practice lines, the speed and
// the error percentage. The steps are separate because the start of an
// exercise shows each figure as it comes and stops at the first that fails.
struct ExerciseLimits {
    std::int32_t ExerciseChars = 0;
    float SecondsPerStroke = 0;
    std::int32_t ExerciseSeconds = 0;
    std::int32_t ErrorLimit = 0;

    // Computes all four from ExerciseText and the settings and stores
    // ExerciseChars and ExerciseSeconds in the model. A strokes text that is not
    // a number throws after ExerciseChars has been stored.
    static ExerciseLimits compute(ExerciseModel& model, ExerciseSettings& settings);
};

// The characters to type: line breaks are not typed.
std::int32_t countExerciseChars(const std::vector<std::string>& lines);

// 60 ÷ the strokes per minute, rounded to single precision (at 150 a little
// above 0.4). Throws UserError for
// a text that is not a number (the text named), for zero, and when the time
// per stroke does not fit the limits (messages.h has the texts).
float secondsPerStroke(const std::string& strokesPerMinuteText);

// The strokes allowed are the characters, one more, and the error percentage
// of every whole hundred of them; their time is rounded up to whole seconds.
std::int32_t exerciseSeconds(std::int32_t exerciseChars, std::int32_t errorPercent, float secondsPerStroke);

// trunc(E × (N × 0.01) + 1) in x87 extended precision, whose 0.01 lies just
// below 0.01: 5 % of 60 characters allows 3 errors, not 4.
std::int32_t errorLimit(std::int32_t exerciseChars, std::int32_t errorPercent);

// The metronome beats at 99 % of the time per stroke.
std::int32_t beatInterval(float secondsPerStroke);

// The metronome clock never ticks faster than the screen shows its light:
// an absurd speed from the settings file would otherwise keep the processor
// busy for nothing. BeatInterval itself keeps its value.
inline constexpr std::int32_t MinBeatClockMs = 20;
std::int32_t beatClockInterval(std::int32_t beatInterval);
// The delay gauge's full scale: 2.2 times the time per stroke.
std::int32_t delayScale(float secondsPerStroke);
