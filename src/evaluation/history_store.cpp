#include "evaluation/history_store.h"

#include "evaluation/safe_file.h"
#include "evaluation/totals.h"
#include "practice/data_file.h"
#include "practice/messages.h"

#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A failed SQLite call inside the store; it never leaves the store.
class HistoryError : public std::runtime_error {
public:
    HistoryError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The low byte of an extended code is its general kind: 266, a failed read, gives 10, which is
    // SQLITE_IOERR.
    int primary() const { return code_ & 0xff; }

private:
    int code_;
};

// The code and the message are copied into the exception at once, because later calls on the same
// connection, such as a ROLLBACK, replace them.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw HistoryError(db ? sqlite3_extended_errcode(db) : rc,
                           db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// Runs all the statements of a text separated by semicolons, which the third migration relies on
// for its two indexes.
void exec(sqlite3* db, const char* sql) {
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// One prepared statement, finalized however the scope ends.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        check(db_, sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int i, std::int64_t v) { check(db_, sqlite3_bind_int64(stmt_, i, v)); }
    void bind(int i, const std::string& v) {
        check(db_, sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
    bool step() {
        const int rc = sqlite3_step(stmt_);
        check(db_, rc);
        return rc == SQLITE_ROW;
    }
    void reset() { sqlite3_reset(stmt_); }
    std::int64_t int64(int i) const { return sqlite3_column_int64(stmt_, i); }
    std::int32_t int32(int i) const { return sqlite3_column_int(stmt_, i); }
    std::string text(int i) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Another run of the program holds the store for the milliseconds of one
// write; a program that holds it longer is not waited for on the window's
// thread: the result waits in memory and is written with the next one.
constexpr int BusyTimeoutMs = 250;

bool isDamage(int primary) {
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isCannotWrite(int primary) {
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_BUSY;
}

// Each step takes the store one version further.
const char* const Migrations[] = {
    // 1: the results.
    "CREATE TABLE results ("
    " id INTEGER PRIMARY KEY,"
    " finished_at INTEGER NOT NULL,"
    " utc_offset INTEGER NOT NULL,"
    " exercise TEXT NOT NULL,"
    " own_file INTEGER NOT NULL,"
    " keyboard TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " characters INTEGER NOT NULL,"
    " strokes_per_minute INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " error_percent INTEGER NOT NULL,"
    " ending TEXT NOT NULL,"
    " done INTEGER NOT NULL)",
    // 2: one exercise's results without reading everybody's, as the settings
    // window asks for them at every move of the selection.
    "CREATE INDEX results_by_exercise ON results (exercise, own_file, finished_at, id)",
    // 3: an exercise's best result in one step, and the last days without
    // reading the whole year.
    "CREATE INDEX results_best ON results"
    " (exercise, own_file, done, strokes_per_minute DESC, error_percent, finished_at, id);"
    "CREATE INDEX results_by_time ON results (finished_at, utc_offset, seconds)",
};

// readResult() takes these columns by position, so the order here and the indexes there must
// change together.
constexpr const char* ResultColumns = "id, finished_at, utc_offset, exercise, own_file, keyboard, seconds, "
                                      "characters, strokes_per_minute, errors, "
                                      "error_percent, ending, done";

ExerciseResult readResult(const Statement& s) {
    ExerciseResult r;
    r.id = s.int64(0);
    r.finishedAt = s.int64(1);
    r.utcOffset = s.int32(2);
    r.exercise = s.text(3);
    r.ownFile = s.int32(4) != 0;
    r.keyboard = s.text(5);
    r.seconds = s.int32(6);
    r.characters = s.int32(7);
    r.strokesPerMinute = s.int32(8);
    r.errors = s.int32(9);
    r.errorPercent = s.int32(10);
    r.ending = endingFromName(s.text(11));
    r.done = s.int32(12) != 0;
    return r;
}

// "WHERE …" for a key, or nothing for every exercise; the key binds at 1 and 2.
std::string whereKey(const std::optional<ExerciseKey>& key) {
    return key ? " WHERE exercise = ?1 AND own_file = ?2" : "";
}

void bindKey(Statement& s, const std::optional<ExerciseKey>& key) {
    if (key) {
        s.bind(1, key->exercise);
        s.bind(2, key->ownFile ? 1 : 0);
    }
}

// An earlier version of the program left the log files of a store it could
// not write read-only, and they keep the store from being written once the
// user may write it again: they get the store's permissions, as SQLite
// gives them to the log files it makes.
void matchLogFilePermissions(const fs::path& file) {
    struct stat store {};
    if (::stat(file.c_str(), &store) != 0 || ::access(file.c_str(), W_OK) != 0)
        return;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path log = file;
        log += suffix;
        struct stat s {};
        if (::stat(log.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid() &&
            ::access(log.c_str(), W_OK) != 0)
            ::chmod(log.c_str(), store.st_mode & 0777);
    }
}

bool tableExists(sqlite3* db, const char* name) {
    Statement s(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    s.bind(1, std::string(name));
    return s.step();
}

} // namespace

fs::path historyFilePath(const fs::path& exerciseDir) {
    return exerciseDir / u8"história.sqlite";
}

// These names are stored in the database, so a changed one would no longer be recognised in
// results already kept. None is stored like EndOfText and comes back as EndOfText.
const char* endingName(ExerciseEnd ending) {
    switch (ending) {
    case ExerciseEnd::TimeLimit:
        return "time";
    case ExerciseEnd::ErrorLimit:
        return "errors";
    case ExerciseEnd::EndOfText:
    case ExerciseEnd::None:
        break;
    }
    return "text";
}

// A name that is not recognised counts as the end of the text, so the row can still be read.
ExerciseEnd endingFromName(const std::string& name) {
    if (name == "time")
        return ExerciseEnd::TimeLimit;
    if (name == "errors")
        return ExerciseEnd::ErrorLimit;
    return ExerciseEnd::EndOfText;
}

// A file without the version table is at version 0, and so is one whose table is empty, because
// max() then gives NULL, which reads as 0.
int historySchemaVersion(sqlite3* db) {
    if (!tableExists(db, "schema_version"))
        return 0;
    Statement s(db, "SELECT max(version) FROM schema_version");
    return s.step() ? s.int32(0) : 0;
}

// Each step has its own transaction, so a failure leaves the store at the last version it fully
// reached, and the next call goes on from there.
void migrateHistory(sqlite3* db, int version) {
    for (int v = historySchemaVersion(db); v < version; ++v) {
        // IMMEDIATE takes the write lock before the version is read again. If two programs both
        // saw version 1, the second waits, then finds 2, skips the step and goes on to the next.
        exec(db, "BEGIN IMMEDIATE");
        try {
            // Another program in the same folder may have taken this step meanwhile.
            if (historySchemaVersion(db) == v) {
                exec(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
                // The index is the version being left: a store at 1 runs Migrations[1] and is
                // recorded as 2. Stores past a step do not run it again, so a change to the tables
                // needs a new entry at the end.
                exec(db, Migrations[v]);
                exec(db, "DELETE FROM schema_version");
                Statement s(db, "INSERT INTO schema_version (version) VALUES (?1)");
                s.bind(1, v + 1);
                s.step();
            }
            exec(db, "COMMIT");
        } catch (...) {
            // Called directly and not through exec(), which could throw and hide the error that
            // brought us here.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

HistoryStore::HistoryStore(fs::path file) : file_(std::move(file)) {}

// Results that a lock or a full disk kept out are written as the program
// ends, when they can be; nothing is told any more then.
HistoryStore::~HistoryStore() {
    if (!pending_.empty()) {
        try {
            writePending();
        } catch (...) {
        }
    }
    sqlite3_close_v2(db_);
}

void HistoryStore::open() {
    matchLogFilePermissions(file_);
    const std::string name = file_.string();
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (isCannotWrite(code & 0xff)) {
            openReadOnly();
            writeProblem_ = code;
            return;
        }
        throw HistoryError(code, "open");
    }
    // SQLite opens a store the user may not write read-only and would make
    // its log files read-only as well, and they would stay so once the
    // store can be written again: such a store is read as it stands.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        openReadOnly();
        writeProblem_ = SQLITE_READONLY;
        return;
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    try {
        // Every result reaches the disk before the evaluation goes on.
        exec(db_, "PRAGMA journal_mode = WAL");
        exec(db_, "PRAGMA synchronous = FULL");
        const int version = historySchemaVersion(db_);
        if (version > SchemaVersion) {
            // A newer program's store: read what can be read, change nothing.
            // Opened again after every result it did not take, it is told once.
            writable_ = false;
            if (!writeFailureTold_)
                notice_ = "Súbor s históriou výsledkov " + utf8Path(file_) +
                          " vytvorila novšia verzia programu. Výsledky sa do neho nezapíšu.";
            writeFailureTold_ = true;
            return;
        }
        migrateHistory(db_);
        writable_ = true;
    } catch (const HistoryError& e) {
        if (isDamage(e.primary()))
            throw;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (!isCannotWrite(e.primary()))
            throw;
        openReadOnly();
        writeProblem_ = e.code();
    }
}

// A folder that cannot be written still shows its history: without the
// write-ahead log's side files the database is read as it stands.
void HistoryStore::openReadOnly() {
    writable_ = false;
    std::error_code ec;
    // Without a file db_ stays null and no error is raised; usable() then answers false.
    if (!fs::is_regular_file(file_, ec))
        return;
    std::string uri = "file:";
    // A folder name may hold what a URI reads as its own.
    for (const char c : file_.string()) {
        // Such a character is written as a percent sign and two hexadecimal digits: # is 0x23 and
        // becomes %23. Unescaped, it would end the path early or be read as an escape.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[static_cast<unsigned char>(c) >> 4];
            uri += Hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    try {
        // Version 0 means no step has made the results table, so there is nothing to query. The
        // error is caught just below, which gives this case the same end as an unreadable file:
        // closed, with db_ null.
        if (historySchemaVersion(db_) < 1)
            throw HistoryError(SQLITE_EMPTY, "empty");
    } catch (const HistoryError&) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

namespace {

// What a failed database call means to the user, in Slovak: SQLite's own
// texts are English.
std::string sqliteCause(int code) {
    // The shared-memory index could not grow: the disk is full.
    if (code == SQLITE_IOERR_SHMSIZE)
        return "na disku nie je miesto";
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return "údaje v ňom sú porušené";
    case SQLITE_NOTADB:
        return "nie je to súbor s históriou výsledkov";
    case SQLITE_FULL:
        return "na disku nie je miesto";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "súbor práve používa iný program";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "do priečinka alebo do súboru sa nedá zapisovať";
    case SQLITE_IOERR:
        return "disk hlási chybu pri čítaní alebo zápise";
    default:
        return "chyba databázy č. " + std::to_string(code);
    }
}

// What keeps the store from being written, found on the file, its log files
// and its folder themselves, as for the statistics files: SQLite tells it
// only as a store it could not open or write.
FileFault refusalOfStore(const fs::path& file) {
    if (const FileFault refused = refusalToReplace(file); refused != FileFault::None)
        return refused;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path own = file;
        own += suffix;
        if (fs::is_regular_file(own, ec) && ::access(own.c_str(), W_OK) != 0)
            return faultOfErrno(errno);
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0)
        return faultOfErrno(errno);
    return FileFault::None;
}

// Why the store could not take a result, with what to do, as the end of a sentence.
std::string writeCause(const fs::path& file, int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || code == SQLITE_IOERR_SHMSIZE)
        return messages::historyWriteReason(FileFault::DiskFull);
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
        primary == SQLITE_IOERR) {
        if (const FileFault fault = refusalOfStore(file); fault != FileFault::None)
            return messages::historyWriteReason(fault);
    }
    return sqliteCause(code) + '.';
}

} // namespace

// Closes the database before moving its file, and leaves db_ null so that the next usable() opens
// afresh. After a successful rename the old name is free and open() creates an empty store there.
void HistoryStore::setAside(const std::string& why) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    writable_ = false;
    const fs::path copy = damagedCopyPath(file_);
    std::error_code ec;
    fs::rename(file_, copy, ec);
    if (ec) {
        notice_ = "Súbor s históriou výsledkov " + utf8Path(file_) + " je poškodený (" + why +
                  ") a nedá sa odložiť bokom ako " + utf8Path(copy) + ". Výsledky sa do histórie nezapíšu.";
        writeFailureTold_ = true;
        return;
    }
    // The log belongs to the damaged database; the shared-memory index is rebuilt from it.
    fs::path wal = file_;
    wal += "-wal";
    fs::path copyWal = copy;
    copyWal += "-wal";
    // The log takes the copy's name plus "-wal", where SQLite looks for it when the copy is
    // opened. A missing log is normal, so ec is not looked at again.
    fs::rename(wal, copyWal, ec);
    fs::path shm = file_;
    shm += "-shm";
    fs::remove(shm, ec);
    notice_ = "Súbor s históriou výsledkov " + utf8Path(file_) + " je poškodený (" + why +
              "). Uchoval sa ako " + utf8Path(copy) + " a história výsledkov sa začína odznova.";
}

void HistoryStore::reportWriteFailure(int code) {
    if (writeFailureTold_)
        return;
    writeFailureTold_ = true;
    notice_ = "Výsledok cvičenia sa nepodarilo uložiť do histórie výsledkov " + utf8Path(file_) +
              ", pretože " + writeCause(file_, code) +
              " Cvičiť môžete ďalej: kým program beží, výsledky si pamätá a zapíše ich do histórie, len čo "
              "sa to napraví.";
}

// True means that db_ is open, not that it can be written: append() checks writable_ itself.
bool HistoryStore::usable(bool write) {
    if (db_)
        return true;
    std::error_code ec;
    // Reading does not create the file. Until a first result is saved the history is simply empty,
    // with no notice.
    if (!write && !fs::exists(file_, ec))
        return false;
    // The second round serves the fresh start after a damaged file was set aside; damage found
    // again ends the attempt.
    for (int attempt = 0; attempt < 2 && !db_; ++attempt) {
        try {
            open();
        } catch (const HistoryError& e) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            if (isDamage(e.primary()) && attempt == 0) {
                setAside(sqliteCause(e.code()));
                continue;
            }
            if (notice_.empty())
                notice_ = "Históriu výsledkov " + utf8Path(file_) +
                          " sa nepodarilo otvoriť: " + sqliteCause(e.code()) + ".";
            writeFailureTold_ = true;
            return false;
        }
    }
    // open() can return without an error and still leave db_ null, when neither writing nor
    // reading was possible. A save reports this, a read just finds nothing.
    if (!db_ && write)
        reportWriteFailure(writeProblem_ ? writeProblem_ : SQLITE_CANTOPEN);
    return db_ != nullptr;
}

// Runs body on an open store and gives an empty value on failure: false, 0, no result or an empty
// list. The body may run again after a recovery, so it must build its result in its own variables.
// The two flags allow each kind of recovery once, which keeps the loop finite.
template <typename Body> auto HistoryStore::guarded(bool write, Body&& body) -> decltype(body()) {
    bool setAsideOnce = false;
    bool reopenedOnce = false;
    for (;;) {
        if (!usable(write))
            return {};
        try {
            return body();
        } catch (const HistoryError& e) {
            if (isDamage(e.primary()) && !setAsideOnce) {
                setAsideOnce = true;
                setAside(sqliteCause(e.code()));
                // The body now runs on the new store: a read finds it empty, and an append puts
                // its result there.
                continue;
            }
            // A failed save is not repeated this way, as the read-only store could not take it.
            if (isCannotWrite(e.primary()) && !write && writable_ && !reopenedOnce) {
                // The folder stopped taking writes; what is kept is still shown.
                reopenedOnce = true;
                sqlite3_close_v2(db_);
                db_ = nullptr;
                openReadOnly();
                writeProblem_ = e.code();
                continue;
            }
            if (isCannotWrite(e.primary()))
                reportWriteFailure(e.code());
            else if (notice_.empty())
                notice_ = "Históriu výsledkov " + utf8Path(file_) +
                          " sa nepodarilo prečítať: " + sqliteCause(e.code()) + ".";
            return {};
        }
    }
}

bool HistoryStore::append(const ExerciseResult& r) {
    pending_.push_back(r);
    return writePending();
}

bool HistoryStore::writePending() {
    // SQLite opens a store it may not write read-only, and the connection
    // stays so when the learner puts that right; a store that was locked or
    // could not be written when it was read may take results now: the
    // store is opened again.
    if (!lastKept_ || !writable_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    lastKept_ = guarded(true, [&]() -> bool {
        if (!writable_) {
            reportWriteFailure(writeProblem_ ? writeProblem_ : SQLITE_READONLY);
            return false;
        }
        // The results that waited and the new one are one transaction: each
        // is whole in the store, in the order they ended, or none is in it.
        exec(db_, "BEGIN IMMEDIATE");
        try {
            Statement s(
                db_, "INSERT INTO results (finished_at, utc_offset, exercise, own_file, keyboard, seconds, "
                     "characters, strokes_per_minute, errors, error_percent, ending, done) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
            for (const ExerciseResult& r : pending_) {
                s.bind(1, r.finishedAt);
                s.bind(2, r.utcOffset);
                s.bind(3, r.exercise);
                s.bind(4, r.ownFile ? 1 : 0);
                s.bind(5, r.keyboard);
                s.bind(6, r.seconds);
                s.bind(7, r.characters);
                s.bind(8, r.strokesPerMinute);
                s.bind(9, r.errors);
                s.bind(10, r.errorPercent);
                s.bind(11, std::string(endingName(r.ending)));
                s.bind(12, r.done ? 1 : 0);
                s.step();
                s.reset();
            }
            exec(db_, "COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        pending_.clear();
        return true;
    });
    // A failure after a kept result is a new one, and is told.
    if (lastKept_)
        writeFailureTold_ = false;
    return lastKept_;
}

// SQLite assigns the ids as rows are added, so this order is the order of saving, whatever the
// clock said.
std::vector<ExerciseResult> HistoryStore::results(const std::optional<ExerciseKey>& key) {
    return guarded(false, [&] {
        std::vector<ExerciseResult> found;
        Statement s(
            db_, ("SELECT " + std::string(ResultColumns) + " FROM results" + whereKey(key) + " ORDER BY id")
                     .c_str());
        bindKey(s, key);
        while (s.step())
            found.push_back(readResult(s));
        return found;
    });
}

// Sorted by the time of finishing, with the id deciding between results of the same second. SQLite
// takes a negative limit as no limit.
std::vector<ExerciseResult> HistoryStore::newestResults(const ExerciseKey& key, int limit) {
    return guarded(false, [&] {
        std::vector<ExerciseResult> found;
        Statement s(db_, ("SELECT " + std::string(ResultColumns) +
                          " FROM results WHERE exercise = ?1 AND own_file = ?2"
                          " ORDER BY finished_at DESC, id DESC LIMIT ?3")
                             .c_str());
        bindKey(s, key);
        s.bind(3, limit);
        while (s.step())
            found.push_back(readResult(s));
        return found;
    });
}

// Among finished exercises the faster wins, then the lower error percentage, then the earlier: 210
// strokes with 2 % beat 210 with 3 %. The order matches the index results_best, so the first entry
// is the answer.
std::optional<ExerciseResult> HistoryStore::bestResult(const ExerciseKey& key) {
    return guarded(false, [&]() -> std::optional<ExerciseResult> {
        Statement s(db_, ("SELECT " + std::string(ResultColumns) +
                          " FROM results WHERE exercise = ?1 AND own_file = ?2 AND done = 1"
                          " ORDER BY strokes_per_minute DESC, error_percent, finished_at, id LIMIT 1")
                             .c_str());
        bindKey(s, key);
        if (s.step())
            return readResult(s);
        return std::nullopt;
    });
}

std::int64_t HistoryStore::count() {
    return guarded(false, [&]() -> std::int64_t {
        Statement s(db_, "SELECT count(*) FROM results");
        return s.step() ? s.int64(0) : 0;
    });
}

std::vector<HistoryStore::ChartPoint> HistoryStore::chartPoints(const std::optional<ExerciseKey>& key) {
    return guarded(false, [&] {
        std::vector<ChartPoint> points;
        // With no key the count is the number of points to come, so the list is allocated once;
        // for a single exercise it would be far from that number.
        if (!key)
            points.reserve(static_cast<std::size_t>(count()));
        Statement s(db_, ("SELECT finished_at, utc_offset, strokes_per_minute, error_percent FROM results" +
                          whereKey(key) + " ORDER BY id")
                             .c_str());
        bindKey(s, key);
        while (s.step())
            points.push_back({s.int64(0), s.int32(1), s.int32(2), s.int32(3)});
        return points;
    });
}

std::vector<std::pair<std::string, std::int64_t>>
HistoryStore::secondsPerDay(const std::optional<ExerciseKey>& key, const std::string& firstDay,
                            std::int64_t notBefore) {
    // Both bounds apply. The one on finished_at compares the bare column, so an index can skip old
    // rows; the one on the day is exact but must be computed for each row. A notBefore later than
    // the start of firstDay would cut that day short. Days without results are absent from the
    // list.
    return guarded(false, [&] {
        std::vector<std::pair<std::string, std::int64_t>> days;
        // The day is the learner's local day when the result was kept.
        const std::string day = "date(finished_at + utc_offset, 'unixepoch')";
        Statement s(db_, ("SELECT " + day + " AS day, sum(seconds) FROM results" +
                          (key ? whereKey(key) + " AND " : std::string(" WHERE ")) +
                          "finished_at >= ?4 AND " + day + " >= ?3 GROUP BY day ORDER BY day")
                             .c_str());
        bindKey(s, key);
        s.bind(3, firstDay);
        s.bind(4, notBefore);
        while (s.step())
            days.emplace_back(s.text(0), s.int64(1));
        return days;
    });
}

// Taking the notice empties it, so it is shown once, and the places that write only into an empty
// notice_ can report again.
std::string HistoryStore::takeNotice() {
    return std::exchange(notice_, std::string());
}
