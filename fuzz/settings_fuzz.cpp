#include "fuzz_check.h"
#include "setup/exercise_settings.h"
#include "setup/ini_text.h"
#include "setup/keyboard_layouts.h"
#include "setup/settings_file.h"
#include "setup/settings_storage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::int32_t ExerciseCount = 7;

// One settings file per fuzzing process, rewritten for every input, in a
// folder removed when the process ends.
class ScratchFile {
public:
    // In memory where the system has it: a rewrite on disk waits for the disk.
    ScratchFile() {
        std::error_code ec;
        const bool shm = std::filesystem::is_directory("/dev/shm", ec);
        std::string dir = shm ? "/dev/shm/klepotnik-fuzz-XXXXXX" : "/tmp/klepotnik-fuzz-XXXXXX";
        if (::mkdtemp(dir.data()) == nullptr)
            std::abort();
        dir_ = dir;
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path path() const { return dir_ / "klepotnik.INI"; }

private:
    std::filesystem::path dir_;
};

const std::filesystem::path& settingsPath() {
    static const ScratchFile scratch;
    static const std::filesystem::path path = scratch.path();
    return path;
}

// A name the file can hold as a section or key and find again: no line
// break, no blanks at its ends, and not read as a section, comment or value.
std::string storableName(std::string text) {
    std::string name;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '=' && c != ']' && c != '\0')
            name += c;
    while (!name.empty() &&
           (name.front() == ' ' || name.front() == '\t' || name.front() == ';' || name.front() == '['))
        name.erase(0, 1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    return name;
}

std::string storableValue(std::string text) {
    std::string value;
    for (char c : text)
        if (c != '\r' && c != '\n')
            value += c;
    return value.substr(0, IniText::MaxValueLength);
}

void checkIniText(std::string_view bytes, FuzzedDataProvider& edit) {
    IniText ini = IniText::parse(bytes);
    FUZZ_CHECK(IniText::parse(ini.bytes()).lines() == ini.lines());

    const std::string section = storableName(edit.ConsumeRandomLengthString(40));
    const std::string key = storableName(edit.ConsumeRandomLengthString(40));
    if (const auto old = ini.value(section, key))
        FUZZ_CHECK(old->size() <= IniText::MaxValueLength);
    const std::string value = storableValue(edit.ConsumeRandomLengthString(80));
    const std::size_t before = ini.lines().size();
    ini.setValue(section, key, value);
    FUZZ_CHECK(ini.value(section, key) == value);
    FUZZ_CHECK(ini.lines().size() <= before + 2);
    FUZZ_CHECK(IniText::parse(ini.bytes()).lines() == ini.lines());
}

void checkSettingsLoad(std::string_view bytes) {
    {
        std::ofstream out(settingsPath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const SettingsFile file(settingsPath());
    ExerciseSettings settings;
    loadSettings(file, settings, ExerciseCount);
    FUZZ_CHECK(settings.KeyboardIndex >= -1 && settings.KeyboardIndex < KeyboardLayoutCount);
    FUZZ_CHECK(settings.FileIndex >= -1 && settings.FileIndex < ExerciseCount);
    FUZZ_CHECK(settings.OwnFileOn || settings.OwnFileName.empty());
    FUZZ_CHECK(settings.LastFileName.bytes().size() <= IniText::MaxValueLength);
    // The number fields take any text; reading their value never fails.
    const std::int32_t strokes = settings.StrokesPerMinute.value();
    const std::int32_t percent = settings.ErrorPercent.value();
    (void)strokes;
    (void)percent;
}

} // namespace

// The first half of the input is the settings file, the rest chooses one
// entry to write into it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t fileSize = size - size / 4;
    const std::string_view bytes(reinterpret_cast<const char*>(data), fileSize);
    FuzzedDataProvider edit(data + fileSize, size - fileSize);
    checkIniText(bytes, edit);
    checkSettingsLoad(bytes);
    return 0;
}
