#include "cp1250.h"
#include "exercise_settings.h"
#include "settings_file.h"
#include "settings_storage.h"
#include "temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::string w(std::string_view utf8) {
    return cp1250::fromUtf8(utf8);
}

// The file written with all defaults after choosing the list entry a.txt.
const char* const ExampleUtf8 = "[Klávesnica]\r\n"
                                "QWERTZ QWERTY=0\r\n"
                                "[Zvuky]\r\n"
                                "Pri stlačení=1\r\n"
                                "Pri chybe=1\r\n"
                                "Metronom=0\r\n"
                                "[Časový limit]\r\n"
                                "Nastavený=1\r\n"
                                "Úderov za min.=160\r\n"
                                "[Limit chýb]\r\n"
                                "Nastavený=1\r\n"
                                "Počet chýb v %=2\r\n"
                                "[Súbor]\r\n"
                                "Číslo z hora=0\r\n"
                                "Iný súbor=0\r\n"
                                "Meno súboru=a.txt\r\n";

ExerciseSettings loaded(const TempFolder& dir, std::string_view iniUtf8, std::int32_t listSize = 3) {
    const auto path = dir.write("k.INI", w(iniUtf8));
    ExerciseSettings s;
    loadSettings(SettingsFile(path), s, listSize);
    return s;
}

} // namespace

TEST(SettingsStorage, WritesTheExampleFileByteForByte) {
    TempFolder dir;
    SettingsFile file(dir.path() / "klepotnik.INI");
    ExerciseSettings s;
    s.FileIndex = 0;
    saveSettings(file, s);
    saveFileName(file, "a.txt");
    EXPECT_EQ(fileBytes(file.path()), w(ExampleUtf8));
}

TEST(SettingsStorage, SavingCommitsBeforeAndAfterTheFileName) {
    TempFolder dir;
    SettingsFile file(dir.path() / "klepotnik.INI");
    ExerciseSettings s;
    s.FileIndex = 0;
    saveSettings(file, s);
    std::string firstTen = w(ExampleUtf8);
    firstTen.erase(firstTen.find(w("Meno")));
    EXPECT_EQ(fileBytes(file.path()), firstTen);
}

TEST(SettingsStorage, FirstRunWithoutAFile) {
    TempFolder dir;
    ExerciseSettings s;
    s.OwnFileName = "kept";
    loadSettings(SettingsFile(dir.path() / "none.INI"), s, 4);
    EXPECT_EQ(s.KeyboardIndex, 0);
    EXPECT_TRUE(s.KeySoundOn);
    EXPECT_TRUE(s.ErrorSoundOn);
    EXPECT_FALSE(s.MetronomeOn);
    EXPECT_TRUE(s.TimeLimitOn);
    EXPECT_EQ(s.StrokesPerMinute.text(), "160");
    EXPECT_TRUE(s.ErrorLimitOn);
    EXPECT_EQ(s.ErrorPercent.text(), "2");
    EXPECT_EQ(s.FileIndex, 0);
    EXPECT_FALSE(s.OwnFileOn);
    EXPECT_EQ(s.OwnFileName, "kept");
    EXPECT_EQ(s.LastFileName, "");
}

TEST(SettingsStorage, ReadsSingleEntries) {
    TempFolder dir;
    struct Case {
        const char* ini;
        std::function<bool(ExerciseSettings&)> holds;
    };
    const Case cases[] = {
        {"[Klávesnica]\nQWERTZ QWERTY=abc", [](auto& s) { return s.KeyboardIndex == 0; }},
        {"[Klávesnica]\nQWERTZ QWERTY=0x2", [](auto& s) { return s.KeyboardIndex == 2; }},
        {"[Klávesnica]\nQWERTZ QWERTY=7", [](auto& s) { return s.KeyboardIndex == 4; }},
        {"[Klávesnica]\nQWERTZ QWERTY=-1", [](auto& s) { return s.KeyboardIndex == -1; }},
        {"[Súbor]\nIný súbor=5", [](auto& s) { return s.OwnFileOn; }},
        {"[zvuky]\nmetronom=1", [](auto& s) { return s.MetronomeOn; }},
        {"[ZVUKY]\nPRI STLAČENÍ=0", [](auto& s) { return !s.KeySoundOn; }},
        {"[časový LIMIT]\nnastavený=0\nÚderov za min.=300",
         [](auto& s) {
             return !s.TimeLimitOn && s.StrokesPerMinute.text() == "300" && s.StrokesPerMinute.value() == 300;
         }},
        {"[Limit chýb]\nNastavený=0", [](auto& s) { return !s.ErrorLimitOn && s.TimeLimitOn; }},
        {"[Limit chýb]\nPočet chýb v %=x", [](auto& s) { return s.ErrorPercent.text() == "x"; }},
        {"[Súbor]\nČíslo z hora=2", [](auto& s) { return s.FileIndex == 2; }},
        {"[Súbor]\nČíslo z hora=3", [](auto& s) { return s.FileIndex == -1; }},
        {"[Súbor]\nČíslo z hora=-2", [](auto& s) { return s.FileIndex == -1; }},
    };
    for (const Case& c : cases) {
        ExerciseSettings s = loaded(dir, c.ini);
        EXPECT_TRUE(c.holds(s)) << c.ini;
    }
}

TEST(SettingsStorage, OwnFileNameOnlyWithOwnFileOn) {
    TempFolder dir;
    ExerciseSettings s;
    s.OwnFileName = "before";
    loadSettings(
        SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=0\r\nMeno súboru=/home/x/môj.txt\r\n"))), s,
        1);
    EXPECT_EQ(s.OwnFileName, "before");
    EXPECT_EQ(s.LastFileName, w("/home/x/môj.txt"));
    loadSettings(
        SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=1\r\nMeno súboru=/home/x/môj.txt\r\n"))), s,
        1);
    EXPECT_EQ(s.OwnFileName, w("/home/x/môj.txt"));
    EXPECT_EQ(s.LastFileName, w("/home/x/môj.txt"));
    loadSettings(SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=1\r\n"))), s, 1);
    EXPECT_EQ(s.OwnFileName, "") << "own file on without a name: empty";
}

TEST(SettingsStorage, SavingOverAnOldFileReplacesValuesInPlace) {
    TempFolder dir;
    const auto path =
        dir.write("k.INI", w("[Súbor]\r\nmeno súboru=old.txt\r\n; mine\r\n[Zvuky]\r\nMETRONOM=1\r\n"));
    SettingsFile file(path);
    ExerciseSettings s;
    s.KeyboardIndex = 3;
    s.FileIndex = 1;
    s.OwnFileOn = true;
    s.StrokesPerMinute.setText("abc");
    saveSettings(file, s);
    saveFileName(file, "/x/y.txt");
    EXPECT_EQ(fileBytes(path), w("[Súbor]\r\n"
                                 "meno súboru=/x/y.txt\r\n"
                                 "; mine\r\n"
                                 "Číslo z hora=1\r\n"
                                 "Iný súbor=1\r\n"
                                 "[Zvuky]\r\n"
                                 "METRONOM=0\r\n"
                                 "Pri stlačení=1\r\n"
                                 "Pri chybe=1\r\n"
                                 "[Klávesnica]\r\n"
                                 "QWERTZ QWERTY=3\r\n"
                                 "[Časový limit]\r\n"
                                 "Nastavený=1\r\n"
                                 "Úderov za min.=abc\r\n"
                                 "[Limit chýb]\r\n"
                                 "Nastavený=1\r\n"
                                 "Počet chýb v %=2\r\n"));
}

TEST(SettingsStorage, ALongValueReadsAsItsFirst2047Characters) {
    TempFolder dir;
    const ExerciseSettings s =
        loaded(dir, "[Súbor]\r\nIný súbor=1\r\nMeno súboru=" + std::string(10000, 'm') + "\r\n", 1);
    EXPECT_EQ(s.OwnFileName, std::string(2047, 'm'));
    EXPECT_EQ(s.LastFileName, std::string(2047, 'm'));
}
