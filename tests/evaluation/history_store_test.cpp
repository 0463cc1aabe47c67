/*
 * Checks that typing results survive in an SQLite store and come back right as lists, chart data,
 * CSV and notices to the learner. Most tests build results with `result`, append them to a store
 * in a fresh scratch folder and compare what the store, or a second one opened on the same file,
 * gives back. The later tests break the surroundings: junk bytes, missing permissions, a full
 * disk, a lock held by another connection, and SIGKILL in the middle of appends. Faults of the
 * disk and the waits for locks are made by SQLite file system layers with static state, which have
 * to be registered before the store opens its file. Where permissions matter, the body runs in a
 * child process and returns its failure as text, empty for success.
 */
#include "evaluation/history_csv.h"
#include "evaluation/history_pane.h"
#include "evaluation/history_result.h"
#include "evaluation/history_store.h"
#include "evaluation/progress_chart.h"
#include "evaluation/safe_file.h"
#include "evaluation/totals.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/as_learner.h"
#include "support/temp_folder.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// 2026-12-16 10:00:00 UTC, a Wednesday; 11:00 in Bratislava.
constexpr std::int64_t Noon = 1797415200;
// Offset from UTC in seconds, winter time. Tests add whole days or hours to `Noon`, so the local
// time stays easy to work out: `Noon` + 13 h 30 min is 23:30 UTC but 00:30 on the 17th here.
constexpr std::int32_t Bratislava = 3600;
constexpr std::int64_t Day = 86400;

// Derives the counts from speed and time with whole-number division, so they round down: 182
// strokes a minute for 75 s give 182 * 75 / 60 = 227 characters, and 1 % of those gives 2 errors.
// `done` also picks the ending, end of text or time limit; a test that needs another ending sets
// it afterwards.
ExerciseResult result(std::int64_t finishedAt, const std::string& exercise, int strokes, int errorPercent,
                      bool done, int seconds = 60) {
    ExerciseResult r;
    r.finishedAt = finishedAt;
    r.utcOffset = Bratislava;
    r.exercise = exercise;
    r.keyboard = "QWERTZ äň";
    r.seconds = seconds;
    r.characters = strokes * seconds / 60;
    r.strokesPerMinute = strokes;
    r.errors = errorPercent * r.characters / 100;
    r.errorPercent = errorPercent;
    r.ending = done ? ExerciseEnd::EndOfText : ExerciseEnd::TimeLimit;
    r.done = done;
    return r;
}

// Tests give the results different speeds, so the list of speeds shows at once which results came
// back and in which order.
std::vector<int> strokesOf(const std::vector<ExerciseResult>& results) {
    std::vector<int> strokes;
    strokes.reserve(results.size());
    for (const ExerciseResult& r : results)
        strokes.push_back(r.strokesPerMinute);
    return strokes;
}

// Asks the file through a connection of its own, so the answer does not depend on what a
// HistoryStore remembers. `sqlite3_open` would make a missing file, so call this only once the
// store exists.
int schemaVersionOf(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const int version = historySchemaVersion(db);
    sqlite3_close(db);
    return version;
}

// Looks the name up in SQLite's own schema table; a row means the index exists. SQLITE_STATIC
// makes SQLite keep the pointer without copying, which holds here because `name` outlives the
// statement. The statement is finalized before the close, since `sqlite3_close` refuses a
// connection that still has one open.
bool hasIndex(const fs::path& file, const char* name) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return found;
}

// GoogleTest builds a new fixture object for each test, so each starts with its own folder.
// `file()` only names the store's path; nothing is made there until a test does so.
class HistoryTest : public ::testing::Test {
protected:
    fs::path file() const { return historyFilePath(dir.path()); }
    ExerciseFolder dir;
};

// The values are picked to be easily spoiled on the way: a negative offset, a name with a comma,
// quotes and letters outside ASCII, and `ownFile` and `done` set against each other so that
// swapped columns show.
TEST_F(HistoryTest, KeepsEveryFieldOfAResult) {
    ExerciseResult kept;
    kept.finishedAt = Noon;
    kept.utcOffset = -5 * 3600;
    kept.exercise = "/home/žiak/môj, \"text\".txt";
    kept.ownFile = true;
    kept.keyboard = "QWERTY ´ň";
    kept.seconds = 95;
    kept.characters = 301;
    kept.strokesPerMinute = 190;
    kept.errors = 7;
    kept.errorPercent = 2;
    kept.ending = ExerciseEnd::ErrorLimit;
    kept.done = false;
    {
        // The block closes this store before the next one opens, so the values compared below come
        // from the file and not from memory.
        HistoryStore store(file());
        ASSERT_TRUE(store.append(kept));
        EXPECT_EQ(store.takeNotice(), "");
    }
    HistoryStore reopened(file());
    const std::vector<ExerciseResult> all = reopened.results();
    ASSERT_EQ(all.size(), 1u);
    const ExerciseResult& r = all[0];
    // `kept` was never given an id, so a positive one here was given by the store.
    EXPECT_GT(r.id, 0);
    EXPECT_EQ(r.finishedAt, kept.finishedAt);
    EXPECT_EQ(r.utcOffset, kept.utcOffset);
    EXPECT_EQ(r.exercise, kept.exercise);
    EXPECT_EQ(r.ownFile, true);
    EXPECT_EQ(r.keyboard, kept.keyboard);
    EXPECT_EQ(r.seconds, 95);
    EXPECT_EQ(r.characters, 301);
    EXPECT_EQ(r.strokesPerMinute, 190);
    EXPECT_EQ(r.errors, 7);
    EXPECT_EQ(r.errorPercent, 2);
    EXPECT_EQ(r.ending, ExerciseEnd::ErrorLimit);
    EXPECT_EQ(r.done, false);
}

// Looking at the history must leave no trace on the disk: a learner who has only opened the pane
// gets no file and no notice. The check for the file comes while the store object is still alive,
// after both kinds of query.
TEST_F(HistoryTest, ReadingAStoreThatIsNotThereMakesNone) {
    HistoryStore store(file());
    EXPECT_TRUE(store.results().empty());
    EXPECT_TRUE(store.newestResults({"a.txt", false}, 10).empty());
    EXPECT_EQ(store.takeNotice(), "");
    EXPECT_FALSE(fs::exists(file()));
}

// An exercise is identified by its name together with `ownFile`: the learner's own "a.txt" (300)
// must not mix with the supplied "a.txt" (100 and 110). `results` gives the order of keeping,
// `newestResults` the reverse, and an unfinished result (110) is listed like the others.
TEST_F(HistoryTest, QueriesTellExercisesAndOwnFilesApart) {
    HistoryStore store(file());
    store.append(result(Noon, "a.txt", 100, 1, true));
    store.append(result(Noon + 60, "b.txt", 200, 0, true));
    ExerciseResult own = result(Noon + 120, "a.txt", 300, 0, true);
    own.ownFile = true;
    store.append(own);
    store.append(result(Noon + 180, "a.txt", 110, 3, false));
    EXPECT_THAT(strokesOf(store.results()), ElementsAre(100, 200, 300, 110));
    EXPECT_THAT(strokesOf(store.results(ExerciseKey{"a.txt", false})), ElementsAre(100, 110));
    EXPECT_THAT(strokesOf(store.newestResults({"a.txt", false}, 10)), ElementsAre(110, 100));
    EXPECT_THAT(strokesOf(store.newestResults({"a.txt", true}, 10)), ElementsAre(300));
    EXPECT_EQ(store.count(), 4);
}

TEST_F(HistoryTest, BestIsTheFastestDoneResultThenFewestErrorsThenEarliest) {
    struct Case {
        const char* name;
        std::vector<ExerciseResult> results;
        std::optional<int> bestIndex;
    };
    // `bestIndex` is the position in `results`. In "fastest done" the 300 is out because it was
    // not finished, and 160 with 4 % errors beats 150 with none, so speed goes before errors;
    // errors decide only between equal speeds, and the earlier time between equal errors.
    const std::vector<Case> cases = {
        {.name = "none done", .results = {result(Noon, "a", 300, 0, false)}, .bestIndex = std::nullopt},
        {.name = "fastest done",
         .results = {result(Noon, "a", 300, 0, false), result(Noon + 1, "a", 150, 0, true),
                     result(Noon + 2, "a", 160, 4, true)},
         .bestIndex = 2},
        {.name = "fewer errors",
         .results = {result(Noon, "a", 160, 3, true), result(Noon + 1, "a", 160, 1, true)},
         .bestIndex = 1},
        {.name = "earliest",
         .results = {result(Noon, "a", 160, 1, true), result(Noon + 1, "a", 160, 1, true)},
         .bestIndex = 0},
    };
    for (const Case& c : cases) {
        // A folder for each case, so that a fast result of one case cannot become the best of the
        // next.
        ExerciseFolder scratch;
        HistoryStore store(historyFilePath(scratch.path()));
        for (const ExerciseResult& r : c.results)
            store.append(r);
        // Ids are given by the store, so the expected one is found by position: `results` returns
        // them in the order they were appended, which is the order of the case's list.
        const std::vector<ExerciseResult> kept = store.results();
        const std::optional<ExerciseResult> best = store.bestResult({"a", false});
        ASSERT_EQ(best.has_value(), c.bestIndex.has_value()) << c.name;
        if (best) {
            EXPECT_EQ(best->id, kept[static_cast<std::size_t>(*c.bestIndex)].id) << c.name;
        }
    }
}

// Lines are grouped by the local date of each result. The star goes to 182, though 201 is faster,
// because 201 was not finished; the 400 belongs to another exercise and must not appear at all.
TEST_F(HistoryTest, PaneListsNewestFirstUnderTheirDaysAndMarksTheBest) {
    HistoryStore store(file());
    store.append(result(Noon - 2 * Day, "a.txt", 150, 2, true));
    store.append(result(Noon - Day, "a.txt", 182, 1, true));
    store.append(result(Noon - Day + 60, "b.txt", 400, 0, true));
    // Three results of one day, told apart by their time of day; 23:30 UTC
    // is already the next day in Bratislava.
    store.append(result(Noon - 3 * 3600 - 55 * 60, "a.txt", 170, 3, true));
    store.append(result(Noon, "a.txt", 201, 12, false));
    store.append(result(Noon + 9 * 3600 + 42 * 60, "a.txt", 95, 4, false));
    // This is 23:30 UTC on the 16th, so with the hour added it stands as 00:30 under 17.12.
    // Grouping by the UTC date would put it under the 16th.
    store.append(result(Noon + 13 * 3600 + 30 * 60, "a.txt", 120, 0, true));
    EXPECT_THAT(historyPaneLines(store, {"a.txt", false}),
                ElementsAre("  Čas    Úd. Ch. Dok", //
                            "17.12.2026",           //
                            "  00:30  120  0% áno", //
                            "16.12.2026",           //
                            "  20:42   95  4% nie", //
                            "  11:00  201 12% nie", //
                            "  07:05  170  3% áno", //
                            "15.12.2026",           //
                            "* 11:00  182  1% áno", //
                            "14.12.2026",           //
                            "  11:00  150  2% áno"));
    // An exercise without results gives no lines, not even the head line.
    EXPECT_TRUE(historyPaneLines(store, {"c.txt", false}).empty());
}

// With room for two results, the newest by finishing time are shown: 100 from the 16th and 101
// from the 15th. The 102 was appended last but finished on the 14th, so it falls behind the " …".
// The best, 250 from the 13th, lies outside the two and is still added below with its own date.
TEST_F(HistoryTest, PaneKeepsAnOlderBestBelowTheNewestLinesUnderItsDate) {
    HistoryStore store(file());
    store.append(result(Noon - 3 * Day, "a.txt", 250, 0, true));
    for (int i = 0; i < 3; ++i)
        store.append(result(Noon - i * Day, "a.txt", 100 + i, 0, true));
    EXPECT_THAT(historyPaneLines(store, {"a.txt", false}, 2),
                ElementsAre("  Čas    Úd. Ch. Dok", "16.12.2026", "  11:00  100  0% áno", "15.12.2026",
                            "  11:00  101  0% áno", " …", "13.12.2026", "* 11:00  250  0% áno"));
}

// The 30 days end with today, so `days[29]` is 16 December, `days[28]` yesterday and `days[0]` 17
// November, 29 days back. The points have no such limit: the result from 40 days ago is still
// among them.
TEST_F(HistoryTest, ChartModelHasThePointsAndTheLastThirtyDays) {
    HistoryStore store(file());
    store.append(result(Noon - 40 * Day, "a.txt", 90, 9, false, 600)); // before the 30 days
    store.append(result(Noon - 29 * Day, "a.txt", 120, 3, true, 90));  // the first of the 30 days
    store.append(result(Noon - Day, "b.txt", 300, 0, true, 300));
    store.append(result(Noon, "a.txt", 150, 1, true, 150));
    // 23:30 UTC the day before is 0:30 in Bratislava: today, kept after the noon result.
    store.append(result(Noon - 10 * 3600 - 30 * 60, "a.txt", 130, 2, true, 29));

    const ProgressChart mine = progressChart(store, ExerciseKey{"a.txt", false}, Noon, Bratislava);
    std::vector<std::pair<int, int>> points;
    for (const ProgressChart::Point& p : mine.points)
        points.emplace_back(p.strokesPerMinute, p.errorPercent);
    EXPECT_THAT(points,
                ElementsAre(std::pair{90, 9}, std::pair{120, 3}, std::pair{150, 1}, std::pair{130, 2}))
        << "not in the order kept";
    EXPECT_EQ(mine.days.front().date, "2026-11-17");
    EXPECT_EQ(mine.days.back().date, "2026-12-16");
    // The practice time of a day is the sum of its results in local time. Today holds 150 s and
    // the 29 s from half past midnight, 179 s in all, shown as 3 minutes and not cut down to 2.
    // Yesterday is 0 because only "b.txt" was practised then.
    EXPECT_EQ(mine.days.front().seconds, 90);
    EXPECT_EQ(mine.days[28].seconds, 0);
    EXPECT_EQ(mine.days.back().seconds, 150 + 29);
    EXPECT_EQ(mine.days.back().minutes(), 3);
    std::int64_t total = 0;
    for (const ProgressChart::Day& d : mine.days)
        total += d.seconds;
    EXPECT_EQ(total, 90 + 29 + 150) << "a day outside the 30 or another exercise counted";

    // Without a key the results of all exercises count, so yesterday gains the 300 s of "b.txt".
    // The largest day is 300 and not 600, since the 600 s result lies before the 30 days and must
    // not stretch the scale of the bars.
    const ProgressChart all = progressChart(store, std::nullopt, Noon, Bratislava);
    EXPECT_EQ(all.points.size(), 5u);
    std::vector<int> allStrokes;
    for (const ProgressChart::Point& p : all.points)
        allStrokes.push_back(p.strokesPerMinute);
    EXPECT_THAT(allStrokes, Contains(300)) << "another exercise's result left out";
    EXPECT_EQ(all.days[28].seconds, 300);
    EXPECT_EQ(all.maxDaySeconds, 300);
}

// With enough columns the values stay as they are. Otherwise they are cut into runs, one for each
// column, and averaged: six values in three columns make pairs, 10 and 20 giving 15. Five in two
// columns do not divide evenly, so the runs are 1, 2 and 3, 4, 5, giving 1.5 and 4; no value is
// dropped.
TEST(AveragedRuns, OneValuePerColumnOnlyWhenThereAreMoreValuesThanColumns) {
    EXPECT_THAT(averagedRuns({1, 2, 3}, 10), ElementsAre(1, 2, 3));
    EXPECT_THAT(averagedRuns({1, 3, 5, 7, 10, 20}, 3), ElementsAre(2, 6, 15));
    EXPECT_THAT(averagedRuns({1, 2, 3, 4, 5}, 2), ElementsAre(1.5, 4));
}

// The step is the smallest of 1, 2 or 5 times a power of ten that reaches the maximum within
// `maxParts`. For 165 and five parts, a step of 20 would need nine parts, so it becomes 50 with
// four, up to 200. A maximum of 0 still gets one part, so a chart without values has a height to
// divide by.
TEST(ChartScale, StepsOfOneTwoOrFiveJustAboveTheMaximum) {
    struct Case {
        std::int64_t maximum;
        int maxParts;
        std::int64_t step;
        int parts;
    };
    const Case cases[] = {
        {.maximum = 40, .maxParts = 5, .step = 10, .parts = 4},
        {.maximum = 165, .maxParts = 5, .step = 50, .parts = 4},
        {.maximum = 300, .maxParts = 5, .step = 100, .parts = 3},
        {.maximum = 301, .maxParts = 5, .step = 100, .parts = 4},
        // One outlier: the scale ends at it, not at the next power of ten.
        {.maximum = 5000, .maxParts = 5, .step = 1000, .parts = 5},
        {.maximum = 5001, .maxParts = 5, .step = 2000, .parts = 3},
        {.maximum = 9000, .maxParts = 5, .step = 2000, .parts = 5},
        {.maximum = 2147483647, .maxParts = 5, .step = 500000000, .parts = 5},
        {.maximum = 4, .maxParts = 5, .step = 1, .parts = 4},
        {.maximum = 12, .maxParts = 5, .step = 5, .parts = 3},
        {.maximum = 10, .maxParts = 2, .step = 5, .parts = 2},
        {.maximum = 61, .maxParts = 2, .step = 50, .parts = 2},
        {.maximum = 1, .maxParts = 5, .step = 1, .parts = 1},
        {.maximum = 0, .maxParts = 5, .step = 1, .parts = 1},
    };
    for (const Case& c : cases) {
        // The case with 2147483647 ends at 5 * 500000000 = 2500000000, beyond a 32-bit integer, so
        // the scale has to be worked out in 64 bits.
        const ChartScale scale = chartScale(c.maximum, c.maxParts);
        EXPECT_EQ(scale.step, c.step) << c.maximum << " in " << c.maxParts;
        EXPECT_EQ(scale.parts, c.parts) << c.maximum << " in " << c.maxParts;
        EXPECT_GE(scale.top(), c.maximum);
    }
}

// Each time is shown with the offset stored in its own result, not with the zone of the machine
// that runs the test. The offset of -3 h 30 min checks that the minutes get the right sign too:
// 10:00 UTC becomes 06:30-03:30. Seconds are cut off in the time of day, so 20:59:59 is 20:59 and
// not 21:00.
TEST(HistoryTimes, IsoAndSlovakDatesInTheLocalTimeOfTheResult) {
    struct Case {
        std::int64_t time;
        std::int32_t utcOffset;
        const char* iso;
        const char* slovak;
        const char* timeOfDay;
    };
    const Case cases[] = {
        {Noon, Bratislava, "2026-12-16T11:00:00+01:00", "16.12.2026", "11:00"},
        {Noon, -(3 * 3600 + 30 * 60), "2026-12-16T06:30:00-03:30", "16.12.2026", "06:30"},
        // After midnight in Bratislava, still the day before in UTC.
        {Noon + 13 * 3600 + 5 * 60 + 9, Bratislava, "2026-12-17T00:05:09+01:00", "17.12.2026", "00:05"},
        {Noon - 15 * Day - 3 * 3600 - 55 * 60, Bratislava, "2026-12-01T07:05:00+01:00", "01.12.2026",
         "07:05"},
        {Noon + 9 * 3600 + 59 * 60 + 59, Bratislava, "2026-12-16T20:59:59+01:00", "16.12.2026", "20:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isoDateTime(c.time, c.utcOffset), c.iso);
        EXPECT_EQ(slovakDate(c.time, c.utcOffset), c.slovak) << c.iso;
        EXPECT_EQ(timeOfDay(c.time, c.utcOffset), c.timeOfDay) << c.iso;
    }
    // 13 hours after `Noon` is exactly midnight in Bratislava, and that moment already belongs to
    // the new day.
    EXPECT_EQ(isoDate(Noon + 13 * 3600, Bratislava), "2026-12-17");
    // Takes an ISO date, as the chart's days carry, and keeps the leading zeros; the year is
    // dropped.
    EXPECT_EQ(slovakDayAndMonth("2026-12-09"), "09.12.");
    EXPECT_EQ(slovakDayAndMonth("2027-01-03"), "03.01.");
}

// A field with a comma or a quote is put in quotes and its own quotes are doubled, while
// backslashes stay as they are. Spaces and accented letters alone need no quotes, as "01 Základný
// rad.txt" shows. Lines end with CR LF, the last one too. The second row's figures follow from
// `result`: 95 * 20 / 60 = 31 characters, 6 % of them 1 error.
TEST(HistoryCsv, HeadRowIsoDatesAndQuotedFields) {
    ExerciseResult own = result(Noon, "C:\\texty\\môj, \"najlepší\".txt", 182, 1, true, 75);
    own.ownFile = true;
    ExerciseResult errors = result(Noon + 90, "01 Základný rad.txt", 95, 6, false, 20);
    errors.ending = ExerciseEnd::ErrorLimit;
    EXPECT_EQ(
        historyCsv({own, errors}),
        "dátum a čas,cvičenie,vlastný súbor,klávesnica,sekundy,znaky,úderov za minútu,chyby,chyby v %,"
        "koniec,dokončené\r\n"
        "2026-12-16T11:00:00+01:00,\"C:\\texty\\môj, \"\"najlepší\"\".txt\",áno,QWERTZ äň,75,227,182,2,1,"
        "koniec textu,áno\r\n"
        "2026-12-16T11:01:30+01:00,01 Základný rad.txt,nie,QWERTZ äň,20,31,95,1,6,limit chýb,nie\r\n");
}

// The return value is the number of results written, without the head row. The bytes of the file
// are compared with `historyCsv` of the same store, so this test covers the writing and the one
// above covers the format.
TEST_F(HistoryTest, ExportWritesTheWholeHistoryOrSaysWhyNot) {
    HistoryStore store(file());
    store.append(result(Noon, "a.txt", 120, 1, true));
    store.append(result(Noon + 60, "b.txt", 130, 0, false));
    const fs::path csv = dir.path() / "história.csv";
    EXPECT_EQ(exportHistoryCsv(store, csv), 2u);
    EXPECT_EQ(readBytes(csv), historyCsv(store.results()));
    EXPECT_THAT(readBytes(csv), HasSubstr("b.txt"));
}

// Slovak has one form for 1, another for 2 to 4 and a third for the rest, 0 included. The whole
// number decides, not its last digit: 21 and 22 take the third form, so a test on the number
// modulo 10 would get them wrong.
TEST(HistoryExported, NamesTheFileAndHowManyResultsItHolds) {
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0 výsledkov"}, {1, "1 výsledok"},    {2, "2 výsledky"},    {4, "4 výsledky"},
        {5, "5 výsledkov"}, {21, "21 výsledkov"}, {22, "22 výsledkov"}, {100000, "100000 výsledkov"},
    };
    for (const auto& [results, counted] : cases)
        EXPECT_EQ(historyExported("/home/žiak/prehľad.csv", results),
                  std::string("Do súboru /home/žiak/prehľad.csv sa uložila história výsledkov: ") + counted +
                      ".")
            << results;
}

// The user is told which file failed and why, in the catalogue's words.
TEST_F(HistoryTest, AFailedExportNamesTheFileAndTheReason) {
    HistoryStore store(file());
    store.append(result(Noon, "a.txt", 120, 1, true));
    struct Case {
        const char* name;
        fs::path target;
        FileFault fault;
    };
    // The target of the second case has to exist as a folder beforehand, or the export would
    // simply make a file of that name.
    fs::create_directories(dir.path() / "priečinok.csv");
    const Case cases[] = {
        {.name = "missing folder", .target = dir.path() / "chýba" / "x.csv", .fault = FileFault::Missing},
        {.name = "a folder in its place",
         .target = dir.path() / "priečinok.csv",
         .fault = FileFault::NotAFile},
        // The folder is there; it only takes no new files.
        {.name = "a folder of the system", .target = "/proc/x.csv", .fault = FileFault::Other},
    };
    // Each target fails in its own way, and the error must carry the matching reason. `/proc`
    // refuses new files even to root, so the last case holds whichever user runs the tests.
    for (const Case& c : cases) {
        try {
            exportHistoryCsv(store, c.target);
            // Without this an export that wrongly succeeds would skip the catch block and the case
            // would pass unchecked.
            ADD_FAILURE() << c.name << ": the export did not fail";
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), messages::historyNotExported(utf8Path(c.target), c.fault)) << c.name;
            EXPECT_THAT(error.what(), HasSubstr(utf8Path(c.target))) << c.name;
        }
    }
}

// One model is changed step by step, so each part relies on the values set before it. The
// characters typed are `ExerciseChars` minus `RemainingChars`: 200 - 0 first, then 200 - 120 = 80.
TEST(ResultOfExercise, FiguresAsTheEvaluationShowsThem) {
    ExerciseModel m;
    m.ExerciseChars = 200;
    m.RemainingChars = 0;
    m.ErrorCount = 5;
    m.CurrentSpeed = 174;
    m.ElapsedSeconds = 70;
    m.LastEnd = ExerciseEnd::EndOfText;
    const ExerciseResult done = resultOfExercise(m, {"a.txt", false}, "QWERTZ äň", Noon, Bratislava);
    EXPECT_EQ(done.characters, 200);
    EXPECT_EQ(done.errors, 5);
    EXPECT_EQ(done.errorPercent, 2); // 5 × 100 div 200
    EXPECT_EQ(done.strokesPerMinute, 174);
    EXPECT_EQ(done.seconds, 70);
    EXPECT_TRUE(done.done);

    m.RemainingChars = 120;
    m.LastEnd = ExerciseEnd::TimeLimit;
    const ExerciseResult timedOut = resultOfExercise(m, {"a.txt", false}, "QWERTZ äň", Noon, Bratislava);
    EXPECT_EQ(timedOut.characters, 80);
    // When time runs out, the tick that finds none left has already been counted in
    // `ElapsedSeconds`, so 70 becomes 69. At the end of the text there is no such tick and 70
    // stays.
    EXPECT_EQ(timedOut.seconds, 69) << "the tick that found no time left counted";
    EXPECT_EQ(timedOut.ending, ExerciseEnd::TimeLimit);
    EXPECT_FALSE(timedOut.done);

    // The error limit reached by the keystroke on the last character: the
    // verdict says not done, and so does the history.
    m.RemainingChars = 0;
    // No characters remain here, so `done` cannot be worked out from `RemainingChars` alone; the
    // ending has to be asked as well.
    m.LastEnd = ExerciseEnd::ErrorLimit;
    const ExerciseResult stopped = resultOfExercise(m, {"a.txt", false}, "QWERTZ äň", Noon, Bratislava);
    EXPECT_EQ(stopped.characters, 200);
    EXPECT_FALSE(stopped.done);

    // An exercise without characters would divide by zero when the percentage is worked out. It
    // has to give 0 % and must not count as done, although nothing remains to be typed.
    m.ExerciseChars = 0;
    m.RemainingChars = 0;
    const ExerciseResult empty = resultOfExercise(m, {"a.txt", false}, "QWERTZ äň", Noon, Bratislava);
    EXPECT_EQ(empty.errorPercent, 0);
    EXPECT_FALSE(empty.done);
}

// ---- Schema versions ----

TEST_F(HistoryTest, NewStoreIsMadeAtTheLatestVersion) {
    // The version is written out as 3 rather than taken from `HistoryStore::SchemaVersion`, so
    // raising the version makes this test fail until it is updated. The three indexes show that a
    // new store gets the whole schema and not just the number.
    HistoryStore store(file());
    store.append(result(Noon, "a.txt", 120, 1, true));
    EXPECT_EQ(schemaVersionOf(file()), 3);
    for (const char* index : {"results_by_exercise", "results_best", "results_by_time"})
        EXPECT_TRUE(hasIndex(file(), index)) << index;
}

// Version 2 is the one before this program's; version 1 was the first.
TEST_F(HistoryTest, StoresOfEarlierVersionsAreMigratedWithTheirResults) {
    // The older store is made by `migrateHistory` stopped at the wanted version, then filled by
    // plain SQL, since a HistoryStore would raise the version as soon as it wrote. The INSERT
    // names its columns, so the same statement serves both versions. The connection is closed
    // before the store opens the file.
    for (const int version : {2, 1}) {
        ExerciseFolder scratch;
        const fs::path older = historyFilePath(scratch.path());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(older.c_str(), &db), SQLITE_OK);
            migrateHistory(db, version);
            ASSERT_EQ(historySchemaVersion(db), version);
            ASSERT_EQ(sqlite3_exec(
                          db,
                          "INSERT INTO results (finished_at, utc_offset, exercise, own_file, keyboard, "
                          "seconds, characters, strokes_per_minute, errors, error_percent, ending, done) "
                          "VALUES (1797415200, 3600, 'a.txt', 0, 'QWERTZ äň', 60, 150, 150, 3, 2, 'time', 1)",
                          nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        // Confirms the starting point: `results_best` does not exist in versions 1 and 2, so
        // finding it later proves that the migration ran.
        EXPECT_FALSE(hasIndex(older, "results_best")) << version;
        HistoryStore store(older);
        const std::vector<ExerciseResult> kept = store.newestResults({"a.txt", false}, 5);
        ASSERT_EQ(kept.size(), 1u) << version;
        EXPECT_EQ(kept[0].strokesPerMinute, 150);
        EXPECT_EQ(kept[0].ending, ExerciseEnd::TimeLimit);
        // Checked after a single read, so opening the store to read is enough to migrate an older
        // one. The old row must keep its values, be found as the best result and take a new result
        // beside it, all without a notice.
        EXPECT_EQ(schemaVersionOf(older), HistoryStore::SchemaVersion) << version;
        for (const char* index : {"results_by_exercise", "results_best", "results_by_time"})
            EXPECT_TRUE(hasIndex(older, index)) << index << " from version " << version;
        EXPECT_EQ(store.bestResult({"a.txt", false})->id, kept[0].id);
        EXPECT_TRUE(store.append(result(Noon, "a.txt", 160, 1, true)));
        EXPECT_EQ(store.count(), 2);
        EXPECT_EQ(store.takeNotice(), "");
    }
}

// A later program may store things this one does not know, so it may read the file but not write
// to it. Neither refused result is added to the store, and the number 99 must stay: setting it
// back would make the later program migrate a store that is already new.
TEST_F(HistoryTest, StoreOfANewerVersionIsReadButNotChanged) {
    {
        HistoryStore store(file());
        store.append(result(Noon, "a.txt", 120, 1, true));
    }
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_exec(db, "UPDATE schema_version SET version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    HistoryStore store(file());
    EXPECT_EQ(store.results().size(), 1u);
    EXPECT_FALSE(store.append(result(Noon + 1, "a.txt", 130, 1, true)));
    EXPECT_THAT(store.takeNotice(), HasSubstr("novšia verzia"));
    EXPECT_FALSE(store.append(result(Noon + 2, "a.txt", 140, 1, true)));
    EXPECT_EQ(store.takeNotice(), "") << "told at every result";
    EXPECT_EQ(schemaVersionOf(file()), 99);
    EXPECT_EQ(store.count(), 1);
}

// ---- Damaged stores ----

TEST_F(HistoryTest, StoreThatIsNotADatabaseIsKeptAsideAndANewOneStarted) {
    const std::string junk =
        "Toto nie je databáza, ale niečo iné, čo tu ostalo po chybe disku." + std::string(5000, 'x');
    writeBytes(file(), junk);
    // `damagedCopyPath` gives the first free name, so it has to be asked before the store moves
    // the junk there; asked afterwards it would name the next one.
    const fs::path aside = damagedCopyPath(file());
    EXPECT_EQ(aside.filename().string(), "história.sqlite.poškodený");
    HistoryStore store(file());
    EXPECT_TRUE(store.append(result(Noon, "a.txt", 120, 1, true)));
    const std::string notice = store.takeNotice();
    EXPECT_THAT(notice, HasSubstr("poškodený"));
    EXPECT_THAT(notice, HasSubstr(aside.string()));
    // The damaged file is moved whole, so whatever can still be saved from it is there byte for
    // byte.
    EXPECT_EQ(readBytes(aside), junk);
    EXPECT_EQ(store.count(), 1);
}

// Here the file opens well: page 1, with the header and the schema, is left alone, and the damage
// shows only when rows are read. The 400 long names make the table large enough to fill more than
// the two spoiled pages.
TEST_F(HistoryTest, DamagedPagesFoundWhileReadingSetTheStoreAside) {
    {
        HistoryStore store(file());
        for (int i = 0; i < 400; ++i)
            store.append(result(Noon + i,
                                "cvičenie s dlhým menom, aby bolo viac strán " + std::to_string(i) + ".txt",
                                100 + i, 1, true));
    }
    std::string bytes = readBytes(file());
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Pages 2 and 3 are the table's; they become noise.
    for (std::size_t i = 4096; i < 3 * 4096; ++i)
        bytes[i] = static_cast<char>(i * 7 + 13);
    // The first store is already closed, so nothing writes over the noise. SQLite numbers pages
    // from 1, so with 4096 bytes a page, offsets 4096 to 12287 are pages 2 and 3.
    writeBytes(file(), bytes);
    // A copy kept from an earlier damage takes the first name.
    writeBytes(damagedCopyPath(file()), "older");
    const fs::path aside = damagedCopyPath(file());
    EXPECT_EQ(aside.filename().string(), "história.sqlite.poškodený2");

    HistoryStore store(file());
    // The read that meets the damage returns nothing, sets the file aside and leaves the store
    // ready for use: the next result is kept in a new file without another notice.
    const std::vector<ExerciseResult> all = store.results();
    EXPECT_TRUE(all.empty());
    EXPECT_THAT(store.takeNotice(), HasSubstr("poškodený"));
    EXPECT_EQ(readBytes(aside), bytes);
    EXPECT_TRUE(store.append(result(Noon, "a.txt", 120, 1, true)));
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(store.takeNotice(), "");
}

// ---- Stores that cannot be written ----

constexpr uid_t Nobody = 65534;

// Runs `body` in a child process as a user who may not write the scratch
// folder (when the tests run as root, root may write anywhere).
std::string asUserWithoutWriteAccess(const fs::path& folder, const std::function<std::string()>& body) {
    // Sets the folder to 755 first, so that another user can still enter and read it; only writing
    // is to fail.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::string failure = inChild(
        [&] {
            // Root passes permission checks, so the child gives root up. The group goes first,
            // because after `setuid` the process no longer has the right to change it.
            if (geteuid() == 0)
                return setgid(Nobody) == 0 && setuid(Nobody) == 0;
            // An ordinary user owns the folder and loses just the write permission. That changes
            // the folder itself, not only the child's view of it, so the parent gives the
            // permission back below; otherwise the scratch folder could not be cleared.
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
            return true;
        },
        body);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    return failure;
}

TEST_F(HistoryTest, ReadOnlyFolderWithoutAStoreIsToldAtTheFirstResult) {
    // A GoogleTest failure inside the child would be lost with that process, so the body returns
    // what went wrong and the parent compares it with the empty string. Reading first must stay
    // silent; only the first refused result brings the notice.
    const std::string failure = asUserWithoutWriteAccess(dir.path(), [&]() -> std::string {
        HistoryStore store(file());
        if (!store.results().empty())
            return "results from nowhere";
        if (store.append(result(Noon, "a.txt", 120, 1, true)))
            return "a result went into a read-only folder";
        const std::string notice = store.takeNotice();
        if (notice.find("program nemá právo zapisovať") == std::string::npos ||
            notice.find("Cvičiť môžete ďalej") == std::string::npos)
            return "notice: " + notice;
        if (store.append(result(Noon + 1, "a.txt", 120, 1, true)) || !store.takeNotice().empty())
            return "the failure was told twice";
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(fs::exists(file()));
}

// Also in a folder whose name holds what a URI would read as its own.
TEST_F(HistoryTest, ReadOnlyFolderStillShowsItsResults) {
    // In a URI, '#' starts a fragment, '?' the parameters and '%' an escape. If the path went into
    // one unescaped, SQLite would look for a different file and the pane would lose its results.
    for (const fs::path& folder : {dir.path(), dir.path() / "trieda #3 ?50%"}) {
        fs::create_directories(folder);
        const fs::path kept = historyFilePath(folder);
        {
            HistoryStore store(kept);
            store.append(result(Noon, "a.txt", 120, 1, true));
            store.append(result(Noon + 60, "a.txt", 140, 0, true));
        }
        // Reading must leave the store's file unchanged to the byte, so its contents are taken
        // before and compared after.
        const std::string before = readBytes(kept);
        const std::string failure = asUserWithoutWriteAccess(folder, [&]() -> std::string {
            HistoryStore store(kept);
            // The head line, the day's date and its two results.
            if (historyPaneLines(store, {"a.txt", false}).size() != 4)
                return "the pane lost results";
            if (!store.takeNotice().empty())
                return "reading alone told a failure";
            if (store.append(result(Noon + 120, "a.txt", 150, 0, true)))
                return "a result went into a read-only folder";
            if (store.takeNotice().find("program nemá právo zapisovať") == std::string::npos)
                return "the failure was not told";
            return "";
        });
        EXPECT_EQ(failure, "") << folder;
        EXPECT_EQ(readBytes(kept), before) << folder;
    }
}

// The learner takes away the write permission and gives it back while the
// program runs: the failure is told once, and the results are kept after
// the repair without a word, those that waited for it first.
TEST_F(HistoryTest, StoreThatCanBeWrittenAgainTakesTheNextResults) {
    using fs::perms;
    // These sets replace the permissions rather than add to them, so each has to be complete. A
    // folder also needs the execute permission, without which nothing inside it could be reached,
    // not even for reading.
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const perms readWrite = readOnly | perms::owner_write;
    const perms folderReadOnly = readOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
    const perms folderReadWrite = folderReadOnly | perms::owner_write;
    struct Case {
        const char* name;
        bool storeThere;
        bool ofTheFolder; // the folder's permission changes, else the store's
        // An earlier version of the program read the read-only store with
        // SQLite's own read-only opening, which left the log files read-only.
        bool logFilesLeftReadOnly = false;
    };
    const Case cases[] = {
        {.name = "a read-only store", .storeThere = true, .ofTheFolder = false},
        {.name = "a read-only store whose log files were left read-only",
         .storeThere = true,
         .ofTheFolder = false,
         .logFilesLeftReadOnly = true},
        {.name = "a read-only folder with a store", .storeThere = true, .ofTheFolder = true},
        {.name = "a read-only folder without a store", .storeThere = false, .ofTheFolder = true},
    };
    for (const Case& c : cases) {
        ExerciseFolder scratch;
        const fs::path kept = historyFilePath(scratch.path());
        // Collects the speeds expected in the end. The parent fills it, because changes made in
        // the child's copy of memory do not come back; the child only uses its size to work out
        // the number of pane lines.
        std::vector<int> before;
        if (c.storeThere) {
            HistoryStore store(kept);
            store.append(result(Noon, "a.txt", 110, 1, true));
            before.push_back(110);
        }
        const auto allow = [&](bool writing) {
            if (c.ofTheFolder)
                fs::permissions(scratch.path(), writing ? folderReadWrite : folderReadOnly);
            else
                fs::permissions(kept, writing ? readWrite : readOnly);
        };
        // The body takes away and gives back the permission itself, which only the owner of a file
        // may do, and it must still be stopped by it, which root is not. That is why the other
        // helper, which turns root into a foreign user, does not fit here.
        const std::string failure = asOwnerBoundByPermissions(scratch.path(), [&]() -> std::string {
            allow(false);
            if (c.logFilesLeftReadOnly) {
                // Opening for reading and writing a file that may only be read makes SQLite fall
                // back to reading. In WAL mode the first query then makes the "-shm" file with the
                // permissions of the store, which are read-only at this moment. The check below
                // makes sure that the leftover really exists, or the case would prove nothing.
                sqlite3* earlier = nullptr;
                sqlite3_open_v2(kept.c_str(), &earlier, SQLITE_OPEN_READWRITE, nullptr);
                sqlite3_exec(earlier, "SELECT count(*) FROM results", nullptr, nullptr, nullptr);
                sqlite3_close(earlier);
                fs::path shm = kept;
                shm += "-shm";
                if (fs::status(shm).permissions() != readOnly)
                    return "no read-only log file to begin with";
            }
            // One store object lives through both the failure and the repair, so it has to notice
            // by itself that writing works again.
            HistoryStore store(kept);
            if (store.append(result(Noon + 60, "a.txt", 120, 1, true)))
                return "a result went into a store that cannot be written";
            if (store.takeNotice().find("Cvičiť môžete ďalej") == std::string::npos)
                return "the failure was not told";
            if (store.append(result(Noon + 120, "a.txt", 130, 1, true)) || !store.takeNotice().empty())
                return "the failure was told twice";
            allow(true);
            // The speed also serves as the offset in seconds, which puts 140 and 150 after the
            // refused 60 and 120. All fall on one day, so the pane has a head line, a date and
            // four results, with one more where a store was there before: 7 lines or 6.
            for (const int strokes : {140, 150})
                if (!store.append(result(Noon + strokes, "a.txt", strokes, 1, true)))
                    return "a result after the repair was lost: " + store.takeNotice();
            if (!store.takeNotice().empty())
                return "the repair was told as a failure";
            // The head line, the day's date and the four new results.
            if (historyPaneLines(store, {"a.txt", false}).size() != before.size() + 6)
                return "the pane does not show the results kept after the repair";
            return "";
        });
        EXPECT_EQ(failure, "") << c.name;
        // The two results the store could not take went in with the first one after the repair.
        before.insert(before.end(), {120, 130, 140, 150});
        // A new store on the same file shows that the waiting results reached the disk, in the
        // order they were typed.
        EXPECT_EQ(strokesOf(HistoryStore(kept).results()), before) << c.name;
    }
}

// SQLite tells these stores only as ones it could not open or write: the
// learner reads what stands in the way and what to do, as for the
// statistics files.
TEST_F(HistoryTest, AStoreThatCannotBeWrittenIsToldWithItsCauseAndWhatToDo) {
    struct Case {
        const char* name;
        const char* folder; // the store's folder inside the scratch folder; "" for that folder
        std::function<void(const fs::path& folder, const fs::path& store)> spoil;
        FileFault fault;
        const char* advice;
    };
    const Case cases[] = {
        {.name = "a folder in the store's place",
         .folder = "",
         .spoil = [](const fs::path&, const fs::path& store) { fs::create_directory(store); },
         .fault = FileFault::NotAFile,
         .advice = "na jeho mieste je priečinok alebo niečo iné, čo nie je súbor. Premiestnite to alebo "
                   "premenujte."},
        {.name = "a store marked read-only",
         .folder = "",
         .spoil =
             [](const fs::path&, const fs::path& store) {
                 fs::permissions(store,
                                 fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                 fs::perm_options::remove);
             },
         .fault = FileFault::ReadOnly,
         .advice = "zrušte mu príznak len na čítanie."},
        {.name = "a folder that may not be written",
         .folder = "",
         .spoil =
             [](const fs::path& folder, const fs::path&) {
                 fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
             },
         .fault = FileFault::NoPermission,
         .advice = "Povoľte zápis"},
        {.name = "a folder that is gone",
         .folder = "zmazaný",
         .spoil = [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); },
         .fault = FileFault::Missing,
         .advice = "jeho priečinok neexistuje. Vytvorte ho"},
    };
    for (const Case& c : cases) {
        ExerciseFolder scratch;
        // The name is handed over as UTF-8 explicitly, so "zmazaný" does not depend on how the
        // platform reads plain `char` paths.
        const fs::path folder =
            scratch.path() / fs::path(std::u8string(reinterpret_cast<const char8_t*>(c.folder)));
        fs::create_directories(folder);
        const fs::path kept = historyFilePath(folder);
        {
            HistoryStore store(kept);
            store.append(result(Noon, "a.txt", 110, 1, true));
        }
        // The case puts a folder where the store is, and `create_directory` would fail on an
        // existing file, so the store goes first.
        if (c.fault == FileFault::NotAFile)
            fs::remove(kept);
        const std::string failure = asOwnerBoundByPermissions(scratch.path(), [&]() -> std::string {
            // Spoils the place only after a first store has worked there and been closed, so the
            // one opened next meets the obstacle from the start.
            c.spoil(folder, kept);
            HistoryStore store(kept);
            if (store.append(result(Noon + 60, "a.txt", 120, 1, true)))
                return "a result went into a store that cannot be written";
            const std::string notice = store.takeNotice();
            // Two checks of the same text: the whole notice is compared with the catalogue's
            // reason for the fault, and the advice is written out here, because a wrong entry in
            // the catalogue would agree with itself.
            if (notice.find(c.advice) == std::string::npos ||
                notice != "Výsledok cvičenia sa nepodarilo uložiť do histórie výsledkov " + utf8Path(kept) +
                              ", pretože " + messages::historyWriteReason(c.fault) +
                              " Cvičiť môžete ďalej: kým program beží, výsledky si pamätá a zapíše ich do "
                              "histórie, len čo sa to napraví.")
                return "notice: " + notice;
            return "";
        });
        EXPECT_EQ(failure, "") << c.name;
        std::error_code ec;
        // Gives the write permission back so that the scratch folder can be cleared. The error
        // goes into `ec` because in the last case the folder no longer exists, and the throwing
        // form would end the test.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

// The disk fills up: every write of the store's files fails as on a full
// disk, through a file system layer put in front of SQLite's own.
struct FullDisk {
    // The state is static because SQLite calls plain function pointers, which cannot carry an
    // object. So there may be one FullDisk at a time, and tests switch the faults on and off
    // through the class name.
    static inline bool full = false;
    // The write-ahead log's shared-memory index cannot grow.
    static inline bool shmFull = false;
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};
    static inline const sqlite3_io_methods* baseMethods = nullptr;

    // SQLite allocates this and hands it back as a `sqlite3_file*`, so `base` has to be the first
    // member for the casts to hold. The file of the real layer is a separate allocation, reached
    // through `real`.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(opened);
        // The real layer decides how large its file structure is, so the size comes from
        // `szOsFile`. It is released in `xClose`, or right below if the opening fails.
        file->real = static_cast<sqlite3_file*>(sqlite3_malloc(base->szOsFile));
        std::memset(file->real, 0, static_cast<std::size_t>(base->szOsFile));
        const int rc = base->xOpen(base, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK) {
            sqlite3_free(file->real);
            // A null method table tells SQLite that the file was never opened, so it will not call
            // `xClose` on it.
            file->base.pMethods = nullptr;
            return rc;
        }
        baseMethods = file->real->pMethods;
        // The copy keeps the version of the table. After that each method is replaced, because the
        // real layer's functions expect their own file and would misread the wrapper. One table
        // serves all files, as each call goes through the methods of its own `real` file.
        methods = *baseMethods;
        methods.xClose = [](sqlite3_file* f) {
            const int closed = real(f)->pMethods->xClose(real(f));
            sqlite3_free(real(f));
            return closed;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        // Writing is the one ordinary operation that fails; reading, locking, truncating and
        // syncing go on, as on a disk that has merely run out of space.
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return full ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            return real(f)->pMethods->xTruncate(real(f), s);
        };
        methods.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return real(f)->pMethods->xFileSize(real(f), s);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        // The write-ahead log's shared memory is not a write to the disk.
        methods.xShmMap = [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
            // Only a call that may enlarge the shared memory fails; mapping what already exists
            // still works. SQLITE_IOERR_SHMSIZE is the code SQLite uses for an index that cannot
            // grow, quite apart from SQLITE_FULL.
            if (shmFull && extend)
                return SQLITE_IOERR_SHMSIZE;
            return real(f)->pMethods->xShmMap(real(f), pg, sz, extend, p);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return real(f)->pMethods->xFetch(real(f), o, n, p);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }

    // Copies the default layer and changes its name, file size and `xOpen`; all else stays the
    // original's. Registered as the default, it serves the connections opened from now on, so it
    // must be made before the store, which knows nothing of it.
    FullDisk() {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "klepotnik-full-disk";
        vfs.szOsFile = sizeof(File);
        vfs.xOpen = open;
        sqlite3_vfs_register(&vfs, 1);
    }
    // Clears the switches, since static values would outlive the object and make the next test's
    // disk full from the start. Declared before the store in each test, the layer is unregistered
    // only after the store has closed its files.
    ~FullDisk() {
        full = false;
        shmFull = false;
        sqlite3_vfs_unregister(&vfs);
    }
};

TEST_F(HistoryTest, FullDiskIsToldAndTheEarlierResultsStay) {
    FullDisk disk;
    {
        // 120 is stored, 130 is refused and waits in memory, and once there is space 140 takes it
        // along. The reopened store must show 130 before 140, the order of typing and not of the
        // last successful append.
        HistoryStore store(file());
        ASSERT_TRUE(store.append(result(Noon, "a.txt", 120, 1, true)));
        FullDisk::full = true;
        EXPECT_FALSE(store.append(result(Noon + 60, "a.txt", 130, 1, true)));
        EXPECT_THAT(store.takeNotice(), HasSubstr("na disku nie je miesto"));
        FullDisk::full = false;
        // Freed space: the next result is kept again, after the one that waited for it.
        EXPECT_TRUE(store.append(result(Noon + 120, "a.txt", 140, 1, true)));
    }
    HistoryStore reopened(file());
    EXPECT_THAT(strokesOf(reopened.results()), ElementsAre(120, 130, 140));
}

// The disk is full when the store is opened and SQLite makes its
// shared-memory index: that is told as a full disk too.
TEST_F(HistoryTest, AnIndexThatCannotGrowIsToldAsAFullDisk) {
    FullDisk disk;
    {
        // Closing this store removes the shared-memory index, so the next one has to make it anew
        // and runs into `shmFull`.
        HistoryStore store(file());
        ASSERT_TRUE(store.append(result(Noon, "a.txt", 120, 1, true)));
    }
    FullDisk::shmFull = true;
    HistoryStore store(file());
    EXPECT_FALSE(store.append(result(Noon + 60, "a.txt", 130, 1, true)));
    const std::string notice = store.takeNotice();
    EXPECT_THAT(notice, HasSubstr("na disku nie je miesto")) << notice;
    EXPECT_THAT(notice, HasSubstr("Zmažte z neho")) << notice;
    FullDisk::shmFull = false;
    // The same object recovers: a failure while opening must not leave it shut for good. The
    // result refused meanwhile goes in first.
    EXPECT_TRUE(store.append(result(Noon + 120, "a.txt", 140, 1, true)));
    EXPECT_THAT(strokesOf(store.results()), ElementsAre(120, 130, 140));
}

// Told once while it lasts; once a result was kept again, a disk that fills
// up again is a new failure and is told again.
TEST_F(HistoryTest, FullDiskAgainAfterAKeptResultIsToldAgain) {
    FullDisk disk;
    HistoryStore store(file());
    ASSERT_TRUE(store.append(result(Noon, "a.txt", 120, 1, true)));
    FullDisk::full = true;
    // The notice is silenced after the first failure and must be armed again by a kept result. 130
    // tells it, 140 does not, 150 is kept together with both, and 160 is a new failure and tells
    // it again.
    EXPECT_FALSE(store.append(result(Noon + 60, "a.txt", 130, 1, true)));
    EXPECT_THAT(store.takeNotice(), HasSubstr("na disku nie je miesto"));
    EXPECT_FALSE(store.append(result(Noon + 120, "a.txt", 140, 1, true)));
    EXPECT_EQ(store.takeNotice(), "") << "the same failure told at every result";
    FullDisk::full = false;
    EXPECT_TRUE(store.append(result(Noon + 180, "a.txt", 150, 1, true)));
    FullDisk::full = true;
    EXPECT_FALSE(store.append(result(Noon + 240, "a.txt", 160, 1, true)));
    EXPECT_THAT(store.takeNotice(), HasSubstr("na disku nie je miesto"));
    FullDisk::full = false;
    // 160 is still waiting when the list is read: a plain read gives what the store holds and does
    // not write what waits.
    EXPECT_THAT(strokesOf(store.results()), ElementsAre(120, 130, 140, 150));
}

// ---- A store another program holds ----

// The waits SQLite asks for while another connection holds the store,
// counted instead of slept, through a file system layer in front of SQLite's own.
struct CountedWaits {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline std::int64_t microseconds = 0;

    CountedWaits() {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "klepotnik-counted-waits";
        // Claims to have slept the whole time at once. SQLite's retries therefore run through
        // without delay, and the test measures what a learner would have waited without depending
        // on the speed of the machine.
        vfs.xSleep = [](sqlite3_vfs*, int us) {
            microseconds += us;
            return us;
        };
        sqlite3_vfs_register(&vfs, 1);
    }
    ~CountedWaits() { sqlite3_vfs_unregister(&vfs); }
    // The milliseconds asked for since the last call.
    static std::int64_t takeMilliseconds() { return std::exchange(microseconds, 0) / 1000; }
};

// Another program's connection that holds the store in a transaction with
// a result of its own, as `BEGIN EXCLUSIVE` in the sqlite3 shell does.
class Locker {
public:
    // `held_` is true only if both the lock and the insert succeeded; tests assert it, because
    // without the lock they would prove nothing. The row becomes visible to others only with the
    // COMMIT, and `strokes` lets the test recognise it.
    Locker(const fs::path& file, int strokes) {
        sqlite3_open(file.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(db_,
                             ("INSERT INTO results (finished_at, utc_offset, exercise, own_file, keyboard, "
                              "seconds, characters, strokes_per_minute, errors, error_percent, ending, done) "
                              "VALUES (1797415200, 3600, 'a.txt', 0, 'iný', 60, 1, " +
                              std::to_string(strokes) + ", 0, 0, 'text', 1)")
                                 .c_str(),
                             nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Locker() { release(); }
    // A copy would commit and close the same connection a second time.
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

    bool held() const { return held_; }
    // May be called twice, by the test and then by the destructor: the pointer is cleared, and
    // `sqlite3_close` does nothing with a null one.
    void release() {
        if (db_)
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// The program waits for a lock at most a few hundred milliseconds at a
// time; the results it could not write wait in memory and go into the store
// with the next one it can write, and at the close of the store.
TEST_F(HistoryTest, ALockedStoreIsNotWaitedForAndItsResultsWaitForTheLockToGo) {
    constexpr std::int64_t LongestWaitMs = 500;
    // The two journal modes lock differently: with WAL others can read while one writes, with
    // DELETE an exclusive transaction shuts readers out too. The store has to behave the same to
    // the learner in both.
    for (const char* journal : {"WAL", "DELETE"}) {
        ExerciseFolder scratch;
        const fs::path kept = historyFilePath(scratch.path());
        {
            HistoryStore store(kept);
            ASSERT_TRUE(store.append(result(Noon, "a.txt", 110, 1, true)));
        }
        sqlite3* db = nullptr;
        sqlite3_open(kept.c_str(), &db);
        sqlite3_exec(db, (std::string("PRAGMA journal_mode = ") + journal).c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);

        // Made after the setup and outside the inner block, so that it still counts while the
        // store closes.
        CountedWaits waits;
        {
            Locker other(kept, 901);
            ASSERT_TRUE(other.held()) << journal;
            // The pane must show a head line, a date and the one earlier result even while the
            // lock is held; 901 is not committed yet and must not appear.
            HistoryStore store(kept);
            // The settings window lists the results as it comes up.
            EXPECT_EQ(historyPaneLines(store, {"a.txt", false}).size(), 3u) << journal;
            EXPECT_LE(CountedWaits::takeMilliseconds(), LongestWaitMs) << journal << ": reading";
            EXPECT_FALSE(store.append(result(Noon + 60, "a.txt", 120, 1, true))) << journal;
            EXPECT_LE(CountedWaits::takeMilliseconds(), LongestWaitMs) << journal << ": the first result";
            EXPECT_THAT(store.takeNotice(), HasSubstr("súbor práve používa iný program")) << journal;
            EXPECT_FALSE(store.append(result(Noon + 120, "a.txt", 130, 1, true))) << journal;
            EXPECT_LE(CountedWaits::takeMilliseconds(), LongestWaitMs) << journal << ": the next result";
            EXPECT_EQ(store.takeNotice(), "") << journal << ": told twice";

            other.release();
            // The first append after the release carries the waiting results with it. 901 comes
            // before 120 because it was committed at the release, ahead of everything that waited.
            EXPECT_TRUE(store.append(result(Noon + 180, "a.txt", 140, 1, true))) << journal;
            EXPECT_EQ(store.takeNotice(), "") << journal;
            EXPECT_THAT(strokesOf(store.results()), ElementsAre(110, 901, 120, 130, 140)) << journal;

            // Held again until the program ends: the last result goes in as the store closes.
            Locker again(kept, 902);
            ASSERT_TRUE(again.held()) << journal;
            EXPECT_FALSE(store.append(result(Noon + 240, "a.txt", 150, 1, true))) << journal;
            EXPECT_THAT(store.takeNotice(), HasSubstr("súbor práve používa iný program")) << journal;
            // What the program asks about as it ends: one result waits, and
            // trying again while the lock is held leaves it waiting.
            EXPECT_EQ(store.waiting(), 1u) << journal;
            // Tries once more to write and reports that it could not. The result must stay in the
            // queue, or asking at the end of the program would lose it.
            EXPECT_FALSE(store.writeWaiting()) << journal;
            EXPECT_EQ(store.waiting(), 1u) << journal;
            again.release();
        }
        // Covers everything since the last measurement, which includes the refused 150, the extra
        // try and the closing, not the closing alone.
        EXPECT_LE(CountedWaits::takeMilliseconds(), LongestWaitMs) << journal << ": closing";
        EXPECT_THAT(strokesOf(HistoryStore(kept).results()), ElementsAre(110, 901, 120, 130, 140, 902, 150))
            << journal;
    }
}

// ---- Crash safety ----

ExerciseResult numbered(std::int64_t n) {
    // Builds the whole result from its number, so any one can be made again for comparison without
    // storing what was written. Number 10 is "cvičenie 3.txt" with 110 strokes, 4 % errors and 10
    // s, done because 10 is not divisible by 3; the keyboard name carries the full number.
    ExerciseResult r =
        result(Noon + n, "cvičenie " + std::to_string(n % 7) + ".txt", static_cast<int>(100 + n % 200),
               static_cast<int>(n % 6), n % 3 != 0, static_cast<int>(n));
    r.keyboard = "QWERTZ äň " + std::to_string(n);
    return r;
}

bool intact(const ExerciseResult& r, std::int64_t n) {
    // Compares with a freshly built result of the same number. The finishing time and the keyboard
    // name differ for each number, so a whole result in the wrong place is noticed as well as a
    // torn one.
    const ExerciseResult e = numbered(n);
    return r.finishedAt == e.finishedAt && r.exercise == e.exercise && r.keyboard == e.keyboard &&
           r.seconds == e.seconds && r.characters == e.characters &&
           r.strokesPerMinute == e.strokesPerMinute && r.errorPercent == e.errorPercent && r.done == e.done &&
           r.ending == e.ending;
}

// A thousand kills at random moments of appending, the first ones while the
// store is still being made: every result the writer had seen kept is there,
// whole, in order, and none is there twice.
TEST_F(HistoryTest, KillNineDuringAppendsLosesNoEarlierResult) {
    // A fixed seed gives the same series of delays in each run; where in an append a kill lands
    // still depends on the machine.
    std::mt19937 random(20261216);
    // The highest number of results that any writer reported as kept, over all the rounds; the
    // store must never hold fewer.
    std::int64_t acknowledged = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        int ack[2];
        // What the writer puts into the pipe stays readable after its death, so its last reports
        // are not lost with it.
        ASSERT_EQ(pipe(ack), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ack[0]);
            HistoryStore store(file());
            // Goes on from what the store really holds, not from what was reported. A result kept
            // just before a kill, but not reported, keeps its number, so result number n stays at
            // position n through all the rounds.
            std::int64_t n = store.count();
            const std::int64_t ready = -1;
            if (write(ack[1], &ready, sizeof ready) != sizeof ready)
                _exit(3);
            for (;; ++n) {
                // `_exit` leaves the child at once, without running the exit handlers and test
                // code it inherited from the parent. The codes tell a refused append (2) from a
                // broken pipe (3).
                if (!store.append(numbered(n)))
                    _exit(2);
                // Sent only after `append` has returned true, so the report never runs ahead of
                // the store. The value is a count: after result number 0 it is 1.
                const std::int64_t kept = n + 1;
                if (write(ack[1], &kept, sizeof kept) != sizeof kept)
                    _exit(3);
            }
        }
        // The parent gives up its writing end, or the reading loop below would never see the end
        // of the pipe and would wait for ever.
        close(ack[1]);
        // The first kills fall while the store is made, whenever they come;
        // the rest wait for the writer to have it open, so that they fall
        // among results however slow the machine is at the moment.
        if (kill >= 20) {
            std::int64_t ready = 0;
            ASSERT_EQ(read(ack[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
            ASSERT_EQ(ready, -1);
        }
        // Up to 120 ms in the first 20 rounds, enough to fall before, during or after the making
        // of the store; then up to 12 ms, counted from the moment the writer is ready.
        usleep(std::uniform_int_distribution<useconds_t>(0, kill < 20 ? 120000 : 12000)(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        // A writer that left through `_exit` was not killed: its append or its report failed, and
        // that is an error in itself.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself at kill " << kill << ": " << status;
        // Reads until the pipe is empty and closed. In the first rounds the -1 for being ready may
        // still be in it; the maximum passes over it.
        for (std::int64_t kept; read(ack[0], &kept, sizeof kept) == sizeof kept;)
            acknowledged = std::max(acknowledged, kept);
        close(ack[0]);
        // Looks into the store every hundredth round, so a loss is found near the kill that caused
        // it, without opening the store a further time in each round.
        if (kill % 100 == 99) {
            HistoryStore store(file());
            ASSERT_GE(store.count(), acknowledged) << "a kept result was lost at kill " << kill;
        }
    }
    HistoryStore store(file());
    // There may be more results than reported, since a writer can be killed between keeping a
    // result and reporting it, but never fewer.
    const std::vector<ExerciseResult> all = store.results();
    EXPECT_EQ(store.takeNotice(), "");
    ASSERT_GE(static_cast<std::int64_t>(all.size()), acknowledged);
    EXPECT_GT(acknowledged, 100) << "the writers hardly wrote; the kills proved little";
    RecordProperty("acknowledged", static_cast<int>(acknowledged));
    // Each position must hold exactly the result of that number. One that is missing, doubled or
    // out of order shifts those after it and fails here.
    for (std::size_t n = 0; n < all.size(); ++n)
        ASSERT_TRUE(intact(all[n], static_cast<std::int64_t>(n))) << "result " << n << " of " << all.size();
}

} // namespace
