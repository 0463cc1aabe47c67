/*
 * Loads the totals for a showing and saves them at its end; an interim showing neither merges the
 * exercise nor saves.
 */
#include "evaluation/evaluation_session.h"

#include "practice/user_error.h"

void loadTotalsForShowing(Totals& totals, const ExerciseModel& exercise,
                          const std::filesystem::path& exerciseDir) {
    if (exercise.InterimEvaluation) {
        totals.LoadTotals(exerciseDir);
        return;
    }
    totals.LoadTotals(exerciseDir, exercise.WordList.size());
    totals.MergeExercise(exercise);
}

std::string saveTotalsAtClosing(Totals& totals, ExerciseModel& exercise,
                                const std::filesystem::path& exerciseDir, FileOps& ops,
                                const SaveRetry& askRetry) {
    const bool interim = exercise.InterimEvaluation;
    // Cleared before the save, so that it stays cleared when the save throws; the copy above still
    // decides whether to save.
    exercise.InterimEvaluation = false;
    if (interim)
        return {};
    for (;;) {
        try {
            return totals.SaveTotals(exerciseDir, ops);
        } catch (const UserError& e) {
            if (!askRetry || !askRetry(e.what()))
                throw;
        }
    }
}
