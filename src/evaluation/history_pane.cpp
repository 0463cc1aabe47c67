/*
 * Lays out one exercise's results as lines of fixed-width text. The newest results and the best
 * one come from separate queries and are matched by id.
 */
#include "evaluation/history_pane.h"

#include "evaluation/history_result.h"

#include <cstdio>

std::string historyPaneLine(const ExerciseResult& r, bool best) {
    // Twenty columns: the pane is narrow and its font fixed-width, so the date
    // stands on a line of its own above its day's results.
    char figures[48];
    // The mark takes two columns, the time five, these figures ten and the last word three; an
    // error percentage of 100 adds one.
    std::snprintf(figures, sizeof figures, " %4d %2d%% ", r.strokesPerMinute, r.errorPercent);
    return std::string(best ? "* " : "  ") + timeOfDay(r.finishedAt, r.utcOffset) + figures +
           (r.done ? "áno" : "nie");
}

std::vector<std::string> historyPaneLines(HistoryStore& store, const ExerciseKey& key, int limit) {
    const std::vector<ExerciseResult> newest = store.newestResults(key, limit);
    if (newest.empty())
        return {};
    const std::optional<ExerciseResult> best = store.bestResult(key);
    std::vector<std::string> lines;
    // At worst each result has its own date line; the other four are the head, the gap, and the
    // best result with its date.
    lines.reserve(2 * newest.size() + 4);
    lines.emplace_back("  Čas    Úd. Ch. Dok");
    std::string day;
    const auto add = [&](const ExerciseResult& r, bool isBest) {
        std::string date = slovakDate(r.finishedAt, r.utcOffset);
        if (date != day) {
            lines.push_back(date);
            day = std::move(date);
        }
        lines.push_back(historyPaneLine(r, isBest));
    };
    bool bestShown = false;
    for (const ExerciseResult& r : newest) {
        const bool isBest = best && r.id == best->id;
        bestShown = bestShown || isBest;
        add(r, isBest);
    }
    if (best && !bestShown) {
        lines.emplace_back(" …");
        // Forgetting the day makes add repeat the date below the gap, even if the last listed
        // result has the same one.
        day.clear();
        add(*best, true);
    }
    return lines;
}
