#include "keyboard/key_table.h"
#include "keyboard/keyboard_guide.h"
#include "practice/cp1250.h"
#include "practice/practice_text.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

const std::filesystem::path DataDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

// Reading a shipped layout from memory: what an exercise start spends on it
// besides the disk.
void BM_ReadShippedLayout(benchmark::State& state) {
    const std::string bytes = readFileBytes(DataDir / "QWERTZ \u00e4\u0148.txt");
    for (auto _ : state) {
        KeyTable table{};
        readKeyTable(table, bytes);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ReadShippedLayout);

// The guide's decision, run after every keystroke.
void BM_DecideGuide(benchmark::State& state) {
    KeyTable table{};
    LoadKeyTable(table, DataDir, "QWERTZ \u00e4\u0148");
    const std::string line = cp1250::fromUtf8("Často sa stáva, že účastníci prídu neskôr.");
    std::int32_t caret = 0;
    for (auto _ : state) {
        bool flash = caret % 3 == 0;
        caret = caret % static_cast<std::int32_t>(line.size()) + 1;
        benchmark::DoNotOptimize(decideKeyboardGuide(table, line, caret, flash));
    }
}
BENCHMARK(BM_DecideGuide);

} // namespace
