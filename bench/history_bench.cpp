#include "evaluation/history_pane.h"
#include "evaluation/history_store.h"
#include "evaluation/progress_chart.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <string>

// A year of daily practice by a class of 30 in one program folder: 100,000
// results over 40 exercises. The settings window's pane loads one exercise's
// results at every move of the selection (goal < 20 ms); the page "Pokrok"
// loads every result and the last 30 days (goal < 100 ms).
namespace fs = std::filesystem;

namespace {

constexpr int Results = 100000;
constexpr int Exercises = 40;
constexpr std::int64_t Now = 1797415200; // 2026-12-16 10:00 UTC
constexpr std::int32_t Offset = 3600;

std::string exerciseName(int i) {
    return std::to_string(10 + i % Exercises) + " Cvičenie " + std::to_string(i % Exercises) + ".txt";
}

struct Folder {
    fs::path dir;
    fs::path file;
    std::int64_t secondsInLast30Days = 0;
    int resultsOfExercise0 = 0;

    Folder() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("klepotnik-history-bench-" + std::to_string(rd()));
        fs::create_directories(dir);
        file = historyFilePath(dir);
        {
            HistoryStore store(file); // the schema as the program makes it
            ExerciseResult first;
            first.finishedAt = Now - 365 * 86400;
            first.exercise = exerciseName(1);
            store.append(first);
        }
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(
            db,
            "INSERT INTO results (finished_at, utc_offset, exercise, own_file, keyboard, seconds, "
            "characters, strokes_per_minute, errors, error_percent, ending, done) "
            "VALUES (?1, ?2, ?3, 0, 'QWERTZ äň', ?4, ?5, ?6, ?7, ?8, 'text', ?9)",
            -1, &insert, nullptr);
        std::mt19937 random(7);
        const std::string firstDay = "2026-11-17";
        for (int i = 1; i < Results; ++i) {
            // Spread evenly over the year, oldest first.
            const std::int64_t at = Now - 365 * 86400 + static_cast<std::int64_t>(i) * 365 * 86400 / Results;
            const int seconds = 60 + static_cast<int>(random() % 240);
            const int strokes = 80 + static_cast<int>(random() % 200);
            sqlite3_bind_int64(insert, 1, at);
            sqlite3_bind_int(insert, 2, Offset);
            const std::string name = exerciseName(i);
            sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, seconds);
            sqlite3_bind_int(insert, 5, strokes * seconds / 60);
            sqlite3_bind_int(insert, 6, strokes);
            sqlite3_bind_int(insert, 7, static_cast<int>(random() % 10));
            sqlite3_bind_int(insert, 8, static_cast<int>(random() % 6));
            sqlite3_bind_int(insert, 9, static_cast<int>(random() % 4 != 0));
            sqlite3_step(insert);
            sqlite3_reset(insert);
            if (at >= Now - 29 * 86400 - (Now + Offset) % 86400)
                secondsInLast30Days += seconds;
            resultsOfExercise0 += i % Exercises == 0;
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

// The first showing of the settings window: the store is opened and one exercise's lines made.
void BM_HistoryPaneFirstLoad(benchmark::State& state) {
    const ExerciseKey key{exerciseName(0), false};
    const Folder& f = folder(); // made once, outside the measurement
    std::size_t lines = 0;
    for (auto _ : state) {
        HistoryStore store(f.file);
        lines = historyPaneLines(store, key).size();
        benchmark::DoNotOptimize(lines);
    }
    // The head line, the newest 300, and the best below them when it is older.
    if (lines < 301 || lines > 303 || folder().resultsOfExercise0 < 300)
        state.SkipWithError("the pane did not list the exercise's newest results");
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_HistoryPaneFirstLoad)->Unit(benchmark::kMillisecond);

// A move of the selection with the store open.
void BM_HistoryPaneSelectionMove(benchmark::State& state) {
    HistoryStore store(folder().file);
    int i = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = historyPaneLines(store, {exerciseName(i++), false}).size();
        benchmark::DoNotOptimize(lines);
    }
    if (lines < 301)
        state.SkipWithError("the pane did not list the exercise's results");
}
BENCHMARK(BM_HistoryPaneSelectionMove)->Unit(benchmark::kMillisecond);

// The page "Pokrok" in "Celkové hodnotenie": every result and the last 30 days.
void BM_ProgressPageAllExercises(benchmark::State& state) {
    ProgressChart chart;
    for (auto _ : state) {
        HistoryStore store(folder().file);
        chart = progressChart(store, std::nullopt, Now, Offset);
        benchmark::DoNotOptimize(chart);
    }
    std::int64_t seconds = 0;
    for (const ProgressChart::Day& day : chart.days)
        seconds += day.seconds;
    if (chart.points.size() != static_cast<std::size_t>(Results) || seconds != folder().secondsInLast30Days)
        state.SkipWithError("the page did not load every result and day");
    state.counters["points"] = static_cast<double>(chart.points.size());
}
BENCHMARK(BM_ProgressPageAllExercises)->Unit(benchmark::kMillisecond);

// "Toto cvičenie": one exercise's 2,500 results.
void BM_ProgressPageThisExercise(benchmark::State& state) {
    ProgressChart chart;
    for (auto _ : state) {
        HistoryStore store(folder().file);
        chart = progressChart(store, ExerciseKey{exerciseName(0), false}, Now, Offset);
        benchmark::DoNotOptimize(chart);
    }
    if (chart.points.size() != static_cast<std::size_t>(folder().resultsOfExercise0))
        state.SkipWithError("the page did not load the exercise's results");
    state.counters["points"] = static_cast<double>(chart.points.size());
}
BENCHMARK(BM_ProgressPageThisExercise)->Unit(benchmark::kMillisecond);

} // namespace
