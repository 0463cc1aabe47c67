#include "qt_sounds.h"

#include "user_error.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

QString pathOf(const std::string& utf8File) {
    return QDir::current().absoluteFilePath(QString::fromStdString(utf8File));
}

bool canOpen(const std::string& utf8File) {
    QFile file(pathOf(utf8File));
    return file.open(QIODevice::ReadOnly);
}

} // namespace

QtSounds::QtSounds(const std::string& keystrokeFile, const std::string& errorFile)
    : keystrokeFile_(keystrokeFile), errorFile_(errorFile) {
    for (const std::string& file : {keystrokeFile_, errorFile_}) {
        if (!canOpen(file))
            throw UserError::cannotOpenFile(pathOf(file).toStdString());
        effectFor(file);
    }
}

QtSounds::~QtSounds() = default;

QSoundEffect& QtSounds::effectFor(const std::string& file) {
    auto found = effects_.find(file);
    if (found == effects_.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(pathOf(file)));
        found = effects_.emplace(file, std::move(effect)).first;
    }
    return *found->second;
}

void QtSounds::play(const std::string& file) {
    ++playCounts_[file];
    QSoundEffect& effect = effectFor(file);
    if (effect.status() == QSoundEffect::Error)
        return;
    effect.stop();
    effect.play();
}

void QtSounds::playKeystroke() {
    play(keystrokeFile_);
}

void QtSounds::playError() {
    play(errorFile_);
}

// A beat that cannot be opened is told at its first beat only: the metronome
// beats on behind the message box, and a box at every beat would leave no
// room to type or to turn the metronome off. Later beats stay silent until
// the file is there.
void QtSounds::playBeat(const std::string& file) {
    if (effects_.find(file) == effects_.end() && !canOpen(file)) {
        if (toldMissing_.insert(file).second)
            throw UserError::cannotOpenFile(pathOf(file).toStdString());
        return;
    }
    play(file);
}

int QtSounds::playCount(const std::string& file) const {
    const auto found = playCounts_.find(file);
    return found == playCounts_.end() ? 0 : found->second;
}
