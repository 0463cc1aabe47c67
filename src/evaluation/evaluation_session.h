#pragma once

#include "exercise_model.h"
#include "safe_file.h"
#include "totals.h"

#include <filesystem>

// The totals' part in a showing of the evaluation window: reloaded from the
// files, then the ended exercise added, unless the window was opened from
// the menu during the exercise.
void loadTotalsForShowing(Totals& totals, const ExerciseModel& exercise,
                          const std::filesystem::path& exerciseDir);

// The totals' part in the closing, however the window closes: they are
// written back unless the showing was an interim one, and InterimEvaluation
// is cleared in every case, also when the save fails (the UserError then
// goes on to the caller).
void saveTotalsAtClosing(const Totals& totals, ExerciseModel& exercise,
                         const std::filesystem::path& exerciseDir, FileOps& ops = systemFileOps());
