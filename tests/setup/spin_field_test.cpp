#include "setup/spin_field.h"

#include <gtest/gtest.h>

TEST(SpinField, ValueFallsBackToTheMinimum) {
    struct Case {
        const char* text;
        std::int32_t value;
        const char* textAfter;
    };
    const Case cases[] = {
        {"160", 160, "160"},
        {"300", 300, "300"},
        {" 90", 90, " 90"},
        {"abc", 80, "80"},
        {"", 80, "80"},
        {"-", 80, "80"},
        {"1.5", 1, "1.5"},
        {"+2", 2, "+2"},
        {"160 ", 160, "160 "},
        {"160.0", 160, "160.0"},
        {"1e12", 2147483647, "1e12"},
    };
    for (const Case& c : cases) {
        SpinField field(80, 240, 160);
        field.setText(c.text);
        EXPECT_EQ(field.value(), c.value) << c.text;
        EXPECT_EQ(field.text(), c.textAfter) << c.text;
    }
}

TEST(SpinField, RangeAppliesOnlyWhenTheFieldIsLeft) {
    struct Case {
        const char* text;
        const char* afterLeaving;
    };
    const Case cases[] = {{"300", "240"}, {"79", "80"},     {"-5", "80"},     {"abc", "80"},
                          {"200", "200"}, {" 200", " 200"}, {"240.5", "240"}, {"79.9", "80"}};
    for (const Case& c : cases) {
        SpinField field(80, 240, 160);
        field.setText(c.text);
        field.leaveField();
        EXPECT_EQ(field.text(), c.afterLeaving) << c.text;
    }
}

TEST(SpinField, StepsWithinTheRange) {
    SpinField field(0, 5, 2);
    field.step(1);
    EXPECT_EQ(field.text(), "3");
    field.setText("5");
    field.step(1);
    EXPECT_EQ(field.text(), "5");
    field.setText("9");
    field.step(-1);
    EXPECT_EQ(field.text(), "5");
    field.setText("x");
    field.step(-1);
    EXPECT_EQ(field.text(), "0");
}
