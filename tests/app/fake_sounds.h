/*
 * Stands in for the sound output and records every call in one list, so a test can check the order
 * across all three kinds.
 */
#pragma once

#include "practice/practice_ports.h"

#include <string>
#include <vector>

struct FakeSounds : Sounds {
    std::vector<std::string> played;
    void playKeystroke() override { played.push_back("keystroke"); }
    void playError() override { played.push_back("error"); }
    void playBeat(const std::string& file) override { played.push_back(file); }
};
