#include "totals.h"

#include "statistics_files.h"
#include "user_error.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Word counts are signed 32-bit and wrap like the per-character sums; nothing checks them.
void addWrapping(std::int32_t& sum, std::int32_t v) {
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

} // namespace

fs::path charactersFilePath(const fs::path& exerciseDir) {
    return exerciseDir / u8"písmená.dat";
}
fs::path wordsFilePath(const fs::path& exerciseDir) {
    return exerciseDir / u8"slová.dat";
}

void Totals::LoadTotals(const fs::path& exerciseDir, std::size_t roomForWords) {
    TotalCharCount.fill(0);
    TotalCharErrors.fill(0);
    TotalCharDelay.fill(0);
    TotalCharSlow.fill(0);
    for (ShortText& keys : TotalCharWrongKeys)
        keys.clear();
    if (const auto bytes = readFileIfPresent(charactersFilePath(exerciseDir), CharactersFileSize))
        decodeCharactersFile(*bytes, *this);

    WordListType words;
    const fs::path wordsFile = wordsFilePath(exerciseDir);
    std::error_code ec;
    const auto size = fs::is_regular_file(wordsFile, ec) ? fs::file_size(wordsFile, ec) : 0;
    if (std::ifstream in(wordsFile, std::ios::binary); !ec && in)
        words = readWordsFile(in, size, roomForWords);
    setTotalWordList(std::move(words));
}

void Totals::setTotalWordList(WordListType words) {
    words_ = std::move(words);
    index_.rebuild(words_);
}

void Totals::addWord(const sslova& w) {
    // A list built by the merge holds every word once; a damaged file may
    // hold it more often, and then every entry takes the addition.
    bool found = false;
    index_.forEachMatch(words_, w.word.view(), [&](std::size_t pos) {
        sslova& entry = words_[pos];
        addWrapping(entry.occurrences, w.occurrences);
        addWrapping(entry.slow, w.slow);
        addWrapping(entry.errors, w.errors);
        found = true;
    });
    if (!found) {
        words_.push_back(w);
        index_.add(words_, words_.size() - 1);
    }
}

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

void Totals::SaveTotals(const fs::path& exerciseDir, FileOps& ops) const {
    std::string failed;
    const fs::path chars = charactersFilePath(exerciseDir);
    if (!writeFileSafely(chars, encodeCharactersFile(*this), ops))
        failed += "Nepodarilo sa uložiť štatistiky do súboru " + utf8Path(chars) + ".";
    const fs::path words = wordsFilePath(exerciseDir);
    SafeFileWriter out(words, ops);
    if (!writeWordsFile(out, words_) || !out.commit()) {
        if (!failed.empty())
            failed += '\n';
        failed += "Nepodarilo sa uložiť štatistiky do súboru " + utf8Path(words) + ".";
    }
    if (!failed.empty())
        throw UserError(failed);
}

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
