/*
 * Measures how loading, merging and saving the practice totals, and turning them into table rows,
 * scale with the number of stored words. Totals and exercise both draw their words from wordText,
 * so their overlap is known in advance. For the disk runs StoredTotals keeps the encoded files in
 * memory and puts them back before each round, and LoadMergeSave takes the file operations as a
 * parameter, so one loop serves with and without flushing. The merge and table benchmarks stay in
 * memory.
 */
#include "evaluation/char_table.h"
#include "evaluation/evaluation_session.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "evaluation/word_table.h"
#include "practice/exercise_model.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// The multiplication scatters the numbers, so the list is not made in sorted order: i = 1 gives
// "w7919 ", i = 127 gives "w5710 ". Different i below 1000003 give different words, but the
// product overflows int from about i = 271,000.
std::string wordText(int i) {
    return "w" + std::to_string(i * 7919 % 1000003) + " ";
}

WordListType totalWords(int n) {
    WordListType words(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        words[i].word = ShortText(wordText(i));
        words[i].occurrences = 1 + i % 5;
        // The word ends in a space that is not a letter: "w7919 " has size 6 and 5 letters.
        words[i].letters = static_cast<std::int32_t>(words[i].word.size()) - 1;
        words[i].slow = i % 3;
        words[i].errors = i % 4;
    }
    return words;
}

// 2,000 words: half already in the totals, half new to them.
ExerciseModel exerciseOf2000Words(int totalWordCount) {
    // The step totalWordCount / 2000 spreads the known words over the whole list: with 10,000 it
    // is 5, so i = 1998 picks word 9990. Below 2,000 it would be 0 and all even i would give the
    // same word.
    ExerciseModel m;
    for (int i = 0; i < 2000; ++i) {
        sslova w;
        w.word =
            ShortText(i % 2 == 0 ? wordText(i * (totalWordCount / 2000)) : "new" + std::to_string(i) + " ");
        w.letters = static_cast<std::int32_t>(w.word.size()) - 1;
        w.errors = i % 2;
        m.WordList.push_back(w);
    }
    for (int c = 32; c < 256; ++c) {
        m.CharCount[c] = 10;
        m.CharDelay[c] = 2500;
        m.CharWrongKeys[c] = ShortText("xy");
    }
    return m;
}

struct StoredTotals {
    fs::path dir;
    std::string chars, words;

    explicit StoredTotals(int n) : dir(fs::temp_directory_path() / ("klepotnik-bench-" + std::to_string(n))) {
        fs::create_directories(dir);
        Totals t;
        t.TotalCharCount.fill(1000);
        t.setTotalWordList(totalWords(n));
        chars = encodeCharactersFile(t);
        words = encodeWordsFile(t.TotalWordList());
    }
    ~StoredTotals() { fs::remove_all(dir); }

    // Each stream is a temporary, closed at the end of its statement, so both files are completely
    // handed over before the load that follows.
    void restore() const {
        std::ofstream(charactersFilePath(dir), std::ios::binary)
            .write(chars.data(), static_cast<std::streamsize>(chars.size()));
        std::ofstream(wordsFilePath(dir), std::ios::binary)
            .write(words.data(), static_cast<std::streamsize>(words.size()));
    }
};

// One closing of the evaluation window and the next showing's load: what
// the user waits for with months of practice in the totals.
void LoadMergeSave(benchmark::State& state, FileOps& ops) {
    const int n = static_cast<int>(state.range(0));
    const StoredTotals stored(n);
    ExerciseModel exercise = exerciseOf2000Words(n);
    Totals t;
    for (auto _ : state) {
        // Saving overwrites the files, so without this each round would start from the totals the
        // last one left. Rewriting them is not timed.
        state.PauseTiming();
        stored.restore();
        state.ResumeTiming();
        loadTotalsForShowing(t, exercise, stored.dir);
        saveTotalsAtClosing(t, exercise, stored.dir, ops);
    }
    state.SetComplexityN(n);
    state.counters["words"] = static_cast<double>(t.TotalWordList().size());
}

void BM_LoadMergeSave(benchmark::State& state) {
    LoadMergeSave(state, systemFileOps());
}

// The same without waiting for the disk, to show what the flush costs.
class NoSync : public FileOps {
public:
    // Reports success, so that the caller goes on as after a real flush.
    bool sync(int) override { return true; }
    void syncDirectory(const fs::path&) override {}
};

void BM_LoadMergeSaveWithoutFlush(benchmark::State& state) {
    NoSync ops;
    LoadMergeSave(state, ops);
}

void BM_MergeOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ExerciseModel exercise = exerciseOf2000Words(n);
    const WordListType words = totalWords(n);
    Totals t;
    for (auto _ : state) {
        state.PauseTiming();
        // Merging changes the totals, so each round gets a fresh copy, untimed. Reserving before
        // the assignment keeps spare room for the exercise's words; a plain copy need not have
        // any.
        WordListType loaded;
        loaded.reserve(words.size() + exercise.WordList.size());
        loaded = words;
        t.setTotalWordList(std::move(loaded));
        state.ResumeTiming();
        t.MergeExercise(exercise);
        benchmark::DoNotOptimize(t.TotalWordList().data());
    }
    state.SetComplexityN(n);
}

void BM_FillWordTable(benchmark::State& state) {
    const WordListType words = totalWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rows = FillWordTable(words, WordFilter::All, 2);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_FillCharTable(benchmark::State& state) {
    const ExerciseModel m = exerciseOf2000Words(2000);
    for (auto _ : state) {
        // exerciseCharStats runs inside the loop, so its cost is part of the figure.
        auto rows = FillCharTable(exerciseCharStats(m), CharFilter::All, 2, 160, ',');
        benchmark::DoNotOptimize(rows.data());
    }
}

} // namespace

BENCHMARK(BM_LoadMergeSave)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadMergeSaveWithoutFlush)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_MergeOnly)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_FillWordTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FillCharTable)->Unit(benchmark::kMicrosecond);
