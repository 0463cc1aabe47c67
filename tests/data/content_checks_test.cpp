#include "content_checks.h"

#include <gtest/gtest.h>

TEST(ContentChecks, EncodingTable) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t problems;
    };
    const Case cases[] = {
        {"CR LF lines", "ab\r\ncd\r\n", 0},
        {"Slovak letters and the euro sign", "\xBE\x9A\xE8\x9D\x9E \x80\r\n", 0},
        {"lone LF", "ab\ncd", 1},
        {"lone CR", "ab\rcd", 1},
        {"CR at the very end", "ab\r", 1},
        {"LF CR is two broken ends", "ab\n\rcd", 2},
        {"tab", "a\tb", 1},
        {"NUL", std::string("a\0b", 3), 1},
        {"DEL", "a\x7F", 1},
        {"each undefined byte", "\x81\x83\x88\x90\x98", 5},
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
    const Case cases[] = {
        {"letters with both marks", "\xBC\x75\x64\x69\x61 \xC5\xE5 \xC0\xE0 \xCF\xEF \xD4\xF4 \xC4\xE4\r\n",
         0},
        {"punctuation and AltGr symbols", ".,;:?!-\"'()/%+=_\xA7\xB0 @\x80$#&[]{}\\|<>*", 0},
        {"digits", "0123456789", 0},
        {"typographic quotes", "\x84slovo\x93", 2},
        {"German o umlaut and Czech r caron", "\xF6\xF8", 2},
        {"en dash and ellipsis", "\x96\x85", 2},
        {"caret (a dead key), tilde, backquote", "^~`", 3},
        {"tab counts as untypable", "\t", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(untypableCharacters(c.bytes).size(), c.problems) << c.name;
}

TEST(ContentChecks, TypedCharactersLeaveOutLineBreaks) {
    EXPECT_EQ(typedCharacters("abc\r\ndef\r\n"), 6u);
    EXPECT_EQ(typedCharacters("abc\r\n\r\ndef"), 6u);
    EXPECT_EQ(typedCharacters(std::string(150, 'x') + "\r\n"), 150u);
    EXPECT_EQ(typedCharacters(""), 0u);
}

TEST(ContentChecks, FileLinesSplitAtCrLf) {
    EXPECT_EQ(fileLines("ab\r\n\r\ncd\r\n"), (std::vector<std::string>{"ab", "", "cd"}));
    EXPECT_EQ(fileLines("ab"), (std::vector<std::string>{"ab"}));
}
