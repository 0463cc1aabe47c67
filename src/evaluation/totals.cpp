#include "totals.h"

#include "statistics_files.h"
#include "user_error.h"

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

void Totals::LoadTotals(const fs::path& exerciseDir) {
    TotalCharCount.fill(0);
    TotalCharErrors.fill(0);
    TotalCharDelay.fill(0);
    TotalCharSlow.fill(0);
    for (ShortText& keys : TotalCharWrongKeys)
        keys.clear();
    if (const auto bytes = readFileIfPresent(charactersFilePath(exerciseDir)))
        decodeCharactersFile(*bytes, *this);

    WordListType words;
    if (const auto bytes = readFileIfPresent(wordsFilePath(exerciseDir)))
        words = decodeWordsFile(*bytes);
    setTotalWordList(std::move(words));
}

void Totals::setTotalWordList(WordListType words) {
    words_ = std::move(words);
    index_.clear();
    index_.reserve(words_.size());
    for (std::size_t i = 0; i < words_.size(); ++i)
        index_.emplace(std::string(words_[i].word.view()), i);
}

void Totals::addWord(const sslova& w) {
    auto [first, last] = index_.equal_range(std::string(w.word.view()));
    if (first == last) {
        index_.emplace(std::string(w.word.view()), words_.size());
        words_.push_back(w);
        return;
    }
    // A list built by the merge holds every word once; a damaged file may
    // hold it more often, and then every entry takes the addition.
    for (; first != last; ++first) {
        sslova& entry = words_[first->second];
        addWrapping(entry.occurrences, w.occurrences);
        addWrapping(entry.slow, w.slow);
        addWrapping(entry.errors, w.errors);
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
    words_.reserve(words_.size() + m.WordList.size());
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
    if (!writeFileSafely(words, encodeWordsFile(words_), ops)) {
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
