/*
 * Runs one table through readNumber and readWholeNumber, so that both are held to the same
 * spellings and differ only where a value is no whole 32-bit number.
 */
#include "practice/number_reader.h"

#include <gtest/gtest.h>

// What the start accepts the evaluation and the number fields accept too.
TEST(NumberReader, Table) {
    struct Case {
        const char* text;
        std::optional<long double> number;
        std::optional<std::int32_t> whole;
    };
    // Blanks around the number, a sign, a comma for the point and an exponent are accepted; blanks
    // inside, a second point and leftover characters are not. 2147483647 is the largest 32-bit
    // value, so one more is still a number but no whole number. "1e99999" is well formed but too
    // large for long double, and "inf" and "0x10" are refused although the C library's strtold
    // would read them.
    const Case cases[] = {
        {.text = "160", .number = 160, .whole = 160},
        {.text = "+2", .number = 2, .whole = 2},
        {.text = " 2", .number = 2, .whole = 2},
        {.text = "160 ", .number = 160, .whole = 160},
        {.text = "\t160\t", .number = 160, .whole = 160},
        {.text = "160.0", .number = 160, .whole = 160},
        {.text = "160,0", .number = 160, .whole = 160},
        {.text = "1.6e2", .number = 160, .whole = 160},
        {.text = "-5", .number = -5, .whole = -5},
        {.text = "150.5", .number = 150.5L, .whole = std::nullopt},
        {.text = "2147483647", .number = 2147483647, .whole = 2147483647},
        {.text = "2147483648", .number = 2147483648.0L, .whole = std::nullopt},
        {.text = "", .number = std::nullopt, .whole = std::nullopt},
        {.text = " ", .number = std::nullopt, .whole = std::nullopt},
        {.text = "-", .number = std::nullopt, .whole = std::nullopt},
        {.text = "+", .number = std::nullopt, .whole = std::nullopt},
        {.text = "16 0", .number = std::nullopt, .whole = std::nullopt},
        {.text = "1.2.3", .number = std::nullopt, .whole = std::nullopt},
        {.text = "1e", .number = std::nullopt, .whole = std::nullopt},
        {.text = "1e99999", .number = std::nullopt, .whole = std::nullopt},
        {.text = "inf", .number = std::nullopt, .whole = std::nullopt},
        {.text = "0x10", .number = std::nullopt, .whole = std::nullopt},
        {.text = "160x", .number = std::nullopt, .whole = std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(readWholeNumber(c.text), c.whole) << '"' << c.text << '"';
    }
}
