#pragma once

#include "practice/practice_ports.h"

#include <string>

// Clocks and sounds for driving the engine where nothing may tick or sound
// by itself: the fuzzer, the benchmarks and the long-run test type through
// these. A clock only remembers whether it runs; the sounds are silent.
class IdleClock : public Clock {
public:
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }
    void setInterval(int) override {}

private:
    bool running_ = false;
};

class SilentSounds : public Sounds {
public:
    void playKeystroke() override {}
    void playError() override {}
    void playBeat(const std::string&) override {}
};
