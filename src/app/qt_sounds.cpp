#include "qt_sounds.h"

#include "data_file.h"
#include "messages.h"
#include "user_error.h"

#include <QDir>

namespace {

std::filesystem::path pathOf(const std::string& utf8File) {
    return std::filesystem::path(
        QDir::current().absoluteFilePath(QString::fromStdString(utf8File)).toStdString());
}

} // namespace

// A player without a sound, and the problem in `problem`, when the file
// cannot be read or is no sound the program plays.
std::unique_ptr<QtSounds::Player> QtSounds::load(const std::string& file, std::string& problem) {
    auto player = std::make_unique<Player>();
    const std::filesystem::path path = pathOf(file);
    // Sounds are short clicks and beats; a larger file is no sound of ours.
    const DataFile bytes = readDataFile(path, MaxSoundBytes, true);
    if (!bytes.bytes)
        problem = messages::soundMissing(path.string(), bytes.fault);
    else if (!(player->sound = parseWave(*bytes.bytes)))
        problem = messages::soundNotValid(path.string());
    return player;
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
    if (opener_.joinable())
        return;
    opener_ = std::thread([this] {
        for (Player* player : {keystroke_.get(), error_.get()})
            if (player->sound)
                player->output.open(*player->sound);
        opened_.store(true, std::memory_order_release);
    });
}

QtSounds::~QtSounds() {
    if (opener_.joinable())
        opener_.join();
}

void QtSounds::play(Player* player, const std::string& file) {
    ++playCounts_[file];
    player->output.play();
}

void QtSounds::playKeystroke() {
    // Until the worker has opened the card the sound is left out.
    if (opened_.load(std::memory_order_acquire))
        play(keystroke_.get(), keystrokeFile_);
    else
        ++playCounts_[keystrokeFile_];
}

void QtSounds::playError() {
    if (opened_.load(std::memory_order_acquire))
        play(error_.get(), errorFile_);
    else
        ++playCounts_[errorFile_];
}

// A beat that cannot be played is told at its first beat only: the metronome
// beats on behind the message box, and a box at every beat would leave no
// room to type or to turn the metronome off. Later beats stay silent until
// the file is there.
void QtSounds::playBeat(const std::string& file) {
    auto found = beats_.find(file);
    if (found == beats_.end()) {
        std::string problem;
        std::unique_ptr<Player> player = load(file, problem);
        if (!problem.empty()) {
            if (toldMissing_.insert(file).second)
                throw UserError(problem);
            return;
        }
        player->output.open(*player->sound);
        found = beats_.emplace(file, std::move(player)).first;
    }
    play(found->second.get(), file);
}

int QtSounds::playCount(const std::string& file) const {
    const auto found = playCounts_.find(file);
    return found == playCounts_.end() ? 0 : found->second;
}
