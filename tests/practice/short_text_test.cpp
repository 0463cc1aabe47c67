/*
 * Checks a text type that keeps its length in byte 0 of a 256-byte block and the characters from
 * byte 1 on, which is why 255 characters are its limit.
 */
#include "practice/short_text.h"

#include <gtest/gtest.h>

TEST(ShortText, LayoutIsLengthPrefixed) {
    ShortText t("ab");
    EXPECT_EQ(sizeof(ShortText), 256u);
    EXPECT_EQ(t.raw()[0], 2);
    EXPECT_EQ(t.raw()[1], 'a');
    EXPECT_EQ(t.at(2), 'b');
}

TEST(ShortText, AppendKeepsTheFirst255Characters) {
    ShortText t;
    for (int i = 0; i < 300; ++i)
        t.append(static_cast<char>('a' + i % 26));
    ASSERT_EQ(t.size(), 255u);
    EXPECT_EQ(t.view().substr(0, 3), "abc");
    t.append("zzz");
    EXPECT_EQ(t.size(), 255u);
    // Index 254 is the last character kept: 254 % 26 is 20, so 'u'.
    EXPECT_EQ(t.view().back(), static_cast<char>('a' + 254 % 26));
}

TEST(ShortText, AssignCutsAndComparesByText) {
    ShortText a(std::string(400, 'x'));
    EXPECT_EQ(a.size(), 255u);
    ShortText b("ab");
    ShortText c = ShortText::fromRaw(b.raw().data());
    EXPECT_EQ(b, c);
    EXPECT_FALSE(b == ShortText("ab "));
}
