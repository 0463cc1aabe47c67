#pragma once

#include "practice/cp1250_text.h"
#include "setup/spin_field.h"

#include <cstdint>
#include <string>

// The user's settings as the settings window's controls hold them; the other
// subsystems read them here at the moment they need them. Texts are Windows-1250
// (the number fields hold theirs in SpinField).
struct ExerciseSettings {
    std::int32_t KeyboardIndex = 0;           // RadioGroup1: 0 to 4, -1 when no layout is chosen
    bool KeySoundOn = true;                   // CheckBox2 "Pri stlačení"
    bool ErrorSoundOn = true;                 // CheckBox3 "Pri chybe"
    bool MetronomeOn = false;                 // CheckBox1 "Metronom"
    bool TimeLimitOn = true;                  // CheckBox4
    SpinField StrokesPerMinute{80, 240, 160}; // Edit1
    bool ErrorLimitOn = true;                 // CheckBox5
    SpinField ErrorPercent{0, 5, 2};          // Edit2
    std::int32_t FileIndex = -1;              // FileListBox1: position in the exercise list, -1 for none
    bool OwnFileOn = false;                   // CheckBox6 "Zadať vlastný súbor"
    cp1250::Text OwnFileName;                 // Edit3
    // "Meno súboru" as the settings file held it when the window was last shown.
    cp1250::Text LastFileName;
};

// Which controls of the settings window can be used; they follow the check boxes.
struct EnabledControls {
    bool StrokesPerMinute; // Edit1, with CheckBox4
    bool ErrorPercent;     // Edit2, with CheckBox5
    bool ExerciseList;     // FileListBox1, without CheckBox6
    bool OwnFileName;      // Edit3 and Button2, with CheckBox6
};

inline EnabledControls enabledControls(const ExerciseSettings& s) {
    return {s.TimeLimitOn, s.ErrorLimitOn, !s.OwnFileOn, s.OwnFileOn};
}
