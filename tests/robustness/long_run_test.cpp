#include "evaluation/totals.h"
#include "practice/practice_engine.h"
#include "practice/practice_text.h"
#include "support/fake_settings.h"
#include "support/idle_ports.h"
#include "support/idle_practice_window.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program holds on the heap, as its allocator counts them.
long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

// A full day at 160 strokes a minute for eight hours is about 77,000
// keystrokes; a million is a dozen such days.
constexpr long DayKeystrokes = 1'000'000;

// The evaluation window adds every ended exercise to the totals.
class EvaluatingWindow : public IdlePracticeWindow {
public:
    EvaluatingWindow(const ExerciseModel& model, Totals& totals) : model_(model), totals_(totals) {}
    int evaluations = 0;
    void showEvaluation() override {
        totals_.MergeExercise(model_);
        ++evaluations;
    }

private:
    const ExerciseModel& model_;
    Totals& totals_;
};

struct Day {
    ExerciseModel model;
    IdleClock timer1, timer2, timer3;
    SilentSounds sounds;
    FakeSettings settings{{.metronome = true}};
    Totals totals;
    EvaluatingWindow window{model, totals};
    PracticeEngine engine{model, timer1, timer2, timer3, sounds, settings, window};
    std::mt19937 random{8};
    int ticks = 0;
    long keystrokes = 0;
    int restarts = 0; // in the middle of an exercise

    // The limits are far enough that every exercise ends with its last line.
    void arm(std::vector<std::string> lines) {
        model.ExerciseText = std::move(lines);
        std::int32_t chars = 0;
        for (const std::string& l : model.ExerciseText)
            chars += static_cast<std::int32_t>(l.size());
        model.ExerciseChars = chars;
        model.ExerciseSeconds = 3600;
        model.ErrorLimit = chars;
        model.DelayScale = 800;
        engine.CGauge5.setMaxValue(model.DelayScale);
        engine.CGauge3.setMaxValue(model.ErrorLimit);
        engine.CGauge2.setMaxValue(chars);
        engine.CGauge1.setMaxValue(model.ExerciseSeconds);
        engine.Znova1Click();
    }

    // The time to the next key passes on the clocks, then the key: mostly
    // the right one, now and then a wrong one, a Shift or a Backspace.
    void keystroke() {
        const int wait = std::uniform_int_distribution<int>(1, 40)(random);
        for (int t = 0; t < wait && timer3.isRunning(); ++t) {
            engine.Timer3Timer();
            if (++ticks % 100 == 0 && timer1.isRunning())
                engine.Timer1Timer();
            if (ticks % 50 == 0 && timer2.isRunning())
                engine.Timer2Timer();
        }
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        if (roll < 2)
            engine.typeCharacter(16, 0);
        else if (roll < 3)
            engine.typeCharacter(8, 8);
        else if (roll < 7 || model.TypedLine.size() >= model.PracticeLine.size())
            engine.typeCharacter('Q', 'q');
        else {
            const char ch = model.PracticeLine[model.TypedLine.size()];
            engine.typeCharacter(static_cast<unsigned char>(ch), ch);
        }
        ++keystrokes;
        if (!model.TypingEnabled) {
            engine.Znova1Click();
        } else if (std::uniform_int_distribution<int>(0, 20'000)(random) == 0) {
            engine.Znova1Click();
            ++restarts;
        }
    }
};

} // namespace

TEST(LongRun, ADayOfTypingKeepsMemoryFlatAfterTheFirstExercise) {
    const auto lines = loadPracticeLines(KLEPOTNIK_DATA_DIR "/Cvičenia/48 Súvislý text - Ranné mesto.txt");
    ASSERT_GT(lines.size(), 5u);
    auto day = std::make_unique<Day>();
    day->arm(lines);
    while (day->window.evaluations == 0)
        day->keystroke();
    const long long afterFirst = heapInUse();
    const long keystrokesFirst = day->keystrokes;

    while (day->keystrokes < DayKeystrokes)
        day->keystroke();
    const long long atEnd = heapInUse();

    std::printf("%ld keystrokes, %d evaluations, %d restarts, %zu words in the totals\n"
                "allocated after the first exercise (%ld keystrokes): %lld bytes, at the end: %lld bytes\n",
                day->keystrokes, day->window.evaluations, day->restarts, day->totals.TotalWordList().size(),
                keystrokesFirst, afterFirst, atEnd);
    RecordProperty("bytes_after_first_exercise", std::to_string(afterFirst));
    RecordProperty("bytes_at_end", std::to_string(atEnd));
    EXPECT_GT(day->window.evaluations, 100);
    EXPECT_GT(day->restarts, 0);
    // Every word of the text is in the totals after the first exercise; later
    // merges only add to them.
    EXPECT_LE(atEnd - afterFirst, 4096);
}
