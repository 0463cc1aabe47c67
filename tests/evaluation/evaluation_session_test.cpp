/*
 * Follows the stored statistics and one exercise through the life of an evaluation window.
 * loadTotalsForShowing fills a Totals from the two files and adds an ended exercise to it, and
 * saveTotalsAtClosing writes the result back. The tests start from the same earlier totals in a
 * temporary folder and judge the outcome on disk, by loading the files again or comparing their
 * bytes. An interim showing has to leave both files as they were, and so does a save that breaks
 * off in either of them.
 */
#include "evaluation/evaluation_session.h"
#include "evaluation/statistics_files.h"
#include "exercise_fixture.h"
#include "failing_file_ops.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <gtest/gtest.h>

namespace {

// Stored totals of earlier exercises: "ab " twice and some keystrokes on 'a'.
void storeEarlierTotals(const std::filesystem::path& dir) {
    // The counters are set directly, with no exercise behind them, so 40, 3 and "sq" are plain
    // bases the tests can add to.
    Totals t;
    t.TotalCharCount['a'] = 40;
    t.TotalCharErrors['a'] = 3;
    t.TotalCharWrongKeys['a'] = ShortText("sq");
    t.setTotalWordList({makeWord("ab ", 2, 2, 0, 1), makeWord("ef ", 1, 2, 0, 0)});
    t.SaveTotals(dir);
}

} // namespace

TEST(EvaluationSession, ShowingFromTheMenuWritesNothing) {
    ExerciseFolder dir;
    storeEarlierTotals(dir.path());
    const std::string chars = readBytes(charactersFilePath(dir.path()));
    const std::string words = readBytes(wordsFilePath(dir.path()));

    // Both flags are set before the loading, because the loading already has to leave this
    // exercise out of the totals.
    ExerciseModel m = endedExercise();
    m.TypingEnabled = true;
    m.InterimEvaluation = true;
    Totals t;
    loadTotalsForShowing(t, m, dir.path());
    EXPECT_EQ(t.TotalCharCount['a'], 40u); // shown as stored, without this exercise
    t.ResetCharTotals(m);                  // a reset in such a window never reaches the disk
    t.ResetWordTotals(m);
    saveTotalsAtClosing(t, m, dir.path());

    EXPECT_FALSE(m.InterimEvaluation);
    EXPECT_EQ(readBytes(charactersFilePath(dir.path())), chars);
    EXPECT_EQ(readBytes(wordsFilePath(dir.path())), words);
}

TEST(EvaluationSession, EndedExerciseIsAddedOnceAndSaved) {
    ExerciseFolder dir;
    storeEarlierTotals(dir.path());
    ExerciseModel m = endedExercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());
    saveTotalsAtClosing(t, m, dir.path());
    Totals back;
    back.LoadTotals(dir.path());
    // For 'a', 40 stored and 2 typed give 42, 3 and 1 errors give 4, and the wrong key "x" goes
    // behind "sq". Adding the exercise again at closing would give 44.
    EXPECT_EQ(back.TotalCharCount['a'], 42u);
    EXPECT_EQ(back.TotalCharErrors['a'], 4u);
    EXPECT_EQ(back.TotalCharWrongKeys['a'].view(), "sqx");
    ASSERT_EQ(back.TotalWordList().size(), 3u);
    EXPECT_EQ(back.TotalWordList()[0].occurrences, 4);
    EXPECT_EQ(back.TotalWordList()[2].word.view(), "cd");
}

TEST(EvaluationSession, ResetOnTheKeystrokePageLeavesTheWordTotalsMerged) {
    ExerciseFolder dir;
    storeEarlierTotals(dir.path());
    ExerciseModel m = endedExercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());
    t.ResetCharTotals(m);
    saveTotalsAtClosing(t, m, dir.path());

    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalCharCount, m.CharCount);
    EXPECT_EQ(back.TotalCharWrongKeys, m.CharWrongKeys);
    ASSERT_EQ(back.TotalWordList().size(), 3u);
    EXPECT_EQ(back.TotalWordList()[0].occurrences, 4);

    // Only the reset on the problem words page makes the words this exercise's alone.
    loadTotalsForShowing(t, m, dir.path());
    t.ResetWordTotals(m);
    saveTotalsAtClosing(t, m, dir.path());
    back.LoadTotals(dir.path());
    EXPECT_EQ(readBytes(wordsFilePath(dir.path())), encodeWordsFile(m.WordList));
    // The first closing left this exercise's count alone on disk, 2 for 'a'. The second showing
    // added the same ended exercise to it, 2 + 2 = 4, and the reset of the words must not change
    // that.
    EXPECT_EQ(back.TotalCharCount['a'], 2 * m.CharCount['a']);
}

TEST(EvaluationSession, SaveFailingHalfWayKeepsTheOldFilesAndIsTold) {
    ExerciseFolder dir;
    storeEarlierTotals(dir.path());
    const std::string chars = readBytes(charactersFilePath(dir.path()));
    const std::string words = readBytes(wordsFilePath(dir.path()));
    ExerciseModel m = endedExercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());

    FailingFileOps ops(FailingFileOps::Step::Write, u8"písmená.dat", 1000);
    // Caught by hand, not with EXPECT_THROW, because the text has to name the characters file as
    // the one not saved.
    try {
        saveTotalsAtClosing(t, m, dir.path(), ops);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  messages::statisticsNotSaved(utf8Path(charactersFilePath(dir.path())), FileFault::Other));
    }
    EXPECT_EQ(ops.faults, 1);
    EXPECT_FALSE(m.InterimEvaluation);
    EXPECT_EQ(readBytes(charactersFilePath(dir.path())), chars);
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(charactersFilePath(dir.path()))));
    // The words file waits for it: the two never hold different exercises.
    EXPECT_EQ(readBytes(wordsFilePath(dir.path())), words);
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(wordsFilePath(dir.path()))));
}

TEST(EvaluationSession, WordsSaveFailingMidRecordKeepsTheOldWordsFile) {
    ExerciseFolder dir;
    storeEarlierTotals(dir.path());
    const std::string chars = readBytes(charactersFilePath(dir.path()));
    const std::string words = readBytes(wordsFilePath(dir.path()));
    ExerciseModel m = endedExercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());

    // The characters file goes first and is written whole; the words file
    // breaks in the middle of its second record, and so neither is replaced.
    FailingFileOps ops(FailingFileOps::Step::Write, u8"slová.dat", 69632 + 4 + 272 + 100);
    // The limit is 69632 + 4 + 272 + 100 = 70008 bytes, far more than the short words file holds,
    // so the count has to run on from the characters file into it.
    EXPECT_THROW(saveTotalsAtClosing(t, m, dir.path(), ops), UserError);
    EXPECT_EQ(ops.faults, 1);
    EXPECT_EQ(readBytes(wordsFilePath(dir.path())), words);
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(wordsFilePath(dir.path()))));
    EXPECT_EQ(readBytes(charactersFilePath(dir.path())), chars);
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(charactersFilePath(dir.path()))));
}
