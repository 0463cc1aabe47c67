#pragma once

#include "setup/exercise_list.h"
#include "setup/exercise_settings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ExerciseModel;

// The settings window without its widgets: the values its controls hold and
// the handlers that are logic. The window shows these fields and calls the
// handlers; CheckBox4, CheckBox5 and CheckBox6 take their enabled states from
// enabledControls(settings), and CheckBox6 runs Edit1Change after it.
class SettingsForm {
public:
    // `programFolder` is the working directory at start-up, whose "Cvičenia"
    // the exercise list shows.
    SettingsForm(std::filesystem::path programFolder, std::filesystem::path settingsFile,
                 ExerciseModel& model);

    ExerciseSettings settings;
    ExerciseList exerciseList;
    // The folder all data files are found through.
    std::filesystem::path ExerciseDir;
    // False while the window must stay in front.
    bool SettingsDismissed = false;
    // Memo1: what the chosen exercise comes with (exerciseInstructions);
    // empty for an own file.
    std::vector<cp1250::Text> Memo1;
    // Edit4 "Čas na cvičenie:" and Edit5 "Možných chýb:".
    std::string Edit4 = "000:00";
    std::string Edit5 = "0";
    // What Edit4 and Edit5 are measured from: the chosen exercise's text, its
    // characters and its time. An exercise running in the main window keeps
    // its own text and limits until OK starts the chosen one; choosing
    // another exercise without starting it changes nothing in it.
    std::vector<std::string> measuredText;
    std::int32_t measuredChars = 0;
    std::int32_t measuredSeconds = 0;

    ExerciseModel& model() { return model_; }
    const std::filesystem::path& settingsFile() const { return settingsFile_; }

    // Re-reads the exercise list, loads the settings file, recomputes.
    void FormShow();
    // Loads the chosen exercise into measuredText and shows its limits. While
    // the strokes text is no number the time shows "-" and measuredSeconds
    // keeps its value.
    void Edit1Change();
    // What the last FormShow found wrong in the settings file, unless the
    // user was told exactly that the time before: the window shows at every
    // settings command and after every failed start, and the same box each
    // time would only be in the way. Empty when there is nothing new to tell.
    std::string newSettingsNotice();
    // Returns true when the program is to end: no exercise has been started yet.
    bool FormClose();
    // After drills were written: the chosen entry stays chosen; a position
    // beyond the new list selects nothing.
    void rereadExerciseList();

    // OwnFileName as a path; a relative one is taken from ExerciseDir.
    std::filesystem::path ownFilePath() const;
    bool ownFileExists() const;
    // Where the browse dialog opens: the folder of the own file named so
    // far, while it exists, else `usersFolder` (not the program folder,
    // whose keyboard files are no texts to type).
    std::filesystem::path browseFolder(const std::filesystem::path& usersFolder) const;

private:
    void selectByName(const cp1250::Text& name);

    ExerciseModel& model_;
    std::filesystem::path settingsFile_;
    std::string settingsNotice_;
    std::string toldNotice_;
};
