#pragma once

#include "practice/practice_ports.h"

// A main window that does nothing the engine asks of it; a test double
// overrides only what its test watches.
class IdlePracticeWindow : public PracticeWindow {
public:
    void redrawMarks() override {}
    void showEvaluation() override {}
    void updateKeyboardGuide() override {}
    void resetFingerLabels() override {}
    void focusTypingField() override {}
    void browseOwnFile() override {}
    void showSettings() override {}
    void tickOwnFile() override {}
};
