#include "evaluation/verdict.h"

#include "practice/number_reader.h"
#include "practice/user_error.h"

#include <cmath>
#include <cstdint>

namespace {

const cp1250::Text Off("-");

// The number a field shows, read as the start read it; none for "-".
std::optional<std::int64_t> shown(const cp1250::Text& text) {
    if (text == Off)
        return std::nullopt;
    const std::optional<long double> value = readNumber(text.view());
    if (!value || std::fabs(*value) > 1e15L)
        throw UserError::notValidInteger(text.bytes());
    return static_cast<std::int64_t>(*value);
}

// A number as its field shows it; "-" for none.
cp1250::Text shownText(std::optional<std::int64_t> value) {
    return value ? cp1250::Text(std::to_string(*value)) : Off;
}

// Part of a base in whole percent; none without a base.
std::optional<std::int64_t> percent(std::int64_t part, std::optional<std::int64_t> base) {
    if (!base || *base == 0)
        return std::nullopt;
    return part * 100 / *base;
}

bool is(const std::optional<std::int64_t>& v, std::int64_t n) {
    return v && *v == n;
}

} // namespace

EvaluationFigures computeFigures(const ExerciseModel& m, const StartFigures& start) {
    namespace t = verdict_text;
    EvaluationFigures f;
    f.overallViewEnabled = !m.TypingEnabled;

    // The handed-over figures are shown as the start wrote them and read in
    // the order the page reads them.
    f.strokesPerMinuteLimit.text = start.Edit10;
    f.secondsAllowed.text = start.Edit2;
    f.errorPercentLimit.text = start.Edit7;
    f.exerciseChars.text = start.Edit5;
    const bool timeLimited = start.Edit1 != Off;
    const std::optional<std::int64_t> secondsAllowed = timeLimited ? shown(start.Edit2) : std::nullopt;
    const std::optional<std::int64_t> characters = shown(start.Edit5);
    const std::optional<std::int64_t> errorPercentLimit = shown(start.Edit7);
    const std::optional<std::int64_t> strokesPerMinuteLimit = shown(start.Edit10);

    const std::int64_t typed = static_cast<std::int64_t>(m.ExerciseChars) - m.RemainingChars;
    const std::optional<std::int64_t> timeLeft =
        timeLimited ? percent(m.RemainingSeconds, secondsAllowed) : std::nullopt;
    const std::optional<std::int64_t> typedPercent = percent(typed, characters);
    const std::optional<std::int64_t> errorPercent = percent(m.ErrorCount, characters);

    f.speed.text = shownText(m.CurrentSpeed);
    f.errors.text = shownText(m.ErrorCount);
    f.secondsLeft.text = shownText(m.RemainingSeconds);
    f.slowKeystrokes.text = shownText(m.SlowCount);
    f.typedChars.text = shownText(typed);
    f.timeLeftPercent.text = timeLimited ? shownText(timeLeft) : start.Edit1;
    f.typedPercent.text = shownText(typedPercent);
    f.errorPercent.text = shownText(errorPercent);

    const bool allTyped = is(typedPercent, 100);
    // The keystroke that reaches the error limit ends the exercise, even on
    // the last character.
    const bool done = allTyped && m.LastEnd != ExerciseEnd::ErrorLimit;

    f.typedPercent.colour = allTyped ? colours::Lime : colours::Black;
    f.verdict.push_back(done ? t::Done : t::NotDone);

    // The reason follows "not done" and is the one that ended the exercise;
    // an exercise still under way says so.
    if (!done) {
        if (m.LastEnd == ExerciseEnd::TimeLimit)
            f.verdict.push_back(t::TimeOut);
        else if (m.LastEnd == ExerciseEnd::ErrorLimit)
            f.verdict.push_back(t::ErrorLimit);
        else if (m.LastEnd == ExerciseEnd::None)
            f.verdict.push_back(t::StillRunning);
    }

    if (is(timeLeft, 0)) {
        f.timeLeftPercent.colour = colours::Red;
    } else {
        f.timeLeftPercent.colour = colours::Black;
        if (timeLeft && *timeLeft >= 25 && done) {
            f.verdict.push_back(t::TimeLeft);
            f.verdict.push_back(t::Faster);
        }
    }

    if (m.LastEnd == ExerciseEnd::ErrorLimit) {
        f.errorPercent.colour = colours::Red;
    } else {
        f.errorPercent.colour = colours::Black;
        if (m.ErrorCount == 0 && done) {
            f.verdict.push_back(t::NoErrors);
        } else if (errorPercentLimit && errorPercent && *errorPercent < *errorPercentLimit && done) {
            f.verdict.push_back(t::FewerErrors);
            f.verdict.push_back(t::LowerLimit);
        }
    }

    if (strokesPerMinuteLimit)
        f.speed.colour = m.CurrentSpeed < *strokesPerMinuteLimit ? colours::Red : colours::Black;
    return f;
}
