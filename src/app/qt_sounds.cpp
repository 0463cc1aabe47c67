#include "app/qt_sounds.h"

#include "practice/data_file.h"
#include "practice/messages.h"
#include "practice/user_error.h"

#include <QDir>

namespace {

std::filesystem::path pathOf(const std::string& utf8File) {
    return std::filesystem::path(
        QDir::current().absoluteFilePath(QString::fromStdString(utf8File)).toStdString());
}

} // namespace

std::optional<SoundThread::Id> QtSounds::load(const std::string& file, std::string& problem) {
    const std::filesystem::path path = pathOf(file);
    // Sounds are short clicks and beats; a larger file is no sound of ours.
    const DataFile bytes = readDataFile(path, MaxSoundBytes, true);
    if (!bytes.bytes) {
        problem = messages::soundMissing(path.string(), bytes.fault);
        return std::nullopt;
    }
    std::optional<WaveSound> sound = parseWave(*bytes.bytes);
    if (!sound) {
        problem = messages::soundNotValid(path.string());
        return std::nullopt;
    }
    return thread_.add(std::move(*sound));
}

QtSounds::QtSounds(const std::string& keystrokeFile, const std::string& errorFile)
    : keystrokeFile_(keystrokeFile), errorFile_(errorFile) {
    std::string problems[2];
    keystroke_ = load(keystrokeFile_, problems[0]);
    error_ = load(errorFile_, problems[1]);
    for (const std::string& problem : problems) {
        if (problem.empty())
            continue;
        if (!startNotice_.empty())
            startNotice_ += '\n';
        startNotice_ += problem;
    }
}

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

// A beat that cannot be played is told at its first beat only: the metronome
// beats on behind the message box, and a box at every beat would leave no
// room to type or to turn the metronome off. Later beats stay silent until
// the file is there.
void QtSounds::playBeat(const std::string& file) {
    auto found = beats_.find(file);
    if (found == beats_.end()) {
        std::string problem;
        const std::optional<SoundThread::Id> sound = load(file, problem);
        if (!problem.empty()) {
            if (toldMissing_.insert(file).second)
                throw UserError(problem);
            return;
        }
        thread_.open(*sound);
        found = beats_.emplace(file, sound).first;
    }
    play(found->second, file);
}

int QtSounds::playCount(const std::string& file) const {
    const auto found = playCounts_.find(file);
    return found == playCounts_.end() ? 0 : found->second;
}
