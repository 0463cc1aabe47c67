/*
 * Loads the cumulative statistics from an exercise folder, adds an exercise to them and writes
 * them back. The load records a state for each of the two files, and the save goes by it to decide
 * whether a file is left alone, copied first or simply replaced, so a load of the same folder has
 * to come before a save. The word list and its index change together, since the index finds words
 * by their position in the list.
 */
#include "evaluation/totals.h"

#include "evaluation/statistics_files.h"
#include "practice/messages.h"
#include "practice/user_error.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Word counts are signed 32-bit and wrap like the per-character sums; nothing checks them.
void addWrapping(std::int32_t& sum, std::int32_t v) {
    // The sum is made in unsigned arithmetic because signed overflow is undefined: 2147483647 plus
    // 1 becomes -2147483648.
    sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(v));
}

WordListType withoutEmptyWords(const WordListType& words) {
    WordListType kept;
    kept.reserve(words.size());
    for (const sslova& w : words)
        if (!w.word.empty())
            kept.push_back(w);
    return kept;
}

// A folder, pipe or device in the file's place is never read (a pipe would
// wait for ever); the save then says what stands there.
StatisticsFileState stateBeforeReading(const fs::path& file, FileOps& ops) {
    std::error_code ec;
    // This follows symbolic links, so a link is judged by what it points to, and one that leads
    // nowhere counts as missing.
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status))
        return StatisticsFileState::Missing;
    if (!fs::is_regular_file(status))
        return StatisticsFileState::NotAFile;
    return ops.canRead(file) ? StatisticsFileState::Whole : StatisticsFileState::Unreadable;
}

// A file the user marked read-only keeps what it holds, as the settings
// file does, even for a user the system would let replace it.
bool markedReadOnly(const fs::path& file) {
    // Only the owner's write bit counts: mode 0444 is read-only, 0644 is not. A missing file is
    // not a regular one and gives false, so a first save can create it.
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// The count announces exactly the complete records the file holds, and all were read.
bool wholeWordsFile(std::uintmax_t size, const std::string& head, std::size_t read) {
    // With 548 bytes and a count of 2 the file is whole, as 4 + 2 * 272 = 548. One byte more, or a
    // count of 3, makes it damaged.
    if (size < 4 || (size - 4) % StatisticsRecordSize != 0 || head.size() != 4)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(head.data());
    // Read as unsigned, so a count of -1 becomes 4294967295 and does not match the records held.
    // Such a file is reported damaged even though readWordsFile takes all its complete records.
    const std::uint32_t announced = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                    static_cast<std::uint32_t>(b[2]) << 16 |
                                    static_cast<std::uint32_t>(b[3]) << 24;
    const std::uintmax_t held = (size - 4) / StatisticsRecordSize;
    return announced == held && read == held;
}

} // namespace

fs::path charactersFilePath(const fs::path& exerciseDir) {
    return exerciseDir / u8"písmená.dat";
}
fs::path wordsFilePath(const fs::path& exerciseDir) {
    return exerciseDir / u8"slová.dat";
}

fs::path damagedCopyPath(const fs::path& file) {
    // The first try has no number, then come 2, 3 and so on. The name is only chosen here, not
    // reserved, so whoever creates the file must still refuse to replace one.
    for (unsigned long n = 1;; ++n) {
        fs::path copy = file;
        copy += u8".poškodený";
        if (n > 1)
            copy += std::to_string(n);
        std::error_code ec;
        // Looks at the link itself, so a name held by a link that leads nowhere counts as taken.
        if (fs::symlink_status(copy, ec).type() == fs::file_type::not_found)
            return copy;
    }
}

void Totals::LoadTotals(const fs::path& exerciseDir, std::size_t roomForWords, FileOps& ops) {
    // Cleared first because decoding a short file leaves the characters past its end as they were,
    // and they would keep the figures of an earlier load.
    TotalCharCount.fill(0);
    TotalCharErrors.fill(0);
    TotalCharDelay.fill(0);
    TotalCharSlow.fill(0);
    for (ShortText& keys : TotalCharWrongKeys)
        keys.clear();
    const fs::path chars = charactersFilePath(exerciseDir);
    charactersState_ = stateBeforeReading(chars, ops);
    if (charactersState_ == StatisticsFileState::Whole) {
        const auto bytes = readFileIfPresent(chars, CharactersFileSize);
        if (bytes) {
            decodeCharactersFile(*bytes, *this);
            std::error_code ec;
            // The read above stops at the expected size, so only the size on disk shows that a
            // file is too long. A size that cannot be taken comes back as the largest value and
            // counts as damaged too.
            if (fs::file_size(chars, ec) != CharactersFileSize)
                charactersState_ = StatisticsFileState::Damaged;
        } else {
            // The file could be opened a moment ago but not read now; this state makes the save
            // leave it alone.
            charactersState_ = StatisticsFileState::Unreadable;
        }
    }

    WordListType words;
    const fs::path wordsFile = wordsFilePath(exerciseDir);
    wordsState_ = stateBeforeReading(wordsFile, ops);
    if (wordsState_ == StatisticsFileState::Whole) {
        std::error_code ec;
        const auto size = fs::file_size(wordsFile, ec);
        // The count is read separately because readWordsFile uses it up and returns only the
        // words, while the check below needs both.
        const auto head = readFileIfPresent(wordsFile, 4);
        std::ifstream in(wordsFile, std::ios::binary);
        if (ec || !head || !in) {
            wordsState_ = StatisticsFileState::Unreadable;
        } else {
            words = readWordsFile(in, size, roomForWords);
            if (!wholeWordsFile(size, *head, words.size()))
                wordsState_ = StatisticsFileState::Damaged;
        }
    }
    // Done for a missing or unreadable file too, so that the words of an earlier load do not
    // remain.
    setTotalWordList(std::move(words));
}

// Ask for this before saving: a save that has kept a copy sets the state to whole, and the copy's
// name, worked out afresh here, would then be the next free one.
std::string Totals::loadNotice(const fs::path& exerciseDir) const {
    std::string text;
    const auto tell = [&text](const fs::path& file, StatisticsFileState state) {
        std::string line;
        if (state == StatisticsFileState::Unreadable)
            line = messages::statisticsUnreadable(utf8Path(file));
        else if (state == StatisticsFileState::Damaged)
            line = messages::statisticsDamaged(utf8Path(file), utf8Path(damagedCopyPath(file)));
        if (line.empty())
            return;
        if (!text.empty())
            text += '\n';
        text += line;
    };
    tell(charactersFilePath(exerciseDir), charactersState_);
    tell(wordsFilePath(exerciseDir), wordsState_);
    return text;
}

void Totals::setTotalWordList(WordListType words) {
    words_ = std::move(words);
    // The index is built from the member, after the move, because its positions must refer to the
    // list now held.
    index_.rebuild(words_);
}

void Totals::addWord(const sslova& w) {
    // A list built by the merge holds every word once; a damaged file may
    // hold it more often, and then every entry takes the addition.
    bool found = false;
    // The letters field is not summed; an entry keeps the value it came with.
    index_.forEachMatch(words_, w.word.view(), [&](std::size_t pos) {
        sslova& entry = words_[pos];
        addWrapping(entry.occurrences, w.occurrences);
        addWrapping(entry.slow, w.slow);
        addWrapping(entry.errors, w.errors);
        found = true;
    });
    if (!found) {
        words_.push_back(w);
        // The word has to be in the list before its position is given to the index.
        index_.add(words_, words_.size() - 1);
    }
}

// Adds on every call, so an exercise merged twice counts twice. The per-character sums are
// unsigned and wrap on overflow.
void Totals::MergeExercise(const ExerciseModel& m) {
    for (std::size_t c = 0; c < 256; ++c) {
        TotalCharCount[c] += m.CharCount[c];
        TotalCharDelay[c] += m.CharDelay[c];
        TotalCharErrors[c] += m.CharErrors[c];
        TotalCharSlow[c] += m.CharSlow[c];
        TotalCharWrongKeys[c].append(m.CharWrongKeys[c].view());
    }
    for (const sslova& w : m.WordList)
        if (!w.word.empty())
            addWord(w);
}

std::string Totals::SaveTotals(const fs::path& exerciseDir, FileOps& ops) {
    std::string failed;
    std::string kept;
    const auto add = [](std::string& text, const std::string& line) {
        if (!text.empty())
            text += '\n';
        text += line;
    };
    const auto save = [&](const fs::path& file, StatisticsFileState& state,
                          const std::function<bool(SafeFileWriter&)>& write) {
        const FileFault fault = saveOne(file, state, ops, write);
        // The writer can report a read-only fault as well, for instance from the folder. Only a
        // file that is itself marked read-only gets the milder message; any other fault counts as
        // a failed save.
        if (fault == FileFault::ReadOnly && markedReadOnly(savedFileOf(file)))
            add(kept, messages::statisticsReadOnly(utf8Path(file)));
        else if (fault != FileFault::None)
            add(failed, messages::statisticsNotSaved(utf8Path(file), fault));
    };
    save(charactersFilePath(exerciseDir), charactersState_,
         [this](SafeFileWriter& out) { return out.write(encodeCharactersFile(*this)); });
    save(wordsFilePath(exerciseDir), wordsState_,
         [this](SafeFileWriter& out) { return writeWordsFile(out, words_); });
    // Thrown only after both files were tried, so a failure of the first does not cost the user
    // the second.
    if (!failed.empty())
        throw UserError(failed);
    return kept;
}

// Checks first, then keeps a copy of a damaged file, then replaces it. An early return at any step
// leaves the file as it was.
FileFault Totals::saveOne(const fs::path& file, StatisticsFileState& state, FileOps& ops,
                          const std::function<bool(SafeFileWriter&)>& write) {
    // Reported as no fault because leaving the file alone is intended; loadNotice is what tells
    // the user.
    if (state == StatisticsFileState::Unreadable)
        return FileFault::None;
    const fs::path target = savedFileOf(file);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    // Checked again because the file may have changed since the load. A missing one passes and is
    // created.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileFault::NotAFile;
    if (markedReadOnly(target))
        return FileFault::ReadOnly;
    if (state == StatisticsFileState::Damaged) {
        // Read without a limit, so that the copy also holds the bytes the load ignored.
        const auto bytes = readFileIfPresent(target);
        if (bytes) {
            // Never over an older copy, even one made since the name was chosen.
            SafeFileWriter copy(damagedCopyPath(file), ops, SafeFileWriter::Existing::Keep);
            // On failure the state stays damaged, so the next save tries the copy again before
            // touching the file.
            if (!(copy.write(*bytes) && copy.commit()))
                return copy.fault();
        }
        state = StatisticsFileState::Whole;
    }
    // Given the original path, not `target`, as the writer follows links itself. Without a commit
    // its destructor removes the temporary.
    SafeFileWriter out(file, ops);
    if (write(out) && out.commit())
        return FileFault::None;
    return out.fault();
}

// Changes only memory; the file follows at the next save, and its state stays, so an unreadable
// file is still not written over.
void Totals::ResetCharTotals(const ExerciseModel& m) {
    TotalCharCount = m.CharCount;
    TotalCharDelay = m.CharDelay;
    TotalCharErrors = m.CharErrors;
    TotalCharSlow = m.CharSlow;
    TotalCharWrongKeys = m.CharWrongKeys;
}

// The empty record left after a closing space stays out, as in the merge.
void Totals::ResetWordTotals(const ExerciseModel& m) {
    setTotalWordList(withoutEmptyWords(m.WordList));
}
