/*
 * Checks how counters kept per character turn into table rows, colours and filters, and how a mean
 * delay becomes text. The tests fill an exercise or the totals by hand, get a CharStats from it
 * and pass that to the rules or to FillCharTable, here with a limit of 2 percent and a target
 * speed of 160. Cells and paint share one index: key, wrong keys, errors, mean delay, slow count,
 * count.
 */
#include "evaluation/char_table.h"
#include "evaluation/delay_text.h"
#include "evaluation/totals.h"
#include "exercise_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = CellPaint;

// An exercise where character c was expected `count` times.
ExerciseModel withChar(unsigned char c, std::uint32_t count, std::uint32_t errors, std::uint32_t delay,
                       std::uint32_t slow) {
    ExerciseModel m;
    m.CharCount[c] = count;
    m.CharErrors[c] = errors;
    m.CharDelay[c] = delay;
    m.CharSlow[c] = slow;
    return m;
}

} // namespace

struct DelayCase {
    std::uint32_t ms;
    char separator;
    const char* text;
};

class MeanDelayText : public ::testing::TestWithParam<DelayCase> {};

TEST_P(MeanDelayText, SecondsWithoutTrailingZeros) {
    EXPECT_EQ(meanDelayText(GetParam().ms, GetParam().separator), GetParam().text);
}

// Zeros at the end are dropped, and the separator with them when no decimals are left (2000 gives
// "2"), but inner zeros stay (1050 gives "1.05", 7 gives "0.007"). The last row is the largest
// 32-bit value.
const DelayCase delayCases[] = {
    {.ms = 347, .separator = '.', .text = "0.347"},
    {.ms = 1500, .separator = '.', .text = "1.5"},
    {.ms = 0, .separator = '.', .text = "0"},
    {.ms = 347, .separator = ',', .text = "0,347"},
    {.ms = 1500, .separator = ',', .text = "1,5"},
    {.ms = 2000, .separator = ',', .text = "2"},
    {.ms = 1050, .separator = '.', .text = "1.05"},
    {.ms = 1001, .separator = '.', .text = "1.001"},
    {.ms = 7, .separator = '.', .text = "0.007"},
    {.ms = 70, .separator = '.', .text = "0.07"},
    {.ms = 4294967295u, .separator = '.', .text = "4294967.295"},
};

INSTANTIATE_TEST_SUITE_P(Delays, MeanDelayText, ::testing::ValuesIn(delayCases));

TEST(CharRules, MeanDelayAgainstTheTargetSpeed) {
    // The mean is total delay over count: 1500 / 4 = 375 ms and 1504 / 4 = 376 ms. The target of
    // 160 corresponds to 60000 / 160 = 375 ms, and the limit itself is not yet slow.
    const ExerciseModel at375 = withChar('a', 4, 0, 1500, 0);
    const ExerciseModel at376 = withChar('a', 4, 0, 1504, 0);
    EXPECT_FALSE(SlowChar(exerciseCharStats(at375), 'a', 160));
    EXPECT_TRUE(SlowChar(exerciseCharStats(at376), 'a', 160));

    const auto rows375 = FillCharTable(exerciseCharStats(at375), CharFilter::All, 2, 160, '.');
    const auto rows376 = FillCharTable(exerciseCharStats(at376), CharFilter::All, 2, 160, '.');
    ASSERT_EQ(rows375.size(), 1u);
    EXPECT_EQ(rows375[0].cells[3], "0.375");
    EXPECT_EQ(rows375[0].paint[3], P::Lime);
    EXPECT_EQ(rows376[0].cells[3], "0.376");
    EXPECT_EQ(rows376[0].paint[3], P::Red);
    // The Slow filter has to agree with the paint: the lime row drops out and the red one stays.
    EXPECT_TRUE(FillCharTable(exerciseCharStats(at375), CharFilter::Slow, 2, 160, '.').empty());
    EXPECT_EQ(FillCharTable(exerciseCharStats(at376), CharFilter::Slow, 2, 160, '.').size(), 1u);
    // A slower target makes the same mean delay fast enough.
    EXPECT_EQ(charCellPaint(rows376[0], 3, 2, 159), P::Lime);
}

struct ShareCase {
    const char* name;
    std::uint32_t part, count;
    bool over;
    CellPaint paint;
};

class CharShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(CharShare, FaultyAndUnevenAtTwoPercent) {
    const ShareCase& c = GetParam();
    // The part serves as both the error count and the slow count, so one row tests the faulty and
    // uneven rules, which must give the same answer.
    const ExerciseModel m = withChar('e', c.count, c.part, 0, c.part);
    const CharStats s = exerciseCharStats(m);
    EXPECT_EQ(FaultyChar(s, 'e', 2), c.over);
    EXPECT_EQ(UnevenChar(s, 'e', 2), c.over);
    const auto rows = FillCharTable(s, CharFilter::All, 2, 160, '.');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].paint[2], c.paint);
    EXPECT_EQ(rows[0].paint[4], c.paint);
    EXPECT_EQ(FillCharTable(s, CharFilter::Faulty, 2, 160, '.').size(), c.over ? 1u : 0u);
    EXPECT_EQ(FillCharTable(s, CharFilter::Uneven, 2, 160, '.').size(), c.over ? 1u : 0u);
}

// The percentage is cut to a whole number and must exceed 2: 100 / 49 gives 2 and is not over, 300
// / 100 gives 3 and is. A share within the limit stays unpainted unless the part is zero, which is
// lime.
const ShareCase shareCases[] = {
    {.name = "OneIn50", .part = 1, .count = 50, .over = false, .paint = P::None},
    {.name = "OneIn49", .part = 1, .count = 49, .over = false, .paint = P::None},
    {.name = "ThreeIn100", .part = 3, .count = 100, .over = true, .paint = P::Red},
    {.name = "None", .part = 0, .count = 100, .over = false, .paint = P::Lime},
    // 42949673 × 100 wraps to 4 in 32 bits, and 4 div 100 is 0
    {.name = "ProductWraps", .part = 42949673, .count = 100, .over = false, .paint = P::None},
};

// The row's name becomes part of the test name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Shares, CharShare, ::testing::ValuesIn(shareCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CharTable, RowsInCodeOrderWithTheSpaceNamed) {
    ExerciseModel m;
    typeExpected(m, "a A\xE1?7", 300);
    m.CharErrors['A'] = 1;
    m.CharWrongKeys['A'] = ShortText("a");
    const auto rows = FillCharTable(exerciseCharStats(m), CharFilter::All, 2, 160, ',');
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const CharRow& r : rows)
        keys.push_back(r.cells[0]);
    // Ordered by character code: space 0x20, 7 0x37, ? 0x3F, A 0x41, a 0x61 and then 0xE1.
    EXPECT_EQ(keys, (std::vector<std::string>{"Medzera", "7", "?", "A", "a", "\xE1"}));
    EXPECT_EQ(rows[3].cells, (std::array<std::string, 6>{"A", "a", "1", "0,3", "0", "1"}));
    // One error in one stroke is 100 percent, hence red. A mean of 300 ms is below the 375 ms
    // limit and the slow count is zero, so both are lime.
    EXPECT_EQ(rows[3].paint, (std::array<P, 6>{P::None, P::None, P::Red, P::Lime, P::Lime, P::None}));
}

TEST(CharTable, NothingExpectedGivesNoRowsInEveryFilter) {
    const ExerciseModel m;
    // Even All leaves out characters whose count is zero.
    for (CharFilter f : {CharFilter::All, CharFilter::Faulty, CharFilter::Slow, CharFilter::Uneven})
        EXPECT_TRUE(FillCharTable(exerciseCharStats(m), f, 2, 160, '.').empty());
}

TEST(CharTable, TotalsShowAllErrorsButOnly255WrongKeys) {
    Totals t;
    t.TotalCharCount['o'] = 1000;
    t.TotalCharErrors['o'] = 300;
    // The wrong keys pass through a ShortText, which keeps 255 characters, while the errors have a
    // counter of their own and stay at 300.
    t.TotalCharWrongKeys['o'] = ShortText(std::string(300, 'p'));
    const auto rows = FillCharTable(totalCharStats(t), CharFilter::Faulty, 2, 160, '.');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[1], std::string(255, 'p'));
    EXPECT_EQ(rows[0].cells[2], "300");
}

TEST(CharTable, ResetMakesTheOverallViewThisExercisesView) {
    ExerciseModel m;
    typeExpected(m, "abc abd", 400);
    m.CharErrors['b'] = 1;
    m.CharWrongKeys['b'] = ShortText("n");
    Totals t;
    // Seeds every character with a stale count. If the reset left any behind, the overall table
    // would have rows the exercise lacks.
    t.TotalCharCount.fill(3);
    t.ResetCharTotals(m);
    const auto mine = FillCharTable(exerciseCharStats(m), CharFilter::All, 2, 160, '.');
    const auto overall = FillCharTable(totalCharStats(t), CharFilter::All, 2, 160, '.');
    // Stops on unequal sizes, since the loop indexes both tables with the same i.
    ASSERT_EQ(mine.size(), overall.size());
    for (std::size_t i = 0; i < mine.size(); ++i)
        EXPECT_EQ(mine[i].cells, overall[i].cells);
}
