/*
 * Takes the two statistics files, characters and words, through being missing, unreadable, damaged
 * or impossible to save, and checks both the bytes left on disk and the text the learner is told.
 * The starting files are written by a real save, and their bytes are kept as the baseline for
 * "nothing changed". A small exercise is then merged in, so that a save that goes through leaves a
 * visible trace in both files. Failures come from FileOps subclasses that break one step and leave
 * the other steps to the real file system in a temporary folder. Loading has to come before
 * saving, because what the load found in a file decides how the save treats it.
 */
#include "evaluation/evaluation_session.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "failing_file_ops.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Lays the number out lowest byte first, whatever the byte order of the machine: 9 becomes 09 00
// 00 00, and 0xFFFFFFFF becomes four FF bytes, which read as a signed count is -1.
std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24 & 0xFF)};
}

// Builds a words-file record by hand, so that damaged files can be made without the encoder under
// test. A length byte and the word are padded with zeros to 256 bytes, and four 32-bit numbers
// follow, which makes 272 bytes. The length has to fit one byte, so a word may have at most 255
// bytes.
std::string wordRecord(std::string_view word, std::int32_t occurrences) {
    std::string r(1, static_cast<char>(word.size()));
    r += word;
    r.resize(256, '\0');
    return r + le32(static_cast<std::uint32_t>(occurrences)) + le32(2) + le32(0) + le32(0);
}

// A file that exists but cannot be opened, as a file without read permission
// is for a user other than root.
class UnreadableFiles : public FileOps {
public:
    explicit UnreadableFiles(fs::path name) : name_(std::move(name)) {}
    // The match is on the bare file name, so the folder does not matter and a copy with a suffix
    // is not affected. Only the answer to this question is changed: the file itself stays
    // readable, which lets the test compare its bytes afterwards.
    bool canRead(const fs::path& path) override { return path.filename() != name_ && FileOps::canRead(path); }

private:
    fs::path name_;
};

// Fails every rename until `failures` have failed; a save stops at its first.
class FailingRenames : public FileOps {
public:
    explicit FailingRenames(int failures) : left_(failures) {}
    bool rename(const fs::path& from, const fs::path& to) override {
        // The count goes down only on a failure, so with 2 the first two calls fail and the third
        // and later ones reach the real rename.
        if (left_ > 0) {
            --left_;
            return false;
        }
        return FileOps::rename(from, to);
    }

private:
    // Failures still to come; it lives as long as the object, so it carries over from one try of a
    // save to the next.
    int left_;
};

// Keeps the order of the list, so a comparison with the result checks the order of the words as
// well as which ones are there.
std::vector<std::string> wordsOf(const Totals& t) {
    std::vector<std::string> words;
    for (const sslova& w : t.TotalWordList())
        words.push_back(w.word.str());
    return words;
}

// The count for 'x' has nothing to do with the letters of the word: it is there so that the
// exercise changes the characters file too. storeTotals writes no 'x', so a count of 1 after a
// save shows that the exercise arrived exactly once.
ExerciseModel exerciseWithWord(const char* word) {
    ExerciseModel m;
    m.CharCount['x'] = 1;
    m.StartWordList();
    for (const char* c = word; *c; ++c)
        m.AddLetter(*c);
    // The finishing space becomes part of the stored word, which is why "ef" is expected back as
    // "ef ".
    m.FinishWord(' ');
    return m;
}

// The bytes of both files at one moment. Left default-constructed, it holds two empty strings and
// stands for a folder without statistics files.
struct StoredTotals {
    std::string characters;
    std::string words;
};

// Saves through the real file operations and reads the result back, so the baseline is what the
// program itself writes: 'a' typed 40 times and the words "ab " and "cd ". The tests rely on these
// values after a reload.
StoredTotals storeTotals(const fs::path& dir) {
    Totals t;
    t.TotalCharCount['a'] = 40;
    t.setTotalWordList({makeWord("ab ", 7, 2, 0, 0), makeWord("cd ", 3, 2, 0, 0)});
    t.SaveTotals(dir);
    return {readBytes(charactersFilePath(dir)), readBytes(wordsFilePath(dir))};
}

} // namespace

TEST(StatisticsFailures, WholeAndMissingFilesNeedNoNotice) {
    ExerciseFolder dir;
    Totals t;
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.charactersFileState(), StatisticsFileState::Missing);
    EXPECT_EQ(t.wordsFileState(), StatisticsFileState::Missing);
    EXPECT_EQ(t.loadNotice(dir.path()), "");
    storeTotals(dir.path());
    // The same object is loaded a second time on purpose: the Missing states from the first load
    // must give way to Whole.
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.charactersFileState(), StatisticsFileState::Whole);
    EXPECT_EQ(t.wordsFileState(), StatisticsFileState::Whole);
    EXPECT_EQ(t.loadNotice(dir.path()), "");
}

// A statistics file the program cannot read is not replaced by the totals of
// the one exercise the closing would write: its records stay for the day it
// can be read again.
TEST(StatisticsFailures, AnUnreadableFileIsToldAndNeverWrittenOver) {
    // Each file takes its turn as the unreadable one, since the two are loaded and saved by
    // separate rules and one must not drag the other down.
    for (const bool charactersUnreadable : {true, false}) {
        ExerciseFolder dir;
        const StoredTotals before = storeTotals(dir.path());
        const fs::path unreadable =
            charactersUnreadable ? charactersFilePath(dir.path()) : wordsFilePath(dir.path());
        const fs::path readable =
            charactersUnreadable ? wordsFilePath(dir.path()) : charactersFilePath(dir.path());
        UnreadableFiles ops(unreadable.filename());

        Totals t;
        t.LoadTotals(dir.path(), 0, ops);
        // What the unreadable file holds counts as nothing, while the other file is loaded in
        // full: with the characters unreadable, 'a' is 0 but both words are there.
        EXPECT_EQ(t.TotalCharCount['a'], charactersUnreadable ? 0u : 40u);
        EXPECT_EQ(t.TotalWordList().size(), charactersUnreadable ? 2u : 0u);
        EXPECT_EQ(charactersUnreadable ? t.charactersFileState() : t.wordsFileState(),
                  StatisticsFileState::Unreadable);
        EXPECT_EQ(t.loadNotice(dir.path()),
                  "Súbor so štatistikami " + utf8Path(unreadable) +
                      " sa nedá prečítať. Celkové štatistiky sú bez neho a program doň nič nezapíše, aby sa "
                      "jeho obsah nestratil. Skontrolujte, či má program právo tento súbor čítať.");

        // The merge makes the totals differ from both files, so a save that ignored the Unreadable
        // state would change the bytes compared below. The save does not throw, because leaving
        // that file out is not a failure.
        t.MergeExercise(exerciseWithWord("ef"));
        EXPECT_NO_THROW(t.SaveTotals(dir.path(), ops));
        EXPECT_EQ(readBytes(unreadable), charactersUnreadable ? before.characters : before.words);
        EXPECT_NE(readBytes(readable), charactersUnreadable ? before.words : before.characters)
            << "the other file takes the exercise";
    }
}

// One way a file can be damaged. The bytes are a std::string because they contain zeros, which a C
// string would end at.
struct DamagedCase {
    const char* name;
    bool charactersFile;
    std::string bytes;
    std::vector<std::string> keptWords; // for the words file
};

// GoogleTest finds this overload by the type of its argument and prints the name for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedStatisticsFile : public ::testing::TestWithParam<DamagedCase> {};

// The records a damaged file holds complete are loaded and saved again, and
// the file as it was is kept beside it before the save replaces it, so that
// nothing in it is lost even where its count cannot be trusted.
TEST_P(DamagedStatisticsFile, IsKeptAsACopyBeforeTheSaveReplacesIt) {
    const DamagedCase& c = GetParam();
    ExerciseFolder dir;
    const fs::path file = c.charactersFile ? charactersFilePath(dir.path()) : wordsFilePath(dir.path());
    writeBytes(file, c.bytes);
    const fs::path copy = fs::path(file.string() + "." + "poškodený");

    // This object is kept through the whole test: it remembers the damage found here, and both
    // saves below depend on what it remembers.
    Totals t;
    t.LoadTotals(dir.path());
    EXPECT_EQ(c.charactersFile ? t.charactersFileState() : t.wordsFileState(), StatisticsFileState::Damaged);
    EXPECT_EQ(t.loadNotice(dir.path()),
              "Súbor so štatistikami " + utf8Path(file) +
                  " je poškodený: načítali sa z neho iba celé záznamy. Pred uložením "
                  "štatistík sa pôvodný súbor uchová ako " +
                  utf8Path(copy) + ".");
    if (!c.charactersFile) {
        EXPECT_EQ(wordsOf(t), c.keptWords);
    }
    EXPECT_FALSE(fs::exists(copy)) << "nothing is copied by a showing that saves nothing";

    // The inode has to be noted before the save, because afterwards the same path leads to a
    // different file.
    struct stat damaged {};
    ASSERT_EQ(::stat(file.c_str(), &damaged), 0);
    t.SaveTotals(dir.path());
    EXPECT_EQ(readBytes(copy), c.bytes);
    struct stat kept {};
    ASSERT_EQ(::stat(copy.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, damaged.st_ino)
        << "the copy is the damaged file under a second name, not read nor written";
    // The count goes 1, 2, 1: the copy's name is linked to the damaged file, then the rename of
    // the new file over the old name takes that name away. A count of 2 would mean the damaged
    // file was still standing in its old place.
    EXPECT_EQ(kept.st_nlink, 1u) << "the save gave the file's name to a new file";
    Totals again;
    again.LoadTotals(dir.path());
    EXPECT_EQ(c.charactersFile ? again.charactersFileState() : again.wordsFileState(),
              StatisticsFileState::Whole);
    if (!c.charactersFile) {
        EXPECT_EQ(wordsOf(again), c.keptWords);
    }

    // The totals were not loaded again in between, so the first save itself has to clear the
    // memory of the damage; otherwise this one would keep a second copy, this time of a whole
    // file.
    t.SaveTotals(dir.path());
    EXPECT_FALSE(fs::exists(file.string() + ".poškodený2")) << "a second save copies nothing more";
}

// In the words cases the count and the records disagree, and the smaller of the two wins: a count
// of 1 before two records keeps "ab " alone, and a count of 9 before one record keeps that one. A
// count of -1 says nothing useful, so the complete record is kept. A last record cut to 30 of its
// 272 bytes is dropped. The two-byte file ends inside the count itself; its length is given
// explicitly because the text contains a zero.
const DamagedCase damagedCases[] = {
    {.name = "CharactersCut",
     .charactersFile = true,
     .bytes = std::string(272 * 3 + 17, '\x01'),
     .keptWords = {}},
    {.name = "CharactersTooLong",
     .charactersFile = true,
     .bytes = std::string(CharactersFileSize + 5, '\0'),
     .keptWords = {}},
    {.name = "WordsCountBelowTheRecords",
     .charactersFile = false,
     .bytes = le32(1) + wordRecord("ab ", 1) + wordRecord("cd ", 2),
     .keptWords = {"ab "}},
    {.name = "WordsCountAboveTheRecords",
     .charactersFile = false,
     .bytes = le32(9) + wordRecord("ab ", 1),
     .keptWords = {"ab "}},
    {.name = "WordsNegativeCount",
     .charactersFile = false,
     .bytes = le32(0xFFFFFFFF) + wordRecord("ab ", 1),
     .keptWords = {"ab "}},
    {.name = "WordsLastRecordCut",
     .charactersFile = false,
     .bytes = le32(2) + wordRecord("ab ", 1) + wordRecord("cd ", 2).substr(0, 30),
     .keptWords = {"ab "}},
    {.name = "WordsCountCut", .charactersFile = false, .bytes = std::string("\x01\x00", 2), .keptWords = {}},
};

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only, without spaces.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedStatisticsFile, ::testing::ValuesIn(damagedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A count of 5 before a single record makes the file damaged. The plain copy name is taken, so the
// older copy must stay untouched and the new one gets the suffix 2.
TEST(StatisticsFailures, ATakenCopyNameGivesTheNextNumber) {
    ExerciseFolder dir;
    const fs::path file = wordsFilePath(dir.path());
    writeBytes(file.string() + ".poškodený", "older damage");
    writeBytes(file, le32(5) + wordRecord("ab ", 1));
    Totals t;
    t.LoadTotals(dir.path());
    t.SaveTotals(dir.path());
    EXPECT_EQ(readBytes(file.string() + ".poškodený"), "older damage");
    EXPECT_EQ(readBytes(file.string() + ".poškodený2"), le32(5) + wordRecord("ab ", 1));
}

// Where no hard link can be made (another file system, one without links)
// the bytes are copied instead, a piece at a time, and the save goes on; a
// link refused for any other cause fails the save, which then replaces
// nothing.
TEST(StatisticsFailures, ADamagedFileIsCopiedWhereItCannotBeLinked) {
    struct Case {
        const char* name;
        int error;
        bool saved;
    };
    // The first three errors mean that links are not possible there, so copying the bytes can
    // still help. ENOSPC stands for the other causes, where the save has to give up.
    const Case cases[] = {
        {.name = "another file system", .error = EXDEV, .saved = true},
        {.name = "a file system without links", .error = EPERM, .saved = true},
        {.name = "links not supported", .error = EOPNOTSUPP, .saved = true},
        {.name = "no room for the name", .error = ENOSPC, .saved = false},
    };
    // Links fail with `error`; the largest single write into the copy is noted.
    class NoLinks : public FileOps {
    public:
        explicit NoLinks(int error) : error_(error) {}
        // Sets errno as the system call would, because the cause alone decides between copying and
        // failing.
        bool link(const fs::path&, const fs::path&) override {
            errno = error_;
            return false;
        }
        bool write(int fd, const char* data, std::size_t size) override {
            // A write gets only a descriptor, so the link Linux keeps under /proc/self/fd is read
            // to find the path behind it. Writes to files without the copy's suffix in their path
            // are not measured.
            if (fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string().find(".poškodený") !=
                std::string::npos)
                largestCopyWrite = std::max(largestCopyWrite, size);
            return FileOps::write(fd, data, size);
        }
        std::size_t largestCopyWrite = 0;

    private:
        int error_;
    };
    for (const Case& c : cases) {
        ExerciseFolder dir;
        const StoredTotals before = storeTotals(dir.path());
        const fs::path words = wordsFilePath(dir.path());
        // Records past the two its count announces, and a cut end: 270 kB.
        std::string damaged = before.words;
        // These records lie beyond the announced count, so the load leaves them out and they
        // survive only in the copy. They also bring the file above 272,000 bytes, which takes at
        // least five writes at 64 KiB each.
        for (int i = 0; i < 1000; ++i)
            damaged += wordRecord("w" + std::to_string(i) + " ", 1);
        damaged += "cut";
        writeBytes(words, damaged);
        Totals t;
        t.LoadTotals(dir.path());
        ASSERT_EQ(t.wordsFileState(), StatisticsFileState::Damaged) << c.name;
        t.MergeExercise(exerciseWithWord("ef"));
        NoLinks ops(c.error);
        std::string told;
        try {
            t.SaveTotals(dir.path(), ops);
        } catch (const UserError& e) {
            told = e.what();
        }
        const fs::path copy = words.string() + ".poškodený";
        if (c.saved) {
            EXPECT_EQ(told, "") << c.name;
            EXPECT_EQ(readBytes(copy), damaged) << c.name;
            // Without this check the upper limit below would also hold if no write to the copy had
            // been seen at all.
            EXPECT_GT(ops.largestCopyWrite, 0u) << c.name;
            EXPECT_LE(ops.largestCopyWrite, 64u * 1024) << c.name << ": the damaged file is copied in pieces";
            Totals back;
            back.LoadTotals(dir.path());
            EXPECT_EQ(back.wordsFileState(), StatisticsFileState::Whole) << c.name;
            // None of the thousand extra words comes back: the new file holds the two announced
            // words and the exercise.
            EXPECT_EQ(wordsOf(back), (std::vector<std::string>{"ab ", "cd ", "ef "})) << c.name;
            EXPECT_EQ(back.TotalCharCount['x'], 1u) << c.name;
        } else {
            // The message names the statistics file, not the copy that could not be made, and
            // ENOSPC is told as a full disk.
            EXPECT_EQ(told, messages::statisticsNotSaved(utf8Path(words), FileFault::DiskFull)) << c.name;
            EXPECT_FALSE(fs::exists(copy)) << c.name;
            EXPECT_EQ(readBytes(words), damaged) << c.name;
            EXPECT_EQ(readBytes(charactersFilePath(dir.path())), before.characters) << c.name;
        }
        // Checked after both outcomes: the old content set aside during a save must not remain,
        // whether the save went through or failed.
        EXPECT_FALSE(fs::exists(previousFor(charactersFilePath(dir.path())))) << c.name;
    }
}

TEST(StatisticsFailures, ADamagedFileWhoseCopyFailsStaysAsItWas) {
    ExerciseFolder dir;
    const fs::path file = charactersFilePath(dir.path());
    const std::string damaged(500, '\x02');
    writeBytes(file, damaged);
    // No link can be made there, and the copy of the bytes breaks.
    struct WithoutLinks : FailingFileOps {
        using FailingFileOps::FailingFileOps;
        // Refusing the link with EXDEV forces the copying of bytes, which is the step the fault is
        // aimed at.
        bool link(const fs::path&, const fs::path&) override {
            errno = EXDEV;
            return false;
        }
    } ops(FailingFileOps::Step::Write, fs::path(u8"písmená.dat.poškodený"));
    Totals t;
    t.LoadTotals(dir.path());
    try {
        t.SaveTotals(dir.path(), ops);
        // FAIL also returns from the test, so the checks below run only after the expected
        // exception.
        FAIL() << "the failed copy was not told";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), messages::statisticsNotSaved(utf8Path(file), FileFault::Other));
    }
    EXPECT_EQ(readBytes(file), damaged);
    // The begun copy is removed, so a later save finds its name free and no partial copy passes
    // for the damaged file.
    EXPECT_FALSE(fs::exists(file.string() + ".poškodený"));
    EXPECT_FALSE(fs::exists(wordsFilePath(dir.path()))) << "the words file waits for the characters file";
}

// The closing asks again as long as the user wants to try; a yes after the
// cause is gone saves the exercise, a no keeps the old files whole.
TEST(StatisticsFailures, AFailedSaveAtClosingIsTriedAgainWhileTheUserSaysYes) {
    struct Case {
        const char* name;
        int failingRenames;
        std::vector<bool> answers;
        bool saved;
    };
    // Each failed try uses up one failing rename and asks one question. With 2 failures and two
    // yeses there are three tries, the last of which saves. In the last case the first failure is
    // answered with no, so the second failing rename is never reached.
    const Case cases[] = {
        {.name = "one retry saves", .failingRenames = 1, .answers = {true}, .saved = true},
        {.name = "two failed tries, then saved", .failingRenames = 2, .answers = {true, true}, .saved = true},
        {.name = "the user gives up", .failingRenames = 2, .answers = {false}, .saved = false},
    };
    for (const Case& c : cases) {
        ExerciseFolder dir;
        const StoredTotals before = storeTotals(dir.path());
        ExerciseModel m = exerciseWithWord("ef");
        Totals t;
        loadTotalsForShowing(t, m, dir.path());
        FailingRenames ops(c.failingRenames);
        std::vector<std::string> asked;
        std::size_t answer = 0;
        const auto retry = [&](const std::string& failure) {
            asked.push_back(failure);
            // A question beyond the listed answers gets a no, so a save that keeps failing ends
            // the loop and shows up as a wrong number of questions instead of running for ever.
            return answer < c.answers.size() && c.answers[answer++];
        };
        bool thrown = false;
        try {
            saveTotalsAtClosing(t, m, dir.path(), ops, retry);
        } catch (const UserError&) {
            thrown = true;
        }
        // The failure leaves the function as an exception only once the user has given up;
        // failures followed by a successful retry are reported through the questions alone.
        EXPECT_EQ(thrown, !c.saved) << c.name;
        EXPECT_EQ(asked.size(), c.answers.size()) << c.name;
        for (const std::string& text : asked)
            EXPECT_NE(text.find("Nepodarilo sa uložiť štatistiky do súboru "), std::string::npos) << c.name;
        Totals back;
        back.LoadTotals(dir.path());
        const std::vector<std::string> expected =
            c.saved ? std::vector<std::string>{"ab ", "cd ", "ef "} : std::vector<std::string>{"ab ", "cd "};
        EXPECT_EQ(wordsOf(back), expected) << c.name;
        if (!c.saved) {
            EXPECT_EQ(readBytes(wordsFilePath(dir.path())), before.words) << c.name;
        }
    }
}

namespace {

// The names in the exercise folder, so that nothing a save left is missed.
std::set<std::string> namesIn(const fs::path& dir) {
    // A set makes the comparison independent of the order in which the directory lists its
    // entries.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.insert(utf8Path(entry.path().filename()));
    return names;
}

// One step failing for one of the two files. The name is char8_t text so that fs::path takes it as
// UTF-8 whatever the narrow encoding is.
struct HalfSaveCase {
    const char* name;
    FailingFileOps::Step step;
    const char8_t* failing;
    bool firstSave; // no statistics files yet
};

void PrintTo(const HalfSaveCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class SaveFailingInOneFile : public ::testing::TestWithParam<HalfSaveCase> {};

// The two files hold the same exercises: when either cannot be saved, both
// stay byte for byte as they were, so that "the exercise is not saved" is
// true, and the retry once the cause is gone saves it into both, once.
TEST_P(SaveFailingInOneFile, LeavesBothFilesAsTheyWereUntilTheRetry) {
    const HalfSaveCase& c = GetParam();
    ExerciseFolder dir;
    const fs::path chars = charactersFilePath(dir.path());
    const fs::path words = wordsFilePath(dir.path());
    const StoredTotals before = c.firstSave ? StoredTotals{} : storeTotals(dir.path());
    // Taken after the starting files are written and before any faulty save, so a name that
    // appears later can only come from the save.
    const std::set<std::string> namesBefore = namesIn(dir.path());
    ExerciseModel m = exerciseWithWord("ef");
    Totals t;
    loadTotalsForShowing(t, m, dir.path());

    FailingFileOps ops(c.step, fs::path(c.failing));
    std::vector<std::string> told;
    // The callback runs between the failed save and its retry, the one moment at which the state
    // left by the failure can be seen. Disarming the fault and answering yes then lets the same
    // totals be saved again.
    saveTotalsAtClosing(t, m, dir.path(), ops, [&](const std::string& failure) {
        told.push_back(failure);
        EXPECT_EQ(readBytes(chars), before.characters);
        EXPECT_EQ(readBytes(words), before.words);
        // At a first save the expected bytes are empty, so the existence checks are needed to tell
        // a missing file from an empty one left behind.
        EXPECT_EQ(fs::exists(chars), !c.firstSave);
        EXPECT_EQ(fs::exists(words), !c.firstSave);
        EXPECT_EQ(namesIn(dir.path()), namesBefore) << "no temporary nor any other copy is left";
        ops.armed = false;
        return true;
    });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              messages::statisticsNotSaved(utf8Path(dir.path() / fs::path(c.failing)), FileFault::Other));
    EXPECT_EQ(ops.faults, 1);

    Totals back;
    back.LoadTotals(dir.path());
    EXPECT_EQ(back.TotalCharCount['x'], 1u);
    EXPECT_EQ(back.TotalCharCount['a'], c.firstSave ? 0u : 40u);
    const std::vector<std::string> expected =
        c.firstSave ? std::vector<std::string>{"ef "} : std::vector<std::string>{"ab ", "cd ", "ef "};
    EXPECT_EQ(wordsOf(back), expected);
    // The exercise is in the last word, "ef ". Two tries were made, so an occurrence count of 2
    // would mean that the retry had added the exercise again.
    EXPECT_EQ(back.TotalWordList().back().occurrences, 1);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Cvičenia", "písmená.dat", "slová.dat"}));
}

// A failing rename of the words file asks the most of the save: if the characters file has already
// been replaced, its old content has to come back, and at a first save, where there was none, the
// new file has to go.
const HalfSaveCase halfSaveCases[] = {
    {.name = "CharactersWrite",
     .step = FailingFileOps::Step::Write,
     .failing = u8"písmená.dat",
     .firstSave = false},
    {.name = "CharactersSync",
     .step = FailingFileOps::Step::Sync,
     .failing = u8"písmená.dat",
     .firstSave = false},
    {.name = "CharactersRename",
     .step = FailingFileOps::Step::Rename,
     .failing = u8"písmená.dat",
     .firstSave = false},
    {.name = "WordsWrite", .step = FailingFileOps::Step::Write, .failing = u8"slová.dat", .firstSave = false},
    {.name = "WordsSync", .step = FailingFileOps::Step::Sync, .failing = u8"slová.dat", .firstSave = false},
    {.name = "WordsRename",
     .step = FailingFileOps::Step::Rename,
     .failing = u8"slová.dat",
     .firstSave = false},
    {.name = "WordsRenameAtTheFirstSave",
     .step = FailingFileOps::Step::Rename,
     .failing = u8"slová.dat",
     .firstSave = true},
    {.name = "WordsWriteAtTheFirstSave",
     .step = FailingFileOps::Step::Write,
     .failing = u8"slová.dat",
     .firstSave = true},
};

INSTANTIATE_TEST_SUITE_P(Steps, SaveFailingInOneFile, ::testing::ValuesIn(halfSaveCases),
                         [](const auto& row) { return std::string(row.param.name); });
