#pragma once

#include "practice/exercise_model.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// One ended exercise as the history keeps it. Texts are UTF-8.
struct ExerciseResult {
    std::int64_t id = 0;         // the store's number, in the order kept; 0 before it is kept
    std::int64_t finishedAt = 0; // seconds since 1970-01-01 UTC
    std::int32_t utcOffset = 0;  // seconds east of UTC of the local time then
    std::string exercise;        // the list entry's bare name, or the own file's path
    bool ownFile = false;
    std::string keyboard;
    std::int32_t seconds = 0;
    std::int32_t characters = 0;
    std::int32_t strokesPerMinute = 0;
    std::int32_t errors = 0;
    std::int32_t errorPercent = 0;
    ExerciseEnd ending = ExerciseEnd::EndOfText;
    bool done = false;
};

// Which exercise a query is about: the same name as a list entry and as an
// own file are two exercises.
struct ExerciseKey {
    std::string exercise;
    bool ownFile = false;
};

// The history of results: "história.sqlite" in the program folder beside the
// statistics files. Every result is one transaction in a write-ahead log, so
// a crash or a kill at any moment loses at most the result being written.
// A store that is not a database or is damaged is set aside as the damaged
// statistics files are, and a new one is started; a store that cannot be
// written (a read-only folder or file, a full disk, a lock another program
// holds) is still read, and what went wrong is told once through notice().
// A result it could not take waits in memory and is written with the next
// result it can take, or as the store is closed, so that nothing is lost
// once the cause is gone while the program runs.
class HistoryStore {
public:
    static constexpr int SchemaVersion = 3;

    explicit HistoryStore(std::filesystem::path file);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // False when the result could not be stored yet; notice() says why.
    bool append(const ExerciseResult& result);
    // The results that could not be written yet, and one more try to write
    // them all (true when none is left waiting).
    std::size_t waiting() const { return pending_.size(); }
    bool writeWaiting() { return pending_.empty() || writePending(); }

    // In the order they were kept; `key` empty means every exercise.
    std::vector<ExerciseResult> results(const std::optional<ExerciseKey>& key = std::nullopt);
    // The newest `limit` results of one exercise, newest first.
    std::vector<ExerciseResult> newestResults(const ExerciseKey& key, int limit);
    // The best result of an exercise: the most strokes per minute among the
    // done ones, then the fewest errors, then the earliest.
    std::optional<ExerciseResult> bestResult(const ExerciseKey& key);
    std::int64_t count();

    struct ChartPoint {
        std::int64_t finishedAt;
        std::int32_t utcOffset;
        std::int32_t strokesPerMinute;
        std::int32_t errorPercent;
    };
    // In the order they were kept.
    std::vector<ChartPoint> chartPoints(const std::optional<ExerciseKey>& key);
    // Seconds practised per local day ("YYYY-MM-DD") from `firstDay` on;
    // no result of those days finished before `notBefore`.
    std::vector<std::pair<std::string, std::int64_t>>
    secondsPerDay(const std::optional<ExerciseKey>& key, const std::string& firstDay, std::int64_t notBefore);

    // What the user is to be told about the store (UTF-8), once: a damaged
    // store set aside, a store that cannot be written. Empty when all is well.
    std::string takeNotice();

private:
    void open();
    void openReadOnly();
    void setAside(const std::string& why);
    void reportWriteFailure(int code);
    bool writePending();
    // Runs `body`; a damaged database found on the way is set aside, a new
    // one started and `body` run once more.
    // Reading a store that is not there yet makes none.
    template <typename Body> auto guarded(bool write, Body&& body) -> decltype(body());
    bool usable(bool write);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    // Why the store was opened only for reading; told at the first result it cannot take.
    int writeProblem_ = 0;
    std::string notice_;
    bool writeFailureTold_ = false;
    bool lastKept_ = true;
    // The results not written yet, in the order they ended.
    std::vector<ExerciseResult> pending_;
};

// The steps from an empty database to `version`; each step and its version
// number are one transaction. Throws HistoryError when a step fails.
void migrateHistory(sqlite3* db, int version = HistoryStore::SchemaVersion);
// The schema version of an open database; 0 for an empty one.
int historySchemaVersion(sqlite3* db);

std::filesystem::path historyFilePath(const std::filesystem::path& exerciseDir);

// The names of the ends in the store and in the CSV.
const char* endingName(ExerciseEnd ending);
ExerciseEnd endingFromName(const std::string& name);
