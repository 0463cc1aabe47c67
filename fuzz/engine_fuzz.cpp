#include "evaluation/totals.h"
#include "fuzz_check.h"
#include "practice/practice_engine.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"
#include "support/fake_settings.h"
#include "support/idle_ports.h"
#include "support/idle_practice_window.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Every evaluation merges the ended exercise into the totals, as the
// evaluation window does.
class MergingWindow : public IdlePracticeWindow {
public:
    MergingWindow(const ExerciseModel& model, Totals& totals) : model_(model), totals_(totals) {}
    void showEvaluation() override { totals_.MergeExercise(model_); }

private:
    const ExerciseModel& model_;
    Totals& totals_;
};

void checkState(const ExerciseModel& m) {
    FUZZ_CHECK(m.PracticeLine.size() <= PracticeLineWidth);
    FUZZ_CHECK(m.TypedLine.size() <= m.PracticeLine.size());
    FUZZ_CHECK(m.ErrorCount >= 0 && m.KeystrokeCount >= 0 && m.SlowCount <= m.KeystrokeCount);
    FUZZ_CHECK(m.LineIndex >= 0 && m.LineIndex <= static_cast<std::int32_t>(m.ExerciseText.size()));
}

} // namespace

// The input is the settings, the exercise text and then the keys typed: a
// byte 0xFF restarts the exercise, 0xFE lets the 10 ms clock tick, 0xFD the
// one-second clock, 0xFC pauses, any other byte is a key with its character.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ExerciseModel model;
    IdleClock timer1, timer2, timer3;
    SilentSounds sounds;
    FakeSettings settings;
    for (bool* flag : {&settings.keySound, &settings.errorSound, &settings.metronome, &settings.timeLimit,
                       &settings.errorLimit})
        *flag = in.ConsumeBool();
    Totals totals;
    MergingWindow window(model, totals);
    PracticeEngine engine(model, timer1, timer2, timer3, sounds, settings, window);

    model.ExerciseText = splitPracticeLines(in.ConsumeRandomLengthString(4096));
    std::int32_t chars = 0;
    for (const std::string& line : model.ExerciseText)
        chars += static_cast<std::int32_t>(line.size());
    model.ExerciseChars = chars;
    model.ExerciseSeconds = in.ConsumeIntegralInRange(1, 3600);
    model.ErrorLimit = in.ConsumeIntegralInRange(0, 500);
    model.DelayScale = in.ConsumeIntegralInRange(1, 7500);
    engine.CGauge5.setMaxValue(model.DelayScale);
    engine.CGauge3.setMaxValue(model.ErrorLimit);
    engine.CGauge2.setMaxValue(chars);
    engine.CGauge1.setMaxValue(model.ExerciseSeconds);
    engine.Znova1Click();

    while (in.remaining_bytes() > 0) {
        const auto b = in.ConsumeIntegral<std::uint8_t>();
        try {
            switch (b) {
            case 0xFF:
                engine.Znova1Click();
                break;
            case 0xFE:
                if (timer3.isRunning())
                    engine.Timer3Timer();
                break;
            case 0xFD:
                if (timer1.isRunning())
                    engine.Timer1Timer();
                break;
            case 0xFC:
                engine.Pauza1Click();
                break;
            default: {
                const char ch = static_cast<char>(b);
                const std::uint16_t vk =
                    (b >= 'a' && b <= 'z') ? static_cast<std::uint16_t>(b - 'a' + 'A') : b;
                engine.typeCharacter(vk, ch);
            }
            }
        } catch (const UserError&) {
            // Shown by the window; the engine goes on where the handler stopped.
        }
        checkState(model);
    }
    return 0;
}
