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

// What a figure of a limit that is off shows.
const cp1250::Text Off("-");

cp1250::Text number(std::int32_t value) {
    return cp1250::Text(std::to_string(value));
}

// The drills the evaluation writes into the exercise folder, by the caption
// of the button that writes them.
const char* drillButton(const fs::path& file) {
    const fs::path name = file.filename();
    for (const char8_t* drill : {u8"!chybnéz.txt", u8"!pomaléz.txt", u8"!nerovnomernéz.txt"})
        if (name == fs::path(drill))
            return "Precvičiť problémové písmená";
    for (const char8_t* drill : {u8"!chybnés.txt", u8"!nerovnomernés.txt"})
        if (name == fs::path(drill))
            return "Precvičiť problémové slová";
    return nullptr;
}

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

    // The pause label shows until the first keystroke of a timed exercise.
    if (s.TimeLimitOn)
        port.showPauseLabel();
    form.ExerciseDir = list.directory();
    if (list.empty())
        throw noExercises(list.exerciseFolder());
    // A stored choice outside the list falls back to the first exercise.
    if (s.FileIndex < 0 || s.FileIndex >= list.size())
        s.FileIndex = list.empty() ? -1 : 0;
    // The settings are saved unless they name an own file that is missing.
    const bool ownFileMissing = s.OwnFileOn && !form.ownFileExists();
    // The exercise is read before anything is saved or asked: one that cannot
    // be read or has nothing to type is refused while the settings window is
    // up, with the settings file and the statistics as they were.
    const ExerciseEntry& entry = list.at(s.FileIndex);
    const fs::path exerciseFile = s.OwnFileOn ? form.ownFilePath() : entry.file;
    LoadedExercise loaded;
    if (!ownFileMissing) {
        // A drill removed since the list was read is made again, not reinstalled.
        const char* button = s.OwnFileOn ? nullptr : drillButton(entry.file);
        if (button != nullptr && !fs::exists(fs::symlink_status(exerciseFile, ec)))
            throw UserError(messages::drillMissing(exerciseFile.string(), button));
        loaded = loadExerciseFile(exerciseFile);
        if (countExerciseChars(loaded.lines) == 0)
            throw UserError(messages::exerciseEmpty(exerciseFile.string()));
        SettingsFile file(form.settingsFile());
        saveSettings(file, s);
        model.SetupDone = true;
        // Another exercise than the last one may start with fresh statistics.
        if (s.LastFileName != cp1250::Text(entry.name) && port.askYesNo("Vynulovať štatistiky?")) {
            fs::remove(form.ExerciseDir / fs::path(u8"písmená.dat"), ec);
            fs::remove(form.ExerciseDir / fs::path(u8"slová.dat"), ec);
        }
        saveFileName(file, s.OwnFileOn ? s.OwnFileName : cp1250::Text(entry.name));
    }
    // A missing own file is said, with its name, and the user may browse
    // for another.
    if (ownFileMissing) {
        const fs::path own = form.ownFilePath();
        const bool somethingThere = !s.OwnFileName.empty() && fs::exists(own, ec);
        const std::string detail =
            messages::ownFileNotThere(s.OwnFileName.empty() ? std::string() : own.string(),
                                      somethingThere ? FileFault::NotAFile : FileFault::Missing);
        if (port.showMessage("Neplatné meno súboru", detail))
            port.Button2Click();
        return;
    }
    form.SettingsDismissed = true;
    model.ExerciseText = std::move(loaded.lines);
    // A text in UTF-8 is converted; what it holds that cannot be typed is said once.
    if (!loaded.missing.empty())
        port.showNotice(missingCharactersMessage(exerciseFile, loaded.missing));
    // An exercise of the list shows its instructions, when it has them, in
    // place of the settings window.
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
    port.setMainCaption(cp1250::Text("Klepotnik - " + entry.name));
    // The keyboard picture and key table of the chosen layout.
    const cp1250::Text layout = keyboardLayoutName(s.KeyboardIndex);
    port.LoadKeyboardPicture(form.ExerciseDir, layout);
    port.LoadKeyTable(form.ExerciseDir, layout);
    model.ExerciseChars = countExerciseChars(model.ExerciseText);
    port.setLabel5(number(model.ExerciseChars));
    // The speed sets the metronome, the time allowed and the delay gauge.
    const float perStroke = secondsPerStroke(s.StrokesPerMinute.text());
    model.BeatInterval = beatInterval(perStroke);
    port.setBeatInterval(beatClockInterval(model.BeatInterval));
    const std::int32_t errorPercent = s.ErrorPercent.value();
    model.ExerciseSeconds = exerciseSeconds(model.ExerciseChars, errorPercent, perStroke);
    port.setLabel21(cp1250::Text(TimeText(model.ExerciseSeconds)));
    port.setPracticeLine(
        cp1250::Text(model.ExerciseText.empty() ? std::string() : model.ExerciseText.front()));
    model.DelayScale = delayScale(perStroke);
    port.setGaugeMaximum(MainGauge::CGauge5, model.DelayScale);
    model.ErrorLimit = errorLimit(model.ExerciseChars, errorPercent);
    port.setGaugeMaximum(MainGauge::CGauge3, model.ErrorLimit);
    port.setGaugeMaximum(MainGauge::CGauge2, model.ExerciseChars);
    port.setGaugeMaximum(MainGauge::CGauge1, model.ExerciseSeconds);
    port.showMainWindow();
    // The evaluation's start figures: "-" for a limit that is off.
    if (s.TimeLimitOn) {
        port.setEvaluationText(EvaluationField::Edit10, cp1250::Text(s.StrokesPerMinute.text()));
        port.setEvaluationText(EvaluationField::Edit2, number(model.ExerciseSeconds));
        port.setEvaluationText(EvaluationField::Edit1, cp1250::Text("0"));
    } else {
        port.setEvaluationText(EvaluationField::Edit10, Off);
        port.setEvaluationText(EvaluationField::Edit2, Off);
        port.setEvaluationText(EvaluationField::Edit1, Off);
        port.setLabel21(Off);
    }
    port.setEvaluationText(EvaluationField::Edit7,
                           s.ErrorLimitOn ? cp1250::Text(s.ErrorPercent.text()) : Off);
    port.setEvaluationText(EvaluationField::Edit5, number(model.ExerciseChars));
    // The exercise starts from its first line, and the settings window closes.
    port.Znova1Click();
    port.closeSettings();
}
