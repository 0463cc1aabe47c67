/*
 * Checks how text becomes a number on three paths. parseInteger() and parseIniInteger() return
 * nullopt for text they refuse, while parseDecimalNumber() throws a UserError whose message names
 * the text.
 */
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/number_text.h"

#include <gtest/gtest.h>

TEST(NumberText, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> decimal;
        std::optional<std::int32_t> ini;
    };
    // The two columns differ only for hexadecimal text: 0X1f is 16 + 15 = 31, and 0xFFFFFFFF fills
    // all 32 bits and so reads as -1. Leading spaces pass, trailing ones do not. The lowest value
    // is spelled -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int.
    const Case cases[] = {
        {.text = "160", .decimal = 160, .ini = 160},
        {.text = "-1", .decimal = -1, .ini = -1},
        {.text = "+7", .decimal = 7, .ini = 7},
        {.text = "  42", .decimal = 42, .ini = 42},
        {.text = "42 ", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "abc", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "-", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "0x2", .decimal = std::nullopt, .ini = 2},
        {.text = "0X1f", .decimal = std::nullopt, .ini = 31},
        {.text = "0xFFFFFFFF", .decimal = std::nullopt, .ini = -1},
        {.text = "0x100000000", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "0x", .decimal = std::nullopt, .ini = std::nullopt}, // two characters: decimal
        {.text = "0xg", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "2147483647", .decimal = 2147483647, .ini = 2147483647},
        {.text = "2147483648", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "-2147483648", .decimal = -2147483647 - 1, .ini = -2147483647 - 1},
        {.text = "99999999999999999999", .decimal = std::nullopt, .ini = std::nullopt},
        {.text = "1.5", .decimal = std::nullopt, .ini = std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.decimal) << c.text;
        EXPECT_EQ(parseIniInteger(c.text), c.ini) << c.text;
    }
}

TEST(NumberText, DecimalNumbers) {
    struct Case {
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {.text = "160", .value = 160},      {.text = " 160 ", .value = 160},
        {.text = "150.5", .value = 150.5L}, {.text = "150,5", .value = 150.5L},
        {.text = "-80", .value = -80},      {.text = "+80", .value = 80},
        {.text = "1.6e2", .value = 160},    {.text = "1600E-1", .value = 160},
        {.text = "5.", .value = 5},         {.text = ".5", .value = 0.5L},
    };
    // Exact comparison works because 150.5 and 0.5 have exact binary forms; 1600E-1 must likewise
    // give exactly 160. Here spaces may also follow the number, and a comma serves as a decimal
    // point.
    for (const Case& c : cases)
        EXPECT_EQ(parseDecimalNumber(c.text), c.value) << c.text;
}

TEST(NumberText, NotANumber) {
    // The C function strtold() would accept inf, nan and 0x10, so these rows keep such forms out.
    for (const char* text :
         {"", " ", "abc", "16 0", "1.2.3", "1e", "e5", "inf", "nan", "0x10", ".", "160x"}) {
        try {
            parseDecimalNumber(text);
            ADD_FAILURE() << text << " was taken as a number";
        } catch (const UserError& e) {
            // The text is quoted unchanged, even when it is empty or a single space.
            EXPECT_EQ(std::string(e.what()), messages::notValidNumber(text));
        }
    }
}
