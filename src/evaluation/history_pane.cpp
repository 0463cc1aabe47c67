/*
 * Builds the pane's text from two queries, the newest results and the best one. The best is
 * matched by id while the list is written, which decides whether it must be added below.
 */
#include "evaluation/history_pane.h"

#include "evaluation/history_result.h"

#include <cstdio>

std::string historyPaneLine(const ExerciseResult& r, bool best) {
    // Twenty-two columns: the pane is narrow and its font fixed-width.
    char figures[48];
    // One mark, eight characters of date, these ten and the three of the last word make up the
    // twenty-two.
    std::snprintf(figures, sizeof figures, " %4d %2d%% ", r.strokesPerMinute, r.errorPercent);
    return std::string(best ? "*" : " ") + shortSlovakDate(r.finishedAt, r.utcOffset) + figures +
           (r.done ? "áno" : "nie");
}

std::vector<std::string> historyPaneLines(HistoryStore& store, const ExerciseKey& key, int limit) {
    const std::vector<ExerciseResult> newest = store.newestResults(key, limit);
    if (newest.empty())
        return {};
    const std::optional<ExerciseResult> best = store.bestResult(key);
    std::vector<std::string> lines;
    // Room for the head line, the gap and an older best result.
    lines.reserve(newest.size() + 3);
    lines.emplace_back(" Dátum     Úd. Ch. Dok");
    bool bestShown = false;
    for (const ExerciseResult& r : newest) {
        const bool isBest = best && r.id == best->id;
        bestShown = bestShown || isBest;
        lines.push_back(historyPaneLine(r, isBest));
    }
    if (best && !bestShown) {
        lines.emplace_back(" …");
        lines.push_back(historyPaneLine(*best, true));
    }
    return lines;
}
