#pragma once

#include "evaluation/safe_file.h"
#include "evaluation/totals.h"
#include "practice/exercise_model.h"

#include <filesystem>
#include <functional>
#include <string>

// The totals' part in a showing of the evaluation window: reloaded from the
// files, then the ended exercise added, unless the window was opened from
// the menu during the exercise.
void loadTotalsForShowing(Totals& totals, const ExerciseModel& exercise,
                          const std::filesystem::path& exerciseDir);

// Asked with the text of a failed save whether to try again (say, after the
// user has freed some disk space); the exercise's figures are lost at the
// next showing if it is not saved now.
using SaveRetry = std::function<bool(const std::string& failure)>;

// The totals' part in the closing, however the window closes: they are
// written back unless the showing was an interim one, and InterimEvaluation
// is cleared in every case, also when the save fails. A failed save is tried
// again as long as `askRetry` answers yes; without `askRetry`, or when it
// answers no, the UserError goes on to the caller. The result tells what the
// save found in a file that appeared since the showing (empty for nothing).
std::string saveTotalsAtClosing(Totals& totals, ExerciseModel& exercise,
                                const std::filesystem::path& exerciseDir, FileOps& ops = systemFileOps(),
                                const SaveRetry& askRetry = nullptr);
