/*
 * Runs the byte checks over small inputs whose outcome is known. Each table row pairs bytes with
 * the expected number of findings, and the loops compare only that number, not the wording. The
 * remaining tests compare counts and split lines directly.
 */
#include "content_checks.h"

#include <gtest/gtest.h>

TEST(ContentChecks, EncodingTable) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t problems;
    };
    // Bytes above 0x7F are written as escapes, so the encoding of this source does not matter. The
    // NUL row passes a length of 3, since a plain literal would end at the NUL and leave just "a".
    const Case cases[] = {
        {.name = "CR LF lines", .bytes = "ab\r\ncd\r\n", .problems = 0},
        {.name = "Slovak letters and the euro sign", .bytes = "\xBE\x9A\xE8\x9D\x9E \x80\r\n", .problems = 0},
        {.name = "lone LF", .bytes = "ab\ncd", .problems = 1},
        {.name = "lone CR", .bytes = "ab\rcd", .problems = 1},
        {.name = "CR at the very end", .bytes = "ab\r", .problems = 1},
        {.name = "LF CR is two broken ends", .bytes = "ab\n\rcd", .problems = 2},
        {.name = "tab", .bytes = "a\tb", .problems = 1},
        {.name = "NUL", .bytes = std::string("a\0b", 3), .problems = 1},
        {.name = "DEL", .bytes = "a\x7F", .problems = 1},
        {.name = "each undefined byte", .bytes = "\x81\x83\x88\x90\x98", .problems = 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodingProblems(c.bytes).size(), c.problems) << c.name;
}

TEST(ContentChecks, TypableTable) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t problems;
    };
    // Valid Windows-1250 can still fail here: \x84 and \x93 are quotation marks that
    // encodingProblems accepts but the keyboard set lacks.
    const Case cases[] = {
        {.name = "letters with both marks",
         .bytes = "\xBC\x75\x64\x69\x61 \xC5\xE5 \xC0\xE0 \xCF\xEF \xD4\xF4 \xC4\xE4\r\n",
         .problems = 0},
        {.name = "punctuation and AltGr symbols",
         .bytes = ".,;:?!-\"'()/%+=_\xA7\xB0 @\x80$#&[]{}\\|<>*",
         .problems = 0},
        {.name = "digits", .bytes = "0123456789", .problems = 0},
        {.name = "typographic quotes", .bytes = "\x84slovo\x93", .problems = 2},
        {.name = "German o umlaut and Czech r caron", .bytes = "\xF6\xF8", .problems = 2},
        {.name = "en dash and ellipsis", .bytes = "\x96\x85", .problems = 2},
        {.name = "caret (a dead key), tilde, backquote", .bytes = "^~`", .problems = 3},
        {.name = "tab counts as untypable", .bytes = "\t", .problems = 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(untypableCharacters(c.bytes).size(), c.problems) << c.name;
}

TEST(ContentChecks, TypedCharactersLeaveOutLineBreaks) {
    EXPECT_EQ(typedCharacters("abc\r\ndef\r\n"), 6u);
    EXPECT_EQ(typedCharacters("abc\r\n\r\ndef"), 6u);
    // A long line has to count in full, however splitPracticeLines may divide it.
    EXPECT_EQ(typedCharacters(std::string(150, 'x') + "\r\n"), 150u);
    EXPECT_EQ(typedCharacters(""), 0u);
}

TEST(ContentChecks, FileLinesSplitAtCrLf) {
    // The blank middle line is kept, while the final CR LF adds no fourth entry.
    EXPECT_EQ(fileLines("ab\r\n\r\ncd\r\n"), (std::vector<std::string>{"ab", "", "cd"}));
    EXPECT_EQ(fileLines("ab"), (std::vector<std::string>{"ab"}));
}
