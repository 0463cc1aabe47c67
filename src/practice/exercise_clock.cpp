#include "practice/practice_engine.h"
#include "practice/time_text.h"

#include <string_view>

void PracticeEngine::Timer1Timer() {
    ExerciseModel& m = model_;
    m.ElapsedSeconds += 1;
    // The minutes are held in single precision, so 3 keystrokes in the first
    // second read 179 and not 180.
    const float minutes = static_cast<float>(static_cast<long double>(m.ElapsedSeconds) * (1.0L / 60.0L));
    m.CurrentSpeed = static_cast<std::int32_t>(static_cast<long double>(m.KeystrokeCount) / minutes);
    showNumber(Label6, m.CurrentSpeed);

    if (!settings_.TimeLimitOn())
        return;
    if (m.RemainingSeconds == 0) {
        stopClocks();
        m.TypingEnabled = false;
        m.LastEnd = ExerciseEnd::TimeLimit;
        window_.showEvaluation();
        return;
    }
    setRemainingSeconds(m.RemainingSeconds - 1);
    CGauge4.foreColor = m.CurrentSpeed < settings_.StrokesPerMinute() ? colours::Red : colours::Lime;
    CGauge4.setProgress(m.CurrentSpeed);
    colourRemainingTime();
    Label21 = TimeText(m.RemainingSeconds);
}

// The bar keeps its colour while more than three quarters of the time are left.
void PracticeEngine::colourRemainingTime() {
    const std::int32_t s = model_.ExerciseSeconds;
    const std::int32_t r = model_.RemainingSeconds;
    if (r <= (3 * s) / 4 && r > s / 2)
        CGauge1.foreColor = colours::Green;
    if (r <= s / 2 && r > s / 4)
        CGauge1.foreColor = colours::Olive;
    if (r <= s / 4 && r > s / 10)
        CGauge1.foreColor = colours::Yellow;
    if (r <= s / 10)
        CGauge1.foreColor = colours::Red;
}

// Beats alternate low and high by the file sounded last, across pauses and
// restarts.
void PracticeEngine::SoundBeat() {
    if (beatFile_ != std::string_view(LowBeatFile)) {
        CGauge6.backColor = colours::Aqua;
        beatFile_ = LowBeatFile;
    } else {
        CGauge6.backColor = colours::Silver;
        beatFile_ = HighBeatFile;
    }
    sounds_.playBeat(beatFile_);
}

void PracticeEngine::Timer3Timer() {
    model_.TicksSinceKey += 10;
    if (model_.TicksSinceKey >= IdlePauseMs) {
        // The keystroke that ends an idle pause carries no delay.
        model_.TicksSinceKey = 0;
        Pauza1Click();
    }
}
