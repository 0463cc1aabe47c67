/*
 * Checks which words the word table lists and how it colours their error and slowness counts. The
 * words come either from typing into an exercise model or from hand-made records, and go with a
 * filter and a percentage limit into FillWordTable. The rate behind both colours is count × 100
 * div (occurrences × letters): a cell is red when the rate is above the limit, lime when the count
 * is zero, and otherwise has no colour.
 */
#include "evaluation/problem_rules.h"
#include "evaluation/word_table.h"
#include "exercise_fixture.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <gtest/gtest.h>

namespace {

using P = CellPaint;

std::vector<std::string> firstColumn(const std::vector<WordRow>& rows) {
    std::vector<std::string> words;
    words.reserve(rows.size());
    for (const WordRow& r : rows)
        words.push_back(r.cells[0]);
    return words;
}

} // namespace

TEST(WordTable, RepeatedWordWithOneError) {
    ExerciseModel m;
    typeExpected(m, "ab ab ab ");
    // 3 occurrences × 2 letters make 6 keystrokes, and 1 × 100 div 6 is 16, above the limit of 2:
    // the error cell is red.
    m.WordList[0].errors = 1;
    const auto rows = FillWordTable(m.WordList, WordFilter::All, 2);
    ASSERT_EQ(rows.size(), 1u); // the empty word in progress ends the listing
    EXPECT_EQ(rows[0].cells, (std::array<std::string, 5>{"ab ", "3", "2", "1", "0"}));
    EXPECT_EQ(rows[0].paint, (std::array<P, 5>{P::None, P::None, P::None, P::Red, P::Lime}));
    EXPECT_EQ(FillWordTable(m.WordList, WordFilter::Faulty, 2).size(), 1u);
    EXPECT_TRUE(FillWordTable(m.WordList, WordFilter::Uneven, 2).empty());
    // 16 % is within a limit of 16.
    EXPECT_EQ(wordCellPaint(rows[0], 3, 16), P::None);
}

TEST(WordTable, CleanWordIsLimeTwice) {
    const auto rows = FillWordTable({makeWord("ok ", 1, 2, 0, 0)}, WordFilter::All, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].paint[3], P::Lime);
    EXPECT_EQ(rows[0].paint[4], P::Lime);
}

TEST(WordTable, UnevenAtZeroPercentNeedsAWholePercent) {
    // 100 keystrokes with one slow give exactly 1 %, above 0; 101 keystrokes give 100 div 101 = 0,
    // which is not above 0, so that cell is neither red nor lime.
    const WordListType words{makeWord("in100 ", 20, 5, 1, 0), makeWord("in101 ", 1, 101, 1, 0)};
    const auto rows = FillWordTable(words, WordFilter::Uneven, 0);
    EXPECT_EQ(firstColumn(rows), std::vector<std::string>{"in100 "});
    EXPECT_EQ(rows[0].paint[4], P::Red);
    const auto all = FillWordTable(words, WordFilter::All, 0);
    EXPECT_EQ(all[1].paint[4], P::None);
}

TEST(WordTable, WordInProgressIsNotListed) {
    ExerciseModel m;
    typeExpected(m, "ab cd");
    EXPECT_EQ(firstColumn(FillWordTable(m.WordList, WordFilter::All, 2)), std::vector<std::string>{"ab "});
    ExerciseModel empty;
    EXPECT_TRUE(FillWordTable(empty.WordList, WordFilter::All, 2).empty());
    typeExpected(empty, "xyz");
    EXPECT_TRUE(FillWordTable(empty.WordList, WordFilter::All, 2).empty());
}

TEST(WordTable, EmptyEntryEndsTheListing) {
    // "b" has no closing space and is passed over, while the empty record stops the listing before
    // "d ".
    const WordListType words{makeWord("a ", 1, 1, 0, 0), makeWord("b", 1, 1, 0, 0),
                             makeWord("c ", 1, 1, 0, 0), makeWord("", 1, 0, 0, 0),
                             makeWord("d ", 1, 1, 0, 0)};
    EXPECT_EQ(firstColumn(FillWordTable(words, WordFilter::All, 2)), (std::vector<std::string>{"a ", "c "}));
}

TEST(WordTable, NoKeystrokesOnTheLettersIsNeverOverTheLimit) {
    // 0 × 2 and 3 × 0 are both zero keystrokes, so the rate has no usable divisor.
    const WordListType words{makeWord("x ", 0, 2, 5, 5), makeWord("y ", 3, 0, 0, 1)};
    EXPECT_TRUE(FillWordTable(words, WordFilter::Faulty, 0).empty());
    EXPECT_TRUE(FillWordTable(words, WordFilter::Uneven, 0).empty());
    const auto rows = FillWordTable(words, WordFilter::All, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].paint[3], P::None);
    EXPECT_EQ(rows[1].paint[3], P::None);
    EXPECT_EQ(rows[1].paint[4], P::Lime);
}

TEST(WordTable, SignedArithmeticOfADamagedRecord) {
    // -100 × 100 div 1 is below every limit; INT32_MIN div -1 wraps instead of trapping.
    EXPECT_FALSE(FaultyWord(makeWord("n ", 1, 1, 0, -100), 0));
    EXPECT_FALSE(FaultyWord(makeWord("m ", -1, 1, 0, 536870912), 0)); // × 100 is INT32_MIN
    // Two negatives: -2 × 100 div -1 is 200, above the limit.
    EXPECT_TRUE(FaultyWord(makeWord("m ", -1, 1, 0, -2), 0));
}
