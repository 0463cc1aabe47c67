/*
 * Drives restart, pause and opening a file on a PracticeEngine whose clocks, sounds, settings and
 * window are fakes. Each test arms a text, feeds keys and clock ticks by hand, triggers a command
 * and checks the model, the gauges and labels, or the shared event log. arm itself ends with a
 * restart and then clears the log, so logged events come from the steps after it. Settings that a
 * restart reads must be set before arm or before the next Znova1Click. No real time passes: the
 * clocks advance only through wait, seconds or a direct timer call.
 */
#include "engine_fixture.h"
#include "practice/time_text.h"

#include <algorithm>

namespace {

class ExerciseControl : public EngineTest {};

// Compares each element with a value-initialised one of its own type, so one check serves
// counters, delays and marks. decltype(v) is a const reference, which decay_t strips.
template <typename Table> bool allClear(const Table& table) {
    return std::all_of(table.begin(), table.end(),
                       [](const auto& v) { return v == std::decay_t<decltype(v)>(); });
}

} // namespace

TEST_F(ExerciseControl, RestartZeroesEverything) {
    settings.errorLimit = true;
    arm(lines({"ab cd", "ef gh"}), 120, 4);
    // The two x are wrong keys but stay under the limit of 4, so the exercise keeps running for
    // the steps below.
    type("xx cde");
    // 700 ms are 70 ticks of the 10 ms clock, enough for the f that follows to count as slow. wait
    // ticks only while Timer3 runs, so it has to come after a key.
    wait(700);
    type("f");
    seconds(40);
    engine.Timer2Timer();
    // These values must have left their starting state, or the checks after the restart would
    // prove nothing.
    ASSERT_GT(model.ErrorCount, 0);
    ASSERT_GT(model.SlowCount, 0);
    ASSERT_NE(engine.CGauge3.backColor, colours::Lime);
    ASSERT_NE(engine.CGauge1.foreColor, colours::Lime);
    // Seven more ticks with no key after them, so that TicksSinceKey is not zero when the restart
    // comes.
    wait(70);

    log.clear();
    engine.Znova1Click();
    // The order is compared too: the marks are redrawn first, and all three clocks have stopped
    // before the guide is refreshed.
    const EventLog expected = {"redraw marks", "stop Timer1", "stop Timer2", "stop Timer3",
                               "focus",        "guide",       "focus"};
    EXPECT_EQ(log, expected);

    EXPECT_TRUE(model.WordList.empty());
    EXPECT_EQ(model.CurrentWord(), nullptr);
    EXPECT_TRUE(allClear(model.CharCount));
    EXPECT_TRUE(allClear(model.CharDelay));
    EXPECT_TRUE(allClear(model.CharErrors));
    EXPECT_TRUE(allClear(model.CharSlow));
    EXPECT_TRUE(std::all_of(model.CharWrongKeys.begin(), model.CharWrongKeys.end(),
                            [](const ShortText& t) { return t.empty(); }));
    EXPECT_TRUE(allClear(model.LineMarks));
    for (int i = 0; i < ShownMarkCount; ++i)
        EXPECT_EQ(engine.shownMark(i), MarkNone) << i;
    EXPECT_TRUE(model.TypedLine.empty());
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.LineIndex, 0);
    EXPECT_EQ(model.PracticeLine, "ab cd");
    // CaretPos counts from 1, so this is the first character.
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_EQ(model.KeystrokeCount, 0);
    EXPECT_EQ(model.ErrorCount, 0);
    EXPECT_EQ(model.SlowCount, 0);
    EXPECT_EQ(model.CurrentSpeed, 0);
    EXPECT_EQ(model.ElapsedSeconds, 0);
    EXPECT_EQ(model.TicksSinceKey, 0);
    EXPECT_EQ(model.LimitErrors, 0);
    // The two lines have 5 + 5 characters. The remaining values count down from the totals, so a
    // restart fills them up again.
    EXPECT_EQ(model.ExerciseChars, 10);
    EXPECT_EQ(model.ExerciseSeconds, 120);
    EXPECT_EQ(model.RemainingChars, 10);
    EXPECT_EQ(model.RemainingSeconds, 120);

    EXPECT_EQ(engine.CGauge1.progress(), 120);
    EXPECT_EQ(engine.CGauge1.foreColor, colours::Lime);
    EXPECT_EQ(engine.CGauge2.progress(), 10);
    EXPECT_EQ(engine.CGauge3.progress(), 0);
    EXPECT_EQ(engine.CGauge3.backColor, colours::Lime);
    EXPECT_EQ(engine.CGauge4.progress(), 0);
    EXPECT_EQ(engine.CGauge5.progress(), 0);
    EXPECT_EQ(engine.CGauge6.progress(), 0);
    EXPECT_EQ(engine.Label5, "10");
    EXPECT_EQ(engine.Label6, "0");
    EXPECT_EQ(engine.Label7, "0");
    EXPECT_EQ(engine.Label21, "2:00");
    EXPECT_TRUE(engine.Label22Visible);
    EXPECT_TRUE(engine.caretShown);
    EXPECT_FALSE(timer1.isRunning() || timer2.isRunning() || timer3.isRunning());
}

TEST_F(ExerciseControl, RestartAfterTheEndEnablesTypingAgain) {
    arm(lines({"ab", "cd"}));
    type("abcx");
    wait(600);
    type("d");
    ASSERT_FALSE(model.TypingEnabled);
    engine.Znova1Click();
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.PracticeLine, "ab");
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_TRUE(allClear(model.LineMarks));
    // Two keys finish the first line and bring the count to 2, which shows that it began again
    // from zero.
    type("ab");
    EXPECT_EQ(model.PracticeLine, "cd");
    EXPECT_EQ(model.KeystrokeCount, 2);
}

TEST_F(ExerciseControl, RestartInTheMiddleOfALineFindsNothingToDo) {
    arm(lines({"abcd", "ef"}));
    type("ab");
    engine.Znova1Click();
    EXPECT_EQ(window.evaluations, 0);
    EXPECT_EQ(model.LineIndex, 0);
    EXPECT_TRUE(model.WordList.empty());
    // The log still holds the events of typing "ab", so a count of 1 also shows that those keys
    // redrew no marks.
    EXPECT_EQ(std::count(log.begin(), log.end(), "redraw marks"), 1);
}

TEST_F(ExerciseControl, RestartAfterTheLimitOnAFullLineFinishesNothing) {
    settings.errorLimit = true;
    arm(lines({"ab", "cd"}), 600, 1);
    type("ax");
    // With a limit of 1 the wrong x ends the exercise while TypedLine is as long as "ab". A
    // restart that took the full length for a finished line would go on to "cd" or evaluate a
    // second time.
    ASSERT_EQ(model.TypedLine, "ax");
    ASSERT_EQ(window.evaluations, 1);
    log.clear();
    engine.Znova1Click();
    EXPECT_EQ(window.evaluations, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "redraw marks"), 1);
    EXPECT_EQ(model.LineIndex, 0);
    EXPECT_EQ(model.PracticeLine, "ab");
    EXPECT_TRUE(model.TypingEnabled);
}

TEST_F(ExerciseControl, WithoutTimeLimitNoPauseLabel) {
    // The restart inside arm already chooses the time label, so the setting has to be off before
    // it.
    settings.timeLimit = false;
    arm(lines({"abc"}), 75);
    EXPECT_EQ(engine.Label21, "-");
    EXPECT_FALSE(engine.Label22Visible);
    type("a");
    engine.Pauza1Click();
    // The pause still stops the clock; only its label depends on the time limit.
    EXPECT_FALSE(timer1.isRunning());
    EXPECT_FALSE(engine.Label22Visible);
}

// A message box in a running exercise pauses it; once the exercise has
// ended there is nothing to pause, and no "Pauza !!!" comes up over it.
TEST_F(ExerciseControl, AMessagePausesOnlyARunningExercise) {
    arm(lines({"abc"}));
    type("a");
    ASSERT_TRUE(timer1.isRunning());
    engine.pauseForMessage();
    EXPECT_FALSE(timer1.isRunning() || timer2.isRunning() || timer3.isRunning());
    EXPECT_TRUE(engine.Label22Visible);
    type("b");
    EXPECT_TRUE(timer1.isRunning()) << "the next key goes on";
    EXPECT_FALSE(engine.Label22Visible);
    // The last key of the only line ends the exercise, so the second message finds nothing to
    // pause.
    type("c");
    ASSERT_EQ(window.evaluations, 1);
    engine.pauseForMessage();
    EXPECT_FALSE(engine.Label22Visible);
}

TEST_F(ExerciseControl, PausingTwiceIsPausingOnce) {
    arm(lines({"abc"}));
    type("a");
    wait(200);
    engine.Pauza1Click();
    // A copy by value, so the second pause cannot change what it is compared with.
    const ExerciseModel once = model;
    const bool label = engine.Label22Visible;
    engine.Pauza1Click();
    EXPECT_EQ(model.TicksSinceKey, once.TicksSinceKey);
    EXPECT_EQ(model.KeystrokeCount, once.KeystrokeCount);
    EXPECT_EQ(engine.Label22Visible, label);
    EXPECT_TRUE(label);
    EXPECT_FALSE(timer1.isRunning() || timer2.isRunning() || timer3.isRunning());
    type("b");
    // The pause adds nothing to the measured delay: 20 ticks of 10 ms before it and none after it
    // make 200. A second pause that cleared the ticks would show here.
    EXPECT_EQ(model.CharDelay['b'], 200u);
}

TEST_F(ExerciseControl, OpenFileStopsTheClocksAndShowsTheSettings) {
    arm(lines({"abc"}));
    type("a");
    log.clear();
    engine.Otvorisbor1Click();
    // The clocks stop before the settings open, and the own file is ticked only after browsing. No
    // restart is among the events, so the key already typed stays counted.
    const EventLog expected = {"stop Timer1", "stop Timer2", "stop Timer3",
                               "settings",    "browse",      "tick own file"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.KeystrokeCount, 1);
}

TEST_F(ExerciseControl, EmptyTextKeepsTheCharacterGaugeMaximum) {
    arm(lines({"abcdef"}));
    ASSERT_EQ(model.RemainingChars, 6);
    // arm writes 0 to ExerciseChars and offers 0 as the maximum of CGauge2. The gauge keeps its 6,
    // and after the restart ExerciseChars is 6 again as well.
    arm({});
    EXPECT_EQ(engine.CGauge2.maxValue(), 6);
    EXPECT_EQ(model.ExerciseChars, 6);
    EXPECT_EQ(model.RemainingChars, 6);
    EXPECT_TRUE(model.PracticeLine.empty());
    EXPECT_EQ(model.LineIndex, 0);
}

TEST_F(ExerciseControl, TextOfEmptyLinesOnlyShowsNothing) {
    arm(lines({"", ""}));
    EXPECT_TRUE(model.PracticeLine.empty());
    // Empty lines are passed over, so LineIndex comes to rest at 2, one past the last line.
    EXPECT_EQ(model.LineIndex, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "guide"), 0);
    // A second restart must not run off the end.
    engine.Znova1Click();
    EXPECT_EQ(model.LineIndex, 2);
    EXPECT_TRUE(model.TypingEnabled);
}

// The user typed "Jano E" and pressed F2: the guide must show J again, not
// the character under the old caret.
TEST_F(ExerciseControl, RestartShowsTheFirstCharacterOnTheGuide) {
    arm(lines({"Jano Eva Vlado"}));
    type("Jano E");
    ASSERT_EQ(model.CaretPos, 7);
    std::string guided;
    // A refresh before the caret moved back would add v, the seventh character, so the order
    // inside the restart matters.
    window.onGuide = [&] { guided += model.PracticeLine[static_cast<std::size_t>(model.CaretPos - 1)]; };
    engine.Znova1Click();
    EXPECT_EQ(guided, "J") << "every guide refresh of the restart shows the first character";
    EXPECT_EQ(model.CaretPos, 1);
}

// The settings window loads a new text under the ended or running exercise;
// when the old line number equals the new text's number of lines, restarting
// must not take it for the end of the text.
TEST_F(ExerciseControl, RestartWithAShorterTextOpensNoEvaluation) {
    arm(lines({"ab", "cd", "ef"}));
    type("abc");
    ASSERT_EQ(model.LineIndex, 1);
    ASSERT_EQ(model.TypedLine, "c");
    model.ExerciseText = lines({"gh"});
    // The gauge's maximum changes with the text, as in arm: two characters for "gh".
    engine.CGauge2.setMaxValue(2);
    engine.Znova1Click();
    EXPECT_EQ(window.evaluations, 0);
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.PracticeLine, "gh");
    type("g");
    EXPECT_EQ(window.evaluations, 0);
    type("h");
    EXPECT_EQ(window.evaluations, 1);
}

// "Pauza !!!" was up from the last exercise; the time limit has since been
// unticked, and F2 must not leave the label standing.
TEST_F(ExerciseControl, RestartWithoutTimeLimitTakesAnEarlierPauseLabelAway) {
    arm(lines({"abc"}));
    // The restart inside arm shows the label while the time limit is on, so there is one to take
    // away.
    ASSERT_TRUE(engine.Label22Visible);
    settings.timeLimit = false;
    engine.Znova1Click();
    EXPECT_FALSE(engine.Label22Visible);
    EXPECT_EQ(engine.Label21, "-");
}
