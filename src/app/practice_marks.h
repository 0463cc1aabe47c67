#pragma once

#include "practice/exercise_model.h"

#include <cstdint>

// What the main window paints under the practice line: a mark for each index
// (the mark of index p stands under column p − 1) and the caret.
class PracticeMarks {
public:
    virtual ~PracticeMarks() = default;
    virtual int markCount() const = 0;
    virtual std::int32_t markAt(int index) const = 0;
    // The column the caret points at; 0 when no caret is shown.
    virtual int caretColumn() const = 0;
    // While false, every paint brings up the settings window.
    virtual bool setupDone() const = 0;
};

// The marks stored in the exercise state; the caret is shown once an exercise
// has been set up.
class ExerciseMarks : public PracticeMarks {
public:
    explicit ExerciseMarks(const ExerciseModel& model) : model_(model) {}
    int markCount() const override { return LineMarkCount; }
    std::int32_t markAt(int index) const override { return model_.LineMarks[static_cast<size_t>(index)]; }
    int caretColumn() const override { return model_.SetupDone ? model_.CaretPos : 0; }
    bool setupDone() const override { return model_.SetupDone; }

private:
    const ExerciseModel& model_;
};
