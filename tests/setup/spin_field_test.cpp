/*
 * Drives a SpinField built from minimum, maximum and starting value through typing, leaving and
 * stepping. Typed text may lie outside the range until the field is left or stepped, and text
 * without a leading number counts as the minimum.
 */
#include "setup/spin_field.h"

#include <gtest/gtest.h>

TEST(SpinField, ValueFallsBackToTheMinimum) {
    struct Case {
        const char* text;
        std::int32_t value;
        const char* textAfter;
    };
    // The leading number counts and its fraction is dropped, so "1.5" gives 1. Too large a number
    // saturates: "1e12" becomes the int32 maximum.
    const Case cases[] = {
        {.text = "160", .value = 160, .textAfter = "160"},
        {.text = "300", .value = 300, .textAfter = "300"},
        {.text = " 90", .value = 90, .textAfter = " 90"},
        {.text = "abc", .value = 80, .textAfter = "80"},
        {.text = "", .value = 80, .textAfter = "80"},
        {.text = "-", .value = 80, .textAfter = "80"},
        {.text = "1.5", .value = 1, .textAfter = "1.5"},
        {.text = "+2", .value = 2, .textAfter = "+2"},
        {.text = "160 ", .value = 160, .textAfter = "160 "},
        {.text = "160.0", .value = 160, .textAfter = "160.0"},
        {.text = "1e12", .value = 2147483647, .textAfter = "1e12"},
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
    // The range check sees the fraction: "240.5" exceeds 240 and is rewritten, though its whole
    // part would fit. In-range text keeps even its leading space.
    const Case cases[] = {
        {.text = "300", .afterLeaving = "240"},   {.text = "79", .afterLeaving = "80"},
        {.text = "-5", .afterLeaving = "80"},     {.text = "abc", .afterLeaving = "80"},
        {.text = "200", .afterLeaving = "200"},   {.text = " 200", .afterLeaving = " 200"},
        {.text = "240.5", .afterLeaving = "240"}, {.text = "79.9", .afterLeaving = "80"},
    };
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
    // The step comes before the limit: 9 - 1 = 8, cut to 5. Limiting first would give 4.
    field.setText("9");
    field.step(-1);
    EXPECT_EQ(field.text(), "5");
    field.setText("x");
    field.step(-1);
    EXPECT_EQ(field.text(), "0");
}
