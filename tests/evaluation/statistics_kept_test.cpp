#include "evaluation/evaluation_session.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The statistics files as a few exercises left them, and a session that
// adds one more and closes the evaluation.
struct Kept : ::testing::Test {
    ExerciseFolder dir;
    fs::path chars = charactersFilePath(dir.path());
    fs::path words = wordsFilePath(dir.path());
    std::string storedChars;
    std::string storedWords;

    void SetUp() override {
        Totals t;
        t.TotalCharCount['a'] = 40;
        t.TotalCharWrongKeys['a'] = ShortText("q");
        t.setTotalWordList({makeWord("ab ", 7, 2, 0, 0)});
        t.SaveTotals(dir.path());
        storedChars = readBytes(chars);
        storedWords = readBytes(words);
    }

    // "ab c " with one wrong key: the word "ab " is in the totals, "c " is new.
    static ExerciseModel exercise() {
        ExerciseModel m;
        m.CharCount['a'] = 2;
        m.CharErrors['a'] = 1;
        m.CharWrongKeys['a'] = ShortText("x");
        m.StartWordList();
        m.AddLetter('a');
        m.AddLetter('b');
        m.FinishWord(' ');
        m.AddLetter('c');
        m.FinishWord(' ');
        return m;
    }

    // Shows the evaluation at the end of an exercise and closes it.
    std::string endExercise(FileOps& ops = systemFileOps(), const SaveRetry& askRetry = nullptr) {
        ExerciseModel m = exercise();
        Totals t;
        loadTotalsForShowing(t, m, dir.path());
        return saveTotalsAtClosing(t, m, dir.path(), ops, askRetry);
    }

    // The bytes a closing leaves when both files were there at the showing.
    std::pair<std::string, std::string> savedWithBothFiles() const {
        Totals t;
        t.LoadTotals(dir.path());
        t.MergeExercise(exercise());
        return {encodeCharactersFile(t), encodeWordsFile(t.TotalWordList())};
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

// A file the user made read-only is not replaced, also for a user the system
// would let replace it, and neither is the other one: the save fails as a
// refused write does, and once the learner has cleared the mark as told, the
// retry saves the exercise into both.
TEST_F(Kept, AReadOnlyFileFailsTheSaveUntilTheMarkIsCleared) {
    struct Case {
        const char* name;
        bool charactersFile;
        bool markCleared;
    };
    const Case cases[] = {
        {.name = "characters, cleared", .charactersFile = true, .markCleared = true},
        {.name = "words, cleared", .charactersFile = false, .markCleared = true},
        {.name = "characters, left read-only", .charactersFile = true, .markCleared = false},
    };
    const auto [savedChars, savedWords] = savedWithBothFiles();
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    for (const Case& c : cases) {
        writeBytes(chars, storedChars);
        writeBytes(words, storedWords);
        const fs::path file = c.charactersFile ? chars : words;
        fs::permissions(file, readOnly);
        std::vector<std::string> asked;
        const auto retry = [&](const std::string& failure) {
            asked.push_back(failure);
            EXPECT_EQ(readBytes(chars), storedChars) << c.name;
            EXPECT_EQ(readBytes(words), storedWords) << c.name << ": the other file waits too";
            if (c.markCleared)
                fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
            return c.markCleared;
        };
        const std::string told = failureOf([&] { endExercise(systemFileOps(), retry); });
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0], messages::statisticsReadOnly(utf8Path(file))) << c.name;
        if (c.markCleared) {
            EXPECT_EQ(told, "no failure") << c.name;
            EXPECT_EQ(readBytes(chars), savedChars) << c.name;
            EXPECT_EQ(readBytes(words), savedWords) << c.name;
        } else {
            EXPECT_EQ(told, asked[0]) << c.name;
            EXPECT_EQ(readBytes(chars), storedChars) << c.name;
            EXPECT_EQ(readBytes(words), storedWords) << c.name;
            EXPECT_EQ(fs::status(file).permissions(), readOnly) << c.name;
        }
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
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

struct AppearingCase {
    const char* name;
    bool characters;
    bool words;
    // A folder in their place at the showing, put back one file at each
    // retry; else they are missing at the showing and written before the save.
    bool folderAtTheShowing;
};

void PrintTo(const AppearingCase& c, std::ostream* os) {
    *os << c.name;
}

class AppearingFile : public Kept, public ::testing::WithParamInterface<AppearingCase> {};

// A statistics file the showing could not read but that is there at the save
// (put back by the learner as the failure told, or written by another run of
// the program) is not replaced by this exercise alone: the save reads it and
// leaves what the showing would have left with the file in its place.
TEST_P(AppearingFile, TakesThisExerciseIntoWhatItHolds) {
    const AppearingCase& c = GetParam();
    const auto [savedChars, savedWords] = savedWithBothFiles();
    std::vector<std::pair<fs::path, std::string>> away;
    if (c.characters)
        away.emplace_back(chars, storedChars);
    if (c.words)
        away.emplace_back(words, storedWords);
    for (const auto& [file, bytes] : away) {
        fs::remove(file);
        if (c.folderAtTheShowing)
            fs::create_directory(file);
    }
    ExerciseModel m = exercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());
    EXPECT_EQ(t.TotalCharCount['a'], c.characters ? 2u : 42u);
    const auto putBack = [](const std::pair<fs::path, std::string>& file) {
        fs::remove_all(file.first);
        writeBytes(file.first, file.second);
    };
    if (!c.folderAtTheShowing)
        for (const auto& file : away)
            putBack(file);

    std::size_t asked = 0;
    const std::string told =
        saveTotalsAtClosing(t, m, dir.path(), systemFileOps(), [&](const std::string& failure) {
            EXPECT_NE(failure.find("na jeho mieste je priečinok"), std::string::npos) << failure;
            if (asked < away.size())
                putBack(away[asked]);
            return ++asked <= away.size();
        });
    EXPECT_EQ(told, "");
    EXPECT_EQ(asked, c.folderAtTheShowing ? away.size() : 0u);
    EXPECT_EQ(readBytes(chars), savedChars);
    EXPECT_EQ(readBytes(words), savedWords);
}

const AppearingCase appearingCases[] = {
    {.name = "CharactersPutBackAtTheRetry", .characters = true, .words = false, .folderAtTheShowing = true},
    {.name = "WordsPutBackAtTheRetry", .characters = false, .words = true, .folderAtTheShowing = true},
    {.name = "BothPutBackOneRetryEach", .characters = true, .words = true, .folderAtTheShowing = true},
    {.name = "CharactersWrittenSinceTheShowing",
     .characters = true,
     .words = false,
     .folderAtTheShowing = false},
    {.name = "WordsWrittenSinceTheShowing", .characters = false, .words = true, .folderAtTheShowing = false},
    {.name = "BothWrittenSinceTheShowing", .characters = true, .words = true, .folderAtTheShowing = false},
};

INSTANTIATE_TEST_SUITE_P(Files, AppearingFile, ::testing::ValuesIn(appearingCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A file that has appeared is handled as the load handles it, and the learner
// is told at the save what the showing would have told: a damaged one is kept
// beside itself before it is replaced, one that cannot be read is left alone.
TEST_F(Kept, AFileThatAppearedDamagedOrUnreadableIsToldAtTheSave) {
    const auto [savedChars, savedWords] = savedWithBothFiles();
    fs::remove(words);
    fs::remove(chars);
    ExerciseModel m = exercise();
    Totals t;
    loadTotalsForShowing(t, m, dir.path());
    const std::string damagedWords = storedWords + "xx";
    writeBytes(words, damagedWords);
    writeBytes(chars, storedChars);
    // The characters file cannot be opened, as a file without read permission cannot for a user other than
    // root.
    class UnreadableCharacters : public FileOps {
        bool canRead(const fs::path& path) override {
            return path.filename() != fs::path(u8"písmená.dat") && FileOps::canRead(path);
        }
    } ops;
    const fs::path copy = words.string() + ".poškodený";
    EXPECT_EQ(saveTotalsAtClosing(t, m, dir.path(), ops),
              messages::statisticsUnreadable(utf8Path(chars)) + "\n" +
                  messages::statisticsDamaged(utf8Path(words), utf8Path(copy)));
    EXPECT_EQ(readBytes(chars), storedChars);
    EXPECT_EQ(readBytes(copy), damagedWords);
    EXPECT_EQ(readBytes(words), savedWords);
}

} // namespace
