#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "practice/time_text.h"
#include "practice/user_error.h"
#include "setup/exercise_limits.h"
#include "setup/exercise_settings.h"

#include <gtest/gtest.h>

TEST(ExerciseLimits, Figures) {
    struct Case {
        const char* name;
        const char* strokes;
        std::int32_t chars, percent;
        std::int32_t seconds, errors, beat, delay;
    };
    const Case cases[] = {
        {"160/500/2 %", "160", 500, 2, 192, 11, 371, 825},
        {"150 is a little slower than 0.4 s", "150", 99, 2, 41, 2, 396, 880},
        {"5 % of 60", "160", 60, 5, 23, 3, 371, 825},
        {"2 % of 60", "160", 60, 2, 23, 2, 371, 825},
        {"0 %", "160", 12345, 0, 4630, 1, 371, 825},
        {"empty text at 80", "80", 0, 2, 1, 1, 742, 1650},
        {"empty text at 240", "240", 0, 5, 1, 1, 247, 550},
        {"300 from the file", "300", 100, 2, 21, 3, 198, 440},
    };
    for (const Case& c : cases) {
        const float perStroke = secondsPerStroke(c.strokes);
        EXPECT_EQ(exerciseSeconds(c.chars, c.percent, perStroke), c.seconds) << c.name;
        EXPECT_EQ(errorLimit(c.chars, c.percent), c.errors) << c.name;
        EXPECT_EQ(beatInterval(perStroke), c.beat) << c.name;
        EXPECT_EQ(delayScale(perStroke), c.delay) << c.name;
    }
    EXPECT_EQ(secondsPerStroke("160"), 0.375f);
    EXPECT_GT(static_cast<double>(secondsPerStroke("150")), 0.4);
}

TEST(ExerciseLimits, ErrorLimitBelowFivePercentIsExact) {
    for (std::int32_t e = 0; e <= 4; ++e)
        for (std::int32_t n = 0; n <= 5000; ++n)
            ASSERT_EQ(errorLimit(n, e), e * n / 100 + 1) << e << " % of " << n;
    int lower = 0;
    for (std::int32_t n = 0; n <= 5000; n += 20)
        lower += errorLimit(n, 5) == 5 * n / 100;
    EXPECT_GT(lower, 0) << "5 % of some multiples of 20 is one below the exact figure";
}

TEST(ExerciseLimits, StrokesTextThatIsNotANumber) {
    struct Case {
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"", messages::notValidNumber("")},      {"abc", messages::notValidNumber("abc")},
        {"0", messages::strokesPerMinuteZero()}, {"1e-40", messages::limitsTooLarge()},
        {"0.0001", messages::limitsTooLarge()},
    };
    for (const Case& c : cases) {
        try {
            const float perStroke = secondsPerStroke(c.text);
            exerciseSeconds(100000, 5, perStroke);
            ADD_FAILURE() << c.text;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(ExerciseLimits, ComputeStoresCharsAndSeconds) {
    ExerciseModel model;
    model.ExerciseText = {std::string(70, 'a'), "", std::string(30, 'b')};
    model.ErrorLimit = 77;
    ExerciseSettings settings;
    const ExerciseLimits limits = ExerciseLimits::compute(model, settings);
    EXPECT_EQ(limits.ExerciseChars, 100);
    EXPECT_EQ(model.ExerciseChars, 100);
    EXPECT_EQ(limits.ExerciseSeconds, 39); // 103 × 0.375
    EXPECT_EQ(model.ExerciseSeconds, 39);
    EXPECT_EQ(limits.ErrorLimit, 3);
    EXPECT_EQ(model.ErrorLimit, 77) << "only the start arms the error limit";

    model.ExerciseText = {"abc"};
    settings.StrokesPerMinute.setText("");
    EXPECT_THROW(ExerciseLimits::compute(model, settings), UserError);
    EXPECT_EQ(model.ExerciseChars, 3);
    EXPECT_EQ(model.ExerciseSeconds, 39);
}

TEST(ExerciseLimits, ErrorPercentThatIsNotAnIntegerCountsAsZero) {
    ExerciseModel model;
    model.ExerciseText = {std::string(500, 'a')};
    ExerciseSettings settings;
    settings.ErrorPercent.setText("x");
    EXPECT_EQ(ExerciseLimits::compute(model, settings).ErrorLimit, 1);
    EXPECT_EQ(settings.ErrorPercent.text(), "0");
}

TEST(TimeText, MinutesAndTwoDigitSeconds) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0:00"},  {5, "0:05"},   {10, "0:10"},    {59, "0:59"},
        {60, "1:00"}, {192, "3:12"}, {3600, "60:00"}, {6009, "100:09"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(TimeText(seconds), text) << seconds;
}
