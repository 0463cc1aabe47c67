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
std::unique_ptr<QtSounds::Player> QtSounds::load(const std::string& file) {
    auto player = std::make_unique<Player>();
    player->sound = parseWave(readFileBytes(pathOf(file)));
    return player;
}

QtSounds::QtSounds(const std::string& keystrokeFile, const std::string& errorFile)
    : keystrokeFile_(keystrokeFile), errorFile_(errorFile), keystroke_(load(keystrokeFile_)),
      error_(load(errorFile_)) {}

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

// A beat that cannot be opened is told at its first beat only: the metronome
// beats on behind the message box, and a box at every beat would leave no
// room to type or to turn the metronome off. Later beats stay silent until
// the file is there.
void QtSounds::playBeat(const std::string& file) {
    auto found = beats_.find(file);
    if (found == beats_.end()) {
        std::unique_ptr<Player> player;
        try {
            player = load(file);
        } catch (const UserError&) {
            if (toldMissing_.insert(file).second)
                throw;
            return;
        }
        if (player->sound)
            player->output.open(*player->sound);
        found = beats_.emplace(file, std::move(player)).first;
    }
    play(found->second.get(), file);
}

int QtSounds::playCount(const std::string& file) const {
    const auto found = playCounts_.find(file);
    return found == playCounts_.end() ? 0 : found->second;
}
