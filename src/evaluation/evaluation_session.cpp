#include "evaluation_session.h"

#include "user_error.h"

void loadTotalsForShowing(Totals& totals, const ExerciseModel& exercise,
                          const std::filesystem::path& exerciseDir) {
    if (exercise.InterimEvaluation) {
        totals.LoadTotals(exerciseDir);
        return;
    }
    totals.LoadTotals(exerciseDir, exercise.WordList.size());
    totals.MergeExercise(exercise);
}

void saveTotalsAtClosing(const Totals& totals, ExerciseModel& exercise,
                         const std::filesystem::path& exerciseDir, FileOps& ops, const SaveRetry& askRetry) {
    const bool interim = exercise.InterimEvaluation;
    exercise.InterimEvaluation = false;
    if (interim)
        return;
    for (;;) {
        try {
            totals.SaveTotals(exerciseDir, ops);
            return;
        } catch (const UserError& e) {
            if (!askRetry || !askRetry(e.what()))
                throw;
        }
    }
}
