#pragma once

#include "evaluation/history_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SettingsForm;
struct ExerciseModel;

// The history of results in the program: the store in the program folder,
// the exercise that was started last (whose results the ended exercises
// add) and the exercise the settings window has chosen (whose results its
// pane "História cvičenia" lists).
class HistoryBinding {
public:
    using Now = std::function<std::int64_t()>;

    explicit HistoryBinding(const SettingsForm& settings, Now now = nullptr);

    HistoryStore& store() { return store_; }

    // At the start of an exercise: the results that follow belong to it.
    void exerciseStarted();
    const std::optional<ExerciseKey>& startedExercise() const { return started_; }

    // When the evaluation opens at the end of an exercise; an evaluation from
    // the menu during the exercise keeps nothing. Returns what the user is to
    // be told (a store that cannot be written or was damaged), UTF-8.
    std::string exerciseEnded(const ExerciseModel& exercise);

    // The lines of the pane for the exercise the settings window has chosen, UTF-8.
    std::vector<std::string> paneLines();
    std::optional<ExerciseKey> chosenExercise() const;

    std::int64_t now() const;

private:
    const SettingsForm& settings_;
    Now now_;
    HistoryStore store_;
    std::optional<ExerciseKey> started_;
    std::string keyboard_;
};
