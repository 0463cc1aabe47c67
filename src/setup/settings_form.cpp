#include "setup/settings_form.h"

#include "practice/cp1250.h"
#include "practice/exercise_model.h"
#include "practice/practice_text.h"
#include "practice/time_text.h"
#include "practice/user_error.h"
#include "setup/exercise_limits.h"
#include "setup/instructions_text.h"
#include "setup/settings_file.h"
#include "setup/settings_storage.h"

namespace fs = std::filesystem;

// The list gets its copy of programFolder before the folder is moved into ExerciseDir; this relies
// on exerciseList being declared first.
SettingsForm::SettingsForm(fs::path programFolder, fs::path settingsFile, ExerciseModel& model)
    : exerciseList(programFolder), ExerciseDir(std::move(programFolder)), model_(model),
      settingsFile_(std::move(settingsFile)) {}

void SettingsForm::FormShow() {
    // The list comes first because its size decides whether the stored position is accepted.
    exerciseList.reread();
    SettingsDismissed = false;
    settingsNotice_ = loadSettings(SettingsFile(settingsFile_), settings, exerciseList.size());
    selectByName(settings.LastFileName);
    Edit1Change();
}

// "Číslo z hora" is a position, and drills written since sort in before the
// exercise; the name the start saved beside it finds the exercise again.
void SettingsForm::selectByName(const cp1250::Text& name) {
    const std::int32_t index = exerciseList.indexOf(name.bytes());
    if (index < 0)
        return;
    // A position that already points at this name is kept, even if indexOf found another entry of
    // the same name.
    const bool sameEntry = settings.FileIndex >= 0 && settings.FileIndex < exerciseList.size() &&
                           exerciseList.at(settings.FileIndex).name == name.bytes();
    if (!sameEntry)
        settings.FileIndex = index;
}

void SettingsForm::Edit1Change() {
    ExerciseDir = exerciseList.directory();
    std::error_code ec;
    // A file that cannot be read (too large, not allowed) is told when it is
    // started; choosing it, even passing it with the arrow keys, says nothing
    // and shows no limits.
    bool unreadable = false;
    const auto measure = [&](const fs::path& file) {
        try {
            measuredText = loadPracticeLines(file);
        } catch (const UserError&) {
            measuredText.clear();
            unreadable = true;
        }
    };
    // The pane never shows the instructions of another exercise than the one chosen.
    Memo1.clear();
    if (settings.OwnFileOn) {
        if (ownFileExists())
            measure(ownFilePath());
    } else if (settings.FileIndex >= 0 && settings.FileIndex < exerciseList.size()) {
        const ExerciseEntry& entry = exerciseList.at(settings.FileIndex);
        if (fs::is_regular_file(entry.file, ec))
            measure(entry.file);
        Memo1 = exerciseInstructions(entry.file);
    }
    if (unreadable) {
        measuredChars = 0;
        Edit4.assign(1, '-');
        Edit5.assign(1, '-');
        return;
    }
    const std::int32_t chars = countExerciseChars(measuredText);
    measuredChars = chars;
    const std::int32_t percent = settings.ErrorPercent.value();
    Edit5 = std::to_string(errorLimit(chars, percent));
    // A speed the user is still typing (an emptied field, a lone sign, 0, a
    // minus before the digits) gives no time yet, and no message either.
    try {
        const float perStroke = secondsPerStroke(settings.StrokesPerMinute.text());
        if (perStroke < 0) {
            Edit4.assign(1, '-');
            return;
        }
        measuredSeconds = exerciseSeconds(chars, percent, perStroke);
        Edit4 = TimeText(measuredSeconds);
    } catch (const UserError&) {
        Edit4.assign(1, '-');
    }
}

std::string SettingsForm::newSettingsNotice() {
    if (settingsNotice_ == toldNotice_)
        return {};
    // A show without faults is remembered too, as an empty text, so a fault that goes away and
    // comes back is told again.
    toldNotice_ = settingsNotice_;
    return settingsNotice_;
}

bool SettingsForm::FormClose() {
    SettingsDismissed = true;
    return !model_.SetupDone;
}

void SettingsForm::rereadExerciseList() {
    const std::int32_t index = settings.FileIndex;
    // The name is copied before the rereading, which may change what stands at this position.
    const cp1250::Text chosen(index >= 0 && index < exerciseList.size() ? exerciseList.at(index).name : "");
    exerciseList.reread();
    if (settings.FileIndex >= exerciseList.size())
        settings.FileIndex = -1;
    // If one drill sorted in before entry 3, the chosen name is now at 4 and the position follows
    // it.
    selectByName(chosen);
}

fs::path SettingsForm::ownFilePath() const {
    // The name is kept in Windows-1250, while the path needs UTF-8.
    const fs::path own(cp1250::toUtf8(settings.OwnFileName));
    return own.is_absolute() ? own : ExerciseDir / own;
}

bool SettingsForm::ownFileExists() const {
    std::error_code ec;
    return !settings.OwnFileName.empty() && fs::is_regular_file(ownFilePath(), ec);
}

fs::path SettingsForm::browseFolder(const fs::path& usersFolder) const {
    std::error_code ec;
    if (!settings.OwnFileName.empty()) {
        fs::path folder = ownFilePath().parent_path();
        if (fs::is_directory(folder, ec))
            return folder;
    }
    return usersFolder;
}
