/*
 * Runs the totals through merging, saving, loading and resetting, and checks the outcome both in
 * memory and in the bytes on disk. An exercise model, either the fixture's finished one or one
 * typed by the test, is merged into a Totals, which adds character figures by code and words by
 * their exact bytes. SaveTotals writes one file for characters and one for words, and LoadTotals
 * reads them back into a second object for comparison. The last two tests lay out by hand what an
 * interrupted save leaves, because loading also decides whether to complete it.
 */
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "exercise_fixture.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <gtest/gtest.h>

namespace {

// Keeps the list order and any closing space, so one comparison checks content, order and length
// together.
std::vector<std::string> wordsOf(const WordListType& list) {
    std::vector<std::string> words;
    for (const sslova& w : list)
        words.push_back(w.word.str());
    return words;
}

} // namespace

TEST(Totals, FirstSaveHoldsTheExerciseAlone) {
    ExerciseFolder dir;
    const ExerciseModel m = endedExercise();
    Totals t;
    t.LoadTotals(dir.path());
    t.MergeExercise(m);
    t.SaveTotals(dir.path());

    const std::string chars = readBytes(charactersFilePath(dir.path()));
    ASSERT_EQ(chars.size(), 69632u);
    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalCharCount, m.CharCount);
    EXPECT_EQ(back.TotalCharDelay, m.CharDelay);
    EXPECT_EQ(back.TotalCharErrors, m.CharErrors);
    EXPECT_EQ(back.TotalCharSlow, m.CharSlow);
    EXPECT_EQ(back.TotalCharWrongKeys, m.CharWrongKeys);

    // The unfinished last word "cd" is stored as it stood.
    EXPECT_EQ(readBytes(wordsFilePath(dir.path())).size(), 4u + 2 * 272);
    // Asserted because the lines below index both entries. The space in "ab " is part of the
    // stored word but not of its letters, hence 2.
    ASSERT_EQ(wordsOf(back.TotalWordList()), (std::vector<std::string>{"ab ", "cd"}));
    EXPECT_EQ(back.TotalWordList()[0].occurrences, 2);
    EXPECT_EQ(back.TotalWordList()[0].letters, 2);
    EXPECT_EQ(back.TotalWordList()[0].errors, 1);
    EXPECT_EQ(back.TotalWordList()[0].slow, 1);
    EXPECT_EQ(back.TotalWordList()[1].letters, 2);
    // The u8 literals make the path conversion start from UTF-8 whatever the narrow encoding of
    // the platform is.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / u8"písmená.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / u8"slová.dat"));
}

TEST(Totals, WordIsMergedIntoTheLastEntry) {
    Totals t;
    // After the text come the occurrences and the letters. One more "ab " gives 4 + 1 = 5
    // occurrences, 1 + 2 = 3 errors and 1 + 3 = 4 slow.
    t.setTotalWordList({makeWord("ab ", 4, 2, 1, 1)});
    ExerciseModel m;
    typeExpected(m, "ab ");
    m.WordList[0].errors = 2;
    m.WordList[0].slow = 3;
    t.MergeExercise(m);
    ASSERT_EQ(t.TotalWordList().size(), 1u);
    const sslova& w = t.TotalWordList()[0];
    EXPECT_EQ(w.occurrences, 5);
    EXPECT_EQ(w.errors, 3);
    EXPECT_EQ(w.slow, 4);
}

TEST(Totals, LettersAreNeverAdded) {
    Totals t;
    // The 7 deliberately disagrees with the four letters of the word: adding or overwriting would
    // change it, while the two typed words still raise the occurrences from 2 to 4.
    t.setTotalWordList({makeWord("x ", 1, 1, 0, 0), makeWord("dlh\xE9 ", 2, 7, 0, 0)});
    ExerciseModel m;
    typeExpected(m, "dlh\xE9 dlh\xE9 ");
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalWordList()[1].letters, 7);
    EXPECT_EQ(t.TotalWordList()[1].occurrences, 4);
}

TEST(Totals, NewWordsAreAppendedInOrderAndMatchedByExactBytes) {
    Totals t;
    t.setTotalWordList({makeWord("ab ", 1, 2, 0, 0)});
    ExerciseModel m;
    // Only the third word matches the stored "ab ". "Ab " differs in case and the final "a" has no
    // closing space, so both become entries of their own.
    typeExpected(m, "Ab cd ab a");
    t.MergeExercise(m);
    EXPECT_EQ(wordsOf(t.TotalWordList()), (std::vector<std::string>{"ab ", "Ab ", "cd ", "a"}));
    EXPECT_EQ(t.TotalWordList()[0].occurrences, 2);

    // Merged again, every word is found through the index; nothing is appended.
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalWordList().size(), 4u);
    EXPECT_EQ(t.TotalWordList()[0].occurrences, 3);
    EXPECT_EQ(t.TotalWordList()[3].occurrences, 2);
}

TEST(Totals, EmptyWordRecordStaysOutSoLaterWordsStayListed) {
    Totals t;
    ExerciseModel first;
    typeExpected(first, "ab ");
    first.FinishLastWord(); // the empty record after the closing space stays in the list
    // Makes sure the empty record is really in the input; without it the checks below would prove
    // nothing.
    ASSERT_EQ(first.WordList.size(), 2u);
    t.MergeExercise(first);
    ExerciseModel second;
    typeExpected(second, "cd ");
    t.MergeExercise(second);
    EXPECT_EQ(wordsOf(t.TotalWordList()), (std::vector<std::string>{"ab ", "cd "}));

    // The reset leaves out the empty record too: two records go in and one comes out.
    t.ResetWordTotals(first);
    EXPECT_EQ(wordsOf(t.TotalWordList()), (std::vector<std::string>{"ab "}));
}

TEST(Totals, WrongKeysKeepTheOldest255WhileErrorsGrow) {
    Totals t;
    // Five places remain below 255, so of the ten new keys only "wwwww" fits. The error count has
    // no such ceiling: 250 + 10 + 10 = 270.
    t.TotalCharWrongKeys['e'] = ShortText(std::string(250, 'r'));
    t.TotalCharErrors['e'] = 250;
    ExerciseModel m;
    m.CharWrongKeys['e'] = ShortText("wwwwwqqqqq");
    m.CharErrors['e'] = 10;
    m.CharCount['e'] = 10;
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalCharWrongKeys['e'].view(), std::string(250, 'r') + "wwwww");
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalCharWrongKeys['e'].size(), 255u);
    EXPECT_EQ(t.TotalCharErrors['e'], 270u);
}

TEST(Totals, SumsWrapAt32Bits) {
    Totals t;
    // 0xFFFFFFF0 + 0x20 is 0x100000010, whose low 32 bits are 0x10. The occurrences step from the
    // largest signed value to the smallest, which needs a wrapping sum, since signed overflow is
    // undefined in C++.
    t.TotalCharDelay['a'] = 0xFFFFFFF0u;
    t.setTotalWordList({makeWord("ab ", 0x7FFFFFFF, 2, 0, 0)});
    ExerciseModel m;
    typeExpected(m, "ab ", 0x20);
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalCharDelay['a'], 0x10u);
    EXPECT_EQ(t.TotalWordList()[0].occurrences, INT32_MIN);
}

TEST(Totals, DamagedFileWithAWordTwiceAddsToBoth) {
    Totals t;
    // One typed "ab " raises both entries, 1 to 2 and 5 to 6; the duplicates are neither joined
    // nor dropped.
    t.setTotalWordList({makeWord("ab ", 1, 2, 0, 0), makeWord("ab ", 5, 2, 0, 0)});
    ExerciseModel m;
    typeExpected(m, "ab ");
    t.MergeExercise(m);
    EXPECT_EQ(t.TotalWordList()[0].occurrences, 2);
    EXPECT_EQ(t.TotalWordList()[1].occurrences, 6);
}

TEST(Totals, ResetsTakeThisExerciseAlone) {
    const ExerciseModel m = endedExercise();
    Totals t;
    // Filling every code shows that characters absent from the exercise are replaced as well, not
    // just the typed ones.
    t.TotalCharCount.fill(50);
    t.TotalCharWrongKeys['a'] = ShortText("old");
    t.setTotalWordList({makeWord("zz ", 9, 2, 0, 0)});
    t.ResetCharTotals(m);
    EXPECT_EQ(t.TotalCharCount, m.CharCount);
    EXPECT_EQ(t.TotalCharWrongKeys['a'].view(), "x");
    // The two resets are independent: resetting the characters leaves the word list as it was.
    EXPECT_EQ(wordsOf(t.TotalWordList()), std::vector<std::string>{"zz "});

    t.ResetWordTotals(m);
    EXPECT_EQ(wordsOf(t.TotalWordList()), (std::vector<std::string>{"ab ", "cd"}));
    // The index follows the reset list.
    t.MergeExercise(m);
    // An index still describing the old list would miss these words and append them again; instead
    // "ab " goes from 2 to 4.
    EXPECT_EQ(t.TotalWordList().size(), 2u);
    EXPECT_EQ(t.TotalWordList()[0].occurrences, 4);
}

TEST(Totals, SaveIntoAMissingFolderTellsThePaths) {
    ExerciseFolder dir;
    Totals t;
    try {
        t.SaveTotals(dir.path() / "nowhere");
        FAIL() << "no error";
    } catch (const UserError& e) {
        const std::string text = e.what();
        // Both files are attempted although the first fails, and one error carries both messages,
        // characters first, parted by a line break.
        EXPECT_EQ(text, messages::statisticsNotSaved(utf8Path(dir.path() / "nowhere" / u8"písmená.dat"),
                                                     FileFault::Missing) +
                            "\n" +
                            messages::statisticsNotSaved(utf8Path(dir.path() / "nowhere" / u8"slová.dat"),
                                                         FileFault::Missing));
        EXPECT_NE(text.find("jeho priečinok neexistuje"), std::string::npos) << text;
    }
}

// A crash between the renames of a save left the characters new and the
// words old, with the new words whole in their temporary: the next showing
// completes the save, so that both files hold its exercise.
TEST(Totals, ASaveCutBetweenItsTwoFilesIsCompletedAtTheNextLoad) {
    namespace fs = std::filesystem;
    ExerciseFolder dir;
    const fs::path chars = charactersFilePath(dir.path());
    const fs::path words = wordsFilePath(dir.path());
    Totals t;
    t.LoadTotals(dir.path());
    t.MergeExercise(endedExercise());
    t.SaveTotals(dir.path());
    // The old bytes hold one exercise and the new bytes two; the states must differ, or the
    // recovery could not be told from doing nothing.
    const std::string oldChars = readBytes(chars), oldWords = readBytes(words);
    t.MergeExercise(endedExercise());
    t.SaveTotals(dir.path());
    const std::string newChars = readBytes(chars), newWords = readBytes(words);
    ASSERT_NE(oldWords, newWords);

    // Builds the state between the renames: new characters in place with their old content set
    // aside, old words in place with the new ones waiting.
    writeBytes(previousFor(chars), oldChars);
    writeBytes(temporaryFor(words), newWords);
    writeBytes(words, oldWords);
    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalCharCount, t.TotalCharCount);
    EXPECT_EQ(encodeWordsFile(back.TotalWordList()), encodeWordsFile(t.TotalWordList()));
    EXPECT_EQ(readBytes(words), newWords);
    EXPECT_EQ(readBytes(chars), newChars);
    // Both leftovers must be gone, so that a later load finds no interrupted save.
    EXPECT_FALSE(fs::exists(temporaryFor(words)));
    EXPECT_FALSE(fs::exists(previousFor(chars)));
}

// What a save of the words alone (the characters file could not be read)
// left when a crash cut its writing, beside old content left by an earlier
// crash: the whole words file stays, the piece is not taken for it.
TEST(Totals, AWordsFileCutShortIsNeverTakenForTheWholeOne) {
    namespace fs = std::filesystem;
    ExerciseFolder dir;
    const fs::path chars = charactersFilePath(dir.path());
    const fs::path words = wordsFilePath(dir.path());
    Totals t;
    t.LoadTotals(dir.path());
    t.MergeExercise(endedExercise());
    t.SaveTotals(dir.path());
    const std::string wholeWords = readBytes(words);
    // Old characters set aside look like the interrupted save above, so the temporary words file
    // itself has to give the case away. Cut from 548 to 448 bytes, it no longer holds 4 bytes plus
    // whole records of 272.
    writeBytes(previousFor(chars), std::string(CharactersFileSize, '\0'));
    writeBytes(temporaryFor(words), wholeWords.substr(0, wholeWords.size() - 100));
    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(readBytes(words), wholeWords);
    EXPECT_EQ(encodeWordsFile(back.TotalWordList()), wholeWords);
}
