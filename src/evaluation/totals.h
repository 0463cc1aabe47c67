#pragma once

#include "exercise_model.h"
#include "safe_file.h"
#include "short_text.h"
#include "word_index.h"

#include <array>
#include <cstdint>
#include <filesystem>

// The cumulative statistics over all merged exercises, as the two statistics
// files hold them. The evaluation window reloads them at every showing, adds
// the ended exercise and writes them back when it closes.
class Totals {
public:
    std::array<std::uint32_t, 256> TotalCharCount{};
    std::array<std::uint32_t, 256> TotalCharDelay{};
    std::array<std::uint32_t, 256> TotalCharErrors{};
    std::array<std::uint32_t, 256> TotalCharSlow{};
    std::array<ShortText, 256> TotalCharWrongKeys{};

    // In the order the words first entered the totals.
    const WordListType& TotalWordList() const { return words_; }

    // Replaces the totals by the content of the two files in `exerciseDir`;
    // a file that is missing or cannot be read leaves its part cleared, a
    // damaged one gives the complete records it holds. `roomForWords` keeps
    // space for words a merge will add, so that it need not move the list.
    void LoadTotals(const std::filesystem::path& exerciseDir, std::size_t roomForWords = 0);
    // Adds the exercise's per-character tables and every word of its list,
    // the unfinished last one included. A record with an empty word is not
    // carried over: in the totals it would end the overall word table's
    // listing and hide every later word.
    void MergeExercise(const ExerciseModel& exercise);
    // Writes both files safely; a file that cannot be written keeps its old
    // content, the other is still written, and a UserError names the failed
    // ones afterwards.
    void SaveTotals(const std::filesystem::path& exerciseDir, FileOps& ops = systemFileOps()) const;
    // The per-character totals become this exercise's alone.
    void ResetCharTotals(const ExerciseModel& exercise);
    // The word totals become this exercise's words alone; an empty record
    // stays out of them as it does in the merge.
    void ResetWordTotals(const ExerciseModel& exercise);

    // Replaces the word totals by a list made elsewhere; the index follows.
    void setTotalWordList(WordListType words);

private:
    void addWord(const sslova& w);

    WordListType words_;
    WordIndex index_;
};

std::filesystem::path charactersFilePath(const std::filesystem::path& exerciseDir);
std::filesystem::path wordsFilePath(const std::filesystem::path& exerciseDir);
