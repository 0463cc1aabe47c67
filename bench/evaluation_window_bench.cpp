/*
 * Times the evaluation window as the user meets it: opening after an exercise, switching to the
 * overall word list, and closing with a save. Each benchmark first makes sure a QApplication
 * exists, writes a directory of word totals, and builds a TForm3 on a small typed exercise with
 * its start figures set before the first showing. The widgets are then driven by real clicks, with
 * processEvents inside the timing where the drawing counts. The directory is removed at the end.
 */
#include "evaluation/evaluation_window.h"
#include "evaluation/statistics_files.h"
#include "support/fake_settings.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Makes the application once for all benchmarks and leaves it alive to the end of the process. The
// platform is set before the constructor reads it, and a value already in the environment wins.
void ensureApplication() {
    if (qApp)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for its whole life, so these must
    // outlive this function.
    static int argc = 1;
    static char name[] = "evaluation_window_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// An exercise directory whose totals hold `words` words of 3 to 8 letters,
// a few of them faulty, and the characters of a long practice.
fs::path directoryWithTotals(int words) {
    const fs::path dir = fs::temp_directory_path() / ("klepotnik_evalwin_bench_" + std::to_string(words));
    // Clears what an interrupted earlier run may have left.
    fs::remove_all(dir);
    fs::create_directories(dir / fs::path(u8"Cvičenia"));
    WordListType list(static_cast<std::size_t>(words));
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string word = "w" + std::to_string(i);
        // Resizing pads or cuts to 3 + i % 6 letters: i = 5 gives "w5xxxxxx", i = 1200 gives
        // "w12".
        word.resize(3 + i % 6, 'x');
        list[i].word.assign(word + " ");
        list[i].letters = static_cast<std::int32_t>(word.size());
        list[i].occurrences = 1 + static_cast<std::int32_t>(i % 4);
        list[i].errors = i % 7 == 0 ? 1 : 0;
    }
    std::ofstream(dir / fs::path(u8"slová.dat"), std::ios::binary) << encodeWordsFile(list);
    return dir;
}

ExerciseModel typedExercise() {
    ExerciseModel m;
    m.StartWordList();
    // Unsigned, because the character is used as an index. 'a' comes four times, so it ends with
    // count 4 and delay 1200. The last space is needed to finish "ba".
    for (unsigned char c : std::string("ab ac ab ba ")) {
        m.CharCount[c] += 1;
        m.CharDelay[c] += 300;
        if (c == ' ')
            m.FinishWord(' ');
        else
            m.AddLetter(static_cast<char>(c));
    }
    m.ExerciseChars = 11;
    m.ExerciseSeconds = 10;
    m.RemainingSeconds = 3;
    return m;
}

StartFigures limitsOn() {
    StartFigures s;
    s.Edit10 = cp1250::Text("160");
    s.Edit2 = cp1250::Text("10");
    s.Edit1 = cp1250::Text("0");
    s.Edit7 = cp1250::Text("2");
    s.Edit5 = cp1250::Text("11");
    return s;
}

// The showing at the end of an exercise: totals loaded and merged, figures,
// verdict and both tables of this exercise.
void BM_OpenAfterExercise(benchmark::State& state) {
    ensureApplication();
    const fs::path dir = directoryWithTotals(static_cast<int>(state.range(0)));
    ExerciseModel exercise = typedExercise();
    Totals totals;
    FakeSettings settings{{.keySound = false, .errorSound = false}};
    TForm3 form(exercise, totals, dir, settings);
    form.setStartFigures(limitsOn());
    for (auto _ : state) {
        // The events are processed within the timing so that the work queued by show() is counted
        // too.
        form.show();
        QApplication::processEvents();
        state.PauseTiming();
        // A visible window ignores show(), so it must be hidden before the next round.
        form.hide();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(totals.TotalWordList().size());
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenAfterExercise)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Choosing "Celkové hodnotenie" on the problem words page: every word of the
// totals becomes a row.
void BM_OverallWordView(benchmark::State& state) {
    ensureApplication();
    const fs::path dir = directoryWithTotals(static_cast<int>(state.range(0)));
    ExerciseModel exercise = typedExercise();
    Totals totals;
    FakeSettings settings{{.keySound = false, .errorSound = false}};
    TForm3 form(exercise, totals, dir, settings);
    form.setStartFigures(limitsOn());
    form.show();
    // These lookups go by object name and give null when nothing matches, so the names must stay
    // those of the form's widgets.
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
    auto* overall = form.findChild<QRadioButton*>("RadioButton4");
    auto* thisExercise = form.findChild<QRadioButton*>("RadioButton3");
    int rows = 0;
    for (auto _ : state) {
        overall->click();
        QApplication::processEvents();
        state.PauseTiming();
        // Read before the view is switched back, while the table still holds the overall rows.
        rows = form.wordTable().rowCount();
        // Without the switch back, RadioButton4 would still be checked and its next click would
        // not toggle it.
        thisExercise->click();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    form.hide();
    fs::remove_all(dir);
}
BENCHMARK(BM_OverallWordView)->Arg(100000)->Unit(benchmark::kMillisecond);

// Closing after an exercise: both statistics files written back.
void BM_CloseAndSave(benchmark::State& state) {
    ensureApplication();
    const fs::path dir = directoryWithTotals(static_cast<int>(state.range(0)));
    ExerciseModel exercise = typedExercise();
    Totals totals;
    FakeSettings settings{{.keySound = false, .errorSound = false}};
    TForm3 form(exercise, totals, dir, settings);
    form.setStartFigures(limitsOn());
    for (auto _ : state) {
        // The click closes the window, so each round shows it again, untimed. The directory is not
        // rebuilt in between: a later round starts from the files the previous closing left.
        state.PauseTiming();
        form.show();
        QApplication::processEvents();
        state.ResumeTiming();
        form.findChild<QPushButton*>("Button1")->click();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_CloseAndSave)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
