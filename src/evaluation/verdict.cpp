#include "evaluation/verdict.h"

#include "practice/number_reader.h"
#include "practice/user_error.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr const char* Off = "-";

// The number a field shows, read as the start read it; none for "-".
std::optional<std::int64_t> shown(const std::string& text) {
    if (text == Off)
        return std::nullopt;
    const std::optional<long double> value = readNumber(text);
    if (!value || std::fabs(*value) > 1e15L)
        throw UserError::notValidInteger(text);
    return static_cast<std::int64_t>(*value);
}

std::string percentText(std::int64_t part, std::optional<std::int64_t> base) {
    if (!base || *base == 0)
        return Off;
    return std::to_string(part * 100 / *base);
}

bool is(const std::optional<std::int64_t>& v, std::int64_t n) {
    return v && *v == n;
}

} // namespace

EvaluationFigures computeFigures(const ExerciseModel& m, const StartFigures& start) {
    namespace t = verdict_text;
    EvaluationFigures f;
    auto& E = f.Edit;
    f.overallViewEnabled = !m.TypingEnabled;

    E[10].text = start.Edit10;
    E[2].text = start.Edit2;
    E[1].text = start.Edit1;
    E[7].text = start.Edit7;
    E[5].text = start.Edit5;
    E[11].text = std::to_string(m.CurrentSpeed);
    E[9].text = std::to_string(m.ErrorCount);
    E[3].text = std::to_string(m.RemainingSeconds);
    E[12].text = std::to_string(m.SlowCount);
    const std::int64_t typed = static_cast<std::int64_t>(m.ExerciseChars) - m.RemainingChars;
    E[6].text = std::to_string(typed);

    if (E[1].text != Off)
        E[1].text = percentText(m.RemainingSeconds, shown(E[2].text));
    const auto characters = shown(E[5].text);
    E[4].text = percentText(typed, characters);
    const bool allTyped = is(shown(E[4].text), 100);
    // The keystroke that reaches the error limit ends the exercise, even on
    // the last character.
    const bool done = allTyped && m.LastEnd != ExerciseEnd::ErrorLimit;

    E[4].colour = allTyped ? colours::Lime : colours::Black;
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

    const auto timeLeft = shown(E[1].text);
    if (is(timeLeft, 0)) {
        E[1].colour = colours::Red;
    } else {
        E[1].colour = colours::Black;
        if (timeLeft && *timeLeft >= 25 && done) {
            f.verdict.push_back(t::TimeLeft);
            f.verdict.push_back(t::Faster);
        }
    }

    E[8].text = percentText(m.ErrorCount, characters);
    const auto errorPercent = shown(E[8].text);
    const auto errorLimit = shown(E[7].text);
    if (m.LastEnd == ExerciseEnd::ErrorLimit) {
        E[8].colour = colours::Red;
    } else {
        E[8].colour = colours::Black;
        if (m.ErrorCount == 0 && done) {
            f.verdict.push_back(t::NoErrors);
        } else if (errorLimit && errorPercent && *errorPercent < *errorLimit && done) {
            f.verdict.push_back(t::FewerErrors);
            f.verdict.push_back(t::LowerLimit);
        }
    }

    if (const auto target = shown(E[10].text))
        E[11].colour = m.CurrentSpeed < *target ? colours::Red : colours::Black;
    return f;
}
