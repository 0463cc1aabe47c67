#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

struct ExerciseSettings;

// A program folder of its own for one test: a short exercise with its
// instructions in "Cvičenia", the "QWERTZ äň" keyboard, the sounds, and the
// settings file beside a made-up executable in the folder.
class ProgramFolder {
public:
    // `lines` is the exercise text in UTF-8, lines ended by "\r\n".
    ProgramFolder(const std::string& exerciseName, const std::string& lines);

    QString dir() const { return dir_.path(); }
    QString executable() const { return dir_.filePath(QStringLiteral("klepotnik")); }
    std::string path(const std::string& name) const;

    // Writes the settings file as the settings window would save them;
    // `lastFileName` (UTF-8) is "Meno súboru", empty for none.
    void writeSettings(const ExerciseSettings& settings, const std::string& lastFileName);

    std::string readBytes(const std::string& name) const;
    void writeBytes(const std::string& name, const std::string& bytes) const;
    bool exists(const std::string& name) const;

private:
    QTemporaryDir dir_;
};
