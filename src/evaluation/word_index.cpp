#include "evaluation/word_index.h"

#include <algorithm>
#include <bit>
#include <functional>

std::size_t WordIndex::hashOf(std::string_view word) {
    return std::hash<std::string_view>{}(word);
}

void WordIndex::insert(std::string_view word, std::uint32_t pos) {
    std::size_t i = hashOf(word) & mask();
    while (slots_[i] != Empty)
        i = (i + 1) & mask();
    slots_[i] = pos;
    ++used_;
}

// The first `entries` words in a table at most half full for `capacity`
// words, so a probe ends after a few slots.
void WordIndex::rehash(const WordListType& words, std::size_t entries, std::size_t capacity) {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * capacity)), Empty);
    used_ = 0;
    for (std::size_t pos = 0; pos < entries; ++pos)
        insert(words[pos].word.view(), static_cast<std::uint32_t>(pos));
}

void WordIndex::rebuild(const WordListType& words) {
    rehash(words, words.size(), words.size());
}

void WordIndex::add(const WordListType& words, std::size_t pos) {
    if (2 * (used_ + 1) > slots_.size())
        rehash(words, pos, 2 * (pos + 1));
    insert(words[pos].word.view(), static_cast<std::uint32_t>(pos));
}
