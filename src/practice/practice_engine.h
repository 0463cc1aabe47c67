#pragma once

#include "practice/exercise_model.h"
#include "practice/gauge.h"
#include "practice/practice_ports.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// After this long without a keystroke the exercise pauses itself.
inline constexpr std::int32_t IdlePauseMs = 7500;

// The metronome's two beats, relative to the program folder.
inline constexpr const char* LowBeatFile = "Zvuky/Nízko.wav";
inline constexpr const char* HighBeatFile = "Zvuky/Vysoko.wav";

// Marks are shown for two columns past the stored LineMarks: the keystrokes
// on the last two columns of a full line get a diamond that is never stored.
inline constexpr int ShownMarkCount = LineMarkCount + 2;

// The practice engine of the main window: the handlers of the typing field,
// the practice line, the three clocks and the exercise commands, working on
// the one ExerciseModel. What the window shows of it (gauges, labels, caret,
// marks) is kept here as data that the window paints.
//
// The window calls the handlers one at a time as its events arrive, the typing
// handlers only while the typing field is enabled (TypingEnabled). A UserError
// leaves a handler where it happened; the window shows it and the engine goes
// on in the state the handler left.
class PracticeEngine {
public:
    PracticeEngine(ExerciseModel& model, Clock& timer1, Clock& timer2, Clock& timer3, Sounds& sounds,
                   PracticeSettings& settings, PracticeWindow& window);
    PracticeEngine(const PracticeEngine&) = delete;
    PracticeEngine& operator=(const PracticeEngine&) = delete;

    ExerciseModel& model() { return model_; }
    const ExerciseModel& model() const { return model_; }

    // Keystroke checking. key is a virtual-key code, ch a Windows-1250 byte;
    // setting either to 0 swallows it.
    void Edit2KeyDown(std::uint16_t& key);
    void Edit2KeyPress(char& ch);
    void Edit2Change();

    // What the typing field does with one key: key-down, then (when the key
    // gave a character) the character, and when the character was not
    // swallowed it lands at the end of TypedLine and the change handling runs.
    // Enter is counted nowhere and does not land; every other character that
    // Edit2KeyPress counts lands, so CaretPos stays one past TypedLine.
    // ch 0 means the key gave no character (Shift, Delete, arrows).
    // Does nothing while typing is disabled.
    void typeCharacter(std::uint16_t key, char ch);

    // The practice line refresh; runs whenever the practice line is set.
    void Edit1Change();
    void setPracticeLine(std::string_view line);

    // The exercise clock.
    void Timer1Timer();
    void Timer2Timer() { SoundBeat(); }
    void SoundBeat();
    void Timer3Timer();

    // The exercise commands.
    void Znova1Click();
    void Pauza1Click();
    void Otvorisbor1Click();
    // Stops the one-second, metronome and keystroke clocks, in that order, as
    // the settings command does.
    void stopClocks();
    // Before a message box comes up in a running exercise: the exercise is
    // paused as by "&Pauza", so that its time does not run out while the
    // learner reads, and the next key goes on. Nothing happens otherwise.
    void pauseForMessage();

    // The clocks: one second, metronome (interval BeatInterval, set by the
    // exercise start) and 10 ms.
    Clock& Timer1;
    Clock& Timer2;
    Clock& Timer3;

    // Remaining time, remaining characters, errors against the limit, speed,
    // delay of the last keystroke, metronome light.
    Gauge CGauge1;
    Gauge CGauge2;
    Gauge CGauge3;
    Gauge CGauge4;
    Gauge CGauge5;
    Gauge CGauge6;

    std::string Label5 = "0";    // RemainingChars
    std::string Label6 = "0";    // CurrentSpeed
    std::string Label7 = "0";    // ErrorCount
    std::string Label21 = "0";   // RemainingSeconds as m:ss, or "-"
    bool Label22Visible = false; // "Pauza !!!"

    // The caret mark is painted under CaretPos once an exercise has been
    // restarted; it stays painted across repaints of the window.
    bool caretShown = false;

    // The mark painted under the practice line for index 0 to
    // ShownMarkCount - 1: the stored LineMarks, and for the last two indices
    // a mark drawn but not stored, which lasts until the engine next asks for
    // a redraw (a finished line or a restart).
    std::int32_t shownMark(int index) const;

    // The metronome player's file: the beat sounded last.
    const std::string& beatFile() const { return beatFile_; }

private:
    std::string_view lineAt(std::int32_t index) const;
    int lineCount() const { return static_cast<int>(model_.ExerciseText.size()); }
    void emptyTypedLine();
    void redrawMarks();
    void setMark(std::int32_t index, std::int32_t mark);
    bool lastKeystrokeSlow() const;
    void setRemainingChars(std::int32_t value);
    void setRemainingSeconds(std::int32_t value);
    void colourRemainingTime();
    static void showNumber(std::string& label, std::int32_t value);

    ExerciseModel& model_;
    Sounds& sounds_;
    PracticeSettings& settings_;
    PracticeWindow& window_;
    std::array<std::int32_t, ShownMarkCount - LineMarkCount> unstoredMarks_{};
    std::string beatFile_;
};
