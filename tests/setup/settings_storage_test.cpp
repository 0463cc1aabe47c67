/*
 * Tests how the settings are read from and written to an INI file in Windows-1250. Loading fills
 * an ExerciseSettings from a SettingsFile, takes the number of list entries to judge the saved
 * position, and returns a notice about values it could not use. Saving has two steps, saveSettings
 * for all entries but the file name and then saveFileName, and the tests compare the resulting
 * file byte for byte. The expected files therefore also fix the order of sections and keys, the
 * CRLF line ends and the spelling of keys already present.
 */
#include "practice/cp1250.h"
#include "practice/messages.h"
#include "setup/exercise_settings.h"
#include "setup/settings_file.h"
#include "setup/settings_storage.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Windows-1250 bytes from the UTF-8 of this source, used both to write the input files and to
// state the expected bytes.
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

// Writes the text as k.INI, replacing what an earlier call left there, and loads it into fresh
// defaults. With the default listSize of 3 the valid saved positions are 0 to 2.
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
    // The first list entry is chosen explicitly, because the position is written to the file as it
    // stands in FileIndex.
    s.FileIndex = 0;
    saveSettings(file, s);
    saveFileName(file, cp1250::Text("a.txt"));
    EXPECT_EQ(readBytes(file.path()), w(ExampleUtf8));
}

TEST(SettingsStorage, SavingCommitsBeforeAndAfterTheFileName) {
    TempFolder dir;
    SettingsFile file(dir.path() / "klepotnik.INI");
    ExerciseSettings s;
    s.FileIndex = 0;
    // No file name is saved here, so the bytes on disk show what saveSettings alone has already
    // committed: the ten entries from the keyboard to Iný súbor.
    saveSettings(file, s);
    std::string firstTen = w(ExampleUtf8);
    // Cuts the example from the key Meno súboru to its end. That key is the last line, so just the
    // ten earlier entries and their section headers remain.
    firstTen.erase(firstTen.find(w("Meno")));
    EXPECT_EQ(readBytes(file.path()), firstTen);
}

TEST(SettingsStorage, FirstRunWithoutAFile) {
    TempFolder dir;
    ExerciseSettings s;
    // A name set before loading shows that a missing file leaves OwnFileName untouched while the
    // own file is off, whereas LastFileName ends up empty.
    s.OwnFileName = cp1250::Text("kept");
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
    EXPECT_EQ(s.OwnFileName.bytes(), "kept");
    EXPECT_EQ(s.LastFileName.bytes(), "");
}

TEST(SettingsStorage, ReadsSingleEntries) {
    TempFolder dir;
    struct Case {
        const char* ini;
        // Takes the settings by non-const reference, so the loop below hands it a plain local copy
        // and not a const one.
        std::function<bool(ExerciseSettings&)> holds;
    };
    // These inputs show the reading rules one by one. Hex is accepted, so 0x2 gives 2; a layout of
    // 7 is brought down to the last one, 4; a switch is on for 5 as well as for 1; and section and
    // key names match in either case, accented letters included. A list position outside 0 to 2
    // becomes -1, no selection. The lines end in a bare line feed, and the last one has no line
    // end.
    const Case cases[] = {
        {"[Klávesnica]\nQWERTZ QWERTY=abc", [](auto& s) { return s.KeyboardIndex == 0; }},
        {"[Klávesnica]\nQWERTZ QWERTY=0x2", [](auto& s) { return s.KeyboardIndex == 2; }},
        {"[Klávesnica]\nQWERTZ QWERTY=7", [](auto& s) { return s.KeyboardIndex == 4; }},
        {"[Klávesnica]\nQWERTZ QWERTY=-1", [](auto& s) { return s.KeyboardIndex == 0; }},
        {"[Súbor]\nIný súbor=5", [](auto& s) { return s.OwnFileOn; }},
        {"[zvuky]\nmetronom=1", [](auto& s) { return s.MetronomeOn; }},
        {"[ZVUKY]\nPRI STLAČENÍ=0", [](auto& s) { return !s.KeySoundOn; }},
        {"[časový LIMIT]\nnastavený=0\nÚderov za min.=300",
         [](auto& s) {
             return !s.TimeLimitOn && s.StrokesPerMinute.text() == "300" && s.StrokesPerMinute.value() == 300;
         }},
        {"[Limit chýb]\nNastavený=0", [](auto& s) { return !s.ErrorLimitOn && s.TimeLimitOn; }},
        {"[Limit chýb]\nPočet chýb v %=x", [](auto& s) { return s.ErrorPercent.text() == "2"; }},
        {"[Súbor]\nČíslo z hora=2", [](auto& s) { return s.FileIndex == 2; }},
        {"[Súbor]\nČíslo z hora=3", [](auto& s) { return s.FileIndex == -1; }},
        {"[Súbor]\nČíslo z hora=-2", [](auto& s) { return s.FileIndex == -1; }},
    };
    for (const Case& c : cases) {
        ExerciseSettings s = loaded(dir, c.ini);
        // The INI text itself is printed on failure, which is enough to tell the cases apart.
        EXPECT_TRUE(c.holds(s)) << c.ini;
    }
}

// A value that cannot be used takes its default, and the user is told the
// key, the section and the file, instead of a start that stops.
TEST(SettingsStorage, BadValuesFallBackToTheirDefaultsAndAreNamed) {
    TempFolder dir;
    const std::string path = (dir.path() / "k.INI").string();
    // Builds the expected notice with the program's own message function, so the cases check which
    // section, key, value and default are named and do not repeat the wording.
    const auto told = [&](const char* section, const char* key, const char* value, const char* fallback) {
        return messages::settingsValueBad(path, section, key, value, fallback);
    };
    struct Case {
        const char* ini;
        std::function<bool(ExerciseSettings&)> holds;
        std::string notice;
    };
    // For the speed, text, zero, negative and vanishingly small numbers such as 1e-40 are all
    // refused. The last two cases need no notice: 100000 is kept even though it is huge, and a
    // layout of 9 is quietly brought down to 4. A negative layout, in contrast, is reported and
    // becomes 0.
    const Case cases[] = {
        {"[Časový limit]\nÚderov za min.=0", [](auto& s) { return s.StrokesPerMinute.text() == "160"; },
         told("Časový limit", "Úderov za min.", "0", "160")},
        {"[Časový limit]\nÚderov za min.=abc", [](auto& s) { return s.StrokesPerMinute.text() == "160"; },
         told("Časový limit", "Úderov za min.", "abc", "160")},
        {"[Časový limit]\nÚderov za min.=1e-40", [](auto& s) { return s.StrokesPerMinute.text() == "160"; },
         told("Časový limit", "Úderov za min.", "1e-40", "160")},
        {"[Časový limit]\nÚderov za min.=-160", [](auto& s) { return s.StrokesPerMinute.text() == "160"; },
         told("Časový limit", "Úderov za min.", "-160", "160")},
        {"[Klávesnica]\nQWERTZ QWERTY=-1", [](auto& s) { return s.KeyboardIndex == 0; },
         told("Klávesnica", "QWERTZ QWERTY", "-1", "0")},
        {"[Klávesnica]\nQWERTZ QWERTY=abc", [](auto& s) { return s.KeyboardIndex == 0; },
         told("Klávesnica", "QWERTZ QWERTY", "abc", "0")},
        {"[Zvuky]\nMetronom=áno", [](auto& s) { return !s.MetronomeOn; },
         told("Zvuky", "Metronom", "áno", "0")},
        {"[Limit chýb]\nPočet chýb v %=x", [](auto& s) { return s.ErrorPercent.text() == "2"; },
         told("Limit chýb", "Počet chýb v %", "x", "2")},
        {"[Súbor]\nČíslo z hora=prvé", [](auto& s) { return s.FileIndex == 0; },
         told("Súbor", "Číslo z hora", "prvé", "0")},
        {"[Časový limit]\nÚderov za min.=100000",
         [](auto& s) { return s.StrokesPerMinute.text() == "100000"; }, ""},
        {"[Časový limit]\nÚderov za min.=300\n[Klávesnica]\nQWERTZ QWERTY=9",
         [](auto& s) { return s.StrokesPerMinute.text() == "300" && s.KeyboardIndex == 4; }, ""},
    };
    for (const Case& c : cases) {
        ExerciseSettings s;
        const std::string notice = loadSettings(SettingsFile(dir.write("k.INI", w(c.ini))), s, 3);
        EXPECT_TRUE(c.holds(s)) << c.ini;
        // The whole notice is compared, so a second message or a stray line end would fail the
        // case too. Usable values must give an empty notice.
        EXPECT_EQ(notice, c.notice) << c.ini;
    }
    ExerciseSettings s;
    // Two bad values give two messages joined by a single line feed, the keyboard first and the
    // speed second, with no line feed at the end.
    EXPECT_EQ(
        loadSettings(SettingsFile(dir.write(
                         "k.INI", w("[Klávesnica]\nQWERTZ QWERTY=-1\n[Časový limit]\nÚderov za min.=0"))),
                     s, 3),
        told("Klávesnica", "QWERTZ QWERTY", "-1", "0") + "\n" +
            told("Časový limit", "Úderov za min.", "0", "160"))
        << "every bad value, each once";
}

// An editor that saved the file in UTF-8: its sections are found, and the
// next save writes the file in Windows-1250 again.
// A settings file that cannot be read is told, and the defaults are shown.
TEST(SettingsStorage, AFileThatCannotBeReadIsToldAndGivesTheDefaults) {
    TempFolder dir;
    const fs::path folder = dir.path() / "klepotnik.INI";
    // A directory under the name of the settings file exists but cannot be read as one. It is
    // therefore told as a fault, unlike a file that is simply absent.
    fs::create_directory(folder);
    ExerciseSettings s;
    EXPECT_EQ(loadSettings(SettingsFile(folder), s, 3),
              messages::settingsUnreadable(folder.string(), FileFault::NotAFile));
    EXPECT_EQ(s.StrokesPerMinute.text(), "160");
    EXPECT_TRUE(s.TimeLimitOn);
    EXPECT_EQ(s.FileIndex, 0);
}

TEST(SettingsStorage, AFileInUtf8IsReadAsUtf8AndSavedInWindows1250) {
    TempFolder dir;
    // The same content is tried without and with a byte order mark; both must be taken as UTF-8,
    // so the encoding has to be recognised from the text itself as well.
    for (const std::string_view bom : {"", "\xEF\xBB\xBF"}) {
        const auto path =
            dir.write("k.INI", std::string(bom) + "[Časový limit]\r\nÚderov za min.=200\r\n[Súbor]\r\n"
                                                  "Meno súboru=Ťažké.txt\r\n[Zvuky]\r\nPri stlačení=0\r\n");
        ExerciseSettings s;
        SettingsFile file(path);
        EXPECT_EQ(loadSettings(file, s, 3), "");
        EXPECT_EQ(s.StrokesPerMinute.text(), "200");
        EXPECT_FALSE(s.KeySoundOn);
        // The name is already converted when it reaches the settings, and it can go straight back
        // into saveFileName.
        EXPECT_EQ(s.LastFileName.bytes(), w("Ťažké.txt"));
        s.FileIndex = 0;
        saveSettings(file, s);
        saveFileName(file, s.LastFileName);
        // The saved file has no byte order mark. Entries that were present keep their places,
        // missing keys go to the end of their section, such as Nastavený after Úderov za min., and
        // missing sections follow at the end of the file.
        EXPECT_EQ(readBytes(path),
                  w("[Časový limit]\r\nÚderov za min.=200\r\nNastavený=1\r\n[Súbor]\r\n"
                    "Meno súboru=Ťažké.txt\r\nČíslo z hora=0\r\nIný súbor=0\r\n[Zvuky]\r\n"
                    "Pri stlačení=0\r\nPri chybe=1\r\nMetronom=0\r\n[Klávesnica]\r\n"
                    "QWERTZ QWERTY=0\r\n[Limit chýb]\r\nNastavený=1\r\nPočet chýb v %=2\r\n"))
            << "bom '" << bom << "'";
    }
}

TEST(SettingsStorage, OwnFileNameOnlyWithOwnFileOn) {
    TempFolder dir;
    ExerciseSettings s;
    // This value must survive the first load. With the own file off, the saved name belongs to a
    // list entry and goes to LastFileName only.
    s.OwnFileName = cp1250::Text("before");
    loadSettings(
        SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=0\r\nMeno súboru=/home/x/môj.txt\r\n"))), s,
        1);
    EXPECT_EQ(s.OwnFileName.bytes(), "before");
    EXPECT_EQ(s.LastFileName.bytes(), w("/home/x/môj.txt"));
    loadSettings(
        SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=1\r\nMeno súboru=/home/x/môj.txt\r\n"))), s,
        1);
    EXPECT_EQ(s.OwnFileName.bytes(), w("/home/x/môj.txt"));
    EXPECT_EQ(s.LastFileName.bytes(), w("/home/x/môj.txt"));
    // With the own file on and no name in the file, the path from the load before must not linger,
    // so it is cleared.
    loadSettings(SettingsFile(dir.write("k.INI", w("[Súbor]\r\nIný súbor=1\r\n"))), s, 1);
    EXPECT_EQ(s.OwnFileName.bytes(), "") << "own file on without a name: empty";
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
    // Saving writes the text of the field as it is, here abc. Whether a speed is usable is judged
    // on loading, not on saving.
    s.StrokesPerMinute.setText("abc");
    saveSettings(file, s);
    saveFileName(file, cp1250::Text("/x/y.txt"));
    // The lower case key and the capital METRONOM keep their spelling while their values change,
    // and the comment line stays where it was. New keys are added at the end of the section they
    // belong to, so Číslo z hora comes after the comment.
    EXPECT_EQ(readBytes(path), w("[Súbor]\r\n"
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
    // Of the 10000 characters the first 2047 remain, in OwnFileName as well as in LastFileName, so
    // a longer path is cut and not dropped.
    EXPECT_EQ(s.OwnFileName.bytes(), std::string(2047, 'm'));
    EXPECT_EQ(s.LastFileName.bytes(), std::string(2047, 'm'));
}
