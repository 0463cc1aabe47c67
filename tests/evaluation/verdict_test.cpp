/*
 * Checks how the state of an exercise and the limits it was started with become the lines, figures
 * and colours of its evaluation. A table of cases fills an ExerciseModel field by field, passes it
 * with the start figures to computeFigures and compares what comes back. The start figures are
 * texts, as the user wrote them, and a dash in them means that the limit is not set. Separate
 * tests cover what the table leaves out: the colour of the speed, the literal wording of the
 * verdict and a start figure that cannot be read as a number.
 */
#include "evaluation/verdict.h"
#include "practice/user_error.h"

#include <gtest/gtest.h>

namespace t = verdict_text;

namespace {

// One row of the table: the input comes first, then the expected output. The rows use designated
// initializers, which C++ requires in declaration order, so moving a member here means moving it
// in each row.
struct VerdictCase {
    // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // The exercise as it ended.
    int chars, remainingChars, errors, seconds, remainingSeconds, speed;
    // True while the exercise can still be continued; the overall view is then expected to be
    // disabled.
    bool typingEnabled;
    // Decides the reason given in the verdict. It cannot be worked out from the figures, since an
    // exercise may reach its last character and its error limit with the same keystroke.
    ExerciseEnd endedBy;
    StartFigures start;
    // Compared as a whole, so a missing, additional or misplaced line fails the case.
    std::vector<std::string> verdict;
    // Expected percentages of time left, characters typed and errors, in this order. The edit1
    // here is a result and has nothing to do with the Edit1 handed over in the start figures.
    std::string edit1, edit4, edit8;
    Rgb edit1Colour, edit4Colour, edit8Colour;
};

// Brings an expected number into the type of the computed figures, so both sides compare as text.
cp1250::Text text(int number) {
    return cp1250::Text(std::to_string(number));
}

// Takes raw texts, which lets a case hand over what the numeric helpers below cannot express, such
// as "+2", "160.0" or a dash.
StartFigures figures(const char* edit10, const char* edit2, const char* edit1, const char* edit7,
                     const char* edit5) {
    return {.Edit10 = cp1250::Text(edit10),
            .Edit2 = cp1250::Text(edit2),
            .Edit1 = cp1250::Text(edit1),
            .Edit7 = cp1250::Text(edit7),
            .Edit5 = cp1250::Text(edit5)};
}

// Seconds come before strokes per minute in the arguments: limits(400, 160, 2, 1000) sets Edit2 to
// "400", Edit10 to "160", Edit7 to "2" and Edit5 to "1000".
StartFigures limits(int seconds, int spm, int percent, int chars) {
    return {.Edit10 = text(spm),
            .Edit2 = text(seconds),
            .Edit1 = cp1250::Text("0"),
            .Edit7 = text(percent),
            .Edit5 = text(chars)};
}

// Dashes fill the time and speed fields together, while the error percentage and the number of
// characters remain real numbers.
StartFigures noTimeLimit(int percent, int chars) {
    return {.Edit10 = cp1250::Text("-"),
            .Edit2 = cp1250::Text("-"),
            .Edit1 = cp1250::Text("-"),
            .Edit7 = text(percent),
            .Edit5 = text(chars)};
}

using namespace colours;

// An empty fixture that only carries the parameter. Its cases run under the suite name
// Examples/Verdict, which keeps them apart from the plain tests of the suite Verdict further down.
class Verdict : public ::testing::TestWithParam<VerdictCase> {};

} // namespace

TEST_P(Verdict, LinesFiguresAndColours) {
    const VerdictCase& c = GetParam();
    ExerciseModel m;
    m.ExerciseChars = c.chars;
    m.RemainingChars = c.remainingChars;
    m.ErrorCount = c.errors;
    m.ExerciseSeconds = c.seconds;
    m.RemainingSeconds = c.remainingSeconds;
    m.CurrentSpeed = c.speed;
    // The same in each case, because the count of slow keystrokes is only passed through to the
    // output and influences neither verdict nor percentages.
    m.SlowCount = 7;
    m.TypingEnabled = c.typingEnabled;
    m.LastEnd = c.endedBy;

    const EvaluationFigures f = computeFigures(m, c.start);
    // Expected to be built in a fixed order: first the outcome, then for an unfinished exercise
    // the reason, or for a finished one the remarks on time followed by those on errors.
    EXPECT_EQ(f.verdict, c.verdict);
    // Percentages are cut, not rounded: 3 of 400 seconds is 0.75 % and shows "0", and 3 errors in
    // 1000 characters show "0" too.
    EXPECT_EQ(f.timeLeftPercent.text.bytes(), c.edit1);
    EXPECT_EQ(f.typedPercent.text.bytes(), c.edit4);
    EXPECT_EQ(f.errorPercent.text.bytes(), c.edit8);
    // Time left turns red at a shown 0, even when the text was finished, and stays black for a
    // dash. Typed characters turn lime at 100. The error percentage turns red once errors reach
    // the limit.
    EXPECT_EQ(f.timeLeftPercent.colour, c.edit1Colour);
    EXPECT_EQ(f.typedPercent.colour, c.edit4Colour);
    EXPECT_EQ(f.errorPercent.colour, c.edit8Colour);
    EXPECT_EQ(f.secondsLeft.text, text(c.remainingSeconds));
    // Computed from the model by subtraction, 1000 - 400 = 600 for a case stopped by its errors.
    EXPECT_EQ(f.typedChars.text, text(c.chars - c.remainingChars));
    EXPECT_EQ(f.errors.text, text(c.errors));
    EXPECT_EQ(f.speed.text, text(c.speed));
    EXPECT_EQ(f.slowKeystrokes.text, text(7));
    // The limits come back exactly as handed over: "160.0" and "+2" keep their form, although they
    // are read as numbers for the computation.
    EXPECT_EQ(f.strokesPerMinuteLimit.text, c.start.Edit10);
    EXPECT_EQ(f.secondsAllowed.text, c.start.Edit2);
    EXPECT_EQ(f.errorPercentLimit.text, c.start.Edit7);
    EXPECT_EQ(f.exerciseChars.text, c.start.Edit5);
    EXPECT_EQ(f.overallViewEnabled, !c.typingEnabled);
}

// The rows sit around the boundaries. 100 of 400 seconds is exactly 25 % and already earns both
// time remarks, while 20 of 400 is 5 % and earns none. With 50 characters, 2 errors are 4 % and
// pass a limit of 2 %. Remarks on errors need an error limit: with a dash there, 3 errors leave
// the verdict at its first line. In NoCharacters the model holds 50 characters but the start
// figure is "0", and the dash shows that the start figure is the divisor, with no division by
// zero.
const VerdictCase verdictCases[] = {
    {.name = "ThirtyPercentLeftNoErrors",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 120,
     .speed = 170,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
     .edit1 = "30",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "FivePercentLeft",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 20,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::Done, t::NoErrors},
     .edit1 = "5",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "ExactlyAQuarterLeft",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 100,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
     .edit1 = "25",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "WholeTimeLeft",
     .chars = 10,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 400,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 10),
     .verdict = {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
     .edit1 = "100",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "TimeLimitWithHalfTyped",
     .chars = 1000,
     .remainingChars = 500,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 0,
     .speed = 80,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::TimeLimit,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::NotDone, t::TimeOut},
     .edit1 = "0",
     .edit4 = "50",
     .edit8 = "0",
     .edit1Colour = Red,
     .edit4Colour = Black,
     .edit8Colour = Black},
    {.name = "FinishedWithUnderOnePercentLeft",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 3,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::Done, t::NoErrors},
     .edit1 = "0",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Red,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "ErrorLimitIn1000",
     .chars = 1000,
     .remainingChars = 400,
     .errors = 20,
     .seconds = 400,
     .remainingSeconds = 100,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::ErrorLimit,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::NotDone, t::ErrorLimit},
     .edit1 = "25",
     .edit4 = "60",
     .edit8 = "2",
     .edit1Colour = Black,
     .edit4Colour = Black,
     .edit8Colour = Red},
    {.name = "ErrorLimitIn50",
     .chars = 50,
     .remainingChars = 30,
     .errors = 2,
     .seconds = 20,
     .remainingSeconds = 10,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::ErrorLimit,
     .start = limits(20, 160, 2, 50),
     .verdict = {t::NotDone, t::ErrorLimit},
     .edit1 = "50",
     .edit4 = "40",
     .edit8 = "4",
     .edit1Colour = Black,
     .edit4Colour = Black,
     .edit8Colour = Red},
    {.name = "ThreeErrorsIn1000",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 3,
     .seconds = 400,
     .remainingSeconds = 40,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::Done, t::FewerErrors, t::LowerLimit},
     .edit1 = "10",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "ErrorsWithoutErrorLimit",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 3,
     .seconds = 400,
     .remainingSeconds = 40,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = figures("160", "400", "0", "-", "1000"),
     .verdict = {t::Done},
     .edit1 = "10",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "NoTimeLimit",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 400,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = noTimeLimit(2, 1000),
     .verdict = {t::Done, t::NoErrors},
     .edit1 = "-",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
    {.name = "FromTheMenu",
     .chars = 1000,
     .remainingChars = 700,
     .errors = 1,
     .seconds = 400,
     .remainingSeconds = 300,
     .speed = 100,
     .typingEnabled = true,
     .endedBy = ExerciseEnd::None,
     .start = limits(400, 160, 2, 1000),
     .verdict = {t::NotDone, t::StillRunning},
     .edit1 = "75",
     .edit4 = "30",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Black,
     .edit8Colour = Black},
    {.name = "NoCharacters",
     .chars = 50,
     .remainingChars = 50,
     .errors = 0,
     .seconds = 0,
     .remainingSeconds = 0,
     .speed = 0,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::TimeLimit,
     .start = figures("160", "0", "0", "2", "0"),
     .verdict = {t::NotDone, t::TimeOut},
     .edit1 = "-",
     .edit4 = "-",
     .edit8 = "-",
     .edit1Colour = Black,
     .edit4Colour = Black,
     .edit8Colour = Black},
    // With 0 % the error percentage equals the limit
    // without a single error; the time ended it.
    {.name = "TimeLimitAtZeroPercentWithoutErrors",
     .chars = 1000,
     .remainingChars = 600,
     .errors = 0,
     .seconds = 400,
     .remainingSeconds = 0,
     .speed = 60,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::TimeLimit,
     .start = limits(400, 160, 0, 1000),
     .verdict = {t::NotDone, t::TimeOut},
     .edit1 = "0",
     .edit4 = "40",
     .edit8 = "0",
     .edit1Colour = Red,
     .edit4Colour = Black,
     .edit8Colour = Black},
    // The last character was the error that reached the limit.
    {.name = "ErrorLimitOnTheLastCharacter",
     .chars = 100,
     .remainingChars = 0,
     .errors = 3,
     .seconds = 60,
     .remainingSeconds = 30,
     .speed = 160,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::ErrorLimit,
     .start = limits(60, 160, 2, 100),
     .verdict = {t::NotDone, t::ErrorLimit},
     .edit1 = "50",
     .edit4 = "100",
     .edit8 = "3",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Red},
    // Handed over as the user wrote them.
    {.name = "FiguresWithSignsBlanksAndDecimals",
     .chars = 1000,
     .remainingChars = 0,
     .errors = 1,
     .seconds = 400,
     .remainingSeconds = 120,
     .speed = 170,
     .typingEnabled = false,
     .endedBy = ExerciseEnd::EndOfText,
     .start = figures("160.0", "400", "0", "+2", "1000"),
     .verdict = {t::Done, t::TimeLeft, t::Faster, t::FewerErrors, t::LowerLimit},
     .edit1 = "30",
     .edit4 = "100",
     .edit8 = "0",
     .edit1Colour = Black,
     .edit4Colour = Lime,
     .edit8Colour = Black},
};

// Names each case after its row, so a failure points to the row and not to an index.
INSTANTIATE_TEST_SUITE_P(Examples, Verdict, ::testing::ValuesIn(verdictCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Verdict, SpeedIsRedBelowTheTargetAndUncolouredWithoutTimeLimit) {
    ExerciseModel m;
    m.ExerciseChars = 100;
    // One below the target of 160 is red and the target itself is black, so the comparison is
    // strict.
    m.CurrentSpeed = 159;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).speed.colour, Red);
    m.CurrentSpeed = 160;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).speed.colour, Black);
    m.CurrentSpeed = 10;
    // Without a target there is no colour at all, which differs from black; even a speed of 10 is
    // not judged.
    EXPECT_EQ(computeFigures(m, noTimeLimit(2, 100)).speed.colour, std::nullopt);
}

// The table compares against the verdict_text constants and would follow a changed wording. Here
// the texts are spelled out, including the space that ends the first line before its reason.
TEST(Verdict, TextsStandLetterForLetter) {
    ExerciseModel m;
    m.ExerciseChars = 100;
    // All 60 seconds are left and no error was made, which brings out the full four lines.
    m.RemainingSeconds = 60;
    m.LastEnd = ExerciseEnd::EndOfText;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).verdict,
              (std::vector<std::string>{"Gratulujem, podarilo sa Vám dokončiť cvičenie.",
                                        "Zostala Vám dokonca viac ako štvrtina času.",
                                        "Môžete si nastaviť viac úderov za minútu.",
                                        "Neurobili ste ani jednu chybu!"}));
    m.RemainingChars = 1;
    // One error in 100 characters is 1 % and meets the limit of 1 % used below, yet the reason
    // named is the time: the recorded end decides, not the percentages.
    m.ErrorCount = 1;
    m.RemainingSeconds = 0;
    m.LastEnd = ExerciseEnd::TimeLimit;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože uplinul časový limit."}));
    // Nothing but the recorded end changes, and the reason changes with it.
    m.LastEnd = ExerciseEnd::ErrorLimit;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože počet chýb dosiahol stanovený limit."}));
    // No end is recorded and typing is still possible, as when the evaluation is opened in the
    // middle of an exercise.
    m.LastEnd = ExerciseEnd::None;
    m.TypingEnabled = true;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože ste ho ešte nedopísali."}));
    m.TypingEnabled = false;
    m.LastEnd = ExerciseEnd::EndOfText;
    m.RemainingChars = 0;
    // The error from before remains, 1 % against a limit of 5 %. With dashes for the time, zero
    // remaining seconds bring no remark on time.
    EXPECT_EQ(
        computeFigures(m, figures("-", "-", "-", "5", "100")).verdict,
        (std::vector<std::string>{"Gratulujem, podarilo sa Vám dokončiť cvičenie.",
                                  "Aj vaša chybovosť sa zlepšila.", "Môžete si nastaviť menší limit chýb."}));
}

// Dashes are accepted in the four other fields; only the "abc" given as the number of characters
// raises the error.
TEST(Verdict, HandedOverFigureThatIsNoNumberIsAnError) {
    ExerciseModel m;
    EXPECT_THROW(computeFigures(m, figures("-", "-", "-", "-", "abc")), UserError);
}
