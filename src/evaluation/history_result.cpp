/*
 * Builds a history result from the state of an ended exercise and formats its time for the export
 * and for the screen. A result carries its UTC time together with the offset that held then, so
 * the formatting functions add the offset and read the sum as UTC. The text therefore stays the
 * same if the computer's time zone changes later.
 */
#include "evaluation/history_result.h"

#include <cstdio>
#include <ctime>

namespace {

std::tm utcFields(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

} // namespace

ExerciseResult resultOfExercise(const ExerciseModel& m, const ExerciseKey& key, const std::string& keyboard,
                                std::int64_t finishedAt, std::int32_t utcOffset) {
    ExerciseResult r;
    r.finishedAt = finishedAt;
    r.utcOffset = utcOffset;
    r.exercise = key.exercise;
    r.ownFile = key.ownFile;
    r.keyboard = keyboard;
    // The tick that ends an exercise by the time limit finds no time left and
    // practises nothing: the evaluation shows the time allowed as used up.
    r.seconds =
        m.LastEnd == ExerciseEnd::TimeLimit && m.ElapsedSeconds > 0 ? m.ElapsedSeconds - 1 : m.ElapsedSeconds;
    r.characters = m.ExerciseChars - m.RemainingChars;
    r.strokesPerMinute = m.CurrentSpeed;
    r.errors = m.ErrorCount;
    // Multiplying in 64 bits keeps a large error count from overflowing. The division drops the
    // fraction: 7 errors in 300 characters give 2. An exercise with no characters gets 0 instead
    // of a division by zero.
    r.errorPercent =
        m.ExerciseChars > 0
            ? static_cast<std::int32_t>(static_cast<std::int64_t>(m.ErrorCount) * 100 / m.ExerciseChars)
            : 0;
    r.ending = m.LastEnd == ExerciseEnd::None ? ExerciseEnd::EndOfText : m.LastEnd;
    // As the verdict has it: the keystroke that reaches the error limit ends
    // the exercise undone, even on the last character.
    r.done = m.ExerciseChars > 0 && m.RemainingChars == 0 && m.LastEnd != ExerciseEnd::ErrorLimit;
    return r;
}

std::int32_t localUtcOffset(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm fields{};
    localtime_r(&t, &fields);
    // The offset is the one in force at that moment, so daylight saving time is included.
    return static_cast<std::int32_t>(fields.tm_gmtoff);
}

std::string isoDateTime(std::int64_t time, std::int32_t utcOffset) {
    const std::tm f = utcFields(time + utcOffset);
    const char sign = utcOffset < 0 ? '-' : '+';
    // The sign is split off first, since / and % would both carry it: -12600 seconds become '-'
    // and 210 minutes, written "-03:30".
    const int off = (utcOffset < 0 ? -utcOffset : utcOffset) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", f.tm_year + 1900,
                  f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec, sign, off / 60, off % 60);
    return text;
}

std::string isoDate(std::int64_t time, std::int32_t utcOffset) {
    const std::tm f = utcFields(time + utcOffset);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday);
    return text;
}

std::string slovakDate(std::int64_t time, std::int32_t utcOffset) {
    const std::tm f = utcFields(time + utcOffset);
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", f.tm_mday, f.tm_mon + 1, f.tm_year + 1900);
    return text;
}

std::string slovakDayAndMonth(const std::string& isoDay) {
    // Only the length is checked; text of another length comes back as it is.
    if (isoDay.size() != 10)
        return isoDay;
    return isoDay.substr(8, 2) + "." + isoDay.substr(5, 2) + ".";
}

std::string timeOfDay(std::int64_t time, std::int32_t utcOffset) {
    // Hours and minutes are of the shifted time: 23:30 UTC with an offset of 3600 gives "00:30",
    // and slovakDate moves to the next day with it.
    const std::tm f = utcFields(time + utcOffset);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", f.tm_hour, f.tm_min);
    return text;
}
