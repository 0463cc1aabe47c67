/*
 * Feeds text into the model's word list character by character and checks how words are closed,
 * merged and counted. A space closes the current word and opens an empty record for the next; a
 * word already listed raises the count of its first record instead of keeping a second one.
 */
#include "practice/exercise_model.h"

#include <gtest/gtest.h>

namespace {

// Feeds expected characters through the word tracking as keystroke checking does.
void expect(ExerciseModel& m, std::string_view text) {
    for (char e : text) {
        if (m.WordList.empty())
            m.StartWordList();
        if (e == ' ') {
            // A space with no letters before it closes nothing, so the second of two spaces has no
            // effect.
            if (m.CurrentWord() && !m.CurrentWord()->word.empty())
                m.FinishWord(' ');
        } else {
            m.AddLetter(e);
        }
    }
}

} // namespace

TEST(WordTracking, RepeatedWordIsMergedIntoItsFirstRecord) {
    ExerciseModel m;
    expect(m, "ab ab ab ");
    ASSERT_EQ(m.WordList.size(), 2u);
    EXPECT_EQ(m.WordList[0].word.view(), "ab ");
    EXPECT_EQ(m.WordList[0].occurrences, 3);
    EXPECT_EQ(m.WordList[0].letters, 2);
    EXPECT_TRUE(m.WordList[1].word.empty());
    EXPECT_EQ(m.CurrentWord(), &m.WordList[1]);
}

TEST(WordTracking, TwoSpacesOpenNoEmptyRecord) {
    ExerciseModel m;
    expect(m, "ab  cd ");
    ASSERT_EQ(m.WordList.size(), 3u);
    EXPECT_EQ(m.WordList[1].word.view(), "cd ");
}

TEST(WordTracking, LastWordIsFinishedAndMerged) {
    ExerciseModel m;
    expect(m, "ab cd ab");
    // The closing "ab" has no space after it, yet it must match the stored "ab ".
    m.FinishLastWord();
    ASSERT_EQ(m.WordList.size(), 2u);
    EXPECT_EQ(m.WordList[0].occurrences, 2);
}

TEST(WordTracking, FinishLastWordAfterASpaceKeepsTheEmptyRecord) {
    ExerciseModel m;
    expect(m, "ab ");
    m.FinishLastWord();
    EXPECT_EQ(m.WordList.size(), 2u);
    EXPECT_EQ(m.CurrentWord(), nullptr);
}

TEST(WordTracking, LongWordKeeps255CharactersAndCountsAllLetters) {
    ExerciseModel m;
    expect(m, std::string(300, 'x') + " ");
    EXPECT_EQ(m.WordList[0].word.size(), 255u);
    // The letter count runs on past the 255 characters that the text can hold.
    EXPECT_EQ(m.WordList[0].letters, 300);
    EXPECT_NE(m.WordList[0].word.view().back(), ' ');
}
