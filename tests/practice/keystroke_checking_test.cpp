/*
 * Drives the practice engine key by key and checks what each keystroke leaves behind: word list,
 * tables per character, marks, gauges, timers and the order of effects in the event log. A test
 * arms a text, types and lets time pass; the first key-down starts the clocks, the wait before a
 * key decides whether it is slow, and the expected character decides whether it is wrong. An
 * exercise ends at the end of the text or at the error limit, and both ways stop the timers before
 * the evaluation opens.
 */
#include "engine_fixture.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"

#include <algorithm>

namespace {

class Keystrokes : public EngineTest {};

bool allZero(const std::array<std::uint32_t, 256>& table) {
    return std::all_of(table.begin(), table.end(), [](std::uint32_t v) { return v == 0; });
}

} // namespace

// The space closes a word and is stored with it, though letters leaves it out. A closed word equal
// to an earlier one only raises that record's occurrences, and an empty record at the end waits as
// the current word.
TEST_F(Keystrokes, RepeatedWordMergesAndLeavesAnEmptyCurrentWord) {
    arm(lines({"ab ab ab ", "cd"}));
    type("ab ab ab ");
    ASSERT_EQ(model.WordList.size(), 2u);
    EXPECT_EQ(model.WordList[0].word.view(), "ab ");
    EXPECT_EQ(model.WordList[0].occurrences, 3);
    EXPECT_EQ(model.WordList[0].letters, 2);
    EXPECT_TRUE(model.WordList[1].word.empty());
    EXPECT_EQ(model.CurrentWord(), &model.WordList[1]);
    EXPECT_EQ(model.CharCount['a'], 3u);
    EXPECT_EQ(model.CharCount[' '], 3u);
    EXPECT_EQ(model.KeystrokeCount, 9);
    EXPECT_EQ(model.PracticeLine, "cd");
}

// The second space opens no further record but still counts as a character. The end of the text
// closes the last word with a space, so "cd" is stored as "cd ".
TEST_F(Keystrokes, TwoSpacesOpenNoEmptyRecord) {
    arm(lines({"ab  cd"}));
    type("ab  cd");
    ASSERT_EQ(model.WordList.size(), 2u);
    EXPECT_EQ(model.WordList[0].word.view(), "ab ");
    EXPECT_EQ(model.WordList[1].word.view(), "cd ");
    EXPECT_EQ(model.CharCount[' '], 2u);
}

// A line end does not close a word: "cd" and "ef" meet without a space and give "cdef " with 4
// letters.
TEST_F(Keystrokes, WordAcrossALineEndIsOneWord) {
    arm(lines({"ab cd", "ef gh"}));
    type("ab cdef gh");
    ASSERT_EQ(model.WordList.size(), 3u);
    EXPECT_EQ(model.WordList[1].word.view(), "cdef ");
    EXPECT_EQ(model.WordList[1].letters, 4);
    EXPECT_EQ(model.WordList[2].word.view(), "gh ");
    EXPECT_FALSE(model.TypingEnabled);
}

TEST_F(Keystrokes, LongWordAndWrongKeysAreCutAt255) {
    // Stored words and wrong keys are cut at 255 characters while the counters go on to 300. The
    // cut also takes the closing space, which the short "b " keeps.
    arm(splitPracticeLines(std::string(300, 'a') + " b"));
    settings.errorLimit = false;
    type(std::string(300, 'x'));
    EXPECT_EQ(model.CharErrors['a'], 300u);
    EXPECT_EQ(model.CharCount['a'], 300u);
    EXPECT_EQ(model.CharWrongKeys['a'].view(), std::string(255, 'x'));
    EXPECT_EQ(model.CharCount['x'], 0u);
    type(" b");
    ASSERT_EQ(model.WordList.size(), 2u);
    EXPECT_EQ(model.WordList[0].word.view(), std::string(255, 'a'));
    EXPECT_EQ(model.WordList[0].letters, 300);
    EXPECT_EQ(model.WordList[0].errors, 300);
    EXPECT_EQ(model.WordList[1].word.view(), "b ");
}

TEST_F(Keystrokes, ErrorCountsAgainstTheExpectedCharacter) {
    arm(lines({"abc"}));
    type("x");
    EXPECT_EQ(model.CharErrors['a'], 1u);
    EXPECT_EQ(model.CharCount['a'], 1u);
    EXPECT_EQ(model.CharWrongKeys['a'].view(), "x");
    EXPECT_EQ(model.CharCount['x'], 0u);
    EXPECT_EQ(model.CharErrors['x'], 0u);
    EXPECT_EQ(model.ErrorCount, 1);
    EXPECT_EQ(engine.Label7, "1");
    // Marks are stored one place beyond their column: column 1 has index 2, column 2 has index 3.
    // The other tests read LineMarks by the same rule.
    EXPECT_EQ(model.LineMarks[2], MarkError);
    EXPECT_EQ(model.TypedLine, "x");
    EXPECT_EQ(model.CaretPos, 2);
    // A wrong keystroke advances like a right one.
    type("bc");
    EXPECT_EQ(model.ErrorCount, 1);
    EXPECT_EQ(model.CharErrors['b'], 0u);
}

// The error and the delay on a space go to the word it leads to, so the second record must exist
// as soon as the space is struck, before any letter of "cd".
TEST_F(Keystrokes, KeystrokeOnASpaceCountsForTheFollowingWord) {
    arm(lines({"ab cd ef"}));
    type("ab");
    wait(500);
    type("x");
    ASSERT_EQ(model.WordList.size(), 2u);
    EXPECT_EQ(model.WordList[0].errors, 0);
    EXPECT_EQ(model.WordList[0].slow, 0);
    EXPECT_EQ(model.WordList[1].errors, 1);
    EXPECT_EQ(model.WordList[1].slow, 1);
    EXPECT_EQ(model.CharErrors[' '], 1u);
    EXPECT_EQ(model.CharSlow[' '], 1u);
    EXPECT_EQ(model.LineMarks[4], MarkSlowError);
}

// A key is slow when twice its delay exceeds the scale, here 800: 2 * 400 = 800 is not slow yet, 2
// * 410 = 820 is. The gauge shows the scale less the delay and stops at 0, so a delay of 1000
// gives 0 and not -200.
TEST_F(Keystrokes, SlowTestIsTwiceTheDelayAboveTheScale) {
    struct Case {
        int delay;
        bool slow;
        int gauge;
    };
    const Case cases[] = {
        {.delay = 0, .slow = false, .gauge = 800},
        {.delay = 400, .slow = false, .gauge = 400},
        {.delay = 410, .slow = true, .gauge = 390},
        {.delay = 1000, .slow = true, .gauge = 0},
    };
    for (const Case& c : cases) {
        arm(lines({"abc"}), 600, 10, 800);
        type("a");
        wait(c.delay);
        type("b");
        EXPECT_EQ(engine.CGauge5.progress(), c.gauge) << c.delay;
        EXPECT_EQ(model.CharDelay['b'], static_cast<std::uint32_t>(c.delay)) << c.delay;
        EXPECT_EQ(model.CharSlow['b'], c.slow ? 1u : 0u) << c.delay;
        EXPECT_EQ(model.SlowCount, c.slow ? 1 : 0) << c.delay;
        EXPECT_EQ(model.LineMarks[3], c.slow ? MarkSlow : MarkNone) << c.delay;
        EXPECT_EQ(engine.CGauge5.foreColor, c.slow ? colours::Red : colours::Lime) << c.delay;
        EXPECT_EQ(model.WordList[0].slow, c.slow ? 1 : 0) << c.delay;
        EXPECT_EQ(model.TicksSinceKey, 0);
    }
}

// The gauge colour follows speed alone, while the mark joins slow and wrong in one value.
TEST_F(Keystrokes, SlowAndWrongIsFuchsiaAndAFastKeyTurnsTheGaugeLime) {
    arm(lines({"abc"}));
    type("a");
    wait(600);
    type("x");
    EXPECT_EQ(model.LineMarks[3], MarkSlowError);
    EXPECT_EQ(engine.CGauge5.foreColor, colours::Red);
    type("c");
    EXPECT_EQ(engine.CGauge5.foreColor, colours::Lime);
}

// The first guide call belongs to the key-down with sound, the second follows the moved caret, and
// the error sound comes last. The limit test further down switches on neither sound nor metronome,
// and its log lacks the first guide call and the start of Timer2.
TEST_F(Keystrokes, OneWrongKeystrokeRunsItsEffectsInOrder) {
    settings.keySound = true;
    settings.errorSound = true;
    settings.metronome = true;
    arm(lines({"abc"}));
    type("x");
    const EventLog expected = {"keystroke sound", "guide",        "start Timer3",
                               "start Timer1",    "start Timer2", "beat " + std::string(LowBeatFile),
                               "guide",           "error sound"};
    EXPECT_EQ(log, expected);
}

// With limit 4, error 2 gives yellow and error 3, the last but one, gives red. With limit 2 the
// last but one is already error 1, so the gauge goes straight to red. With limit 1 no error comes
// before the last, and it is still lime at the end.
TEST_F(Keystrokes, ErrorLimitColoursTheGaugeAndEndsTheExercise) {
    struct Case {
        int limit;
        std::vector<Rgb> colours; // after each error; the last error ends the exercise
    };
    const Case cases[] = {
        {.limit = 1, .colours = {colours::Lime}},
        {.limit = 2, .colours = {colours::Red, colours::Red}},
        {.limit = 4, .colours = {colours::Lime, colours::Yellow, colours::Red, colours::Red}},
    };
    for (const Case& c : cases) {
        settings.errorLimit = true;
        window.evaluations = 0;
        arm(lines({"aaaaaaaaaa"}), 600, c.limit);
        for (std::size_t i = 0; i < c.colours.size(); ++i) {
            // Checked before each error, so an exercise that ends too early is reported with the
            // number of the error.
            EXPECT_TRUE(model.TypingEnabled) << c.limit << " error " << i;
            type("x");
            EXPECT_EQ(model.LimitErrors, static_cast<int>(i + 1)) << c.limit;
            EXPECT_EQ(engine.CGauge3.progress(), static_cast<int>(i + 1)) << c.limit;
            EXPECT_EQ(engine.CGauge3.backColor, c.colours[i]) << c.limit << " error " << i;
        }
        EXPECT_FALSE(model.TypingEnabled) << c.limit;
        EXPECT_EQ(window.evaluations, 1) << c.limit;
        EXPECT_FALSE(timer1.isRunning() || timer2.isRunning() || timer3.isRunning());
    }
}

// This way out has no finger labels and no redraw of the marks in its log, unlike the end of the
// text.
TEST_F(Keystrokes, ErrorLimitStopsTheClocksBeforeTheEvaluation) {
    settings.errorLimit = true;
    arm(lines({"aaa"}), 600, 1);
    type("x");
    const EventLog expected = {"start Timer3", "start Timer1", "guide",     "stop Timer3",
                               "stop Timer1",  "stop Timer2",  "evaluation"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(model.ErrorCount, 1);
}

// With the limit off, errors reach ErrorCount but not LimitErrors, so the 1 passed to arm has no
// effect. The second line keeps the text unfinished; its end would open the evaluation too.
TEST_F(Keystrokes, ErrorsWithoutTheLimitNeverEndTheExercise) {
    settings.errorLimit = false;
    arm(lines({"aaaaa", "b"}), 600, 1);
    type("xxxxx");
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.LimitErrors, 0);
    EXPECT_EQ(model.ErrorCount, 5);
    EXPECT_EQ(window.evaluations, 0);
}

// The wrong key falls on the last character of the text, where both endings apply. The limit goes
// first and the steps for a finished text are skipped; running both would open the evaluation
// twice.
TEST_F(Keystrokes, LastKeystrokeAtTheErrorLimitEndsByTheLimitOnly) {
    settings.errorLimit = true;
    arm(lines({"ab", "cd"}), 600, 1);
    type("abc");
    type("x");
    EXPECT_EQ(window.evaluations, 1);
    EXPECT_FALSE(model.TypingEnabled);
    // The text was not finished: the line stays, and so does the last word
    // as typed so far.
    EXPECT_EQ(model.LineIndex, 1);
    EXPECT_EQ(model.TypedLine, "cx");
    // The record holds the expected letters, not the struck x, and lacks the space that a finished
    // text adds.
    EXPECT_EQ(model.WordList.back().word.view(), "abcd");
    EXPECT_EQ(std::count(log.begin(), log.end(), "finger labels"), 0);
}

// During the evaluation LineIndex is already back at 0 while the display still holds the last line
// and its marks. Looking the line up by LineIndex at that moment would give "ab", not "cd".
TEST_F(Keystrokes, LastLineOpensTheEvaluationOnceWithTheLineStillShown) {
    arm(lines({"ab", "cd"}));
    type("ab");
    type("c");
    wait(600);
    // Shows that the callback ran; otherwise its expectations would be skipped in silence.
    bool checked = false;
    window.onEvaluation = [&] {
        checked = true;
        EXPECT_EQ(model.PracticeLine, "cd");
        EXPECT_EQ(model.LineMarks[3], MarkSlow);
        EXPECT_FALSE(model.TypingEnabled);
        EXPECT_EQ(model.LineIndex, 0);
        EXPECT_FALSE(timer1.isRunning());
    };
    log.clear();
    type("d");
    EXPECT_TRUE(checked);
    EXPECT_EQ(window.evaluations, 1);
    // The first guide and redraw belong to the finished line, the last two to the first line being
    // shown again.
    const EventLog expected = {"guide",         "redraw marks", "stop Timer3", "stop Timer1", "stop Timer2",
                               "finger labels", "evaluation",   "guide",       "redraw marks"};
    EXPECT_EQ(log, expected);
    // Afterwards the first line is shown again, clean, and typing stays off.
    EXPECT_EQ(model.PracticeLine, "ab");
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_EQ(model.LineMarks[3], MarkNone);
    EXPECT_TRUE(model.TypedLine.empty());
    ASSERT_EQ(model.WordList.size(), 1u);
    EXPECT_EQ(model.WordList[0].word.view(), "abcd ");
    EXPECT_EQ(model.CurrentWord(), &model.WordList[0]);
    log.clear();
    type("a");
    EXPECT_TRUE(log.empty());
}

TEST_F(Keystrokes, WrongLastKeystrokeOfTheTextIsMarkedUnderItsColumn) {
    arm(lines({"ab"}));
    // The marks are copied inside the callback because they are cleared when the first line
    // returns. Index 3 is column 2; index 1 lies before the first column.
    std::array<std::int32_t, LineMarkCount> atEvaluation{};
    window.onEvaluation = [&] { atEvaluation = model.LineMarks; };
    type("ax");
    EXPECT_EQ(atEvaluation[3], MarkError);
    EXPECT_EQ(atEvaluation[1], MarkNone);
    EXPECT_EQ(model.LineMarks[3], MarkNone);
}

TEST_F(Keystrokes, FinishedLineClearsMarksAndShowsTheNextLine) {
    arm(lines({"ab", "cd"}));
    type("x");
    ASSERT_EQ(model.LineMarks[2], MarkError);
    log.clear();
    type("b");
    const EventLog expected = {"guide", "redraw marks", "guide", "redraw marks"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(model.LineIndex, 1);
    EXPECT_EQ(model.PracticeLine, "cd");
    EXPECT_TRUE(model.TypedLine.empty());
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_EQ(model.LineMarks[2], MarkNone);
}

// Empty lines are skipped both on arming, from index 0 to 1, and at a line end, from 1 past 2 and
// 3 to 4. They add nothing to RemainingChars.
TEST_F(Keystrokes, EmptyLinesAreSkipped) {
    arm(lines({"", "ab", "", "", "cd"}));
    EXPECT_EQ(model.LineIndex, 1);
    EXPECT_EQ(model.PracticeLine, "ab");
    type("ab");
    EXPECT_EQ(model.LineIndex, 4);
    EXPECT_EQ(model.PracticeLine, "cd");
    EXPECT_TRUE(model.TypingEnabled);
    EXPECT_EQ(model.RemainingChars, 2);
}

// The step to the next line runs through the empty ones to the end, so the evaluation sees an
// empty line here and not "ab".
TEST_F(Keystrokes, TrailingEmptyLinesEndTheText) {
    arm(lines({"ab", "", ""}));
    int shown = 0;
    window.onEvaluation = [&] {
        ++shown;
        EXPECT_TRUE(model.PracticeLine.empty());
        EXPECT_EQ(model.CaretPos, 1);
    };
    type("ab");
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(model.TypingEnabled);
    EXPECT_EQ(model.LineIndex, 0);
    EXPECT_EQ(model.WordList[0].word.view(), "ab ");
}

// Twenty words of five characters make 100. A line takes 14 of them, 14 * 5 = 70, and the other 6
// make 30; equal words merge across the line break.
TEST_F(Keystrokes, TwentyFourLetterWordsMakeLinesOf70And30) {
    std::string file;
    for (int i = 0; i < 20; ++i)
        file += "slov ";
    arm(splitPracticeLines(file));
    EXPECT_EQ(model.PracticeLine.size(), 70u);
    EXPECT_EQ(engine.Label5, "100");
    typeExpected(70);
    EXPECT_EQ(model.PracticeLine.size(), 30u);
    EXPECT_EQ(model.LineIndex, 1);
    EXPECT_EQ(model.RemainingChars, 30);
    typeExpected(30);
    EXPECT_FALSE(model.TypingEnabled);
    ASSERT_EQ(model.WordList.size(), 2u);
    EXPECT_EQ(model.WordList[0].occurrences, 20);
    EXPECT_TRUE(model.WordList[1].word.empty());
    // The text ends on a space, so its last word is already closed: the empty record stays in the
    // list, but no word is current. After a text ending on a letter, CurrentWord still points to
    // the last word.
    EXPECT_EQ(model.CurrentWord(), nullptr);
}

// With no expected character the key is refused before it is counted or moves the caret. What ran
// earlier is not undone: the clocks go on and one empty word record remains.
TEST_F(Keystrokes, KeystrokeOnAnEmptyTextIsRefused) {
    arm({});
    ASSERT_TRUE(model.TypingEnabled);
    ASSERT_TRUE(model.PracticeLine.empty());
    try {
        type("a");
        FAIL() << "no range error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), messages::internalRange());
    }
    EXPECT_TRUE(model.TypedLine.empty());
    EXPECT_EQ(model.KeystrokeCount, 0);
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_TRUE(allZero(model.CharCount));
    // Key-down had run (the clocks went on) and the word list had been begun.
    EXPECT_TRUE(timer1.isRunning());
    ASSERT_EQ(model.WordList.size(), 1u);
    EXPECT_TRUE(model.WordList[0].word.empty());
    EXPECT_EQ(window.evaluations, 0);
}

TEST_F(Keystrokes, BackspaceAndDeleteAreSwallowedButSound) {
    settings.keySound = true;
    arm(lines({"abc"}));
    type("a");
    log.clear();
    engine.typeCharacter(8, 8);
    engine.typeCharacter(46, 0);
    EXPECT_EQ(model.TypedLine, "a");
    EXPECT_EQ(model.KeystrokeCount, 1);
    EXPECT_EQ(model.CaretPos, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keystroke sound"), 2);

    // The handlers take their argument by reference and swallow a key by setting it to 0. Delete
    // is stopped at key-down, backspace at key-press, where it arrives as character 8.
    std::uint16_t vk = 46;
    engine.Edit2KeyDown(vk);
    EXPECT_EQ(vk, 0);
    char ch = 8;
    engine.Edit2KeyPress(ch);
    EXPECT_EQ(ch, 0);
}

// Enter gets no further than sounding and starting the clocks. Not even the word list is begun,
// whereas a key refused on an empty text leaves one record.
TEST_F(Keystrokes, EnterCountsNothingButStartsTheClocks) {
    settings.keySound = true;
    arm(lines({"abc"}));
    engine.typeCharacter(13, 13);
    EXPECT_TRUE(model.TypedLine.empty());
    EXPECT_EQ(model.KeystrokeCount, 0);
    EXPECT_EQ(model.RemainingChars, 3);
    EXPECT_TRUE(model.WordList.empty());
    EXPECT_TRUE(allZero(model.CharCount));
    EXPECT_TRUE(timer1.isRunning());
    EXPECT_EQ(std::count(log.begin(), log.end(), "keystroke sound"), 1);
}

// Starting the clocks and sounding are decided separately: every key in the table starts Timer1
// and Timer3 and hides Label22, but the first three neither sound nor set KeyDownFlash.
TEST_F(Keystrokes, ShiftAloneStartsTheClocksSilently) {
    struct Case {
        std::uint16_t key;
        bool sounds;
    };
    const Case cases[] = {
        {.key = 16, .sounds = false},
        {.key = 17, .sounds = false},
        {.key = 18, .sounds = false},
        {.key = 65, .sounds = true},
    };
    for (const Case& c : cases) {
        settings.keySound = true;
        settings.timeLimit = true;
        arm(lines({"abc"}));
        ASSERT_TRUE(engine.Label22Visible);
        engine.typeCharacter(c.key, 0);
        EXPECT_TRUE(timer1.isRunning()) << c.key;
        EXPECT_TRUE(timer3.isRunning()) << c.key;
        EXPECT_FALSE(engine.Label22Visible) << c.key;
        EXPECT_EQ(std::count(log.begin(), log.end(), "keystroke sound"), c.sounds ? 1 : 0) << c.key;
        EXPECT_EQ(model.KeyDownFlash, c.sounds) << c.key;
        EXPECT_EQ(model.KeystrokeCount, 0) << c.key;
    }
}

// The handlers are called one at a time so that the marks can be read between key-press and the
// change of the line. Columns 69 and 70 have indexes 70 and 71; shownMark reports them while
// LineMarks stays clear.
TEST_F(Keystrokes, MarksOnTheLastTwoColumnsAreDrawnButNotStored) {
    const std::string full(70, 'a');
    arm(lines({full.c_str(), "b"}));
    typeExpected(68);
    wait(600);
    std::uint16_t vk = 'A';
    char ch = 'a';
    engine.Edit2KeyDown(vk);
    engine.Edit2KeyPress(ch);
    EXPECT_EQ(engine.shownMark(70), MarkSlow);
    // The test appends the character itself, as the edit field would between the two handlers.
    model.TypedLine.push_back(ch);
    engine.Edit2Change();
    EXPECT_EQ(model.CaretPos, 70);

    wait(600);
    vk = 'X';
    ch = 'x';
    engine.Edit2KeyDown(vk);
    engine.Edit2KeyPress(ch);
    // Only the delay is judged at key-press: the wrong x shows MarkSlow here, and its error comes
    // with Edit2Change.
    EXPECT_EQ(engine.shownMark(71), MarkSlow);
    EXPECT_EQ(engine.shownMark(70), MarkSlow);
    EXPECT_TRUE(std::all_of(model.LineMarks.begin(), model.LineMarks.end(),
                            [](std::int32_t mk) { return mk == MarkNone; }));
    // The wrong last keystroke finishes the line: its diamond is gone with
    // the redraw of the finished line.
    model.TypedLine.push_back(ch);
    engine.Edit2Change();
    EXPECT_EQ(engine.shownMark(71), MarkNone);
    EXPECT_EQ(engine.shownMark(70), MarkNone);
    EXPECT_EQ(model.CharSlow['a'], 2u);
    EXPECT_EQ(model.CharErrors['a'], 1u);
    EXPECT_EQ(model.PracticeLine, "b");
}

// The first redraw still has the mark of the finished line, the second follows the clearing. With
// the second alone, an error in the last column would never be seen.
TEST_F(Keystrokes, WrongLastColumnIsMarkedBeforeTheLineEnds) {
    arm(lines({"ab", "c"}));
    type("a");
    std::vector<std::int32_t> marksAtRedraw;
    window.onRedraw = [&] { marksAtRedraw.push_back(model.LineMarks[3]); };
    type("x");
    EXPECT_EQ(marksAtRedraw, (std::vector<std::int32_t>{MarkError, MarkNone}));
    EXPECT_EQ(model.CharErrors['b'], 1u);
    EXPECT_EQ(model.CharWrongKeys['b'].view(), "x");
}

// The guide is called after the caret has moved, so the first key shows it column 2. The fifth
// letter is left out because a finished line sets the caret back to 1.
TEST_F(Keystrokes, CaretFollowsTheTypedLineAndTheGuideSeesIt) {
    arm(lines({"abcde"}));
    std::vector<int> carets;
    window.onGuide = [&] { carets.push_back(model.CaretPos); };
    type("abcd");
    EXPECT_EQ(carets, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(model.CaretPos, static_cast<int>(model.TypedLine.size()) + 1);
    EXPECT_TRUE(engine.caretShown);
}

TEST_F(Keystrokes, RemainingCharsCountDownOnTheGauge) {
    arm(lines({"abc", "de"}));
    EXPECT_EQ(engine.CGauge2.progress(), 5);
    type("abc");
    EXPECT_EQ(model.RemainingChars, 2);
    EXPECT_EQ(engine.CGauge2.progress(), 2);
    EXPECT_EQ(engine.Label5, "2");
}

// The tab has its own table entry and advances the line; the text could not end here if it were
// swallowed.
TEST_F(Keystrokes, ControlCharacterLandsLikeAnyOther) {
    arm(lines({"a\tb"}));
    type("a\tb");
    EXPECT_EQ(model.ErrorCount, 0);
    EXPECT_EQ(model.CharCount['\t'], 1u);
    EXPECT_FALSE(model.TypingEnabled);
}
