/*
 * Checks the conversion between Windows-1250 bytes and UTF-8 in both directions, for single
 * characters, whole strings and the Text type. The static_asserts do their part at compile time:
 * an implicit conversion would stop the build.
 */
#include "practice/cp1250.h"
#include "practice/cp1250_text.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

// Windows-1250 text is made from bytes only by name, and never passes for a
// std::string of UTF-8 nor the other way round.
static_assert(!std::is_convertible_v<std::string, cp1250::Text>);
static_assert(!std::is_convertible_v<const char*, cp1250::Text>);
static_assert(!std::is_convertible_v<cp1250::Text, std::string>);
static_assert(!std::is_convertible_v<cp1250::Text, std::string_view>);

TEST(Cp1250Text, CrossesToUtf8AndBack) {
    // A hex escape takes in every hex digit that follows; h is none, so \xe1 ends where it should.
    const cp1250::Text text("\x8a\xe1h \x9d\xe1\xbe\xed");
    EXPECT_EQ(cp1250::toUtf8(text), "Šáh ťáľí");
    bool lossless = false;
    EXPECT_EQ(cp1250::textFromUtf8("Šáh ťáľí", &lossless), text);
    EXPECT_TRUE(lossless);
    // The arrow is three bytes in UTF-8 but one character, so it becomes a single question mark.
    EXPECT_EQ(cp1250::textFromUtf8("a→b", &lossless), cp1250::Text("a?b"));
    EXPECT_FALSE(lossless);
}

TEST(Cp1250, SlovakLettersRoundTrip) {
    const std::string utf8 = "ľščťžýáíé ĽŠČŤŽÝÁÍÉ äôňďĺŕóú € ´ ˇ";
    bool lossless = false;
    const std::string bytes = cp1250::fromUtf8(utf8, '?', &lossless);
    EXPECT_TRUE(lossless);
    // 9 + 9 + 8 letters, 3 signs and 5 spaces make 34.
    EXPECT_EQ(bytes.size(), 34u); // one byte per character
    EXPECT_EQ(cp1250::toUtf8(bytes), utf8);
}

TEST(Cp1250, KnownBytes) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    for (Case c : {Case{0xE4, U'ä'}, Case{0xF2, U'ň'}, Case{0xB4, U'´'}, Case{0xA1, U'ˇ'}, Case{0x80, U'€'},
                   Case{0xBE, U'ľ'}, Case{0x8A, U'Š'}, Case{0x41, U'A'}}) {
        EXPECT_EQ(cp1250::toUnicode(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(cp1250::fromUnicode(c.cp), c.byte) << int(c.byte);
    }
}

// The range includes NUL and the bytes to which Windows-1250 assigns no character, so these too
// need a distinct counterpart in UTF-8.
TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(cp1250::fromUtf8(cp1250::toUtf8(all)), all);
}

TEST(Cp1250, CharactersOutsideTheCodePageAreReplaced) {
    // Starts as true, so the check for false proves that the call wrote it.
    bool lossless = true;
    EXPECT_EQ(cp1250::fromUtf8("a☃b😀c", '?', &lossless), "a?b?c");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(cp1250::fromUnicode(U'ñ'), -1);
}

TEST(Cp1250, BrokenUtf8DoesNotCrash) {
    // Three sequences break off early (C3, E2 82 and F0 9F 98), and FF can never occur in UTF-8.
    // How many replacements come out is left open.
    const std::string broken = "a\xC3\xE2\x82\xF0\x9F\x98\xFF";
    bool lossless = true;
    const std::string out = cp1250::fromUtf8(broken, '?', &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(out.front(), 'a');
}
