#pragma once

#include "practice/short_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One record of a word list: the word as expected (with the space that ended
// it), how often it was completed and what went wrong in it. The first five
// fields are also the record of the cumulative words file.
struct sslova {
    ShortText word;
    std::int32_t occurrences = 1;
    std::int32_t letters = 0;
    std::int32_t slow = 0;
    std::int32_t errors = 0;
};

// The list keeps records in the order the words were first begun; records are
// only appended at the tail. Where the exercise has a word in progress it is
// the tail (see ExerciseModel::CurrentWord).
using WordListType = std::vector<sslova>;

enum Mark : std::int32_t { MarkNone = 0, MarkSlow = 1, MarkError = 2, MarkSlowError = 3 };

inline constexpr int LineMarkCount = 70;

// How the last exercise ended; the history of results keeps it.
enum class ExerciseEnd : std::int32_t { None, EndOfText, TimeLimit, ErrorLimit };

// The whole state of the one exercise the program has at a time.
struct ExerciseModel {
    // Text and position.
    std::vector<std::string> ExerciseText;
    std::string PracticeLine;
    std::string TypedLine;
    bool TypingEnabled = false;
    std::int32_t LineIndex = 0;
    std::int32_t CaretPos = 1;

    // Per-character tables, indexed by the expected character.
    std::array<std::uint32_t, 256> CharCount{};
    std::array<std::uint32_t, 256> CharDelay{};
    std::array<std::uint32_t, 256> CharErrors{};
    std::array<std::uint32_t, 256> CharSlow{};
    std::array<ShortText, 256> CharWrongKeys{};

    // Words typed; `HasCurrentWord` tells whether the tail is `CurrentWord`.
    WordListType WordList;
    bool HasCurrentWord = false;
    sslova* CurrentWord() { return HasCurrentWord ? &WordList.back() : nullptr; }

    std::array<std::int32_t, LineMarkCount> LineMarks{};

    // Limits, computed when the exercise starts.
    std::int32_t ExerciseChars = 0;
    std::int32_t ExerciseSeconds = 0;
    std::int32_t ErrorLimit = 0;
    std::int32_t DelayScale = 0;
    std::int32_t BeatInterval = 0;

    // Counters.
    std::int32_t KeystrokeCount = 0;
    std::int32_t ErrorCount = 0;
    std::int32_t SlowCount = 0;
    std::int32_t CurrentSpeed = 0;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t TicksSinceKey = 0;
    std::int32_t RemainingSeconds = 0;
    std::int32_t RemainingChars = 0;
    std::int32_t LimitErrors = 0;

    // Flags.
    bool SetupDone = false;
    bool InterimEvaluation = false;
    bool KeyDownFlash = false;
    ExerciseEnd LastEnd = ExerciseEnd::None;

    // Word tracking.
    void StartWordList();
    void FinishWord(char separator);
    void AddLetter(char c);
    void FinishLastWord();
};
