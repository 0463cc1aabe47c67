/*
 * Ties the settings to the result store: exerciseStarted notes the chosen exercise and keyboard,
 * and exerciseEnded files the result under those, whatever is chosen by then. The pane instead
 * follows the current choice.
 */
#include "app/history_binding.h"

#include "evaluation/history_pane.h"
#include "evaluation/history_result.h"
#include "evaluation/safe_file.h"
#include "practice/cp1250.h"
#include "practice/exercise_model.h"
#include "setup/keyboard_layouts.h"
#include "setup/settings_form.h"

#include <ctime>

HistoryBinding::HistoryBinding(const SettingsForm& settings, Now now)
    : settings_(settings), now_(std::move(now)), store_(historyFilePath(settings.exerciseList.directory())) {}

std::int64_t HistoryBinding::now() const {
    return now_ ? now_() : static_cast<std::int64_t>(std::time(nullptr));
}

// An own file is keyed by its path and a listed exercise by its name, with the flag telling them
// apart; an empty file name or an index outside the list gives no key.
std::optional<ExerciseKey> HistoryBinding::chosenExercise() const {
    const ExerciseSettings& s = settings_.settings;
    if (s.OwnFileOn) {
        if (s.OwnFileName.empty())
            return std::nullopt;
        return ExerciseKey{utf8Path(settings_.ownFilePath()), true};
    }
    if (s.FileIndex < 0 || s.FileIndex >= settings_.exerciseList.size())
        return std::nullopt;
    return ExerciseKey{cp1250::toUtf8(settings_.exerciseList.at(s.FileIndex).name), false};
}

void HistoryBinding::exerciseStarted() {
    started_ = chosenExercise();
    keyboard_ = cp1250::toUtf8(keyboardLayoutName(settings_.settings.KeyboardIndex));
}

std::string HistoryBinding::exerciseEnded(const ExerciseModel& exercise) {
    if (exercise.InterimEvaluation || !started_)
        return {};
    // Read once, so that the stored time and its UTC offset belong to the same moment.
    const std::int64_t time = now();
    store_.append(resultOfExercise(exercise, *started_, keyboard_, time, localUtcOffset(time)));
    return store_.takeNotice();
}

std::vector<std::string> HistoryBinding::paneLines() {
    const std::optional<ExerciseKey> key = chosenExercise();
    return key ? historyPaneLines(store_, *key) : std::vector<std::string>();
}
