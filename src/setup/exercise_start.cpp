#include "setup/exercise_start.h"

#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "practice/time_text.h"
#include "practice/user_error.h"
#include "setup/exercise_limits.h"
#include "setup/exercise_start_port.h"
#include "setup/instructions_text.h"
#include "setup/keyboard_layouts.h"
#include "setup/settings_file.h"
#include "setup/settings_form.h"
#include "setup/settings_storage.h"

#include <string>

namespace fs = std::filesystem;

namespace {

UserError noExercises(const fs::path& folder) {
    std::error_code ec;
    const std::string where = fs::absolute(folder, ec).string();
    if (!fs::is_directory(folder, ec))
        return UserError(messages::exerciseFolderMissing(where));
    return UserError(messages::exerciseFolderEmpty(where));
}

} // namespace

void Button1Click(SettingsForm& form, ExerciseStartPort& port) {
    ExerciseSettings& s = form.settings;
    ExerciseModel& model = form.model();
    const ExerciseList& list = form.exerciseList;
    std::error_code ec;

    if (s.TimeLimitOn) // 1
        port.showPauseLabel();
    form.ExerciseDir = list.directory(); // 2
    if (list.empty())
        throw noExercises(list.exerciseFolder());
    if (s.FileIndex < 0 || s.FileIndex >= list.size()) // 3
        s.FileIndex = list.empty() ? -1 : 0;
    const bool ownFileMissing = s.OwnFileOn && !form.ownFileExists(); // 4
    if (!ownFileMissing) {
        SettingsFile file(form.settingsFile()); // 5
        saveSettings(file, s);
        model.SetupDone = true;
        const std::string& entryName = list.at(s.FileIndex).name; // 6
        if (s.LastFileName != entryName && port.askYesNo("Vynulovať štatistiky?")) {
            fs::remove(form.ExerciseDir / fs::path(u8"písmená.dat"), ec);
            fs::remove(form.ExerciseDir / fs::path(u8"slová.dat"), ec);
        }
        saveFileName(file, s.OwnFileOn ? s.OwnFileName : entryName); // 7
    }
    if (s.OwnFileOn && !form.ownFileExists()) { // 8
        if (port.showMessage("Neplatné meno súboru"))
            port.Button2Click();
        return;
    }
    const ExerciseEntry& entry = list.at(s.FileIndex);
    // An exercise with nothing to type is refused while the settings window
    // is still up, so that another one can be chosen.
    const fs::path exerciseFile = s.OwnFileOn ? form.ownFilePath() : entry.file;
    LoadedExercise loaded = loadExerciseFile(exerciseFile);
    if (countExerciseChars(loaded.lines) == 0)
        throw UserError(messages::exerciseEmpty(exerciseFile.string()));
    form.SettingsDismissed = true;                // 9
    model.ExerciseText = std::move(loaded.lines); // 10
    // A text in UTF-8 is converted; what it holds that cannot be typed is said once.
    if (!loaded.missing.empty())
        port.showNotice(missingCharactersMessage(exerciseFile, loaded.missing));
    if (s.OwnFileOn) {
        port.hideSettings();
    } else {
        const fs::path instructions = instructionsFileOf(entry.file);
        if (fs::is_regular_file(instructions, ec)) {
            port.loadInstructions(loadInstructionLines(instructions));
            port.hideSettings();
            port.showInstructions();
        } else {
            port.hideSettings();
        }
    }
    port.setMainCaption("Klepotnik - " + entry.name); // 11
    const std::string layout = keyboardLayoutName(s.KeyboardIndex);
    port.LoadKeyboardPicture(form.ExerciseDir, layout);           // 12
    port.LoadKeyTable(form.ExerciseDir, layout);                  // 13
    model.ExerciseChars = countExerciseChars(model.ExerciseText); // 14
    port.setLabel5(std::to_string(model.ExerciseChars));
    const float perStroke = secondsPerStroke(s.StrokesPerMinute.text()); // 15
    model.BeatInterval = beatInterval(perStroke);
    port.setBeatInterval(beatClockInterval(model.BeatInterval));
    const std::int32_t errorPercent = s.ErrorPercent.value(); // 16
    model.ExerciseSeconds = exerciseSeconds(model.ExerciseChars, errorPercent, perStroke);
    port.setLabel21(TimeText(model.ExerciseSeconds));
    port.setPracticeLine(model.ExerciseText.empty() ? std::string() : model.ExerciseText.front()); // 17
    model.DelayScale = delayScale(perStroke);                                                      // 18
    port.setGaugeMaximum(MainGauge::CGauge5, model.DelayScale);
    model.ErrorLimit = errorLimit(model.ExerciseChars, errorPercent); // 19
    port.setGaugeMaximum(MainGauge::CGauge3, model.ErrorLimit);
    port.setGaugeMaximum(MainGauge::CGauge2, model.ExerciseChars); // 20
    port.setGaugeMaximum(MainGauge::CGauge1, model.ExerciseSeconds);
    port.showMainWindow(); // 21
    if (s.TimeLimitOn) {   // 22
        port.setEvaluationText(EvaluationField::Edit10, s.StrokesPerMinute.text());
        port.setEvaluationText(EvaluationField::Edit2, std::to_string(model.ExerciseSeconds));
        port.setEvaluationText(EvaluationField::Edit1, "0");
    } else { // 23
        port.setEvaluationText(EvaluationField::Edit10, "-");
        port.setEvaluationText(EvaluationField::Edit2, "-");
        port.setEvaluationText(EvaluationField::Edit1, "-");
        port.setLabel21("-");
    }
    port.setEvaluationText(EvaluationField::Edit7, s.ErrorLimitOn ? s.ErrorPercent.text() : "-"); // 24
    port.setEvaluationText(EvaluationField::Edit5, std::to_string(model.ExerciseChars));          // 25
    port.Znova1Click();                                                                           // 26
    port.closeSettings();                                                                         // 27
}
