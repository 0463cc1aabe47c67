#pragma once

#include "practice/practice_ports.h"
#include "setup/exercise_settings.h"

// The practice engine reads the settings through this at the moment it needs
// them, so a change in the settings window takes effect at once.
class PracticeSettingsView : public PracticeSettings {
public:
    explicit PracticeSettingsView(ExerciseSettings& settings) : settings_(settings) {}

    bool KeySoundOn() const override { return settings_.KeySoundOn; }
    bool ErrorSoundOn() const override { return settings_.ErrorSoundOn; }
    bool MetronomeOn() const override { return settings_.MetronomeOn; }
    bool TimeLimitOn() const override { return settings_.TimeLimitOn; }
    bool ErrorLimitOn() const override { return settings_.ErrorLimitOn; }
    // A text that is not a number reads as 80 and the field shows 80 from then on.
    int StrokesPerMinute() const override { return settings_.StrokesPerMinute.value(); }
    // A text that is not a number reads as 0, the field's minimum.
    int ErrorPercent() const override { return settings_.ErrorPercent.value(); }

private:
    ExerciseSettings& settings_;
};
