#pragma once

#include "evaluation/safe_file.h"
#include "evaluation/word_index.h"
#include "practice/exercise_model.h"
#include "practice/short_text.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// What the last LoadTotals found of a statistics file.
enum class StatisticsFileState {
    // No load has looked at it: a save writes the totals as they were set.
    NotLoaded,
    Missing,
    Whole,
    // Its size is not what its records and count make: only its complete
    // records were taken, and a copy of it is kept before it is replaced.
    Damaged,
    // It is there but cannot be read: it is never written over, so that
    // what it holds is not replaced by the totals of one exercise.
    Unreadable,
    // A folder, a pipe or a device stands in its place: not read, and the
    // save fails saying what stands there (told once, by the save).
    NotAFile,
};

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
    void LoadTotals(const std::filesystem::path& exerciseDir, std::size_t roomForWords = 0,
                    FileOps& ops = systemFileOps());
    // Adds the exercise's per-character tables and every word of its list,
    // the unfinished last one included. A record with an empty word is not
    // carried over: in the totals it would end the overall word table's
    // listing and hide every later word.
    void MergeExercise(const ExerciseModel& exercise);
    // Writes both files safely and together: when either cannot be written,
    // or is marked read-only, neither is replaced, and a UserError names the
    // failed ones with the cause. A file the load could not read is left
    // alone while the other is still written. A file that was missing at the
    // load, or had something else in its place, and is a file now is read
    // first and these totals are added to it, so that what it holds is not
    // replaced; the result tells what was found in it (damaged, unreadable),
    // empty when there is nothing to tell. A damaged file is first kept beside
    // itself under a name no other file has (a hard link, or a copy where
    // links cannot be made), and the save fails when that does. A file that
    // is a symbolic link is saved through it.
    std::string SaveTotals(const std::filesystem::path& exerciseDir, FileOps& ops = systemFileOps());
    // The per-character totals become this exercise's alone.
    void ResetCharTotals(const ExerciseModel& exercise);
    // The word totals become this exercise's words alone; an empty record
    // stays out of them as it does in the merge.
    void ResetWordTotals(const ExerciseModel& exercise);

    // Replaces the word totals by a list made elsewhere; the index follows.
    void setTotalWordList(WordListType words);

    StatisticsFileState charactersFileState() const { return charactersState_; }
    StatisticsFileState wordsFileState() const { return wordsState_; }
    // What the user is told about damaged or unreadable files after a load,
    // UTF-8; empty when both were whole or missing.
    std::string loadNotice(const std::filesystem::path& exerciseDir) const;

private:
    void addWord(const sslova& w);
    // Clear their part of the totals and read it from the file, noting its state.
    void loadCharacters(const std::filesystem::path& file, FileOps& ops);
    void loadWords(const std::filesystem::path& file, std::size_t roomForWords, FileOps& ops);
    std::string takeInFilesThatAppeared(const std::filesystem::path& exerciseDir, FileOps& ops);

    WordListType words_;
    WordIndex index_;
    // A save that kept the copy of a damaged file marks it whole, so that a
    // second attempt does not copy it again.
    StatisticsFileState charactersState_ = StatisticsFileState::NotLoaded;
    StatisticsFileState wordsState_ = StatisticsFileState::NotLoaded;
};

std::filesystem::path charactersFilePath(const std::filesystem::path& exerciseDir);
std::filesystem::path wordsFilePath(const std::filesystem::path& exerciseDir);
// Where a damaged statistics file is kept: beside it with ".poškodený"
// added, numbered from 2 on while the name is taken; never an existing file.
std::filesystem::path damagedCopyPath(const std::filesystem::path& file);
