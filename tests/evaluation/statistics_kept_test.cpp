#include "evaluation/evaluation_session.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The statistics files as a few exercises left them, and a session that
// adds one more and closes the evaluation.
struct Kept : ::testing::Test {
    ExerciseFolder dir;
    fs::path chars = charactersFilePath(dir.path());
    fs::path words = wordsFilePath(dir.path());

    void SetUp() override {
        Totals t;
        t.TotalCharCount['a'] = 40;
        t.setTotalWordList({makeWord("ab ", 7, 2, 0, 0)});
        t.SaveTotals(dir.path());
    }

    // Shows the evaluation at the end of an exercise and closes it.
    std::string endExercise(FileOps& ops = systemFileOps()) {
        ExerciseModel m;
        m.CharCount['a'] = 2;
        m.StartWordList();
        m.AddLetter('c');
        m.FinishWord(' ');
        Totals t;
        loadTotalsForShowing(t, m, dir.path());
        return saveTotalsAtClosing(t, m, dir.path(), ops);
    }
};

std::string failureOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const UserError& e) {
        return e.what();
    }
    return "no failure";
}

// A file the user made read-only is not replaced by a writable one, also
// for a user the system would let replace it; the other file is saved.
TEST_F(Kept, AReadOnlyFileIsLeftAndTheUserIsTold) {
    const std::string before = readBytes(chars);
    fs::permissions(chars, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(endExercise(), messages::statisticsReadOnly(utf8Path(chars)));
    EXPECT_EQ(readBytes(chars), before);
    EXPECT_EQ(fs::status(chars).permissions(), fs::perms::owner_read | fs::perms::group_read);
    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalWordList().size(), 2u) << "the words file is saved";
    EXPECT_EQ(back.TotalCharCount['a'], 40u);
}

// A statistics file kept elsewhere through a symbolic link stays linked: the
// file it points to takes the new totals, in its own folder.
TEST_F(Kept, ALinkedFileIsSavedThroughTheLink) {
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "totals.dat";
    fs::rename(chars, target);
    fs::create_symlink("elsewhere/totals.dat", chars);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(endExercise(), "");
    ASSERT_TRUE(fs::is_symlink(chars));
    EXPECT_EQ(fs::read_symlink(chars), "elsewhere/totals.dat");
    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalCharCount['a'], 42u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "the file keeps its permissions";
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// However many damaged copies are there already, none is written over.
TEST_F(Kept, ABackupNeverOverwritesAnExistingFile) {
    const std::string damaged = readBytes(words) + "xx";
    writeBytes(words, damaged);
    for (int n = 1; n <= 1000; ++n)
        writeBytes(words.string() + ".poškodený" + (n > 1 ? std::to_string(n) : ""),
                   "copy " + std::to_string(n));
    endExercise();
    for (int n = 1; n <= 1000; ++n)
        ASSERT_EQ(readBytes(words.string() + ".poškodený" + (n > 1 ? std::to_string(n) : "")),
                  "copy " + std::to_string(n));
    EXPECT_EQ(readBytes(words.string() + ".poškodený1001"), damaged);
}

// What stands in the file's place is not read (a pipe would wait for ever),
// not replaced, and the message says what it is, not that the disk is full.
TEST_F(Kept, SomethingElseInTheFilesPlaceIsToldForWhatItIs) {
    fs::remove(chars);
    fs::create_directory(chars);
    fs::remove(words);
    ASSERT_EQ(::mkfifo(words.c_str(), 0600), 0);
    Totals t;
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.loadNotice(dir.path()), "") << "told once, by the save";
    EXPECT_TRUE(t.TotalWordList().empty());
    EXPECT_EQ(failureOf([&] { t.SaveTotals(dir.path()); }),
              messages::statisticsNotSaved(utf8Path(chars), FileFault::NotAFile) + "\n" +
                  messages::statisticsNotSaved(utf8Path(words), FileFault::NotAFile));
    EXPECT_NE(messages::statisticsNotSaved("x", FileFault::NotAFile).find("na jeho mieste je priečinok"),
              std::string::npos);
    EXPECT_TRUE(fs::is_directory(chars));
    EXPECT_TRUE(fs::is_fifo(words));
}

// The system's refusal decides the advice.
class RefusingWrites : public FileOps {
public:
    explicit RefusingWrites(int error) : error_(error) {}
    bool write(int, const char*, std::size_t) override {
        errno = error_;
        return false;
    }

private:
    int error_;
};

TEST_F(Kept, TheMessageFollowsTheCause) {
    struct Case {
        int error;
        const char* advice;
    };
    const Case cases[] = {
        {.error = ENOSPC, .advice = "disk je plný. Uvoľnite na ňom miesto"},
        {.error = EDQUOT, .advice = "disk je plný."},
        {.error = EACCES, .advice = "program nemá právo zapisovať"},
        {.error = EROFS, .advice = "súbor alebo disk je len na čítanie"},
        {.error = EFBIG, .advice = "súbor by bol väčší, ako systém programu dovoľuje zapísať"},
        {.error = EIO, .advice = "zápis zlyhal. Skontrolujte disk"},
    };
    const std::string before = readBytes(chars);
    for (const Case& c : cases) {
        RefusingWrites ops(c.error);
        const std::string told = failureOf([&] { endExercise(ops); });
        EXPECT_EQ(told.rfind("Nepodarilo sa uložiť štatistiky do súboru " + utf8Path(chars) + ": ", 0), 0u)
            << told;
        EXPECT_NE(told.find(c.advice), std::string::npos) << told;
        EXPECT_EQ(readBytes(chars), before);
    }
}

} // namespace
