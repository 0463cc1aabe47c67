/*
 * Checks the conversion between Windows-1250 text and Qt strings in both directions, for whole
 * strings and for single characters. A table covers ordinary text, a loop covers the byte values,
 * and the last tests cover characters the code page lacks.
 */
#include "practice/cp1250.h"
#include "ui/qt_text.h"

#include <gtest/gtest.h>

namespace {

// Windows-1250 bytes and the text Qt shows for them.
struct TextCase {
    const char* name;
    std::string cp1250;
    const char* utf8;
};

const TextCase textCases[] = {
    {.name = "plain", .cp1250 = "abc 123", .utf8 = "abc 123"},
    {.name = "slovak", .cp1250 = "\x9a\xe8\x9d\x9e \xfd\xe1\xed\xe9", .utf8 = "ščťž ýáíé"},
    {.name = "capitals", .cp1250 = "\x8a\xc8\x8d\x8e\xbc\xc5", .utf8 = "ŠČŤŽĽĹ"},
    {.name = "quotes", .cp1250 = "\x84\xda\x93", .utf8 = "„Ú“"},
    {.name = "empty", .cp1250 = "", .utf8 = ""},
};

} // namespace

TEST(QtText, WindowsBytesBecomeQtTextAndBack) {
    for (const TextCase& c : textCases) {
        EXPECT_EQ(toQt(cp1250::Text(c.cp1250)), QString::fromUtf8(c.utf8)) << c.name;
        // Starts at the opposite of the expected value, so the check below passes only if fromQt
        // sets it.
        bool lossless = false;
        EXPECT_EQ(fromQt(QString::fromUtf8(c.utf8), &lossless), cp1250::Text(c.cp1250)) << c.name;
        EXPECT_TRUE(lossless) << c.name;
    }
}

// A byte the code page leaves undefined survives the way there and back.
TEST(QtText, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Starts at 1, so the zero byte is not part of this check.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(fromQt(toQt(cp1250::Text(all))), cp1250::Text(all));
}

TEST(QtText, CharactersTheCodePageLacksBecomeQuestionMarks) {
    bool lossless = true;
    // € and ő have bytes of their own, 0x80 and 0xf5; the arrow has none, so it turns into ? and
    // clears the flag.
    EXPECT_EQ(fromQt(QString::fromUtf8("a€ő→b"), &lossless), cp1250::Text("a\x80\xf5?b"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(fromQt(QString::fromUtf8("日本")), cp1250::Text("??"));
}

TEST(QtText, OneCharacterByItsCodePoint) {
    EXPECT_EQ(cp1250Char(U'š'), '\x9a');
    EXPECT_EQ(cp1250Char(U'a'), 'a');
    EXPECT_EQ(cp1250Char(U'→'), std::nullopt);
}
