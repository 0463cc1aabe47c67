#include "messages.h"
#include "practice_text.h"

#include <gtest/gtest.h>
#include <random>

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST(PracticeLines, Table) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line", "abc", {"abc"}},
        {"final CR LF adds no line", "abc\r\n", {"abc"}},
        {"CR LF, LF and CR all end a line", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty paragraph is an empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"trailing empty lines stay", "a\r\n\r\n\r\n", {"a", "", ""}},
        {"NUL ends the text", std::string("ab\0cd", 5), {"ab"}},
        {"twenty four-letter words", repeat("abcd ", 20), {repeat("abcd ", 14), repeat("abcd ", 6)}},
        {"80 characters without a space", std::string(80, 'x'), {std::string(70, 'x'), std::string(10, 'x')}},
        {"spaces stay at the end of a line", "ab  cd", {"ab  cd"}},
        {"exactly 70", std::string(70, 'y'), {std::string(70, 'y')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitPracticeLines(c.file), c.lines) << c.name;
}

TEST(PracticeLines, WordThatDoesNotFitStartsTheNextLine) {
    const std::string first(60, 'a');
    const std::string second(20, 'b');
    const auto lines = splitPracticeLines(first + " " + second);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first + " ");
    EXPECT_EQ(lines[1], second);
}

TEST(PracticeLines, SpacesBeyondTheWidthAtABreakAreDropped) {
    const std::string word(68, 'a');
    const auto lines = splitPracticeLines(word + "     next");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], word + "  ");
    EXPECT_EQ(lines[1], "next");
}

TEST(PracticeLines, RandomBytesNeverBreakTheLimits) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(rng() % 3000, '\0');
        for (char& b : bytes) {
            const unsigned r = rng() % 10;
            b = r < 3 ? ' ' : r == 3 ? '\r' : r == 4 ? '\n' : static_cast<char>(1 + rng() % 255);
        }
        for (const auto& line : splitPracticeLines(bytes)) {
            EXPECT_LE(line.size(), PracticeLineWidth);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        }
    }
    const auto huge = splitPracticeLines(std::string(100000, 'w'));
    EXPECT_EQ(huge.size(), 100000u / 70 + 1);
}

TEST(PracticeLines, MissingFileIsCannotOpen) {
    try {
        loadPracticeLines("/nonexistent/dir/x.txt");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), messages::cannotOpen("/nonexistent/dir/x.txt", FileFault::Missing));
    }
}
