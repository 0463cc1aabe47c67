/*
 * Builds a temporary program folder from the shared data directory and gives tests byte-exact
 * access to the files in it. The constructor does all the preparation: it creates the exercise
 * directory, copies the shared files and writes the exercise in CP1250. Names are UTF-8 and
 * relative to the folder, which is removed together with the object.
 */
#include "program_folder.h"

#include "practice/cp1250.h"
#include "setup/exercise_settings.h"
#include "setup/settings_file.h"
#include "setup/settings_storage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path u8path(const std::string& utf8) {
    return fs::path(utf8);
}

} // namespace

ProgramFolder::ProgramFolder(const std::string& exerciseName, const std::string& lines) {
    // dir_ creates its directory when it is constructed, so a failure shows up here, before
    // anything is copied.
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    const fs::path data = u8path(KLEPOTNIK_DATA_DIR);
    const fs::path root = u8path(dir_.path().toStdString());
    // This directory has to exist before writeBytes() is called below, because an ofstream creates
    // a file but not its parent directories.
    fs::create_directories(root / u8path("Cvičenia"));
    fs::copy(data / "Zvuky", root / "Zvuky", fs::copy_options::recursive);
    for (const char* file : {"QWERTZ äň.txt", "QWERTZ äň.bmp", "about.txt", "Logo.bmp", "KLEPOTNIK.html"})
        fs::copy_file(data / u8path(file), root / u8path(file));
    writeBytes("Cvičenia/" + exerciseName + ".txt", cp1250::fromUtf8(lines));
    writeBytes("Cvičenia/" + exerciseName + ".pok", cp1250::fromUtf8("Píšte pomaly.\r\n"));
}

std::string ProgramFolder::path(const std::string& name) const {
    return (u8path(dir_.path().toStdString()) / u8path(name)).string();
}

// The executable serves only as a path from which the settings file is located; no such file is
// created here. An empty lastFileName leaves the name unsaved.
void ProgramFolder::writeSettings(const ExerciseSettings& settings, const std::string& lastFileName) {
    SettingsFile file(SettingsFile::besideExecutable(u8path(executable().toStdString())));
    saveSettings(file, settings);
    if (!lastFileName.empty())
        saveFileName(file, cp1250::textFromUtf8(lastFileName));
}

std::string ProgramFolder::readBytes(const std::string& name) const {
    // Binary mode keeps line ends and zero bytes as they are, which the statistics files depend
    // on.
    std::ifstream in(u8path(path(name)), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProgramFolder::writeBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(u8path(path(name)), std::ios::binary);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

bool ProgramFolder::exists(const std::string& name) const {
    return fs::exists(u8path(path(name)));
}
