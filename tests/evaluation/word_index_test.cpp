/*
 * Checks the lookup of a word's positions in a word list. The index is handed the list on every
 * call, so rebuild, add and forEachMatch have to get the same list, and the list has to hold a
 * word before add is given its position. A helper gathers the reported positions, and the tests
 * compare them with what was put in.
 */
#include "evaluation/word_index.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <gtest/gtest.h>

namespace {

// Keeps the positions in the order of the callbacks, so a comparison with {0, 2} also checks the
// order.
std::vector<std::size_t> matches(const WordIndex& index, const WordListType& words, std::string_view word) {
    std::vector<std::size_t> found;
    index.forEachMatch(words, word, [&](std::size_t pos) { found.push_back(pos); });
    return found;
}

} // namespace

TEST(WordIndex, FindsEveryWordAsTheListGrows) {
    WordListType words;
    WordIndex index;
    index.rebuild(words);
    EXPECT_TRUE(matches(index, words, "a ").empty());
    for (int i = 0; i < 5000; ++i) {
        words.push_back(makeWord(std::to_string(i) + " ", 1, 1, 0, 0));
        index.add(words, words.size() - 1);
    }
    for (int i = 0; i < 5000; i += 7)
        EXPECT_EQ(matches(index, words, std::to_string(i) + " "), std::vector<std::size_t>{std::size_t(i)});
    EXPECT_TRUE(matches(index, words, "5000 ").empty());
    EXPECT_TRUE(matches(index, words, "1").empty()); // without its space it is another word
}

TEST(WordIndex, FindsBothCopiesOfAWordAndTheEmptyWord) {
    const WordListType words{makeWord("ab ", 1, 2, 0, 0), makeWord("", 1, 0, 0, 0),
                             makeWord("ab ", 1, 2, 0, 0), makeWord("AB ", 1, 2, 0, 0)};
    WordIndex index;
    index.rebuild(words);
    EXPECT_EQ(matches(index, words, "ab "), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(matches(index, words, ""), std::vector<std::size_t>{1});
    EXPECT_EQ(matches(index, words, "AB "), std::vector<std::size_t>{3});
}
