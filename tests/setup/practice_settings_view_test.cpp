/*
 * These tests pin that the view holds no copy: it is built once and later changes to the settings
 * show through it. Reading a number field also repairs it, since text that gives no number is
 * replaced in the settings by the number returned.
 */
#include "setup/practice_settings_view.h"

#include <gtest/gtest.h>

TEST(PracticeSettingsView, ReadsTheSettingsAsTheyAreNow) {
    ExerciseSettings settings;
    const PracticeSettingsView view(settings);
    EXPECT_TRUE(view.KeySoundOn());
    EXPECT_FALSE(view.MetronomeOn());
    EXPECT_EQ(view.StrokesPerMinute(), 160);
    settings.MetronomeOn = true;
    settings.ErrorLimitOn = false;
    settings.StrokesPerMinute.setText("300");
    EXPECT_TRUE(view.MetronomeOn());
    EXPECT_FALSE(view.ErrorLimitOn());
    EXPECT_EQ(view.StrokesPerMinute(), 300);
    // Reading an emptied speed yields 80, not the initial 160.
    settings.StrokesPerMinute.setText("");
    EXPECT_EQ(view.StrokesPerMinute(), 80);
    EXPECT_EQ(settings.StrokesPerMinute.text(), "80");
}

TEST(PracticeSettingsView, ReadsTheErrorPercentAsAnInteger) {
    ExerciseSettings settings;
    const PracticeSettingsView view(settings);
    EXPECT_EQ(view.ErrorPercent(), 2);
    settings.ErrorPercent.setText("7");
    EXPECT_EQ(view.ErrorPercent(), 7);
    settings.ErrorPercent.setText("x");
    EXPECT_EQ(view.ErrorPercent(), 0);
    EXPECT_EQ(settings.ErrorPercent.text(), "0");
}
