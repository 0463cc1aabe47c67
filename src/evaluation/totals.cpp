#include "evaluation/totals.h"

#include "evaluation/statistics_files.h"
#include "practice/messages.h"
#include "practice/user_error.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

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

void addLine(std::string& text, const std::string& line) {
    if (line.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += line;
}

// What the user is told about a file the program read only in part or not at all.
std::string noticeFor(const fs::path& file, StatisticsFileState state) {
    if (state == StatisticsFileState::Unreadable)
        return messages::statisticsUnreadable(utf8Path(file));
    if (state == StatisticsFileState::Damaged)
        return messages::statisticsDamaged(utf8Path(file), utf8Path(damagedCopyPath(file)));
    return {};
}

using CountTable = std::array<std::uint32_t, 256>;

// The wrong keys `to` holds stay first, and later ones are dropped once 255 are held.
void addCharacterTables(Totals& to, const CountTable& count, const CountTable& delay,
                        const CountTable& errors, const CountTable& slow,
                        const std::array<ShortText, 256>& wrongKeys) {
    for (std::size_t c = 0; c < 256; ++c) {
        to.TotalCharCount[c] += count[c];
        to.TotalCharDelay[c] += delay[c];
        to.TotalCharErrors[c] += errors[c];
        to.TotalCharSlow[c] += slow[c];
        to.TotalCharWrongKeys[c].append(wrongKeys[c].view());
    }
}

// The load left the file's part of the totals empty, and now a file is there.
bool appearedSinceLoad(StatisticsFileState state, const fs::path& file) {
    std::error_code ec;
    return (state == StatisticsFileState::Missing || state == StatisticsFileState::NotAFile) &&
           fs::is_regular_file(fs::status(file, ec));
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
    // A save that a crash cut between its two files is completed first, so
    // that both hold its exercise.
    const fs::path files[] = {charactersFilePath(exerciseDir), wordsFilePath(exerciseDir)};
    finishInterruptedCommit(
        files,
        [](std::size_t i, const fs::path& temporary) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(temporary, ec);
            if (ec)
                return false;
            if (i == 0)
                return size == CharactersFileSize;
            const auto head = readFileIfPresent(temporary, 4);
            return head && size >= 4 && wholeWordsFile(size, *head, (size - 4) / StatisticsRecordSize);
        },
        ops);
    loadCharacters(charactersFilePath(exerciseDir), ops);
    loadWords(wordsFilePath(exerciseDir), roomForWords, ops);
}

void Totals::loadCharacters(const fs::path& chars, FileOps& ops) {
    TotalCharCount.fill(0);
    TotalCharErrors.fill(0);
    TotalCharDelay.fill(0);
    TotalCharSlow.fill(0);
    for (ShortText& keys : TotalCharWrongKeys)
        keys.clear();
    charactersState_ = stateBeforeReading(chars, ops);
    if (charactersState_ != StatisticsFileState::Whole)
        return;
    const auto bytes = readFileIfPresent(chars, CharactersFileSize);
    if (!bytes) {
        charactersState_ = StatisticsFileState::Unreadable;
        return;
    }
    decodeCharactersFile(*bytes, *this);
    std::error_code ec;
    if (fs::file_size(chars, ec) != CharactersFileSize)
        charactersState_ = StatisticsFileState::Damaged;
}

void Totals::loadWords(const fs::path& wordsFile, std::size_t roomForWords, FileOps& ops) {
    WordListType words;
    wordsState_ = stateBeforeReading(wordsFile, ops);
    if (wordsState_ == StatisticsFileState::Whole) {
        std::error_code ec;
        const auto size = fs::file_size(wordsFile, ec);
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
    setTotalWordList(std::move(words));
}

std::string Totals::loadNotice(const fs::path& exerciseDir) const {
    std::string text;
    addLine(text, noticeFor(charactersFilePath(exerciseDir), charactersState_));
    addLine(text, noticeFor(wordsFilePath(exerciseDir), wordsState_));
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

void Totals::MergeExercise(const ExerciseModel& m) {
    addCharacterTables(*this, m.CharCount, m.CharDelay, m.CharErrors, m.CharSlow, m.CharWrongKeys);
    for (const sslova& w : m.WordList)
        if (!w.word.empty())
            addWord(w);
}

// A file the learner put back while the save failed, or another run of the
// program wrote, holds totals this showing never read. Reading it now and
// adding these totals to it gives what the load and the merge would have
// given: the sums are the same in any order, its wrong keys and words come
// first, and these totals, which began empty, add only what was merged or
// reset since. The next try keeps what was read here and does not read again.
std::string Totals::takeInFilesThatAppeared(const fs::path& exerciseDir, FileOps& ops) {
    std::string told;
    if (const fs::path file = charactersFilePath(exerciseDir); appearedSinceLoad(charactersState_, file)) {
        Totals stored;
        stored.loadCharacters(file, ops);
        addCharacterTables(stored, TotalCharCount, TotalCharDelay, TotalCharErrors, TotalCharSlow,
                           TotalCharWrongKeys);
        TotalCharCount = stored.TotalCharCount;
        TotalCharDelay = stored.TotalCharDelay;
        TotalCharErrors = stored.TotalCharErrors;
        TotalCharSlow = stored.TotalCharSlow;
        TotalCharWrongKeys = stored.TotalCharWrongKeys;
        charactersState_ = stored.charactersState_;
        addLine(told, noticeFor(file, charactersState_));
    }
    if (const fs::path file = wordsFilePath(exerciseDir); appearedSinceLoad(wordsState_, file)) {
        Totals stored;
        stored.loadWords(file, words_.size(), ops);
        for (const sslova& w : words_)
            if (!w.word.empty())
                stored.addWord(w);
        setTotalWordList(std::move(stored.words_));
        wordsState_ = stored.wordsState_;
        addLine(told, noticeFor(file, wordsState_));
    }
    return told;
}

namespace {

// A damaged file is kept beside itself before the save replaces it; when the
// copy cannot be made, the file stays as it is. The copy is a second name for
// the same bytes, which the save's rename leaves to it, so a file of any size
// is kept without being read or taking room on the disk; only where the file
// system has no links are its bytes copied. Never over an older copy, even
// one made since the name was chosen.
FileFault keepDamaged(const fs::path& file, FileOps& ops) {
    const fs::path target = savedFileOf(file);
    std::error_code ec;
    if (!fs::is_regular_file(target, ec))
        return FileFault::None;
    return keepCopyOf(target, damagedCopyPath(file), ops);
}

} // namespace

// The two files are saved together: both temporaries reach the disk before
// either takes its file's name, so that a failure leaves both as they were and
// they never disagree about which exercises they hold. A file marked
// read-only fails the pair as a refused write does, so that the learner can
// clear the mark and try again; only a file the program cannot read stays
// out of the pair, never written over.
std::string Totals::SaveTotals(const fs::path& exerciseDir, FileOps& ops) {
    struct FileSave {
        fs::path file;
        StatisticsFileState* state;
        std::function<bool(SafeFileWriter&)> write;
        std::unique_ptr<SafeFileWriter> out = nullptr;
        FileFault fault = FileFault::None;
        // The user's mark, told in its own words; a disk that refuses the write is a fault like the others.
        bool readOnlyMark = false;
    };
    FileSave saves[] = {
        {.file = charactersFilePath(exerciseDir),
         .state = &charactersState_,
         .write = [this](SafeFileWriter& out) { return out.write(encodeCharactersFile(*this)); }},
        {.file = wordsFilePath(exerciseDir),
         .state = &wordsState_,
         .write = [this](SafeFileWriter& out) { return writeWordsFile(out, words_); }},
    };
    // Told with a failure as well: the next try does not read those files again.
    std::string told = takeInFilesThatAppeared(exerciseDir, ops);
    const auto failed = [&saves] {
        return std::any_of(std::begin(saves), std::end(saves),
                           [](const FileSave& save) { return save.fault != FileFault::None; });
    };
    const auto failure = [&saves, &told] {
        std::string text = told;
        for (const FileSave& save : saves) {
            if (save.readOnlyMark)
                addLine(text, messages::statisticsReadOnly(utf8Path(save.file)));
            else if (save.fault != FileFault::None)
                addLine(text, messages::statisticsNotSaved(utf8Path(save.file), save.fault));
        }
        return text;
    };

    std::vector<SafeFileWriter*> writers;
    for (FileSave& save : saves) {
        if (*save.state == StatisticsFileState::Unreadable)
            continue;
        save.fault = refusalToReplace(savedFileOf(save.file));
        save.readOnlyMark = save.fault == FileFault::ReadOnly;
        if (save.fault != FileFault::None)
            continue;
        save.out = std::make_unique<SafeFileWriter>(save.file, ops);
        if (!(save.write(*save.out) && save.out->prepare()))
            save.fault = save.out->fault();
        writers.push_back(save.out.get());
    }
    if (failed())
        throw UserError(failure());

    for (FileSave& save : saves) {
        if (!save.out || *save.state != StatisticsFileState::Damaged)
            continue;
        save.fault = keepDamaged(save.file, ops);
        if (save.fault != FileFault::None)
            throw UserError(failure());
        *save.state = StatisticsFileState::Whole;
    }

    if (!commitTogether(writers)) {
        for (FileSave& save : saves)
            if (save.out)
                save.fault = save.out->fault();
        throw UserError(failure());
    }
    return told;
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
