/*
 * Checks reading and changing INI text held in memory. parse() takes Windows-1250 bytes, value()
 * finds an entry or returns nullopt, setValue() changes one entry, and bytes() gives the whole
 * text back, in which the other lines must survive.
 */
#include "practice/cp1250.h"
#include "setup/ini_text.h"

#include <gtest/gtest.h>

namespace {

std::string w(std::string_view utf8) {
    return cp1250::fromUtf8(utf8);
}

} // namespace

TEST(IniText, FindsSectionsAndKeysInAnyLetterCase) {
    const IniText ini =
        IniText::parse(w("[čASOVÝ LIMIT]\r\nÚDEROV ZA MIN.=200\r\n[zvuky]\r\nmetronom=1\r\n"));
    EXPECT_EQ(ini.value(w("Časový limit"), w("Úderov za min.")), "200");
    EXPECT_EQ(ini.value("Zvuky", "Metronom"), "1");
    EXPECT_EQ(ini.value("Zvuky", "Pri chybe"), std::nullopt);
    EXPECT_EQ(ini.value("Iné", "Metronom"), std::nullopt);
}

TEST(IniText, ReadsTheRestOfTheLine) {
    const IniText ini =
        IniText::parse("a=top\n[S]\n; k=comment\nk = v = w \nk=second\n[T]\nk=t\n[S]\nk=third\rx");
    // Only the first = splits the line; the key loses the space around it, the value keeps its
    // own. The commented line, the repeated key and the second [S] all lose to this entry.
    EXPECT_EQ(ini.value("S", "k"), " v = w ") << "the first key of the first section, value unchanged";
    EXPECT_EQ(ini.value("T", "k"), "t");
    EXPECT_EQ(ini.value("", "a"), std::nullopt) << "entries before any section belong to none";
}

TEST(IniText, CutsLongValues) {
    const IniText ini = IniText::parse("[S]\r\nk=" + std::string(10000, 'v') + "\r\n");
    EXPECT_EQ(ini.value("S", "k"), std::string(IniText::MaxValueLength, 'v'));
}

TEST(IniText, Writes) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    // A new key goes behind the last filled line of its section, so the blank line before [T]
    // stays in place. An existing entry keeps everything up to its =, hence "K = 5" becomes "K
    // =1". Without its closing bracket "[S" is no header, so a real [S] is added after it.
    const Case cases[] = {
        {.name = "empty file", .before = "", .section = "S", .key = "k", .after = "[S]\r\nk=1\r\n"},
        {.name = "new section at the end",
         .before = "[A]\r\nx=0\r\n",
         .section = "S",
         .key = "k",
         .after = "[A]\r\nx=0\r\n[S]\r\nk=1\r\n"},
        {.name = "new key at the end of its section",
         .before = "[S]\r\na=0\r\n[T]\r\nb=0\r\n",
         .section = "S",
         .key = "k",
         .after = "[S]\r\na=0\r\nk=1\r\n[T]\r\nb=0\r\n"},
        {.name = "blank lines stay between sections",
         .before = "[S]\r\na=0\r\n\r\n[T]\r\n",
         .section = "S",
         .key = "k",
         .after = "[S]\r\na=0\r\nk=1\r\n\r\n[T]\r\n"},
        {.name = "existing key replaced in place",
         .before = "[S]\r\nK = 5\r\nz=2\r\n",
         .section = "s",
         .key = "k",
         .after = "[S]\r\nK =1\r\nz=2\r\n"},
        {.name = "LF and missing final break become CR LF",
         .before = "[S]\nk=0",
         .section = "S",
         .key = "k",
         .after = "[S]\r\nk=1\r\n"},
        {.name = "junk kept",
         .before = "garbage\r\n[S\r\n",
         .section = "S",
         .key = "k",
         .after = "garbage\r\n[S\r\n[S]\r\nk=1\r\n"},
    };
    for (const Case& c : cases) {
        IniText ini = IniText::parse(c.before);
        ini.setValue(c.section, c.key, "1");
        EXPECT_EQ(ini.bytes(), c.after) << c.name;
    }
}

TEST(IniText, Windows1250LettersFoldToLowerCase) {
    const IniText ini = IniText::parse(w("[ŠŤŽČĽĎŇÔÄÁÉÍÓÚÝŔĹ]\r\nk=1\r\n"));
    // Folding must know the letter pairs of the code page; an ASCII fold would treat Š and š as
    // different and miss the section.
    EXPECT_EQ(ini.value(w("šťžčľďňôäáéíóúýŕĺ"), "K"), "1");
    EXPECT_EQ(ini.value(w("stzcldnoaaeiouyrl"), "k"), std::nullopt) << "accents are not ignored";
}
