#include "settings_form.h"

#include "cp1250.h"
#include "exercise_limits.h"
#include "exercise_model.h"
#include "instructions_text.h"
#include "practice_text.h"
#include "settings_file.h"
#include "settings_storage.h"
#include "time_text.h"

namespace fs = std::filesystem;

SettingsForm::SettingsForm(fs::path programFolder, fs::path settingsFile, ExerciseModel& model)
    : exerciseList(programFolder), ExerciseDir(std::move(programFolder)), model_(model),
      settingsFile_(std::move(settingsFile)) {}

void SettingsForm::FormShow() {
    exerciseList.reread();
    SettingsDismissed = false;
    settingsNotice_ = loadSettings(SettingsFile(settingsFile_), settings, exerciseList.size());
    Edit1Change();
}

void SettingsForm::Edit1Change() {
    ExerciseDir = exerciseList.directory();
    std::error_code ec;
    if (settings.OwnFileOn) {
        if (ownFileExists())
            model_.ExerciseText = loadPracticeLines(ownFilePath());
    } else if (settings.FileIndex >= 0 && settings.FileIndex < exerciseList.size()) {
        const ExerciseEntry& entry = exerciseList.at(settings.FileIndex);
        if (fs::is_regular_file(entry.file, ec))
            model_.ExerciseText = loadPracticeLines(entry.file);
        const fs::path instructions = instructionsFileOf(entry.file);
        if (fs::is_regular_file(instructions, ec))
            Memo1 = loadInstructionLines(instructions);
    }
    const ExerciseLimits limits = ExerciseLimits::compute(model_, settings);
    Edit4 = TimeText(limits.ExerciseSeconds);
    Edit5 = std::to_string(limits.ErrorLimit);
}

std::string SettingsForm::newSettingsNotice() {
    if (settingsNotice_ == toldNotice_)
        return {};
    toldNotice_ = settingsNotice_;
    return settingsNotice_;
}

bool SettingsForm::FormClose() {
    SettingsDismissed = true;
    return !model_.SetupDone;
}

void SettingsForm::rereadExerciseList() {
    exerciseList.reread();
    if (settings.FileIndex >= exerciseList.size())
        settings.FileIndex = -1;
}

fs::path SettingsForm::ownFilePath() const {
    const fs::path own(cp1250::toUtf8(settings.OwnFileName));
    return own.is_absolute() ? own : ExerciseDir / own;
}

bool SettingsForm::ownFileExists() const {
    std::error_code ec;
    return !settings.OwnFileName.empty() && fs::is_regular_file(ownFilePath(), ec);
}
