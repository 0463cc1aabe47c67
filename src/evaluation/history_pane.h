#pragma once

#include "evaluation/history_store.h"

#include <string>
#include <vector>

// The lines of the pane "História cvičenia" for one exercise, UTF-8: a head
// line, then the results newest first, each day's under a line with its
// date, one line each with the local time of day, the strokes per minute,
// the error percentage and whether it was done; the best result is marked
// with "*". Only the newest `limit` results are listed; an older best one
// follows them below a gap, under its date. No result gives no lines.
std::vector<std::string> historyPaneLines(HistoryStore& store, const ExerciseKey& key, int limit = 300);

// One result's line of the pane, below the line of its date.
std::string historyPaneLine(const ExerciseResult& result, bool best);
