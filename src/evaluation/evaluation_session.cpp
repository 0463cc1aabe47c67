#include "evaluation_session.h"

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
                         const std::filesystem::path& exerciseDir, FileOps& ops) {
    const bool interim = exercise.InterimEvaluation;
    exercise.InterimEvaluation = false;
    if (!interim)
        totals.SaveTotals(exerciseDir, ops);
}
