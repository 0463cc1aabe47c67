/*
 * Checks what the engine does as time passes: the countdown, the speed, the idle pause and the
 * metronome. No real time runs; the tests call the timer handlers through wait, in steps of 10 ms,
 * and seconds, in steps of one second. Both helpers do nothing while their clock is stopped, and
 * the first key starts the clocks, so a test types before it waits.
 */
#include "engine_fixture.h"

#include <algorithm>

namespace {

class ExerciseClock : public EngineTest {
protected:
    // n keystrokes spread over one running second, then its tick.
    void typingSecond(int n) {
        // Both divisions round down: for n = 3 each wait is 333 ms, run as 33 ticks of 10 ms. The
        // one-second tick comes last, so the speed it works out includes all n keystrokes.
        for (int i = 0; i < n; ++i) {
            typeExpected(1);
            wait(1000 / n);
        }
        engine.Timer1Timer();
    }
};

} // namespace

TEST_F(ExerciseClock, TimeLimitCountsDownAndEndsAtTheSixtyFirstTick) {
    arm(lines({"abcdef"}), 60);
    EXPECT_EQ(engine.Label21, "1:00");
    type("a");
    seconds(1);
    EXPECT_EQ(engine.Label21, "0:59");
    EXPECT_EQ(model.RemainingSeconds, 59);
    EXPECT_EQ(engine.CGauge1.progress(), 59);
    // Sixty ticks bring the display to 0:00 but do not end the exercise; it takes one more tick,
    // which leaves ElapsedSeconds at 61.
    seconds(59);
    EXPECT_EQ(engine.Label21, "0:00");
    EXPECT_EQ(model.RemainingSeconds, 0);
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(window.evaluations, 0);
    log.clear();
    seconds(1);
    // The clocks stop before the evaluation is shown, and the comparison pins that order.
    const EventLog expected = {"stop Timer1", "stop Timer2", "stop Timer3", "evaluation"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(model.TypingEnabled);
    EXPECT_EQ(model.ElapsedSeconds, 61);
    EXPECT_EQ(engine.Label21, "0:00");
}

TEST_F(ExerciseClock, WithoutTimeLimitOnlyTheSpeedMoves) {
    settings.timeLimit = false;
    arm(lines({"abcdef"}), 60);
    EXPECT_EQ(engine.Label21, "-");
    EXPECT_FALSE(engine.Label22Visible);
    type("abc");
    // Runs just the one-second clock, so a hundred seconds without a key do not trigger the idle
    // pause, which depends on the 10 ms clock.
    seconds(100);
    EXPECT_EQ(engine.Label21, "-");
    EXPECT_EQ(model.RemainingSeconds, 60);
    EXPECT_EQ(engine.CGauge1.progress(), 60);
    EXPECT_EQ(engine.CGauge4.progress(), 0);
    // Three keystrokes in 100 seconds are 1.8 a minute, cut down to 1.
    EXPECT_EQ(model.CurrentSpeed, 1);
    EXPECT_EQ(engine.Label6, "1");
    EXPECT_TRUE(model.TypingEnabled);
}

TEST_F(ExerciseClock, NinetyKeystrokesInThirtySecondsGive180) {
    // The temporary strings live until the end of this statement, and lines copies them before
    // that, so the pointers stay valid long enough.
    arm(lines({std::string(50, 'a').c_str(), std::string(50, 'b').c_str()}));
    for (int s = 0; s < 30; ++s)
        typingSecond(3);
    EXPECT_EQ(model.KeystrokeCount, 90);
    EXPECT_EQ(model.ElapsedSeconds, 30);
    // Half a minute is exact in single precision, so 90 / 0.5 gives 180 with nothing lost to
    // rounding down.
    EXPECT_EQ(model.CurrentSpeed, 180);
    EXPECT_EQ(engine.Label6, "180");
    EXPECT_EQ(engine.CGauge4.progress(), 180);
    EXPECT_EQ(engine.CGauge4.foreColor, colours::Lime);
}

// The divisor is slightly more than 1/60, so 3 keystrokes come to just under 180 and are cut to
// 179; in the same way 2 give 119 and 6 give 359. The gauge stops at 300, but its colour goes by
// the full speed: 359 against a target of 359 is Lime, against 400 Red.
TEST_F(ExerciseClock, SpeedIsTakenOverMinutesHeldInSinglePrecision) {
    struct Case {
        int keystrokes;
        int target;
        int speed;
        int gauge;
        Rgb colour;
    };
    // One sixtieth of a minute in single precision lies just above it.
    const Case cases[] = {
        {.keystrokes = 3, .target = 160, .speed = 179, .gauge = 179, .colour = colours::Lime},
        {.keystrokes = 2, .target = 160, .speed = 119, .gauge = 119, .colour = colours::Red},
        {.keystrokes = 6, .target = 400, .speed = 359, .gauge = 300, .colour = colours::Red},
        {.keystrokes = 6, .target = 359, .speed = 359, .gauge = 300, .colour = colours::Lime},
    };
    for (const Case& c : cases) {
        settings.strokesPerMinute = c.target;
        // Arming restarts the exercise, so each case measures its own first second.
        arm(lines({"aaaaaaaaaa"}));
        typingSecond(c.keystrokes);
        EXPECT_EQ(model.CurrentSpeed, c.speed) << c.keystrokes;
        EXPECT_EQ(engine.CGauge4.progress(), c.gauge) << c.keystrokes;
        EXPECT_EQ(engine.CGauge4.foreColor, c.colour) << c.keystrokes << " at " << c.target;
    }
}

// With a limit of 100 seconds the remaining seconds equal the percentage. The steps sit on both
// sides of each change: 76 is still Lime and 75 already Green, and so on at 50, 25 and 10.
TEST_F(ExerciseClock, RemainingTimeColoursAtS100) {
    arm(lines({"abc"}), 100);
    type("a");
    struct Step {
        int remaining;
        Rgb colour;
    };
    const Step steps[] = {
        {.remaining = 99, .colour = colours::Lime},   {.remaining = 76, .colour = colours::Lime},
        {.remaining = 75, .colour = colours::Green},  {.remaining = 51, .colour = colours::Green},
        {.remaining = 50, .colour = colours::Olive},  {.remaining = 26, .colour = colours::Olive},
        {.remaining = 25, .colour = colours::Yellow}, {.remaining = 11, .colour = colours::Yellow},
        {.remaining = 10, .colour = colours::Red},    {.remaining = 0, .colour = colours::Red},
    };
    for (const Step& s : steps) {
        // Ticks on from the step before, so the table has to run downwards; the first two steps
        // take 1 and 23 ticks.
        seconds(model.RemainingSeconds - s.remaining);
        ASSERT_EQ(model.RemainingSeconds, s.remaining);
        EXPECT_EQ(engine.CGauge1.foreColor, s.colour) << s.remaining;
    }
}

TEST_F(ExerciseClock, IdlePauseAfter7500Ms) {
    struct Case {
        bool timeLimit;
        bool label;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        settings.timeLimit = c.timeLimit;
        arm(lines({"abc"}));
        type("a");
        // 749 ticks of 10 ms, one short of the pause; the single tick further down reaches 7500.
        wait(7490);
        EXPECT_TRUE(timer3.isRunning());
        EXPECT_EQ(model.TicksSinceKey, 7490);
        log.clear();
        engine.Timer3Timer();
        // The pause clears the time since the last key, which is why the next key counts neither
        // as delayed nor as slow.
        EXPECT_EQ(model.TicksSinceKey, 0);
        const EventLog stopped = {"stop Timer1", "stop Timer2", "stop Timer3"};
        EXPECT_EQ(log, stopped);
        EXPECT_EQ(engine.Label22Visible, c.label);

        // The next key resumes with a delay of 0.
        type("b");
        EXPECT_TRUE(timer1.isRunning());
        EXPECT_FALSE(engine.Label22Visible);
        EXPECT_EQ(model.CharDelay['b'], 0u);
        EXPECT_EQ(model.CharSlow['b'], 0u);
    }
}

// Unlike the idle pause, a pause from the menu keeps the time gathered so far. The 5000 ms add
// nothing because the 10 ms clock is stopped, so b is charged with the 300 ms from before.
TEST_F(ExerciseClock, MenuPauseKeepsTheDelay) {
    arm(lines({"abc"}));
    type("a");
    wait(300);
    engine.Pauza1Click();
    wait(5000);
    EXPECT_EQ(model.TicksSinceKey, 300);
    type("b");
    EXPECT_EQ(model.CharDelay['b'], 300u);
}

TEST_F(ExerciseClock, SpeedCountsRunningTimeOnly) {
    arm(lines({"abcdef"}));
    type("a");
    seconds(2);
    engine.Pauza1Click();
    seconds(10);
    EXPECT_EQ(model.ElapsedSeconds, 2);
}

TEST_F(ExerciseClock, MetronomeStartsWithTheFirstKeyAndAlternates) {
    settings.metronome = true;
    arm(lines({"abcdef"}));
    type("a");
    EXPECT_TRUE(timer2.isRunning());
    EXPECT_EQ(engine.beatFile(), LowBeatFile);
    EXPECT_EQ(engine.CGauge6.backColor, colours::Aqua);
    engine.Timer2Timer();
    EXPECT_EQ(engine.beatFile(), HighBeatFile);
    EXPECT_EQ(engine.CGauge6.backColor, colours::Silver);
    // A key typed while the metronome runs does not move the beat on; the timer does that.
    type("b");
    EXPECT_EQ(engine.beatFile(), HighBeatFile);

    // The alternation goes on across a restart.
    engine.Znova1Click();
    log.clear();
    type("a");
    // High was the last beat before the restart, so low follows. The fixed position also pins
    // where the beat falls among the effects of the first key.
    EXPECT_EQ(log.at(3), "beat " + std::string(LowBeatFile));
    engine.Pauza1Click();
    // This key resumes after the pause and brings the next beat at once, the only high one since
    // the log was cleared.
    type("b");
    EXPECT_EQ(engine.beatFile(), HighBeatFile);
    EXPECT_EQ(std::count(log.begin(), log.end(), "beat " + std::string(HighBeatFile)), 1);
}

TEST_F(ExerciseClock, KeysDoNotStartTheClocksWithNothingLeft) {
    arm(lines({"abc"}));
    model.RemainingChars = 0;
    std::uint16_t vk = 'A';
    engine.Edit2KeyDown(vk);
    EXPECT_FALSE(timer1.isRunning());
    // Puts the characters back, so that this time the used-up seconds alone must hold the clocks.
    model.RemainingChars = 3;
    model.RemainingSeconds = 0;
    engine.Edit2KeyDown(vk);
    EXPECT_FALSE(timer1.isRunning());
}
