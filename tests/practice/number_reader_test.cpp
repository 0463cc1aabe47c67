#include "practice/number_reader.h"

#include <gtest/gtest.h>

// What the start accepts the evaluation and the number fields accept too.
TEST(NumberReader, Table) {
    struct Case {
        const char* text;
        std::optional<long double> number;
        std::optional<std::int32_t> whole;
    };
    const Case cases[] = {
        {"160", 160, 160},
        {"+2", 2, 2},
        {" 2", 2, 2},
        {"160 ", 160, 160},
        {"\t160\t", 160, 160},
        {"160.0", 160, 160},
        {"160,0", 160, 160},
        {"1.6e2", 160, 160},
        {"-5", -5, -5},
        {"150.5", 150.5L, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648.0L, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"16 0", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"1e99999", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"160x", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(readWholeNumber(c.text), c.whole) << '"' << c.text << '"';
    }
}
