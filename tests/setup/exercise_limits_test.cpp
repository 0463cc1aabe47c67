/*
 * Checks the limits of an exercise, worked out from its length, the strokes per minute and the
 * percentage of errors. The strokes text becomes seconds per stroke, 60 divided by the number, and
 * the time, the beat and the delay scale follow from that; the error limit needs just the length
 * and the percentage. ExerciseLimits::compute does this for a model and its settings and stores
 * the length and the time in the model. The last test covers how seconds are shown as text.
 */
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
        // The expected seconds fit length + whole hundreds × percent + 1 strokes, rounded up: 500
        // characters at 2 % make 511 strokes, × 0.375 is 191.6, so 192. With 60 characters there
        // is no whole hundred, so 2 % and 5 % both give 61 strokes and 23 seconds. Beat and delay
        // fit 990 and 2200 times the seconds per stroke with the fraction dropped: 0.75 × 990 is
        // 742.5, so 742.
        std::int32_t seconds, errors, beat, delay;
    };
    const Case cases[] = {
        {.name = "160/500/2 %",
         .strokes = "160",
         .chars = 500,
         .percent = 2,
         .seconds = 192,
         .errors = 11,
         .beat = 371,
         .delay = 825},
        {.name = "150 is a little slower than 0.4 s",
         .strokes = "150",
         .chars = 99,
         .percent = 2,
         .seconds = 41,
         .errors = 2,
         .beat = 396,
         .delay = 880},
        {.name = "5 % of 60",
         .strokes = "160",
         .chars = 60,
         .percent = 5,
         .seconds = 23,
         .errors = 3,
         .beat = 371,
         .delay = 825},
        {.name = "2 % of 60",
         .strokes = "160",
         .chars = 60,
         .percent = 2,
         .seconds = 23,
         .errors = 2,
         .beat = 371,
         .delay = 825},
        {.name = "0 %",
         .strokes = "160",
         .chars = 12345,
         .percent = 0,
         .seconds = 4630,
         .errors = 1,
         .beat = 371,
         .delay = 825},
        {.name = "empty text at 80",
         .strokes = "80",
         .chars = 0,
         .percent = 2,
         .seconds = 1,
         .errors = 1,
         .beat = 742,
         .delay = 1650},
        {.name = "empty text at 240",
         .strokes = "240",
         .chars = 0,
         .percent = 5,
         .seconds = 1,
         .errors = 1,
         .beat = 247,
         .delay = 550},
        {.name = "300 from the file",
         .strokes = "300",
         .chars = 100,
         .percent = 2,
         .seconds = 21,
         .errors = 3,
         .beat = 198,
         .delay = 440},
    };
    for (const Case& c : cases) {
        const float perStroke = secondsPerStroke(c.strokes);
        EXPECT_EQ(exerciseSeconds(c.chars, c.percent, perStroke), c.seconds) << c.name;
        EXPECT_EQ(errorLimit(c.chars, c.percent), c.errors) << c.name;
        EXPECT_EQ(beatInterval(perStroke), c.beat) << c.name;
        EXPECT_EQ(delayScale(perStroke), c.delay) << c.name;
    }
    EXPECT_EQ(secondsPerStroke("160"), 0.375f);
    // The tiny excess matters: 100 strokes take just over 40 seconds, which rounds up to the 41 in
    // the table.
    EXPECT_GT(static_cast<double>(secondsPerStroke("150")), 0.4);
}

TEST(ExerciseLimits, ErrorLimitBelowFivePercentIsExact) {
    for (std::int32_t e = 0; e <= 4; ++e)
        for (std::int32_t n = 0; n <= 5000; ++n)
            ASSERT_EQ(errorLimit(n, e), e * n / 100 + 1) << e << " % of " << n;
    int lower = 0;
    // 5 % of a multiple of 20 is a whole number, where the slightest rounding down loses one. For
    // 60 characters the limit is 3 and not 3 + 1, as in the table above.
    for (std::int32_t n = 0; n <= 5000; n += 20)
        lower += errorLimit(n, 5) == 5 * n / 100;
    EXPECT_GT(lower, 0) << "5 % of some multiples of 20 is one below the exact figure";
}

TEST(ExerciseLimits, StrokesTextThatIsNotANumber) {
    struct Case {
        const char* text;
        std::string message;
    };
    // "1e-40" would need more seconds per stroke than a float can hold. "0.0001" gives 600,000,
    // which fits, but the time for 100,000 characters then exceeds 32 bits.
    const Case cases[] = {
        {.text = "", .message = messages::notValidNumber("")},
        {.text = "abc", .message = messages::notValidNumber("abc")},
        {.text = "0", .message = messages::strokesPerMinuteZero()},
        {.text = "1e-40", .message = messages::limitsTooLarge()},
        {.text = "0.0001", .message = messages::limitsTooLarge()},
    };
    for (const Case& c : cases) {
        try {
            const float perStroke = secondsPerStroke(c.text);
            // Called as well because a speed can be readable and still lead to a time that is too
            // large.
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
    // The figures below rest on the default settings, 160 strokes and 2 %.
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
    // The length is stored before the strokes text is read, so after the exception the model holds
    // the new length beside the old time.
    EXPECT_EQ(model.ExerciseChars, 3);
    EXPECT_EQ(model.ExerciseSeconds, 39);
}

TEST(ExerciseLimits, ErrorPercentThatIsNotAnIntegerCountsAsZero) {
    ExerciseModel model;
    model.ExerciseText = {std::string(500, 'a')};
    ExerciseSettings settings;
    // Unlike the strokes text, this one does not throw: the field itself is set to "0", and 0 %
    // leaves a limit of 1.
    settings.ErrorPercent.setText("x");
    EXPECT_EQ(ExerciseLimits::compute(model, settings).ErrorLimit, 1);
    EXPECT_EQ(settings.ErrorPercent.text(), "0");
}

// Minutes run on past 60 without hours: 6009 is 100 × 60 + 9, so "100:09".
TEST(TimeText, MinutesAndTwoDigitSeconds) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0:00"},  {5, "0:05"},   {10, "0:10"},    {59, "0:59"},
        {60, "1:00"}, {192, "3:12"}, {3600, "60:00"}, {6009, "100:09"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(TimeText(seconds), text) << seconds;
}
