#pragma once

#include "practice/exercise_model.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Finds the entries of a word list by their word without walking the list:
// an open-addressing table of positions, hashed by the word's bytes, that
// allocates nothing per word. A damaged words file can hold a word twice;
// both are then found.
class WordIndex {
public:
    void rebuild(const WordListType& words);
    // Registers words[pos], the entry just appended.
    void add(const WordListType& words, std::size_t pos);

    // Calls f(pos) for every entry whose word equals `word` byte for byte.
    template <class F> void forEachMatch(const WordListType& words, std::string_view word, F&& f) const {
        if (slots_.empty())
            return;
        for (std::size_t i = hashOf(word) & mask(); slots_[i] != Empty; i = (i + 1) & mask())
            if (words[slots_[i]].word.view() == word)
                f(static_cast<std::size_t>(slots_[i]));
    }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;

    static std::size_t hashOf(std::string_view word);
    std::size_t mask() const { return slots_.size() - 1; }
    void insert(std::string_view word, std::uint32_t pos);
    void rehash(const WordListType& words, std::size_t entries, std::size_t capacity);

    std::vector<std::uint32_t> slots_;
    std::size_t used_ = 0;
};
