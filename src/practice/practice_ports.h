#pragma once

#include <string>

// What the practice engine needs from outside itself. The main window
// implements these with Qt; the tests fake them.

// A periodic clock of the main window.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual void setInterval(int ms) = 0;
};

// The sound players. A sound that cannot play stays silent; a metronome beat
// whose file cannot be opened is reported by the player itself.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void playKeystroke() = 0;
    virtual void playError() = 0;
    // `file` is relative to the program folder, e.g. "Zvuky/Nízko.wav" (UTF-8).
    virtual void playBeat(const std::string& file) = 0;
};

// The settings the engine reads at the moment it needs them.
class PracticeSettings {
public:
    virtual ~PracticeSettings() = default;
    virtual bool KeySoundOn() const = 0;      // "Pri stlačení"
    virtual bool ErrorSoundOn() const = 0;    // "Pri chybe"
    virtual bool MetronomeOn() const = 0;     // "Metronom"
    virtual bool TimeLimitOn() const = 0;     // "Nastav" in "Časový limit"
    virtual bool ErrorLimitOn() const = 0;    // "Nastav" in "Limit chýb"
    virtual int StrokesPerMinute() const = 0; // integer value of "Úderov za min."
    virtual int ErrorPercent() const = 0;     // integer value of "Počet chýb v %"
};

// The rest of the program as the engine's handlers reach it.
class PracticeWindow {
public:
    virtual ~PracticeWindow() = default;
    // Ask for the main window to be painted again, its marks and caret drawn
    // from the engine's state as they are at the paint.
    virtual void redrawMarks() = 0;
    // Open the evaluation window modally; returns when it has closed.
    virtual void showEvaluation() = 0;
    // The keyboard guide's refresh for the character at CaretPos; clears
    // KeyDownFlash. May throw UserError (a picture that cannot be loaded).
    virtual void updateKeyboardGuide() = 0;
    virtual void resetFingerLabels() = 0;
    virtual void focusTypingField() = 0;
    // The open-file command: browse for a file, show the settings window and
    // tick "Zadať vlastný súbor" there.
    virtual void browseOwnFile() = 0;
    virtual void showSettings() = 0;
    virtual void tickOwnFile() = 0;
};
