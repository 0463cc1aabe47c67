#include "evaluation/verdict.h"
#include "practice/user_error.h"

#include <gtest/gtest.h>

namespace t = verdict_text;

namespace {

struct VerdictCase {
    const char* name;
    // The exercise as it ended.
    int chars, remainingChars, errors, seconds, remainingSeconds, speed;
    bool typingEnabled;
    ExerciseEnd endedBy;
    StartFigures start;
    std::vector<std::string> verdict;
    std::string edit1, edit4, edit8;
    Rgb edit1Colour, edit4Colour, edit8Colour;
};

cp1250::Text text(int number) {
    return cp1250::Text(std::to_string(number));
}

StartFigures figures(const char* edit10, const char* edit2, const char* edit1, const char* edit7,
                     const char* edit5) {
    return {.Edit10 = cp1250::Text(edit10),
            .Edit2 = cp1250::Text(edit2),
            .Edit1 = cp1250::Text(edit1),
            .Edit7 = cp1250::Text(edit7),
            .Edit5 = cp1250::Text(edit5)};
}

StartFigures limits(int seconds, int spm, int percent, int chars) {
    return {.Edit10 = text(spm),
            .Edit2 = text(seconds),
            .Edit1 = cp1250::Text("0"),
            .Edit7 = text(percent),
            .Edit5 = text(chars)};
}

StartFigures noTimeLimit(int percent, int chars) {
    return {.Edit10 = cp1250::Text("-"),
            .Edit2 = cp1250::Text("-"),
            .Edit1 = cp1250::Text("-"),
            .Edit7 = text(percent),
            .Edit5 = text(chars)};
}

using namespace colours;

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
    m.SlowCount = 7;
    m.TypingEnabled = c.typingEnabled;
    m.LastEnd = c.endedBy;

    const EvaluationFigures f = computeFigures(m, c.start);
    EXPECT_EQ(f.verdict, c.verdict);
    EXPECT_EQ(f.timeLeftPercent.text.bytes(), c.edit1);
    EXPECT_EQ(f.typedPercent.text.bytes(), c.edit4);
    EXPECT_EQ(f.errorPercent.text.bytes(), c.edit8);
    EXPECT_EQ(f.timeLeftPercent.colour, c.edit1Colour);
    EXPECT_EQ(f.typedPercent.colour, c.edit4Colour);
    EXPECT_EQ(f.errorPercent.colour, c.edit8Colour);
    EXPECT_EQ(f.secondsLeft.text, text(c.remainingSeconds));
    EXPECT_EQ(f.typedChars.text, text(c.chars - c.remainingChars));
    EXPECT_EQ(f.errors.text, text(c.errors));
    EXPECT_EQ(f.speed.text, text(c.speed));
    EXPECT_EQ(f.slowKeystrokes.text, text(7));
    EXPECT_EQ(f.strokesPerMinuteLimit.text, c.start.Edit10);
    EXPECT_EQ(f.secondsAllowed.text, c.start.Edit2);
    EXPECT_EQ(f.errorPercentLimit.text, c.start.Edit7);
    EXPECT_EQ(f.exerciseChars.text, c.start.Edit5);
    EXPECT_EQ(f.overallViewEnabled, !c.typingEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Verdict,
    ::testing::Values(VerdictCase{"ThirtyPercentLeftNoErrors",
                                  1000,
                                  0,
                                  0,
                                  400,
                                  120,
                                  170,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 1000),
                                  {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
                                  "30",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"FivePercentLeft",
                                  1000,
                                  0,
                                  0,
                                  400,
                                  20,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 1000),
                                  {t::Done, t::NoErrors},
                                  "5",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"ExactlyAQuarterLeft",
                                  1000,
                                  0,
                                  0,
                                  400,
                                  100,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 1000),
                                  {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
                                  "25",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"WholeTimeLeft",
                                  10,
                                  0,
                                  0,
                                  400,
                                  400,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 10),
                                  {t::Done, t::TimeLeft, t::Faster, t::NoErrors},
                                  "100",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"TimeLimitWithHalfTyped",
                                  1000,
                                  500,
                                  0,
                                  400,
                                  0,
                                  80,
                                  false,
                                  ExerciseEnd::TimeLimit,
                                  limits(400, 160, 2, 1000),
                                  {t::NotDone, t::TimeOut},
                                  "0",
                                  "50",
                                  "0",
                                  Red,
                                  Black,
                                  Black},
                      VerdictCase{"FinishedWithUnderOnePercentLeft",
                                  1000,
                                  0,
                                  0,
                                  400,
                                  3,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 1000),
                                  {t::Done, t::NoErrors},
                                  "0",
                                  "100",
                                  "0",
                                  Red,
                                  Lime,
                                  Black},
                      VerdictCase{"ErrorLimitIn1000",
                                  1000,
                                  400,
                                  20,
                                  400,
                                  100,
                                  160,
                                  false,
                                  ExerciseEnd::ErrorLimit,
                                  limits(400, 160, 2, 1000),
                                  {t::NotDone, t::ErrorLimit},
                                  "25",
                                  "60",
                                  "2",
                                  Black,
                                  Black,
                                  Red},
                      VerdictCase{"ErrorLimitIn50",
                                  50,
                                  30,
                                  2,
                                  20,
                                  10,
                                  160,
                                  false,
                                  ExerciseEnd::ErrorLimit,
                                  limits(20, 160, 2, 50),
                                  {t::NotDone, t::ErrorLimit},
                                  "50",
                                  "40",
                                  "4",
                                  Black,
                                  Black,
                                  Red},
                      VerdictCase{"ThreeErrorsIn1000",
                                  1000,
                                  0,
                                  3,
                                  400,
                                  40,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  limits(400, 160, 2, 1000),
                                  {t::Done, t::FewerErrors, t::LowerLimit},
                                  "10",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"ErrorsWithoutErrorLimit",
                                  1000,
                                  0,
                                  3,
                                  400,
                                  40,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  figures("160", "400", "0", "-", "1000"),
                                  {t::Done},
                                  "10",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"NoTimeLimit",
                                  1000,
                                  0,
                                  0,
                                  400,
                                  400,
                                  160,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  noTimeLimit(2, 1000),
                                  {t::Done, t::NoErrors},
                                  "-",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black},
                      VerdictCase{"FromTheMenu",
                                  1000,
                                  700,
                                  1,
                                  400,
                                  300,
                                  100,
                                  true,
                                  ExerciseEnd::None,
                                  limits(400, 160, 2, 1000),
                                  {t::NotDone, t::StillRunning},
                                  "75",
                                  "30",
                                  "0",
                                  Black,
                                  Black,
                                  Black},
                      VerdictCase{"NoCharacters",
                                  50,
                                  50,
                                  0,
                                  0,
                                  0,
                                  0,
                                  false,
                                  ExerciseEnd::TimeLimit,
                                  figures("160", "0", "0", "2", "0"),
                                  {t::NotDone, t::TimeOut},
                                  "-",
                                  "-",
                                  "-",
                                  Black,
                                  Black,
                                  Black},
                      // With 0 % the error percentage equals the limit
                      // without a single error; the time ended it.
                      VerdictCase{"TimeLimitAtZeroPercentWithoutErrors",
                                  1000,
                                  600,
                                  0,
                                  400,
                                  0,
                                  60,
                                  false,
                                  ExerciseEnd::TimeLimit,
                                  limits(400, 160, 0, 1000),
                                  {t::NotDone, t::TimeOut},
                                  "0",
                                  "40",
                                  "0",
                                  Red,
                                  Black,
                                  Black},
                      // The last character was the error that reached the limit.
                      VerdictCase{"ErrorLimitOnTheLastCharacter",
                                  100,
                                  0,
                                  3,
                                  60,
                                  30,
                                  160,
                                  false,
                                  ExerciseEnd::ErrorLimit,
                                  limits(60, 160, 2, 100),
                                  {t::NotDone, t::ErrorLimit},
                                  "50",
                                  "100",
                                  "3",
                                  Black,
                                  Lime,
                                  Red},
                      // Handed over as the user wrote them.
                      VerdictCase{"FiguresWithSignsBlanksAndDecimals",
                                  1000,
                                  0,
                                  1,
                                  400,
                                  120,
                                  170,
                                  false,
                                  ExerciseEnd::EndOfText,
                                  figures("160.0", "400", "0", "+2", "1000"),
                                  {t::Done, t::TimeLeft, t::Faster, t::FewerErrors, t::LowerLimit},
                                  "30",
                                  "100",
                                  "0",
                                  Black,
                                  Lime,
                                  Black}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Verdict, SpeedIsRedBelowTheTargetAndUncolouredWithoutTimeLimit) {
    ExerciseModel m;
    m.ExerciseChars = 100;
    m.CurrentSpeed = 159;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).speed.colour, Red);
    m.CurrentSpeed = 160;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).speed.colour, Black);
    m.CurrentSpeed = 10;
    EXPECT_EQ(computeFigures(m, noTimeLimit(2, 100)).speed.colour, std::nullopt);
}

TEST(Verdict, TextsStandLetterForLetter) {
    ExerciseModel m;
    m.ExerciseChars = 100;
    m.RemainingSeconds = 60;
    m.LastEnd = ExerciseEnd::EndOfText;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 2, 100)).verdict,
              (std::vector<std::string>{"Gratulujem, podarilo sa Vám dokončiť cvičenie.",
                                        "Zostala Vám dokonca viac ako štvrtina času.",
                                        "Môžete si nastaviť viac úderov za minútu.",
                                        "Neurobili ste ani jednu chybu!"}));
    m.RemainingChars = 1;
    m.ErrorCount = 1;
    m.RemainingSeconds = 0;
    m.LastEnd = ExerciseEnd::TimeLimit;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože uplinul časový limit."}));
    m.LastEnd = ExerciseEnd::ErrorLimit;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože počet chýb dosiahol stanovený limit."}));
    m.LastEnd = ExerciseEnd::None;
    m.TypingEnabled = true;
    EXPECT_EQ(computeFigures(m, limits(60, 160, 1, 100)).verdict,
              (std::vector<std::string>{"Bohužial, cvičenie sa Vám nepodarilo dokončiť, ",
                                        "pretože ešte prebieha."}));
    m.TypingEnabled = false;
    m.LastEnd = ExerciseEnd::EndOfText;
    m.RemainingChars = 0;
    EXPECT_EQ(
        computeFigures(m, figures("-", "-", "-", "5", "100")).verdict,
        (std::vector<std::string>{"Gratulujem, podarilo sa Vám dokončiť cvičenie.",
                                  "Aj vaša chybovosť sa zlepšila.", "Môžete si nastaviť menší limit chýb."}));
}

TEST(Verdict, HandedOverFigureThatIsNoNumberIsAnError) {
    ExerciseModel m;
    EXPECT_THROW(computeFigures(m, figures("-", "-", "-", "-", "abc")), UserError);
}
