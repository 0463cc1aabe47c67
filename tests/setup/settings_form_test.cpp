/*
 * Drives the logic behind the settings window directly through its fields and methods, on a
 * temporary folder with two exercises, a.txt and b.txt, an instructions file for a, and an own
 * file outside the exercise folder. A typical test writes a klepotnik.INI or exercise file, calls
 * FormShow to load it, changes the public settings and calls Edit1Change to measure the new
 * choice. It then reads the measured values and the texts of Edit4, Edit5 and Memo1. The form
 * holds the settings and measurements; the ExerciseModel beside it holds the running exercise and
 * whether setup is done.
 */
#include "practice/cp1250.h"
#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"
#include "setup/settings_form.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Turns the UTF-8 of this source into Windows-1250 bytes, the encoding in which the tests write
// settings and instructions and compare texts.
std::string w(std::string_view utf8) {
    return cp1250::fromUtf8(utf8);
}

// The member order matters: form is built from dir.path() and a reference to model, so both must
// be declared, and therefore constructed, before it. The files are written in the constructor
// body, after the form exists, so a test sees them only once it calls FormShow or another loading
// method.
struct Form {
    TempFolder dir;
    ExerciseModel model;
    SettingsForm form{dir.path(), dir.path() / "klepotnik.INI", model};

    Form() {
        dir.write("Cvičenia/a.txt", "abcdefghij");
        dir.write("Cvičenia/a.pok", w("Pokyny k a\r\ndruhý riadok"));
        dir.write("Cvičenia/b.txt", std::string(500, 'b'));
        dir.write("vlastný.txt", "own");
    }
};

} // namespace

// The saved position 1 and the saved name b.txt agree here, so the second entry is chosen. Only
// two entries are listed, because a.pok is an instructions file and not an exercise.
TEST(SettingsForm, FormShowLoadsTheSettingsAndTheChosenExercise) {
    Form f;
    EXPECT_EQ(f.form.Edit4, "000:00");
    EXPECT_EQ(f.form.Edit5, "0");
    // Set by hand so that the check below proves that showing the form clears it.
    f.form.SettingsDismissed = true;
    f.dir.write("klepotnik.INI", w("[Súbor]\r\nČíslo z hora=1\r\nMeno súboru=b.txt\r\n"));
    f.form.FormShow();
    EXPECT_FALSE(f.form.SettingsDismissed);
    EXPECT_EQ(f.form.exerciseList.size(), 2);
    EXPECT_EQ(f.form.settings.FileIndex, 1);
    EXPECT_EQ(f.form.settings.LastFileName.bytes(), "b.txt");
    EXPECT_EQ(f.form.ExerciseDir, f.dir.path());
    EXPECT_EQ(f.form.measuredChars, 500);
    // At the default 160 strokes a minute a stroke lasts 60 / 160 = 0.375 s, and the time is
    // rounded up to whole seconds: 192 s, shown as 3:12. For the errors, 2 percent of 500 is 10
    // and the field shows 11.
    EXPECT_EQ(f.form.measuredSeconds, 192);
    EXPECT_EQ(f.form.Edit4, "3:12");
    EXPECT_EQ(f.form.Edit5, "11");
    EXPECT_TRUE(f.form.Memo1.empty()) << "b has no instructions";
}

TEST(SettingsForm, Edit1ChangeFollowsTheChoice) {
    Form f;
    f.form.FormShow();
    EXPECT_EQ(f.form.measuredText, std::vector<std::string>{"abcdefghij"});
    EXPECT_EQ(f.form.Memo1,
              (std::vector<cp1250::Text>{cp1250::Text("Pokyny k a"), cp1250::Text(w("druhý riadok"))}));
    // Ten characters count as 11 strokes, which gives 4.125 s; rounding up makes it 5.
    EXPECT_EQ(f.form.Edit4, "0:05"); // 11 × 0.375

    f.form.settings.FileIndex = 1;
    f.form.Edit1Change();
    EXPECT_EQ(f.form.measuredChars, 500);
    EXPECT_TRUE(f.form.Memo1.empty()) << "b has no instructions: a's are not shown for it";

    f.form.settings.FileIndex = 0;
    f.form.Edit1Change();
    f.form.settings.OwnFileOn = true;
    f.form.settings.OwnFileName = cp1250::Text(w("vlastný.txt"));
    f.form.Edit1Change();
    EXPECT_EQ(f.form.measuredText, std::vector<std::string>{"own"});
    EXPECT_TRUE(f.form.Memo1.empty()) << "an own file has no instructions";

    // A path that does not exist leaves the last measured text standing, so "own" from the step
    // before is still there. The same holds below when no list entry is selected.
    f.form.settings.OwnFileName = cp1250::Text("missing.txt");
    f.form.Edit1Change();
    EXPECT_EQ(f.form.measuredText, std::vector<std::string>{"own"}) << "a missing own file is not loaded";

    f.form.settings.FileIndex = -1;
    f.form.settings.OwnFileOn = false;
    f.form.Edit1Change();
    EXPECT_EQ(f.form.measuredText, std::vector<std::string>{"own"}) << "nothing selected: nothing loaded";
}

// A drill has no instructions file; the pane says what it practises.
TEST(SettingsForm, ADrillIsExplainedInThePane) {
    Form f;
    f.dir.write("Cvičenia/!chybnés.txt", "ab cd ");
    f.form.FormShow();
    // The list keeps file names in Windows-1250, where é is the single byte E9, although the file
    // was created under its UTF-8 name.
    ASSERT_EQ(f.form.exerciseList.at(0).name, "!chybn\xE9s.txt");
    f.form.settings.FileIndex = 0;
    f.form.Edit1Change();
    ASSERT_EQ(f.form.Memo1.size(), 3u);
    EXPECT_EQ(cp1250::toUtf8(f.form.Memo1[1]), "Slová, v ktorých robíte chyby.");
    // Writing the .pok file and measuring again is enough: the instructions are read at each
    // Edit1Change, and a file found there replaces the built-in explanation of the drill.
    f.dir.write("Cvičenia/!chybnés.pok", "Own words");
    f.form.Edit1Change();
    EXPECT_EQ(f.form.Memo1, std::vector<cp1250::Text>{cp1250::Text("Own words")}) << "a file of its own wins";
}

TEST(SettingsForm, BrowsingStartsAtTheOwnFilesFolderElseTheUsersFolder) {
    Form f;
    const std::filesystem::path users = "/home/somebody/Dokumenty";
    EXPECT_EQ(f.form.browseFolder(users), users) << "no own file yet";
    f.dir.write("texty/môj.txt", "own");
    f.form.settings.OwnFileName = cp1250::Text(w((f.dir.path() / "texty/môj.txt").string()));
    EXPECT_EQ(f.form.browseFolder(users), f.dir.path() / "texty");
    // The file itself need not exist. Only its folder is looked at, so iný.txt still leads to
    // texty, while the removed folder in the last case falls back to the user's folder.
    f.form.settings.OwnFileName = cp1250::Text(w((f.dir.path() / "texty/iný.txt").string()));
    EXPECT_EQ(f.form.browseFolder(users), f.dir.path() / "texty") << "a name typed in an existing folder";
    f.form.settings.OwnFileName = cp1250::Text("zmazan\xE9/iny.txt");
    EXPECT_EQ(f.form.browseFolder(users), users) << "a folder that is gone";
}

TEST(SettingsForm, ShowsWhatABrokenSettingsFileAllows) {
    Form f;
    // The explicit length 18 keeps the zero byte inside the string, which would otherwise end it
    // after the first character. The letter b is written as \x62 because a plain b after \xFA
    // would be read as one more hex digit.
    f.dir.write("klepotnik.INI", std::string("\xFF\x00[\r\n=\r\n[S\xFA\x62or\r\n\x81\x8A", 18));
    f.form.FormShow();
    EXPECT_EQ(f.form.settings.FileIndex, 0);
    EXPECT_EQ(f.form.settings.StrokesPerMinute.text(), "160");
    EXPECT_EQ(f.form.Edit4, "0:05");
}

TEST(SettingsForm, ClosingEndsTheProgramOnlyBeforeTheFirstStart) {
    Form f;
    // The result true means that the program should end, which holds while SetupDone is still
    // false. Once an exercise has been set up, the same call returns false and only the window
    // goes.
    EXPECT_TRUE(f.form.FormClose());
    EXPECT_TRUE(f.form.SettingsDismissed);
    f.model.SetupDone = true;
    EXPECT_FALSE(f.form.FormClose());
}

TEST(SettingsForm, EnabledControlsFollowTheCheckBoxes) {
    // The defaults have both limits on and the own file off. Each check box governs its own field,
    // and OwnFileOn also switches between the list and the path field, so exactly one of those two
    // is enabled.
    ExerciseSettings s;
    EnabledControls e = enabledControls(s);
    EXPECT_TRUE(e.StrokesPerMinute && e.ErrorPercent && e.ExerciseList);
    EXPECT_FALSE(e.OwnFileName);
    s.TimeLimitOn = false;
    s.ErrorLimitOn = false;
    s.OwnFileOn = true;
    e = enabledControls(s);
    EXPECT_FALSE(e.StrokesPerMinute || e.ErrorPercent || e.ExerciseList);
    EXPECT_TRUE(e.OwnFileName);
}

TEST(SettingsForm, RereadingTheListDropsASelectionBeyondIt) {
    Form f;
    f.form.FormShow();
    f.form.settings.FileIndex = 1;
    // With b.txt gone the list holds a.txt alone, so position 1 lies past its end and becomes -1,
    // no selection, rather than moving to a neighbour.
    std::filesystem::remove(f.dir.path() / std::filesystem::path(u8"Cvičenia/b.txt"));
    f.form.rereadExerciseList();
    EXPECT_EQ(f.form.settings.FileIndex, -1);
}

// Drills written after the last start sort in before the exercise, so its
// position in the list names another file; the saved name finds it again.
TEST(SettingsForm, RemembersTheExerciseByNameWhenDrillsMovedIt) {
    struct Case {
        const char* name;
        const char* settings;
        int fileIndex;
        std::size_t chars;
    };
    // The two drills sort before the exercises, so the list is !chybnéz, !pomaléz, a, b at
    // positions 0 to 3. In the first case position 0 now names a drill, but the name a.txt leads
    // to 2. Without a match by name the position decides, as 3 does for b.txt with its 500
    // characters.
    const Case cases[] = {
        {.name = "drills moved it down",
         .settings = "Číslo z hora=0\r\nMeno súboru=a.txt\r\n",
         .fileIndex = 2,
         .chars = 10},
        {.name = "position and name agree",
         .settings = "Číslo z hora=1\r\nMeno súboru=!pomaléz.txt\r\n",
         .fileIndex = 1,
         .chars = 9},
        {.name = "name no longer in the list",
         .settings = "Číslo z hora=3\r\nMeno súboru=zmazané.txt\r\n",
         .fileIndex = 3,
         .chars = 500},
        {.name = "own file: the position stands",
         .settings = "Číslo z hora=0\r\nIný súbor=1\r\nMeno súboru=/nikde/x.txt\r\n",
         .fileIndex = 0,
         .chars = 0},
    };
    for (const Case& c : cases) {
        Form f;
        f.dir.write("Cvičenia/!chybnéz.txt", "fff jjj");
        f.dir.write("Cvičenia/!pomaléz.txt", "ddd kkk l");
        f.dir.write("klepotnik.INI", w(std::string("[Súbor]\r\n") + c.settings));
        f.form.FormShow();
        EXPECT_EQ(f.form.settings.FileIndex, c.fileIndex) << c.name;
        // In the own file case the path does not exist, so nothing is loaded and the count stays
        // 0.
        EXPECT_EQ(static_cast<std::size_t>(f.form.measuredChars), c.chars) << c.name;
    }
}

// Choosing another exercise while one runs measures the new one for the
// window; the running exercise keeps its text and limits (its evaluation
// would otherwise count what was typed against the other text).
TEST(SettingsForm, ChoosingAnotherExerciseLeavesTheRunningOneAsItIs) {
    Form f;
    // These values stand for an exercise under way. The form works on the same model, so any
    // measurement written there by FormShow or Edit1Change would show in the checks at the end.
    f.model.ExerciseText = {"running line one ", "running line two"};
    f.model.ExerciseChars = 33;
    f.model.ExerciseSeconds = 14;
    f.form.FormShow();
    f.form.settings.FileIndex = 1;
    f.form.Edit1Change();
    f.form.settings.OwnFileOn = true;
    f.form.settings.OwnFileName = cp1250::Text(w("vlastný.txt"));
    f.form.Edit1Change();
    // The last choice is the own file with the text "own", hence three characters.
    EXPECT_EQ(f.form.measuredChars, 3);
    EXPECT_EQ(f.model.ExerciseText, (std::vector<std::string>{"running line one ", "running line two"}));
    EXPECT_EQ(f.model.ExerciseChars, 33);
    EXPECT_EQ(f.model.ExerciseSeconds, 14);
}

// An exercise too large to be read says so when it is started, not while it
// is only chosen (the arrow keys pass it on the way down the list).
TEST(SettingsForm, ChoosingAnExerciseTooLargeSaysNothingAndShowsNoLimits) {
    Form f;
    f.form.FormShow();
    // One byte over the limit is enough to be refused. The file is enlarged after FormShow, so the
    // list already has it and only the choice meets the size.
    fs::resize_file(f.dir.path() / fs::path(u8"Cvičenia/b.txt"), MaxExerciseBytes + 1);
    f.form.settings.FileIndex = 1;
    EXPECT_NO_THROW(f.form.Edit1Change());
    EXPECT_EQ(f.form.Edit4, "-");
    EXPECT_EQ(f.form.Edit5, "-");
    f.form.settings.FileIndex = 0;
    f.form.Edit1Change();
    EXPECT_EQ(f.form.Edit4, "0:05");
}

TEST(SettingsForm, KeepsTheChosenExerciseWhenDrillsAreWritten) {
    Form f;
    f.form.FormShow();
    f.form.settings.FileIndex = 1;
    f.dir.write("Cvičenia/!chybnéz.txt", "fff jjj");
    f.form.rereadExerciseList();
    // The new drill takes position 0 and pushes a.txt to 1 and b.txt to 2. The selection follows
    // the name, since the old index 1 would now mean a.txt.
    EXPECT_EQ(f.form.settings.FileIndex, 2);
    EXPECT_EQ(f.form.exerciseList.at(2).name, "b.txt");
}

// An emptied field is a speed the user is still typing: no message, and the
// time waits for a number.
TEST(SettingsForm, SpeedBeingTypedShowsNoTimeAndNoError) {
    for (const char* text : {"", "-", "+", "0", "-5", "-160"}) {
        Form f;
        f.form.FormShow();
        // The seconds measured for a.txt are kept for comparison: with no usable speed the
        // characters of b.txt are counted anew, but measuredSeconds keeps its old value and Edit4
        // shows a dash. The error limit does not depend on the speed, so it reads 11 throughout.
        const std::int32_t seconds = f.form.measuredSeconds;
        f.form.settings.FileIndex = 1;
        f.form.settings.StrokesPerMinute.setText(text);
        EXPECT_NO_THROW(f.form.Edit1Change()) << text;
        EXPECT_EQ(f.form.measuredChars, 500) << text;
        EXPECT_EQ(f.form.measuredSeconds, seconds) << text;
        EXPECT_EQ(f.form.Edit4, "-") << text;
        EXPECT_EQ(f.form.Edit5, "11") << text;
        // The trailing space is accepted, so a number still being edited already gives a time.
        f.form.settings.StrokesPerMinute.setText("160 ");
        f.form.Edit1Change();
        EXPECT_EQ(f.form.Edit4, "3:12") << text;
    }
}

// The window shows at every settings command and after each failed start:
// a bad value is told once, not at every showing, and told again only when
// what is wrong has changed.
TEST(SettingsForm, ABadSettingsValueIsToldOnceNotAtEveryShowing) {
    Form f;
    // The notice names the full path of the settings file, so the expected message is built from
    // it.
    const std::string ini = (f.dir.path() / "klepotnik.INI").string();
    f.dir.write("klepotnik.INI", w("[Časový limit]\r\nÚderov za min.=0\r\n"));
    f.form.FormShow();
    EXPECT_EQ(f.form.newSettingsNotice(),
              messages::settingsValueBad(ini, "Časový limit", "Úderov za min.", "0", "160"));
    EXPECT_EQ(f.form.settings.StrokesPerMinute.text(), "160");
    EXPECT_EQ(f.form.Edit4, "0:05") << "the limits follow the default";
    f.form.FormShow();
    EXPECT_EQ(f.form.newSettingsNotice(), "") << "the same box is not shown twice in a row";
    f.dir.write("klepotnik.INI", w("[Časový limit]\r\nÚderov za min.=abc\r\n"));
    f.form.FormShow();
    EXPECT_EQ(f.form.newSettingsNotice(),
              messages::settingsValueBad(ini, "Časový limit", "Úderov za min.", "abc", "160"));
    f.dir.write("klepotnik.INI", w("[Časový limit]\r\nÚderov za min.=200\r\n"));
    // A good value gives no notice and also ends the memory of the last one. That is why the same
    // abc below is reported again, although it was told two showings earlier.
    f.form.FormShow();
    EXPECT_EQ(f.form.newSettingsNotice(), "");
    f.dir.write("klepotnik.INI", w("[Časový limit]\r\nÚderov za min.=abc\r\n"));
    f.form.FormShow();
    EXPECT_NE(f.form.newSettingsNotice(), "") << "told again once it came back";
}
