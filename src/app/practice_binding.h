#pragma once

#include "app/practice_marks.h"
#include "practice/practice_engine.h"

class TForm1;

// Connects the main window to the practice engine: the typing field's keys,
// the three clocks and the exercise commands run the engine's handlers, and
// after each of them the window shows the engine's state (labels, gauges,
// practice and typed line, pause label, marks and caret).
class PracticeBinding : public PracticeMarks {
public:
    PracticeBinding(TForm1& form, PracticeEngine& engine);
    PracticeBinding(const PracticeBinding&) = delete;
    PracticeBinding& operator=(const PracticeBinding&) = delete;

    // Shows the engine's state in the window.
    void refresh();

    int markCount() const override { return ShownMarkCount; }
    std::int32_t markAt(int index) const override { return engine_.shownMark(index); }
    int caretColumn() const override { return engine_.caretShown ? engine_.model().CaretPos : 0; }
    bool setupDone() const override { return engine_.model().SetupDone; }

private:
    template <typename Body> void handle(Body&& body);
    void bindTypingField();
    void bindClocks();
    void bindCommands();

    TForm1& form_;
    PracticeEngine& engine_;
    // F2 starts the text again: its first line is read out to a screen
    // reader even when it is the line already shown.
    bool restarted_ = false;
};
