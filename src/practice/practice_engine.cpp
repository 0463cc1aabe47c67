#include "practice/practice_engine.h"

#include <charconv>

PracticeEngine::PracticeEngine(ExerciseModel& model, Clock& timer1, Clock& timer2, Clock& timer3,
                               Sounds& sounds, PracticeSettings& settings, PracticeWindow& window)
    : Timer1(timer1), Timer2(timer2), Timer3(timer3), model_(model), sounds_(sounds), settings_(settings),
      window_(window) {
    CGauge1.foreColor = colours::Lime;
    CGauge1.setMaxValue(300);
    CGauge1.setProgress(300);

    CGauge2.foreColor = colours::Navy;
    CGauge2.setMaxValue(300);
    CGauge2.setProgress(300);

    CGauge3.backColor = colours::Lime;
    CGauge3.setMaxValue(300);
    CGauge3.showText = false;

    CGauge4.foreColor = colours::Lime;
    CGauge4.setMaxValue(300);
    CGauge4.showText = false;

    CGauge5.vertical = true;
    CGauge5.foreColor = colours::Lime;
    CGauge5.backColor = colours::Silver;
    CGauge5.setMaxValue(300);
    CGauge5.showText = false;

    CGauge6.vertical = true;
    CGauge6.foreColor = colours::Aqua;
    CGauge6.backColor = colours::Silver;
    CGauge6.showText = false;
}

void PracticeEngine::Edit1Change() {
    ExerciseModel& m = model_;
    if (static_cast<std::int32_t>(m.PracticeLine.size()) < m.CaretPos)
        m.CaretPos = 1;
    if (m.LineIndex == lineCount())
        return;
    // Empty lines are never shown; past the last one the line stays empty and
    // the end of the text is found by the change handling.
    while (m.PracticeLine.empty()) {
        m.LineIndex += 1;
        // A text replaced under a running exercise may be shorter than the
        // place reached in it.
        if (m.LineIndex >= lineCount())
            return;
        m.PracticeLine.assign(lineAt(m.LineIndex));
    }
    window_.updateKeyboardGuide();
}

void PracticeEngine::setPracticeLine(std::string_view line) {
    model_.PracticeLine.assign(line);
    Edit1Change();
}

std::int32_t PracticeEngine::shownMark(int index) const {
    if (index < 0 || index >= ShownMarkCount)
        return MarkNone;
    if (index < LineMarkCount)
        return model_.LineMarks[static_cast<std::size_t>(index)];
    return unstoredMarks_[static_cast<std::size_t>(index - LineMarkCount)];
}

// A line past the end of the text reads as empty, as the text box gives it.
std::string_view PracticeEngine::lineAt(std::int32_t index) const {
    if (index < 0 || index >= lineCount())
        return {};
    return model_.ExerciseText[static_cast<std::size_t>(index)];
}

// Emptying a typed line that is already empty is no change and runs nothing.
void PracticeEngine::emptyTypedLine() {
    if (model_.TypedLine.empty())
        return;
    model_.TypedLine.clear();
    Edit2Change();
}

// A redraw shows the stored marks only; the marks that were never stored
// are gone after it.
void PracticeEngine::redrawMarks() {
    unstoredMarks_.fill(MarkNone);
    window_.redrawMarks();
}

void PracticeEngine::setMark(std::int32_t index, std::int32_t mark) {
    if (index >= 0 && index < LineMarkCount)
        model_.LineMarks[static_cast<std::size_t>(index)] = mark;
    else if (index >= LineMarkCount && index < ShownMarkCount)
        unstoredMarks_[static_cast<std::size_t>(index - LineMarkCount)] = mark;
}

// The delay gauge holds DelayScale less the delay of the last keystroke; the
// keystroke was slow when the gauge is below half full.
bool PracticeEngine::lastKeystrokeSlow() const {
    return CGauge5.percentDone() < 50;
}

void PracticeEngine::stopClocks() {
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
}

void PracticeEngine::pauseForMessage() {
    if (Timer1.isRunning() || Timer2.isRunning() || Timer3.isRunning())
        Pauza1Click();
}

void PracticeEngine::setRemainingChars(std::int32_t value) {
    model_.RemainingChars = CGauge2.setProgress(value);
}

void PracticeEngine::setRemainingSeconds(std::int32_t value) {
    model_.RemainingSeconds = CGauge1.setProgress(value);
}

void PracticeEngine::showNumber(std::string& label, std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label.assign(digits, end);
}
