#include "practice/cp1250.h"
#include "practice/practice_engine.h"
#include "practice/practice_text.h"
#include "support/fake_settings.h"
#include "support/idle_ports.h"
#include "support/idle_practice_window.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

// The replaced operators below pair malloc with free, which GCC cannot see
// through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts the heap allocations, so the figures show what a keystroke costs in
// memory as well as in time.
namespace {
std::atomic<std::int64_t> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Slovak-looking words of 1 to 9 letters from a vocabulary of a few hundred,
// the way a drill or a reading exercise repeats its words.
std::string exerciseText(std::size_t length) {
    std::mt19937 rng(42);
    const std::string letters = cp1250::fromUtf8("aeiouyáéíóúäôrtzpsdfghjklcvbnmščťžýň");
    std::vector<std::string> vocabulary(400);
    for (std::string& w : vocabulary) {
        const std::size_t n = 1 + rng() % 9;
        for (std::size_t i = 0; i < n; ++i)
            w += letters[rng() % letters.size()];
    }
    std::string text;
    while (text.size() < length) {
        text += vocabulary[rng() % vocabulary.size()];
        text += (rng() % 12 == 0) ? ". " : " ";
    }
    text.resize(length);
    return text;
}

void typeWholeExercise(benchmark::State& state) {
    ExerciseModel model;
    IdleClock timer1, timer2, timer3;
    SilentSounds sounds;
    FakeSettings settings{{.metronome = true, .errorLimit = false}};
    IdlePracticeWindow window;
    PracticeEngine engine(model, timer1, timer2, timer3, sounds, settings, window);

    model.ExerciseText = splitPracticeLines(exerciseText(10000));
    int chars = 0;
    for (const std::string& line : model.ExerciseText)
        chars += static_cast<int>(line.size());
    model.DelayScale = 825;
    engine.CGauge5.setMaxValue(model.DelayScale);
    engine.CGauge2.setMaxValue(chars);
    engine.CGauge1.setMaxValue(100000);

    std::int64_t keystrokes = 0;
    std::int64_t allocationsTyping = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations.load();
        engine.Znova1Click();
        int n = 0;
        while (model.TypingEnabled) {
            char expected = model.PracticeLine[model.TypedLine.size()];
            // One keystroke in 16 is wrong.
            if ((++n & 15) == 0)
                expected = expected == 'x' ? 'y' : 'x';
            std::uint16_t key = 'A';
            engine.Edit2KeyDown(key);
            engine.Edit2KeyPress(expected);
            model.TypedLine.push_back(expected);
            engine.Edit2Change();
            if ((n & 7) == 0)
                engine.Timer3Timer();
        }
        keystrokes += n;
        allocationsTyping += allocations.load() - before;
        benchmark::DoNotOptimize(model.WordList.data());
    }
    state.SetItemsProcessed(keystrokes);
    // After the first pass the word list keeps its room across restarts.
    state.counters["allocs/keystroke"] =
        static_cast<double>(allocationsTyping) / static_cast<double>(keystrokes);
    state.counters["words"] = static_cast<double>(model.WordList.size());
}
BENCHMARK(typeWholeExercise);

void wrapOneMegabyte(benchmark::State& state) {
    std::string text = exerciseText(1 << 20);
    // A paragraph break now and then, as a file of many lines has them.
    for (std::size_t i = 5000; i < text.size(); i += 5000)
        text[i] = '\n';
    for (auto _ : state) {
        auto lines = splitPracticeLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(wrapOneMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
