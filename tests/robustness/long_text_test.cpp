#include "practice/practice_text.h"

#include <gtest/gtest.h>
#include <string>

// An own exercise file may be anything, a binary file with hardly a space in
// it too. Its wrapping must take time in proportion to its size: sixteen
// megabytes without a space once took hours, each line walking the rest of
// the run again.
TEST(LongText, ARunWithoutSpacesIsCutIntoFullLinesInOnePass) {
    const std::size_t size = 16 * 1024 * 1024;
    std::string text(size, 'x');
    text[size / 2] = 'y';
    const auto lines = splitPracticeLines(text);

    ASSERT_EQ(lines.size(), (size + PracticeLineWidth - 1) / PracticeLineWidth);
    std::string joined;
    joined.reserve(size);
    for (const std::string& line : lines)
        joined += line;
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines.front().size(), PracticeLineWidth);
    EXPECT_EQ(lines.back().size(), size % PracticeLineWidth);
}

TEST(LongText, ALongRunOfSpacesAfterAWordStaysOnItsLine) {
    const std::string text = "abc" + std::string(1'000'000, ' ') + "def";
    const auto lines = splitPracticeLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "abc" + std::string(PracticeLineWidth - 3, ' '));
    EXPECT_EQ(lines[1], "def");
}
