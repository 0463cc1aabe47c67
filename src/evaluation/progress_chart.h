#pragma once

#include "evaluation/history_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the page "Pokrok" draws: strokes per minute and error percentage of
// every result in the order they were kept, and the minutes practised on
// each of the last 30 days, today last.
struct ProgressChart {
    struct Point {
        std::int64_t finishedAt;
        std::int32_t utcOffset;
        std::int32_t strokesPerMinute;
        std::int32_t errorPercent;
    };
    struct Day {
        std::string date; // "YYYY-MM-DD", local
        std::int64_t seconds = 0;
        std::int32_t minutes() const { return static_cast<std::int32_t>((seconds + 30) / 60); }
    };
    static constexpr int DayCount = 30;

    std::vector<Point> points;
    std::array<Day, DayCount> days;
    std::int64_t maxDaySeconds = 0;
};

// For one exercise, or for all of them without `key`; `now` with its local
// UTC offset tells which days are the last 30.
ProgressChart progressChart(HistoryStore& store, const std::optional<ExerciseKey>& key, std::int64_t now,
                            std::int32_t utcOffset);

// What the chart shows, in words (UTF-8), for a screen reader: how many
// results, the last and the fastest, and the minutes of the last 30 days.
std::string chartSummary(const ProgressChart& chart);

// A chart's scale from 0 to top() in `parts` equal steps.
struct ChartScale {
    std::int64_t step = 1;
    int parts = 1;
    std::int64_t top() const { return step * parts; }
};

// The scale that reaches `maximum` in at most `maxParts` steps of 1, 2 or 5
// times a power of ten, with the smallest such step: its top lies just above
// the maximum, so one large value does not squeeze the others into the foot
// of the chart. A second scale on the same grid lines takes the step it
// gives for its own maximum and the first one's parts.
ChartScale chartScale(std::int64_t maximum, int maxParts);

// Averages of `values` over `columns` equal runs, so that a chart of
// 100,000 results draws one value per pixel column; fewer values than
// columns come back as they are.
std::vector<double> averagedRuns(const std::vector<std::int32_t>& values, int columns);
