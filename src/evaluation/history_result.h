#pragma once

#include "evaluation/history_store.h"
#include "practice/exercise_model.h"

#include <cstdint>
#include <string>

// The result of the exercise that has just ended, as the history keeps it:
// the figures the evaluation shows for it (the error percentage of all of
// the exercise's characters, as on the page "Štatistika"; the seconds
// practised as the seconds allowed less those left there), done when every
// character was typed and the error limit did not end it, as in the verdict.
ExerciseResult resultOfExercise(const ExerciseModel& exercise, const ExerciseKey& key,
                                const std::string& keyboard, std::int64_t finishedAt, std::int32_t utcOffset);

// The local time's distance from UTC at `time`, in seconds.
std::int32_t localUtcOffset(std::int64_t time);

// "2026-12-16T07:05:09+01:00": the local time the result was kept.
std::string isoDateTime(std::int64_t time, std::int32_t utcOffset);
// "2026-12-16": the local day of `time`.
std::string isoDate(std::int64_t time, std::int32_t utcOffset);
// "16.12.2026": every date the learner reads is written so (the export
// keeps ISO 8601 for other programs).
std::string slovakDate(std::int64_t time, std::int32_t utcOffset);
// "16.12.", the same without its year, for a day the year goes without
// saying of: "2026-12-16" of the last 30 days.
std::string slovakDayAndMonth(const std::string& isoDay);
// "07:05": the local time of day of `time`, hours and minutes.
std::string timeOfDay(std::int64_t time, std::int32_t utcOffset);
