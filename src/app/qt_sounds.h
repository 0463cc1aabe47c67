#pragma once

#include "alsa_output.h"
#include "practice_ports.h"
#include "wave_file.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

// The sound players of the main window. Every file is read once at start-up;
// the sound card is opened for the keystroke and error sounds on a worker
// thread when the first exercise starts (nothing sounds before), and for a
// beat when it first sounds, so a sound starts at once and neither the start
// of the program nor a keystroke waits for the sound system. A sound that
// cannot play stays silent.
class QtSounds : public Sounds {
public:
    // A keystroke or error sound that is missing or no PCM wave stays silent;
    // startNotice() tells the user so, once.
    explicit QtSounds(const std::string& keystrokeFile = "Zvuky/Dobre.wav",
                      const std::string& errorFile = "Zvuky/Zle.wav");
    ~QtSounds() override;
    QtSounds(const QtSounds&) = delete;
    QtSounds& operator=(const QtSounds&) = delete;

    // Opens the sound card on the worker thread; once is enough.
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

private:
    struct Player {
        std::optional<WaveSound> sound;
        AlsaOutput output;
    };

    static constexpr std::size_t MaxSoundBytes = 16 * 1024 * 1024;
    static std::unique_ptr<Player> load(const std::string& file, std::string& problem);
    void play(Player* player, const std::string& file);

    std::string keystrokeFile_;
    std::string errorFile_;
    std::unique_ptr<Player> keystroke_;
    std::unique_ptr<Player> error_;
    std::map<std::string, std::unique_ptr<Player>> beats_;
    std::map<std::string, int> playCounts_;
    std::set<std::string> toldMissing_;
    std::string startNotice_;
    std::atomic<bool> opened_{false};
    std::thread opener_;
};
