#pragma once

#include "practice/practice_engine.h"
#include "support/fake_settings.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

// Everything the engine does outside itself, in the order it happened.
using EventLog = std::vector<std::string>;

class FakeClock : public Clock {
public:
    FakeClock(std::string name, EventLog& log) : name_(std::move(name)), log_(log) {}
    void start() override {
        running_ = true;
        log_.push_back("start " + name_);
    }
    void stop() override {
        running_ = false;
        log_.push_back("stop " + name_);
    }
    bool isRunning() const override { return running_; }
    void setInterval(int ms) override { interval_ = ms; }
    int interval() const { return interval_; }

private:
    std::string name_;
    EventLog& log_;
    bool running_ = false;
    int interval_ = 0;
};

class FakeSounds : public Sounds {
public:
    explicit FakeSounds(EventLog& log) : log_(log) {}
    void playKeystroke() override { log_.push_back("keystroke sound"); }
    void playError() override { log_.push_back("error sound"); }
    void playBeat(const std::string& file) override { log_.push_back("beat " + file); }

private:
    EventLog& log_;
};

class FakeWindow : public PracticeWindow {
public:
    explicit FakeWindow(EventLog& log) : log_(log) {}
    std::function<void()> onEvaluation;
    std::function<void()> onGuide;
    std::function<void()> onRedraw;
    int evaluations = 0;

    void redrawMarks() override {
        log_.push_back("redraw marks");
        if (onRedraw)
            onRedraw();
    }
    void showEvaluation() override {
        ++evaluations;
        log_.push_back("evaluation");
        if (onEvaluation)
            onEvaluation();
    }
    void updateKeyboardGuide() override {
        log_.push_back("guide");
        if (onGuide)
            onGuide();
    }
    void resetFingerLabels() override { log_.push_back("finger labels"); }
    void focusTypingField() override { log_.push_back("focus"); }
    void browseOwnFile() override { log_.push_back("browse"); }
    void showSettings() override { log_.push_back("settings"); }
    void tickOwnFile() override { log_.push_back("tick own file"); }

private:
    EventLog& log_;
};

// A main window around one engine, with the exercise start done by hand.
class EngineTest : public ::testing::Test {
protected:
    EventLog log;
    ExerciseModel model;
    FakeClock timer1{"Timer1", log};
    FakeClock timer2{"Timer2", log};
    FakeClock timer3{"Timer3", log};
    FakeSounds sounds{log};
    FakeSettings settings{{.keySound = false, .errorSound = false, .errorLimit = false}};
    FakeWindow window{log};
    PracticeEngine engine{model, timer1, timer2, timer3, sounds, settings, window};

    // Arms an exercise the way its start does: the text, the limits on the
    // gauges, then a restart. The log starts empty afterwards.
    void arm(std::vector<std::string> lines, int seconds = 600, int errorLimit = 10, int delayScale = 800) {
        model.ExerciseText = std::move(lines);
        int chars = 0;
        for (const std::string& l : model.ExerciseText)
            chars += static_cast<int>(l.size());
        model.ExerciseChars = chars;
        model.ExerciseSeconds = seconds;
        model.ErrorLimit = errorLimit;
        model.DelayScale = delayScale;
        engine.CGauge5.setMaxValue(delayScale);
        engine.CGauge3.setMaxValue(errorLimit);
        engine.CGauge2.setMaxValue(chars);
        engine.CGauge1.setMaxValue(seconds);
        engine.Znova1Click();
        log.clear();
    }

    // One key as the typing field delivers it; letters use their own key code.
    void key(char ch) {
        const auto u = static_cast<unsigned char>(ch);
        const std::uint16_t vk = (u >= 'a' && u <= 'z') ? static_cast<std::uint16_t>(u - 'a' + 'A') : u;
        engine.typeCharacter(vk, ch);
    }
    void type(std::string_view text) {
        for (char ch : text)
            key(ch);
    }
    // Types whatever is expected next.
    void typeExpected(int count) {
        for (int i = 0; i < count; ++i)
            key(model.PracticeLine[model.TypedLine.size()]);
    }

    // Lets the 10 ms clock run for ms milliseconds, while it runs.
    void wait(int ms) {
        for (int t = 0; t < ms / 10 && timer3.isRunning(); ++t)
            engine.Timer3Timer();
    }
    // Lets the one-second clock tick n times, while it runs.
    void seconds(int n) {
        for (int s = 0; s < n && timer1.isRunning(); ++s)
            engine.Timer1Timer();
    }

    static std::vector<std::string> lines(std::initializer_list<const char*> l) {
        return {l.begin(), l.end()};
    }
};
