#include "practice/practice_engine.h"
#include "practice/time_text.h"

void PracticeEngine::Znova1Click() {
    ExerciseModel& m = model_;
    m.WordList.clear();
    m.HasCurrentWord = false;
    m.CharCount.fill(0);
    m.CharErrors.fill(0);
    m.CharDelay.fill(0);
    m.CharSlow.fill(0);
    for (ShortText& keys : m.CharWrongKeys)
        keys.clear();
    CGauge5.setProgress(0);
    CGauge6.setProgress(0);
    m.TicksSinceKey = 0;
    m.ElapsedSeconds = 0;
    m.LineMarks.fill(MarkNone);
    redrawMarks();
    stopClocks();
    // Without a time limit the label of an earlier pause goes.
    Label22Visible = settings_.TimeLimitOn();

    // Emptied without its change handling, which has nothing to do here: run,
    // it would judge the old place against a text that may have changed.
    m.TypedLine.clear();
    m.TypingEnabled = true;
    m.LastEnd = ExerciseEnd::None;
    window_.focusTypingField();

    m.LineIndex = 0;
    m.ErrorCount = 0;
    m.CurrentSpeed = 0;
    m.KeystrokeCount = 0;
    m.SlowCount = 0;
    CGauge1.foreColor = colours::Lime;
    CGauge3.backColor = colours::Lime;
    m.LimitErrors = CGauge3.setProgress(0);
    CGauge4.setProgress(0);

    // The countdowns start from the limits the exercise was armed with.
    m.ExerciseChars = CGauge2.maxValue();
    m.ExerciseSeconds = CGauge1.maxValue();
    setRemainingChars(m.ExerciseChars);
    setRemainingSeconds(m.ExerciseSeconds);
    Label21 = settings_.TimeLimitOn() ? TimeText(m.RemainingSeconds) : "-";
    showNumber(Label5, m.RemainingChars);
    showNumber(Label6, m.CurrentSpeed);
    showNumber(Label7, m.ErrorCount);

    // The caret goes back before the line is shown, so that the keyboard guide
    // shows the line's first character and not the one where the caret stood.
    m.CaretPos = 1;
    setPracticeLine(lineAt(m.LineIndex));
    caretShown = true;
    window_.focusTypingField();
}

// Nothing but the clocks changes: the delay that ran up before the pause is
// carried by the next keystroke.
void PracticeEngine::Pauza1Click() {
    stopClocks();
    if (settings_.TimeLimitOn())
        Label22Visible = true;
}

// The settings window comes up first and the file dialog over it: showing
// the window reads the settings file, which would otherwise put the own file
// of the last exercise back in place of the one just chosen.
void PracticeEngine::Otvorisbor1Click() {
    stopClocks();
    window_.showSettings();
    window_.browseOwnFile();
    window_.tickOwnFile();
}
