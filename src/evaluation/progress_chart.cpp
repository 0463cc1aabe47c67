/*
 * Gathers the data of a progress chart from the history store and prepares it for drawing and
 * reading aloud as text. progressChart makes one store query for the points and one for the
 * practice time per day. The other functions touch no store: chartScale picks an axis step,
 * averagedRuns thins a long series, and chartSummary words a chart already filled.
 */
#include "evaluation/progress_chart.h"

#include "evaluation/history_result.h"

#include <algorithm>

ProgressChart progressChart(HistoryStore& store, const std::optional<ExerciseKey>& key, std::int64_t now,
                            std::int32_t utcOffset) {
    ProgressChart chart;
    for (const HistoryStore::ChartPoint& p : store.chartPoints(key)) {
        chart.points.push_back({p.finishedAt, p.utcOffset, p.strokesPerMinute, p.errorPercent});
    }
    constexpr std::int64_t Day = 24 * 60 * 60;
    // Oldest day first: i = 0 lies DayCount - 1 days back and the last entry is the day of `now`.
    // The query below relies on this, taking the front date as its first day.
    for (int i = 0; i < ProgressChart::DayCount; ++i)
        chart.days[static_cast<std::size_t>(i)].date =
            isoDate(now - (ProgressChart::DayCount - 1 - i) * Day, utcOffset);
    // Two days more than the 30 cover any distance between time zones.
    const auto perDay =
        store.secondsPerDay(key, chart.days.front().date, now - (ProgressChart::DayCount + 2) * Day);
    for (ProgressChart::Day& day : chart.days) {
        // The binary search needs perDay in ascending date order; YYYY-MM-DD strings compare as
        // their dates do. A day absent from perDay keeps its initial seconds.
        const auto found =
            std::lower_bound(perDay.begin(), perDay.end(), day.date,
                             [](const auto& entry, const std::string& d) { return entry.first < d; });
        if (found != perDay.end() && found->first == day.date)
            day.seconds = found->second;
        chart.maxDaySeconds = std::max(chart.maxDaySeconds, day.seconds);
    }
    return chart;
}

// Tries steps 1, 2, 5, 10, 20, 50 and so on, and returns the first that covers `maximum` in at
// most maxParts parts. For 730 and 5 parts, 100 needs 8 and 200 needs 4, giving {200, 4}. maxParts
// must be at least 1, or no step ever fits.
ChartScale chartScale(std::int64_t maximum, int maxParts) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t step : {power, 2 * power, 5 * power}) {
            // Rounds up so the top part reaches the maximum; a maximum of 0 still gets one part.
            const std::int64_t parts = std::max<std::int64_t>(1, (maximum + step - 1) / step);
            if (parts <= maxParts)
                return {step, static_cast<int>(parts)};
        }
    }
}

std::vector<double> averagedRuns(const std::vector<std::int32_t>& values, int columns) {
    const std::size_t n = values.size();
    if (columns <= 0 || n <= static_cast<std::size_t>(columns))
        return std::vector<double>(values.begin(), values.end());
    std::vector<double> runs;
    runs.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        // Multiplying before dividing makes each run start where the previous one ended, so no
        // value is dropped or counted twice: 5 values in 2 columns split into 2 and 3.
        const std::size_t from = n * static_cast<std::size_t>(c) / static_cast<std::size_t>(columns);
        const std::size_t to = n * static_cast<std::size_t>(c + 1) / static_cast<std::size_t>(columns);
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += values[i];
        runs.push_back(to > from ? sum / static_cast<double>(to - from) : 0.0);
    }
    return runs;
}

std::string chartSummary(const ProgressChart& chart) {
    if (chart.points.empty())
        return "Zatiaľ tu nie je žiadny výsledok.";
    const ProgressChart::Point& last = chart.points.back();
    std::int32_t fastest = 0;
    for (const ProgressChart::Point& point : chart.points)
        fastest = std::max(fastest, point.strokesPerMinute);
    std::int64_t seconds = 0;
    for (const ProgressChart::Day& day : chart.days)
        seconds += day.seconds;
    // Adding 30 before the division rounds to the nearest minute: 89 seconds give 1, 90 give 2.
    return "Výsledkov: " + std::to_string(chart.points.size()) +
           ". Posledný: " + std::to_string(last.strokesPerMinute) + " úderov za minútu, " +
           std::to_string(last.errorPercent) + " % chýb. Najrýchlejší: " + std::to_string(fastest) +
           " úderov za minútu. Cvičenie za posledných 30 dní: " + std::to_string((seconds + 30) / 60) +
           " min.";
}
