#include "qt_sounds.h"

#include "practice_text.h"
#include "user_error.h"

#include <QDir>

namespace {

std::filesystem::path pathOf(const std::string& utf8File) {
    return std::filesystem::path(
        QDir::current().absoluteFilePath(QString::fromStdString(utf8File)).toStdString());
}

} // namespace

// Throws UserError "Cannot open file" when the file cannot be read.
std::optional<SoundThread::Id> QtSounds::load(const std::string& file) {
    std::optional<WaveSound> sound = parseWave(readFileBytes(pathOf(file)));
    if (!sound)
        return std::nullopt;
    return thread_.add(std::move(*sound));
}

QtSounds::QtSounds(const std::string& keystrokeFile, const std::string& errorFile)
    : keystrokeFile_(keystrokeFile), errorFile_(errorFile), keystroke_(load(keystrokeFile_)),
      error_(load(errorFile_)) {}

void QtSounds::openSoundCard() {
    if (opened_)
        return;
    opened_ = true;
    for (const std::optional<SoundThread::Id>& sound : {keystroke_, error_})
        if (sound)
            thread_.open(*sound);
}

void QtSounds::play(std::optional<SoundThread::Id> sound, const std::string& file) {
    ++playCounts_[file];
    if (sound)
        thread_.play(*sound);
}

void QtSounds::playKeystroke() {
    play(keystroke_, keystrokeFile_);
}

void QtSounds::playError() {
    play(error_, errorFile_);
}

// A beat that cannot be opened is told at its first beat only: the metronome
// beats on behind the message box, and a box at every beat would leave no
// room to type or to turn the metronome off. Later beats stay silent until
// the file is there.
void QtSounds::playBeat(const std::string& file) {
    auto found = beats_.find(file);
    if (found == beats_.end()) {
        std::optional<SoundThread::Id> sound;
        try {
            sound = load(file);
        } catch (const UserError&) {
            if (toldMissing_.insert(file).second)
                throw;
            return;
        }
        if (sound)
            thread_.open(*sound);
        found = beats_.emplace(file, sound).first;
    }
    play(found->second, file);
}

int QtSounds::playCount(const std::string& file) const {
    const auto found = playCounts_.find(file);
    return found == playCounts_.end() ? 0 : found->second;
}
