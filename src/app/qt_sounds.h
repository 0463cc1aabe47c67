#pragma once

#include "app/sound_thread.h"
#include "practice/practice_ports.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

// The sound players of the main window. Every file is read once at start-up
// (a beat's when it first sounds); the sound card is opened for the keystroke
// and error sounds when the first exercise starts (nothing sounds before),
// and for a beat when it first sounds. Opening and playing happen on the
// sound thread, so neither the start of the program nor a keystroke ever
// waits for the sound system, however slow or stalled it is. A sound that
// cannot play stays silent.
class QtSounds : public Sounds {
public:
    // A keystroke or error sound that is missing or no PCM wave stays silent;
    // startNotice() tells the user so, once.
    explicit QtSounds(const std::string& keystrokeFile = "Zvuky/Dobre.wav",
                      const std::string& errorFile = "Zvuky/Zle.wav");
    QtSounds(const QtSounds&) = delete;
    QtSounds& operator=(const QtSounds&) = delete;

    // Opens the sound card on the sound thread; once is enough.
    void openSoundCard();

    void playKeystroke() override;
    void playError() override;
    // Throws UserError at the first beat whose file cannot be opened or is
    // no PCM wave; later beats of that file stay silent until it is there.
    void playBeat(const std::string& file) override;

    // What the user is told at the start about the keystroke and error
    // sounds that cannot play, each file named; empty when both can.
    const std::string& startNotice() const { return startNotice_; }

    // How many times each sound was asked to play (for the tests).
    int playCount(const std::string& file) const;
    const SoundThread& soundThread() const { return thread_; }

private:
    static constexpr std::size_t MaxSoundBytes = 16 * 1024 * 1024;
    // No sound, and the problem in `problem`, when the file cannot be read or
    // is no sound the program plays.
    std::optional<SoundThread::Id> load(const std::string& file, std::string& problem);
    void play(std::optional<SoundThread::Id> sound, const std::string& file);

    SoundThread thread_;
    std::string keystrokeFile_;
    std::string errorFile_;
    std::optional<SoundThread::Id> keystroke_;
    std::optional<SoundThread::Id> error_;
    std::map<std::string, std::optional<SoundThread::Id>> beats_;
    std::map<std::string, int> playCounts_;
    std::set<std::string> toldMissing_;
    std::string startNotice_;
    bool opened_ = false;
};
