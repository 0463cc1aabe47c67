/*
 * Runs Button1Click, the start of an exercise, with a real settings form and a temporary program
 * folder, against a port that writes down the calls it gets. The log shows the order of the steps
 * and where a start stopped; the files and the ExerciseModel show what was saved or armed by then.
 * A refused exercise or settings file must stop the start before the statistics question, while a
 * keyboard or speed problem comes after the settings are saved and their window is dismissed.
 * FormShow reads the exercise list and the settings, so a test that wants a change on disk to be
 * seen there calls it again before the start.
 */
#include "practice/cp1250.h"
#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"
#include "setup/exercise_start.h"
#include "setup/exercise_start_port.h"
#include "setup/instructions_text.h"
#include "setup/settings_file.h"
#include "setup/settings_form.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <type_traits>

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The settings file and the practice lines hold Windows-1250 bytes while the literals here are
// UTF-8, so names and values with Slovak letters go through this before they are written or
// compared.
std::string w(std::string_view utf8) {
    return cp1250::fromUtf8(utf8);
}

// What the start shows in the windows is Windows-1250 by its type: UTF-8 text
// handed in its place does not compile.
static_assert(
    !std::is_invocable_v<decltype(&ExerciseStartPort::setMainCaption), ExerciseStartPort&, std::string>);
static_assert(
    !std::is_invocable_v<decltype(&ExerciseStartPort::setPracticeLine), ExerciseStartPort&, std::string>);
static_assert(!std::is_invocable_v<decltype(&ExerciseStartPort::LoadKeyTable), ExerciseStartPort&,
                                   const fs::path&, std::string>);
// A plain literal is refused as well, so a text typed into the code cannot slip past the
// conversion.
static_assert(!std::is_invocable_v<decltype(&ExerciseStartPort::setEvaluationText), ExerciseStartPort&,
                                   EvaluationField, const char*>);
// The check in the other direction: with cp1250::Text the call is accepted, so the refusal of
// std::string for the same method comes from the type of the text and not from the way the check
// is written.
static_assert(
    std::is_invocable_v<decltype(&ExerciseStartPort::setMainCaption), ExerciseStartPort&, cp1250::Text>);

// Records every call as a line of UTF-8 text.
class FakePort : public ExerciseStartPort {
public:
    explicit FakePort(SettingsForm& form) : form_(form) {}

    std::vector<std::string> log;
    // The default answers let a start run through: "yes" to the statistics question and OK to a
    // message.
    bool answerYes = true;
    bool messageOk = true;
    // Kept apart from the log, so that a log line can be compared without the path inside the
    // detail. Clearing the log does not clear it.
    std::string messageDetail;
    std::string failAt; // "picture" or "keytable"
    fs::path keyboardDir;

    void showPauseLabel() override { log.push_back("pause"); }
    bool askYesNo(const std::string& question) override {
        log.push_back("ask " + question);
        return answerYes;
    }
    // The returned value decides what follows: after OK the start opens the file choice through
    // Button2Click, otherwise it just ends.
    bool showMessage(const std::string& message, const std::string& detail) override {
        log.push_back("message " + message);
        messageDetail = detail;
        return messageOk;
    }
    void showNotice(const std::string& message) override { log.push_back("notice " + message); }
    void Button2Click() override { log.push_back("browse"); }
    // Joins the lines with "|", so two lines give "instructions Pokyny k a|druhý riadok". Empty
    // lines at the very beginning leave no mark, because the separator is added only once there is
    // some text.
    void loadInstructions(const std::vector<cp1250::Text>& lines) override {
        std::string joined;
        for (const cp1250::Text& line : lines)
            joined += (joined.empty() ? "" : "|") + cp1250::toUtf8(line);
        log.push_back("instructions " + joined);
    }
    void showInstructions() override { log.push_back("show instructions"); }
    void hideSettings() override { log.push_back("hide settings"); }
    void setMainCaption(const cp1250::Text& caption) override {
        log.push_back("caption " + cp1250::toUtf8(caption));
    }
    void LoadKeyboardPicture(const fs::path& exerciseDir, const cp1250::Text& layoutName) override {
        keyboardDir = exerciseDir;
        // The call is logged before the failure is thrown, here and in LoadKeyTable, so the
        // failing step is the last line of the log.
        log.push_back("picture " + cp1250::toUtf8(layoutName));
        if (failAt == "picture")
            throw UserError::cannotOpenFile((exerciseDir / (cp1250::toUtf8(layoutName) + ".bmp")).string());
    }
    void LoadKeyTable(const fs::path& exerciseDir, const cp1250::Text& layoutName) override {
        log.push_back("keytable " + cp1250::toUtf8(layoutName));
        if (failAt == "keytable")
            throw UserError::cannotOpenFile((exerciseDir / (cp1250::toUtf8(layoutName) + ".txt")).string());
    }
    void setLabel5(const cp1250::Text& text) override { log.push_back("Label5 " + cp1250::toUtf8(text)); }
    void setLabel21(const cp1250::Text& text) override { log.push_back("Label21 " + cp1250::toUtf8(text)); }
    void setBeatInterval(std::int32_t ms) override { log.push_back("Timer2 " + std::to_string(ms)); }
    void setPracticeLine(const cp1250::Text& line) override {
        log.push_back("Edit1 " + cp1250::toUtf8(line));
    }
    void setGaugeMaximum(MainGauge gauge, std::int32_t maximum) override {
        // The enumerator's value is the index, so the names must stand in the order of MainGauge;
        // the same holds for the names of EvaluationField below.
        const char* names[] = {"CGauge1", "CGauge2", "CGauge3", "CGauge5"};
        log.push_back(std::string(names[static_cast<int>(gauge)]) + " " + std::to_string(maximum));
    }
    void showMainWindow() override { log.push_back("show main"); }
    void setEvaluationText(EvaluationField field, const cp1250::Text& text) override {
        const char* names[] = {"Edit10", "Edit2", "Edit1", "Edit7", "Edit5"};
        log.push_back(std::string("evaluation ") + names[static_cast<int>(field)] + " " +
                      cp1250::toUtf8(text));
    }
    void Znova1Click() override { log.push_back("restart"); }
    // The form's own closing runs inside the start, as the last step, so the tests see the state
    // it leaves behind.
    void closeSettings() override {
        log.push_back("close settings");
        form_.FormClose();
    }

private:
    SettingsForm& form_;
};

// A program folder with two exercises, a.txt with instructions and b.txt of
// 500 characters, and the settings window as it was shown.
struct Start : ::testing::Test {
    // The order of these members matters: ini and form are built from dir, form also refers to
    // model, and port refers to form. Each must exist before the one that uses it and is destroyed
    // after it.
    TempFolder dir;
    ExerciseModel model;
    fs::path ini = dir.path() / "klepotnik.INI";
    SettingsForm form{dir.path(), ini, model};
    FakePort port{form};

    // The files must be there before FormShow, which reads the list: a.txt becomes entry 0 and
    // b.txt entry 1. No settings file is written, so the tests begin with the defaults. The
    // instructions are in Windows-1250.
    void SetUp() override {
        dir.write("Cvičenia/a.txt", "abcdefghij");
        dir.write("Cvičenia/a.pok", w("Pokyny k a\r\ndruhý riadok\r\n"));
        dir.write("Cvičenia/b.txt", std::string(500, 'b'));
        form.FormShow();
    }

    fs::path statistics(const char8_t* name) const { return dir.path() / fs::path(name); }

    // A start that goes through is recorded as a failure without ending the test, so the checks
    // after it still run. An exception of another type is not caught here and fails the test as a
    // whole.
    void expectStoppedWith(const std::string& message) {
        try {
            Button1Click(form, port);
            ADD_FAILURE() << "the start went through";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
};

// The whole settings file as a start with the defaults writes it, kept here in UTF-8. It must pass
// through w() before it is compared with the bytes on disk.
const char* const ExampleUtf8 = "[Klávesnica]\r\nQWERTZ QWERTY=0\r\n"
                                "[Zvuky]\r\nPri stlačení=1\r\nPri chybe=1\r\nMetronom=0\r\n"
                                "[Časový limit]\r\nNastavený=1\r\nÚderov za min.=160\r\n"
                                "[Limit chýb]\r\nNastavený=1\r\nPočet chýb v %=2\r\n"
                                "[Súbor]\r\nČíslo z hora=0\r\nIný súbor=0\r\nMeno súboru=a.txt\r\n";

} // namespace

// The log is compared whole, so a step that is added, lost or moved fails here. For 10 characters
// at 160 strokes a minute and 2 % of errors the error limit is 1; the time fits (10 + 1) * 60 /
// 160 = 4.125 seconds, taken up to 5 and shown as "0:05".
TEST_F(Start, RunsEveryStepInOrder) {
    Button1Click(form, port);
    EXPECT_THAT(port.log, ElementsAreArray({
                              "pause",
                              "ask Vynulovať štatistiky?",
                              "instructions Pokyny k a|druhý riadok",
                              "hide settings",
                              "show instructions",
                              "caption Klepotnik - a.txt",
                              "picture QWERTZ äň",
                              "keytable QWERTZ äň",
                              "Label5 10",
                              "Timer2 371",
                              "Label21 0:05",
                              "Edit1 abcdefghij",
                              "CGauge5 825",
                              "CGauge3 1",
                              "CGauge2 10",
                              "CGauge1 5",
                              "show main",
                              "evaluation Edit10 160",
                              "evaluation Edit2 5",
                              "evaluation Edit1 0",
                              "evaluation Edit7 2",
                              "evaluation Edit5 10",
                              "restart",
                              "close settings",
                          }));
    EXPECT_EQ(readBytes(ini), w(ExampleUtf8));
    // The picture is looked for in the program folder itself and not in the folder of the
    // exercises, whatever the parameter's name suggests.
    EXPECT_EQ(port.keyboardDir, dir.path());
    EXPECT_TRUE(model.SetupDone);
    EXPECT_TRUE(form.SettingsDismissed);
    EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"abcdefghij"});
    EXPECT_EQ(model.BeatInterval, 371);
    EXPECT_EQ(model.DelayScale, 825);
}

// The 500 characters allow 11 errors, one more than the 10 that are 2 % of them. The time fits
// (500 + 11) * 60 / 160 = 191.6 seconds, taken up to 192, which is 3:12. BeatInterval and
// DelayScale are the same as for the 10 characters of a.txt, so they do not depend on the length.
TEST_F(Start, ArmsTheLimitsOfTheExercise) {
    form.settings.FileIndex = 1;
    Button1Click(form, port);
    EXPECT_EQ(model.ExerciseChars, 500);
    EXPECT_EQ(model.ExerciseSeconds, 192);
    EXPECT_EQ(model.ErrorLimit, 11);
    EXPECT_EQ(model.BeatInterval, 371);
    EXPECT_EQ(model.DelayScale, 825);
    EXPECT_THAT(port.log, Contains("Label21 3:12"));
    EXPECT_THAT(port.log, Contains("CGauge3 11"));
    // The text is one run without spaces, so the first line is cut at the full width of 70
    // characters.
    EXPECT_THAT(port.log, Contains("Edit1 " + std::string(70, 'b')));
    // No b.pok lies beside the exercise, so no instructions are shown, yet the settings window is
    // still hidden.
    EXPECT_THAT(port.log, Not(Contains("show instructions")));
    EXPECT_THAT(port.log, Contains("hide settings"));
}

// The exercise is a.txt in each case and the name used last is set by hand. The names are compared
// exactly: "A.txt" and a full path ending in a.txt count as another exercise. The question comes
// even when neither file exists, "yes" deletes whichever is there, and "no" keeps both.
TEST_F(Start, AsksAboutTheStatisticsOnlyWhenTheExerciseChanged) {
    struct Case {
        const char* last;
        bool yes;
        bool lettersBefore, wordsBefore;
        bool asked, lettersAfter, wordsAfter;
    };
    const Case cases[] = {
        {.last = "a.txt",
         .yes = true,
         .lettersBefore = true,
         .wordsBefore = true,
         .asked = false,
         .lettersAfter = true,
         .wordsAfter = true},
        {.last = "A.txt",
         .yes = true,
         .lettersBefore = true,
         .wordsBefore = true,
         .asked = true,
         .lettersAfter = false,
         .wordsAfter = false},
        {.last = "",
         .yes = false,
         .lettersBefore = true,
         .wordsBefore = true,
         .asked = true,
         .lettersAfter = true,
         .wordsAfter = true},
        {.last = "b.txt",
         .yes = true,
         .lettersBefore = true,
         .wordsBefore = false,
         .asked = true,
         .lettersAfter = false,
         .wordsAfter = false},
        {.last = "b.txt",
         .yes = true,
         .lettersBefore = false,
         .wordsBefore = true,
         .asked = true,
         .lettersAfter = false,
         .wordsAfter = false},
        {.last = "/home/x/a.txt",
         .yes = true,
         .lettersBefore = false,
         .wordsBefore = false,
         .asked = true,
         .lettersAfter = false,
         .wordsAfter = false},
    };
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so each case can begin from an empty
        // state whatever the one before it left.
        fs::remove(statistics(u8"písmená.dat"));
        fs::remove(statistics(u8"slová.dat"));
        if (c.lettersBefore)
            dir.write("písmená.dat", "L");
        if (c.wordsBefore)
            dir.write("slová.dat", "W");
        form.settings.LastFileName = cp1250::Text(c.last);
        port.answerYes = c.yes;
        port.log.clear();
        Button1Click(form, port);
        // Exactly one question counts as asked; a question repeated in the same start would fail
        // the cases that expect it.
        const bool asked = std::count(port.log.begin(), port.log.end(), "ask Vynulovať štatistiky?") == 1;
        EXPECT_EQ(asked, c.asked) << c.last;
        EXPECT_EQ(fs::exists(statistics(u8"písmená.dat")), c.lettersAfter) << c.last;
        EXPECT_EQ(fs::exists(statistics(u8"slová.dat")), c.wordsAfter) << c.last;
    }
}

// A wrong own file name ends the start without an exception, since the user has already been told
// in the message. The text of the exercise before it must survive, and the settings window must
// stay open for another try.
TEST_F(Start, MissingOwnFileOnlyComplains) {
    for (bool ok : {true, false}) {
        port.log.clear();
        port.messageOk = ok;
        form.settings.OwnFileOn = true;
        form.settings.OwnFileName = cp1250::Text("nothing.txt");
        model.ExerciseText = {"kept"};
        Button1Click(form, port);
        if (ok)
            EXPECT_THAT(port.log, ElementsAre("pause", "message Neplatné meno súboru", "browse"));
        else
            EXPECT_THAT(port.log, ElementsAre("pause", "message Neplatné meno súboru"));
        EXPECT_FALSE(fs::exists(ini)) << "nothing is saved";
        EXPECT_FALSE(model.SetupDone);
        EXPECT_FALSE(form.SettingsDismissed);
        EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"kept"});
    }
}

// The message under "Neplatné meno súboru" names the file that is not there,
// or says that no name is given.
TEST_F(Start, MissingOwnFileIsNamed) {
    // A folder with a name like that of an exercise: it exists, so checking for existence alone
    // would accept it.
    fs::create_directories(dir.path() / "priečinok.txt");
    struct Case {
        std::string name;
        std::string detail;
    };
    const std::string missing = (dir.path() / "môj.txt").string();
    const std::string folder = (dir.path() / "priečinok.txt").string();
    // The first two cases expect the same detail: a bare name is looked up in the program folder,
    // while a full path is taken as it stands. With no name the detail must not show the program
    // folder as if it were the missing file.
    const Case cases[] = {
        {.name = "môj.txt", .detail = messages::ownFileNotThere(missing, FileFault::Missing)},
        {.name = missing, .detail = messages::ownFileNotThere(missing, FileFault::Missing)},
        {.name = "priečinok.txt", .detail = messages::ownFileNotThere(folder, FileFault::NotAFile)},
        {.name = "", .detail = messages::ownFileNotThere("", FileFault::Missing)},
    };
    for (const Case& c : cases) {
        port.messageDetail.clear();
        form.settings.OwnFileOn = true;
        form.settings.OwnFileName = cp1250::Text(cp1250::fromUtf8(c.name));
        Button1Click(form, port);
        EXPECT_EQ(port.messageDetail, c.detail) << c.name;
    }
    // The loop compares the function's text with itself, so it would not notice a text without the
    // path; these two lines do.
    EXPECT_THAT(messages::ownFileNotThere(missing, FileFault::Missing), HasSubstr(missing));
    EXPECT_THAT(messages::ownFileNotThere(folder, FileFault::NotAFile), HasSubstr(folder));
}

// While an own file is used, the entry selected in the list still gives the caption and is what
// the last name is compared with. In the first start "a.txt" equals "a.txt" and nothing is asked.
TEST_F(Start, OwnFile) {
    const fs::path own = dir.write("môj text.txt", "own text");
    form.settings.OwnFileOn = true;
    form.settings.OwnFileName = cp1250::textFromUtf8(own.string());
    form.settings.LastFileName = cp1250::Text("a.txt");
    Button1Click(form, port);
    EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"own text"});
    EXPECT_THAT(port.log, Not(Contains("show instructions")));
    EXPECT_THAT(port.log, Not(Contains("ask Vynulovať štatistiky?"))) << "the list entry is compared";
    EXPECT_THAT(port.log, Contains("caption Klepotnik - a.txt"));
    const SettingsFile saved(ini);
    EXPECT_EQ(saved.readString(w("Súbor"), w("Meno súboru"), ""), w(own.string()));
    EXPECT_TRUE(saved.readBool(w("Súbor"), w("Iný súbor"), false));

    port.log.clear();
    // The first start saved the full path as the file name and FormShow reads it back. The second
    // start therefore compares that path with "a.txt" and asks, although the same own file is used
    // again.
    form.FormShow();
    EXPECT_EQ(form.settings.OwnFileName.bytes(), w(own.string()));
    Button1Click(form, port);
    EXPECT_THAT(port.log, Contains("ask Vynulovať štatistiky?")) << "a full path never equals an entry";
}

// The choice is corrected in the form as well as for this start, so the saved number is 0 and not
// -1. The default of -5 would show up if the number had not been saved at all.
TEST_F(Start, NoSelectionTakesTheFirstEntry) {
    form.settings.FileIndex = -1;
    Button1Click(form, port);
    EXPECT_EQ(form.settings.FileIndex, 0);
    EXPECT_THAT(port.log, Contains("caption Klepotnik - a.txt"));
    EXPECT_EQ(SettingsFile(ini).readInteger(w("Súbor"), w("Číslo z hora"), -5), 0);
}

// The stored number 9 points beyond the two exercises in the folder. FormShow turns it into "no
// selection" instead of keeping an index outside the list, and the start then takes the first
// entry.
TEST_F(Start, ASelectionBeyondTheStoredListTakesTheFirstEntry) {
    dir.write("klepotnik.INI", w("[Súbor]\r\nČíslo z hora=9\r\n"));
    form.FormShow();
    EXPECT_EQ(form.settings.FileIndex, -1);
    Button1Click(form, port);
    EXPECT_THAT(port.log, Contains("caption Klepotnik - a.txt"));
}

// Without an exercise nothing can start, not even an own file; the user is
// told which folder to fill before anything is saved.
TEST_F(Start, NoExerciseInTheFolderStopsBeforeAnythingIsSaved) {
    const fs::path folder = dir.path() / fs::path(u8"Cvičenia");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool ownFile;
        std::string message;
    };
    // This file lies outside the exercise folder, so it is still there after that folder is
    // removed and cannot be the reason for the refusal.
    const fs::path own = dir.write("own.txt", "own text");
    const Case cases[] = {
        {"the folder is missing", [&] { fs::remove_all(folder); }, true,
         "Priečinok s cvičeniami " + folder.string() +
             " chýba. Vytvorte ho a vložte doň cvičenia (súbory .txt), alebo program nainštalujte znova."},
        {"the folder holds no exercise",
         [&] {
             // The folder is made again with nothing but instructions in it; a .pok file alone
             // must not count as an exercise.
             fs::remove_all(folder);
             dir.write("Cvičenia/a.pok", "instructions alone");
         },
         false,
         "V priečinku s cvičeniami " + folder.string() +
             " nie je žiadne cvičenie (súbor .txt). Vložte doň cvičenia, alebo program nainštalujte znova."},
    };
    for (const Case& c : cases) {
        port.log.clear();
        c.arrange();
        // FormShow has to see the changed folder, and it comes before the two settings below
        // because it loads them anew and would undo them.
        form.FormShow();
        form.settings.OwnFileOn = c.ownFile; // an own file does not help either
        form.settings.OwnFileName = cp1250::Text(own.string());
        expectStoppedWith(c.message);
        EXPECT_THAT(port.log, ElementsAre("pause")) << c.name;
        EXPECT_FALSE(fs::exists(ini)) << c.name;
        EXPECT_FALSE(model.SetupDone) << c.name;
    }
}

// A missing choice of keyboard is noticed only when its picture is needed, after the caption is
// set. By then the settings are saved, so the -1 is in the file; the default of 5 tells it from a
// missing key.
TEST_F(Start, NoKeyboardStopsAtThePicture) {
    form.settings.KeyboardIndex = -1;
    expectStoppedWith(messages::noKeyboardChosen());
    EXPECT_EQ(port.log.back(), "caption Klepotnik - a.txt");
    EXPECT_EQ(SettingsFile(ini).readInteger(w("Klávesnica"), "QWERTZ QWERTY", 5), -1);
}

// These failures come after the settings window is dismissed. The speed is needed first for the
// beat, right after Label5, so a text that is no number and a zero both stop there, each with its
// own message.
TEST_F(Start, AnErrorStopsTheStartWhereItHappens) {
    struct Case {
        const char* name;
        std::function<void(Start&)> arrange;
        std::string message;
        std::string lastStep;
    };
    const std::string folder = dir.path().string();
    const Case cases[] = {
        {"keyboard picture", [](Start& t) { t.port.failAt = "picture"; },
         messages::cannotOpen(folder + "/QWERTZ äň.bmp", FileFault::Other), "picture QWERTZ äň"},
        {"layout file", [](Start& t) { t.port.failAt = "keytable"; },
         messages::cannotOpen(folder + "/QWERTZ äň.txt", FileFault::Other), "keytable QWERTZ äň"},
        {"strokes text", [](Start& t) { t.form.settings.StrokesPerMinute.setText("abc"); },
         messages::notValidNumber("abc"), "Label5 10"},
        {"no strokes", [](Start& t) { t.form.settings.StrokesPerMinute.setText("0"); },
         messages::strokesPerMinuteZero(), "Label5 10"},
    };
    for (const Case& c : cases) {
        port.log.clear();
        // The form and the port are shared by the cases, so the fault of the case before has to be
        // taken back first. The -7 is a value no start computes: if it is still there, the beat
        // was not set.
        port.failAt.clear();
        form.settings.StrokesPerMinute.setText("160");
        model.BeatInterval = -7;
        c.arrange(*this);
        expectStoppedWith(c.message);
        EXPECT_EQ(port.log.back(), c.lastStep) << c.name;
        for (const char* later : {"Timer2 371", "show main", "restart", "close settings"})
            EXPECT_THAT(port.log, Not(Contains(later))) << c.name;
        EXPECT_EQ(model.BeatInterval, -7) << c.name;
        EXPECT_TRUE(form.SettingsDismissed) << c.name;
    }
}

// The settings are saved before the question about the statistics, so a file that cannot be
// written must stop the start while the log holds nothing but "pause". Otherwise the statistics
// could be deleted for an exercise that never begins.
TEST_F(Start, ARefusedSettingsFileStopsBeforeTheQuestion) {
    struct Case {
        const char* name;
        std::function<void(Start&)> arrange;
        FileFault fault;
    };
    const Case cases[] = {
        {"the settings file is a folder", [](Start& t) { fs::create_directory(t.ini); }, FileFault::NotAFile},
        {"the settings file is read-only",
         [](Start& t) {
             t.dir.write("klepotnik.INI", "[Zvuky]\r\nMetronom=1\r\n");
             fs::permissions(t.ini, fs::perms::owner_read);
         },
         FileFault::ReadOnly},
    };
    for (const Case& c : cases) {
        // Clears away what the case before left; fs::remove takes an empty folder as well as a
        // file.
        fs::remove(ini);
        port.log.clear();
        c.arrange(*this);
        expectStoppedWith(messages::cannotWrite(ini.string(), c.fault));
        EXPECT_THAT(port.log, ElementsAre("pause")) << c.name;
        EXPECT_FALSE(model.SetupDone) << c.name;
    }
    // The read-only case runs last, so this checks that its file kept its bytes.
    EXPECT_EQ(readBytes(ini), "[Zvuky]\r\nMetronom=1\r\n");
}

// The limits are still computed and the gauges still get their maximum of 5 seconds and 1 error.
// Only the texts change: the fields of the limits show "-", while the number of characters in
// Edit5 stays.
TEST_F(Start, LimitsOff) {
    form.settings.TimeLimitOn = false;
    form.settings.ErrorLimitOn = false;
    Button1Click(form, port);
    EXPECT_THAT(port.log, Not(Contains("pause")));
    EXPECT_THAT(port.log, Contains("CGauge1 5"));
    EXPECT_THAT(port.log, Contains("CGauge3 1"));
    const auto main = std::find(port.log.begin(), port.log.end(), "show main");
    // Everything from "show main" to the end is compared, so an extra step fails too. If that step
    // were missing, the range would be empty and would not match either.
    EXPECT_THAT(std::vector<std::string>(main, port.log.end()),
                ElementsAre("show main", "evaluation Edit10 -", "evaluation Edit2 -", "evaluation Edit1 -",
                            "Label21 -", "evaluation Edit7 -", "evaluation Edit5 10", "restart",
                            "close settings"));
}

// Nothing to type: the start says so while the settings window is up and
// starts nothing (the first key would otherwise find no character).
TEST_F(Start, AnExerciseWithoutTextIsNotStarted) {
    const fs::path exercise = dir.path() / fs::path(u8"Cvičenia/a.txt");
    // An empty file, one with nothing but line ends, and one that begins with a zero byte, after
    // which "abc" is not taken as text. The length 4 is needed because the literal would otherwise
    // end at its first byte.
    for (const std::string& text : {std::string(), std::string("\r\n\r\n\n\r"), std::string("\0abc", 4)}) {
        dir.write("Cvičenia/a.txt", text);
        port.log.clear();
        model.ExerciseText = {"before"};
        expectStoppedWith(
            "Cvičenie " + exercise.string() +
            " neobsahuje žiadny text na písanie. Vyberte iné cvičenie, alebo do súboru text doplňte.");
        EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"before"});
        EXPECT_FALSE(form.SettingsDismissed) << "the settings window stays in front";
        for (const char* later : {"hide settings", "show instructions", "restart", "close settings"})
            EXPECT_THAT(port.log, Not(Contains(later)));
        EXPECT_EQ(readBytes(exercise), text) << "the file stays as it was";
    }
}

// 16 MB is far above any exercise; a larger file is refused before it is read.
TEST_F(Start, AnExerciseFileAbove16MBIsRefused) {
    const fs::path exercise = dir.path() / fs::path(u8"Cvičenia/a.txt");
    // Growing the file fills it with zero bytes behind its ten characters. One byte over the limit
    // is refused; exactly 16 * 1024 * 1024 bytes are accepted, and the ten characters in front
    // still give something to type.
    fs::resize_file(exercise, 16 * 1024 * 1024 + 1);
    model.ExerciseText = {"before"};
    expectStoppedWith(
        "Súbor s cvičením " + exercise.string() +
        " je väčší ako 16 MB. Také veľké cvičenie program nenačíta; vyberte iné cvičenie, alebo "
        "súbor rozdeľte.");
    EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"before"});
    fs::resize_file(exercise, 16 * 1024 * 1024);
    EXPECT_NO_THROW(Button1Click(form, port)) << "16 MB itself is taken";
}

// Instructions saved in UTF-8 beside an exercise in UTF-8 read as it does.
TEST_F(Start, InstructionsInUtf8AreReadAsTheirExercise) {
    // SetUp writes the same file in Windows-1250; here it is UTF-8 with bare line feeds. Both must
    // reach the port as the same kind of text.
    dir.write("Cvičenia/a.pok", "Nové znaky: ľ š\nŽltý kôň\n");
    Button1Click(form, port);
    EXPECT_THAT(port.log, Contains("instructions Nové znaky: ľ š|Žltý kôň"));
}

// Instructions are read up to their first 64 kB, however large the file.
TEST_F(Start, OnlyTheFirst64kBOfTheInstructionsAreRead) {
    // Each line takes 8 bytes, so 64 * 1024 / 8 gives 8192 lines and the cut falls exactly between
    // two of them, leaving no half line at the end. At 20 MB the file is above the size at which
    // an exercise is refused, yet instructions are just cut short.
    std::string big;
    for (int i = 0; big.size() < 20 * 1024 * 1024; ++i)
        big += "riadok\r\n";
    dir.write("Cvičenia/a.pok", big);
    const std::vector<cp1250::Text> lines = loadInstructionLines(dir.path() / fs::path(u8"Cvičenia/a.pok"));
    EXPECT_EQ(lines.size(), 64u * 1024 / 8);
    EXPECT_THAT(lines, Each(cp1250::Text("riadok")));
}

// The metronome clock keeps the display's pace whatever the speed asks for.
TEST_F(Start, TheMetronomeClockNeverTicksFasterThan20ms) {
    struct Case {
        const char* strokes;
        std::int32_t beatInterval;
        std::string timer;
    };
    // The values fit 60000 / strokes * 0.99 with the fraction cut off: 371.25 gives 371, 20.48
    // gives 20, 19.8 gives 19 and 0.59 gives 0. The model keeps the computed number, even 0; only
    // the interval handed to the clock is raised to 20.
    for (const Case& c : {Case{"160", 371, "Timer2 371"}, Case{"2900", 20, "Timer2 20"},
                          Case{"3000", 19, "Timer2 20"}, Case{"100000", 0, "Timer2 20"}}) {
        port.log.clear();
        form.settings.StrokesPerMinute.setText(c.strokes);
        Button1Click(form, port);
        EXPECT_EQ(model.BeatInterval, c.beatInterval) << c.strokes;
        EXPECT_THAT(port.log, Contains(c.timer)) << c.strokes;
    }
}

// An exercise that vanished from the folder after the list was read does
// not start the exercise before it under the new exercise's name.
TEST_F(Start, AVanishedExerciseFileStopsTheStart) {
    const fs::path exercise = dir.path() / fs::path(u8"Cvičenia/a.txt");
    // The list was read in SetUp and still names the file, so its absence is first noticed by the
    // start.
    fs::remove(exercise);
    model.ExerciseText = {"before"};
    expectStoppedWith(messages::cannotOpen(exercise.string(), FileFault::Missing));
    EXPECT_EQ(model.ExerciseText, std::vector<std::string>{"before"});
    EXPECT_THAT(port.log, Not(Contains("hide settings")));
    EXPECT_THAT(port.log, Not(Contains("restart")));
}

// A drill deleted while the list still names it is made again from the
// evaluation; reinstalling the program would not bring it back.
TEST_F(Start, AVanishedDrillSaysWhichButtonMakesItAgain) {
    // The button named in the message depends on the drill: the first three are made again by the
    // one for letters, the last two by the one for words. A drill listed under the wrong button
    // would send the user to one that does not bring it back.
    const struct {
        const char8_t* file;
        const char* button;
    } drills[] = {
        {u8"!chybnéz.txt", "Precvičiť problémové písmená"},
        {u8"!nerovnomernéz.txt", "Precvičiť problémové písmená"},
        {u8"!pomaléz.txt", "Precvičiť problémové písmená"},
        {u8"!chybnés.txt", "Precvičiť problémové slová"},
        {u8"!nerovnomernés.txt", "Precvičiť problémové slová"},
    };
    for (const auto& drill : drills) {
        const fs::path file = dir.path() / "Cvičenia" / fs::path(drill.file);
        dir.write("Cvičenia/" + fs::path(drill.file).string(), "ab ab ");
        // The list has to be read while the drill exists, otherwise there would be no entry to
        // choose. The "!" puts the drill before a.txt, so it is entry 0, which the ASSERT makes
        // sure of before the file is removed.
        form.FormShow();
        ASSERT_EQ(form.exerciseList.at(0).file, file);
        form.settings.FileIndex = 0;
        fs::remove(file);
        expectStoppedWith(messages::drillMissing(file.string(), drill.button));
    }
    // Another vanished exercise is still one to put back or reinstall.
    form.FormShow();
    fs::remove(dir.path() / "Cvičenia/a.txt");
    form.settings.FileIndex = 0;
    expectStoppedWith(messages::cannotOpen((dir.path() / "Cvičenia/a.txt").string(), FileFault::Missing));
}

// An exercise that is refused leaves everything as it was: the settings file
// is not written, and the statistics question, answered "Áno", would delete
// the statistics for an exercise that never starts.
TEST_F(Start, ARefusedExerciseAsksNothingAndSavesNothing) {
    const fs::path exercise = dir.path() / fs::path(u8"Cvičenia/b.txt");
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"vanished", [&] { fs::remove(exercise); },
         messages::cannotOpen(exercise.string(), FileFault::Missing)},
        {"empty", [&] { dir.write("Cvičenia/b.txt", "\r\n\r\n"); },
         messages::exerciseEmpty(exercise.string())},
        {"too large", [&] { fs::resize_file(exercise, MaxExerciseBytes + 1); },
         messages::exerciseTooLarge(exercise.string(), MaxExerciseBytes)},
    };
    for (const Case& c : cases) {
        // Each case spoils the exercise in its own way, so all the files are written anew before
        // FormShow reads them. The last name is a.txt and b.txt is chosen, so the question about
        // the statistics would be due if the start got that far.
        dir.write("Cvičenia/b.txt", std::string(500, 'b'));
        dir.write("klepotnik.INI", w("[Súbor]\r\nMeno súboru=a.txt\r\n"));
        dir.write("písmená.dat", "characters");
        dir.write("slová.dat", "words");
        form.FormShow();
        form.settings.FileIndex = 1;
        // Makes the form differ from the file on disk, so that a save made too early would show in
        // the bytes compared below.
        form.settings.MetronomeOn = !form.settings.MetronomeOn;
        port.log.clear();
        c.spoil();
        expectStoppedWith(c.message);
        EXPECT_THAT(port.log, ElementsAre("pause")) << c.name;
        EXPECT_EQ(readBytes(ini), w("[Súbor]\r\nMeno súboru=a.txt\r\n")) << c.name;
        EXPECT_EQ(readBytes(statistics(u8"písmená.dat")), "characters") << c.name;
        EXPECT_EQ(readBytes(statistics(u8"slová.dat")), "words") << c.name;
        EXPECT_FALSE(model.SetupDone) << c.name;
    }
}

// Unlike the strokes, a percentage that is no number does not stop the start: it counts as 0, and
// the evaluation shows that 0 while the file keeps the "x".
TEST_F(Start, ErrorPercentThatIsNotAnInteger) {
    form.settings.ErrorPercent.setText("x");
    Button1Click(form, port);
    EXPECT_THAT(port.log, Contains("evaluation Edit7 0"));
    EXPECT_EQ(SettingsFile(ini).readString(w("Limit chýb"), w("Počet chýb v %"), ""), "x")
        << "the text is saved as the field showed it";
}

// A speed read from the file is taken as it stands and not drawn into the range of the field. At
// 300 strokes a beat is 60000 / 300 = 200 ms, and 0.99 of it gives the 198.
TEST_F(Start, StrokesOutOfRangeFromTheFileAreUsed) {
    dir.write("klepotnik.INI", w("[Časový limit]\r\nÚderov za min.=300\r\n"));
    form.FormShow();
    form.settings.FileIndex = 1;
    Button1Click(form, port);
    EXPECT_THAT(port.log, Contains("evaluation Edit10 300"));
    EXPECT_EQ(model.BeatInterval, 198);
}

// Most own files on Linux are UTF-8: their Slovak letters become the code
// page's, and what it lacks is named once.
TEST_F(Start, OwnFileInUtf8IsTypedInTheCodePage) {
    dir.write("vlastný.txt", "Čaká ťa úľ 😀 a 😀 😺\r\nďalej\r\n");
    form.settings.OwnFileOn = true;
    form.settings.OwnFileName = cp1250::Text(w((dir.path() / "vlastný.txt").string()));
    Button1Click(form, port);
    // Each character that the code page lacks becomes one "?", so three of them give three marks.
    // The notice names the two different ones, each once, although the first occurs twice in the
    // text.
    EXPECT_EQ(model.ExerciseText, (std::vector<std::string>{w("Čaká ťa úľ ? a ? ?"), w("ďalej")}));
    const auto notices = std::count_if(port.log.begin(), port.log.end(),
                                       [](const std::string& l) { return l.rfind("notice ", 0) == 0; });
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(port.log, Contains("notice Súbor " + (dir.path() / "vlastný.txt").string() +
                                   " je v kódovaní UTF-8 a obsahuje znaky, ktoré sa v programe nedajú písať: "
                                   "„😀“, „😺“. Program ich v cvičení nahradil znakom „?“."));
    // The notice only informs; the start goes on to its end with the replaced text.
    EXPECT_THAT(port.log, Contains("restart"));
}
