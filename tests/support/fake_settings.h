#pragma once

#include "practice/practice_ports.h"

// The settings the engine reads, as plain values a test sets; the defaults
// are those of a fresh settings file.
struct SettingValues {
    bool keySound = true;
    bool errorSound = true;
    bool metronome = false;
    bool timeLimit = true;
    bool errorLimit = true;
    int strokesPerMinute = 160;
    int errorPercent = 2;
};

// FakeSettings settings{{.keySound = false, .errorLimit = false}}; a test may
// change a value at any time and the engine reads it at its next use.
class FakeSettings : public PracticeSettings, public SettingValues {
public:
    FakeSettings() = default;
    explicit FakeSettings(const SettingValues& values) : SettingValues(values) {}

    bool KeySoundOn() const override { return keySound; }
    bool ErrorSoundOn() const override { return errorSound; }
    bool MetronomeOn() const override { return metronome; }
    bool TimeLimitOn() const override { return timeLimit; }
    bool ErrorLimitOn() const override { return errorLimit; }
    int StrokesPerMinute() const override { return strokesPerMinute; }
    int ErrorPercent() const override { return errorPercent; }
};
