#pragma once

#include "practice_ports.h"

#include <QSoundEffect>
#include <map>
#include <memory>
#include <set>
#include <string>

// The sound players of the main window on Qt Multimedia. Every file is loaded
// once, so a sound starts at once; a sound that cannot play stays silent.
class QtSounds : public Sounds {
public:
    // Throws UserError when the keystroke or error sound file cannot be opened.
    explicit QtSounds(const std::string& keystrokeFile = "Zvuky/Dobre.wav",
                      const std::string& errorFile = "Zvuky/Zle.wav");
    ~QtSounds() override;

    void playKeystroke() override;
    void playError() override;
    // Throws UserError at the first beat whose file cannot be opened; later
    // beats of that file stay silent.
    void playBeat(const std::string& file) override;

    // How many times each sound was asked to play (for the tests).
    int playCount(const std::string& file) const;

private:
    QSoundEffect& effectFor(const std::string& file);
    void play(const std::string& file);

    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    std::map<std::string, int> playCounts_;
    std::set<std::string> toldMissing_;
    std::string keystrokeFile_;
    std::string errorFile_;
};
