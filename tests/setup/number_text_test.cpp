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
    const Case cases[] = {
        {"160", 160, 160},
        {"-1", -1, -1},
        {"+7", 7, 7},
        {"  42", 42, 42},
        {"42 ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"0x2", std::nullopt, 2},
        {"0X1f", std::nullopt, 31},
        {"0xFFFFFFFF", std::nullopt, -1},
        {"0x100000000", std::nullopt, std::nullopt},
        {"0x", std::nullopt, std::nullopt}, // two characters: decimal
        {"0xg", std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", -2147483647 - 1, -2147483647 - 1},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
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
        {"160", 160}, {" 160 ", 160}, {"150.5", 150.5L}, {"150,5", 150.5L}, {"-80", -80},
        {"+80", 80},  {"1.6e2", 160}, {"1600E-1", 160},  {"5.", 5},         {".5", 0.5L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDecimalNumber(c.text), c.value) << c.text;
}

TEST(NumberText, NotANumber) {
    for (const char* text :
         {"", " ", "abc", "16 0", "1.2.3", "1e", "e5", "inf", "nan", "0x10", ".", "160x"}) {
        try {
            parseDecimalNumber(text);
            ADD_FAILURE() << text << " was taken as a number";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), messages::notValidNumber(text));
        }
    }
}
