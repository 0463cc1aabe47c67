// The saves of the program against real refusals of the system, as a full
// disk and a folder that cannot be written give them. Both hold for root too:
// a full disk is a child process whose files may not grow beyond a few bytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored the writes fail with EFBIG), and the
// folder that cannot be written is /sys, where nobody can create a file.
#include "evaluation/drill_random.h"
#include "evaluation/drills.h"
#include "evaluation/safe_file.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/settings_file.h"
#include "support/temp_folder.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What a save run in a child process told: the text of its UserError, or
// "no error".
struct ChildOutcome {
    // Stays false when no pipe can be made, so the ASSERT_TRUE on it fails before any text is
    // compared.
    bool exited = false;
    std::string told;
};

// Runs `save` in a child process whose files cannot grow beyond `limit`
// bytes, as on a disk with only that much room left.
ChildOutcome onFullDisk(rlim_t limit, const std::function<std::string()>& save) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // By default SIGXFSZ ends the process at the first write beyond the limit. The child would
        // then die before the save could notice the failure and report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit counts for each file by itself and not for their sum. It is set in the child
        // alone, so the parent can still write its files, and it does not apply to the pipe that
        // carries the answer.
        const rlimit room{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &room);
        std::string told;
        try {
            told = save();
        } catch (const std::exception& e) {
            told = e.what();
        }
        // The child has its own copy of the memory, so a string set there would not reach the
        // test; the text has to go through the pipe. The _exit after it runs neither the
        // destructors of the caller's objects nor the exit handlers copied by the fork.
        const ssize_t ignored = ::write(pipeEnds[1], told.data(), told.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // The loop ends at end of file, which comes only because the parent closed its own writing end
    // first. Reading before waitpid also keeps a long text from blocking the child on a full pipe
    // while the parent waits for it.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.told.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as not exited, so a crash in the save is not mistaken for
    // an empty message.
    outcome.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

// Gives one letter with errors and a wrong key, and fifty words "slovo0 " to "slovo49 " used 1 to
// 50 times. None of the words has an error yet; a test that needs one sets it itself.
Totals someTotals() {
    Totals t;
    t.TotalCharCount['a'] = 12;
    t.TotalCharErrors['a'] = 3;
    t.TotalCharWrongKeys['a'] = ShortText("s");
    WordListType words;
    for (int i = 0; i < 50; ++i) {
        sslova w;
        w.word = ShortText("slovo" + std::to_string(i) + " ");
        w.occurrences = 1 + i;
        w.letters = 6;
        words.push_back(w);
    }
    t.setTotalWordList(words);
    return t;
}

} // namespace

// The old file is 21 bytes long and the new one holds a value of 200 characters, so neither fits
// in 16 bytes. Were the file written in place, its old text would be lost; the check for ".tmp"
// shows that the failed attempt also leaves nothing beside it.
TEST(FullDisk, TheSettingsFileStaysAsItWasAndTheStartIsToldWhy) {
    ExerciseFolder folder;
    const fs::path ini = folder.path() / "klepotnik.INI";
    const std::string before = "[Zvuky]\r\nMetronom=1\r\n";
    writeBytes(ini, before);
    const ChildOutcome outcome = onFullDisk(16, [&] {
        SettingsFile file(ini);
        file.writeString("Súbor", "Meno súboru", std::string(200, 'x'));
        file.commit();
        return std::string("no error");
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.told, messages::cannotWrite(ini.string(), FileFault::TooLarge));
    EXPECT_EQ(readBytes(ini), before);
    EXPECT_FALSE(fs::exists(ini.string() + ".tmp"));
}

// The first save runs in the parent without a limit and gives the bytes to compare with. Loading
// in the child works because the limit stops writes, not reads. The two messages, characters file
// first and joined by a line break, show that the words file is still tried after the characters
// file has failed.
TEST(FullDisk, BothStatisticsFilesStayWholeAndBothAreNamed) {
    ExerciseFolder folder;
    Totals old = someTotals();
    old.SaveTotals(folder.path());
    const std::string charactersBefore = readBytes(charactersFilePath(folder.path()));
    const std::string wordsBefore = readBytes(wordsFilePath(folder.path()));
    const ChildOutcome outcome = onFullDisk(4096, [&] {
        Totals t;
        t.LoadTotals(folder.path());
        t.TotalCharCount['b'] = 1;
        t.SaveTotals(folder.path());
        return std::string("no error");
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.told,
              messages::statisticsNotSaved(utf8Path(charactersFilePath(folder.path())), FileFault::TooLarge) +
                  "\n" +
                  messages::statisticsNotSaved(utf8Path(wordsFilePath(folder.path())), FileFault::TooLarge));
    EXPECT_EQ(readBytes(charactersFilePath(folder.path())), charactersBefore);
    EXPECT_EQ(readBytes(wordsFilePath(folder.path())), wordsBefore);
    EXPECT_FALSE(fs::exists(temporaryFor(charactersFilePath(folder.path()))));
    EXPECT_FALSE(fs::exists(temporaryFor(wordsFilePath(folder.path()))));
}

// The file is 100 bytes shorter than a whole one, so loading finds it damaged. Saving over it
// would destroy the only copy of its bytes, so the save must give up on this file once the copy
// has failed.
TEST(FullDisk, ADamagedStatisticsFileWhoseCopyFailsIsNotReplaced) {
    ExerciseFolder folder;
    const std::string damaged(CharactersFileSize - 100, '\x07');
    writeBytes(charactersFilePath(folder.path()), damaged);
    const ChildOutcome outcome = onFullDisk(1024, [&] {
        Totals t;
        t.LoadTotals(folder.path());
        t.SaveTotals(folder.path());
        return std::string("no error");
    });
    ASSERT_TRUE(outcome.exited);
    // The message is searched for and not compared whole, because the save may report other files
    // beside this one.
    EXPECT_NE(outcome.told.find(messages::statisticsNotSaved(utf8Path(charactersFilePath(folder.path())),
                                                             FileFault::TooLarge)),
              std::string::npos)
        << outcome.told;
    EXPECT_EQ(readBytes(charactersFilePath(folder.path())), damaged);
}

// Half of the strokes of 'a' are wrong and one word has an error, so there is something to write
// for both drills. The old drills are 3 bytes each and the new ones must exceed the 8 bytes
// allowed. The "|" in the text proves that the word drills were tried after the letter drills had
// failed.
TEST(FullDisk, TheDrillsOfTheDayBeforeStayWhole) {
    ExerciseFolder folder;
    const fs::path drills = drillFolder(folder.path());
    writeBytes(drills / u8"!chybnéz.txt", "as ");
    writeBytes(drills / u8"!chybnés.txt", "ab ");
    Totals t = someTotals();
    t.TotalCharCount['a'] = 100;
    t.TotalCharErrors['a'] = 50;
    WordListType words = t.TotalWordList();
    words[0].errors = 1;
    t.setTotalWordList(words);
    const ChildOutcome outcome = onFullDisk(8, [&] {
        DrillRandom random(3);
        std::string told = drillFailureMessage(writeCharDrills(t, folder.path(), 2, 160, random));
        return told + "|" + drillFailureMessage(writeWordDrills(t, folder.path(), 2, random));
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.told,
              messages::drillNotWritten(utf8Path(drills / u8"!chybnéz.txt"), FileFault::TooLarge) + "|" +
                  messages::drillNotWritten(utf8Path(drills / u8"!chybnés.txt"), FileFault::TooLarge));
    // The messages above are built by the same functions on both sides and would agree with any
    // wording; this line pins the wording itself.
    EXPECT_NE(outcome.told.find(": súbor by bol väčší, ako systém programu dovoľuje zapísať."),
              std::string::npos)
        << outcome.told;
    EXPECT_EQ(readBytes(drills / u8"!chybnéz.txt"), "as ");
    EXPECT_EQ(readBytes(drills / u8"!chybnés.txt"), "ab ");
}

class FolderThatCannotBeWritten : public ::testing::Test {
protected:
    const fs::path folder = "/sys";
    // The stream does not throw when it cannot open the file, so the refusal shows only in the
    // missing probe. A failed assertion here keeps the test body from running.
    void SetUp() override {
        const fs::path probe = folder / "klepotnik-probe";
        std::ofstream(probe) << "x";
        ASSERT_FALSE(fs::exists(probe)) << "a file could be created in " << folder;
    }
};

TEST_F(FolderThatCannotBeWritten, TheSettingsFileIsRefused) {
    SettingsFile file(folder / "klepotnik.INI");
    file.writeInteger("Klávesnica", "QWERTZ QWERTY", 1);
    // Only the commit is inside the try: opening a settings file that does not exist and setting a
    // value in memory must not throw. FAIL returns from the test and is not caught below.
    try {
        file.commit();
        FAIL() << "the write was not refused";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  messages::cannotWrite("/sys/klepotnik.INI", FileFault::NoPermission));
    }
}

// The refusal of the first file must not end the save: the text has one line for each file, the
// characters file before the words file.
TEST_F(FolderThatCannotBeWritten, TheStatisticsAreNotSavedAndBothFilesAreNamed) {
    Totals t = someTotals();
    try {
        t.SaveTotals(folder);
        FAIL() << "the save was not refused";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  messages::statisticsNotSaved("/sys/písmená.dat", FileFault::NoPermission) + "\n" +
                      messages::statisticsNotSaved("/sys/slová.dat", FileFault::NoPermission));
    }
}
