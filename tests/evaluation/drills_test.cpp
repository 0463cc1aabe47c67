/*
 * Tests how practice drills are made from the collected totals. A test fills a Totals through
 * expectChar or setTotalWordList, runs writeCharDrills or writeWordDrills on a temporary exercise
 * folder, and reads the files back from its drill folder. Random choices come from a DrillRandom
 * with a fixed seed, so a run can be repeated; where the order is still open, the tests compare
 * counts and sets instead of exact text. Failures are provoked through a FileOps passed as the
 * last argument, or by the state of the disk itself, and are read from the DrillOutcome.
 */
#include "evaluation/drills.h"
#include "evaluation/totals.h"
#include "failing_file_ops.h"
#include "setup/instructions_text.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Drills stand in their own folder under the exercise folder, so a test must not look for them
// beside the exercises.
fs::path drill(const ExerciseFolder& dir, const char8_t* name) {
    return drillFolder(dir.path()) / name;
}

// Splits at every space, so "as b " gives "as" and "b", and a doubled space shows up as an empty
// group that upsets the counts. Text after the last space is reported as a failure and left out of
// the result.
std::vector<std::string> groups(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ' ') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    EXPECT_TRUE(part.empty()) << "the drill must end with a space";
    return parts;
}

// Character c expected 100 times with the given errors, slow strokes and mean delay.
void expectChar(Totals& t, unsigned char c, std::uint32_t errors, std::uint32_t slow, std::uint32_t meanDelay,
                std::string_view wrongKeys = "") {
    // Despite its name this checks nothing; it only fills the totals. With 100 strokes, the errors
    // and slow strokes read as percentages.
    t.TotalCharCount[c] = 100;
    t.TotalCharErrors[c] = errors;
    t.TotalCharSlow[c] = slow;
    // The totals keep a sum, so a mean of 500 over 100 strokes is stored as 50000.
    t.TotalCharDelay[c] = meanDelay * 100;
    t.TotalCharWrongKeys[c] = ShortText(wrongKeys);
}

// Every write refused with `error`, as the system refuses it; 0 refuses nothing.
class RefusingWrites : public FileOps {
public:
    explicit RefusingWrites(int error) : error_(error) {}
    // Only write is replaced; every other file operation stays the real one.
    bool write(int fd, const char* data, std::size_t size) override {
        if (error_ == 0)
            return FileOps::write(fd, data, size);
        // The reason travels only through errno, as false alone can't tell a full disk from a
        // missing permission. It must be set before returning.
        errno = error_;
        return false;
    }

private:
    int error_;
};

} // namespace

// Each character has one kind of problem and must land in one file only: errors lead to the faulty
// drill, slow strokes to the uneven one, and a high mean delay to the slow one. With 160 passed, a
// mean of 500 is picked and 100 is not. As each drill has a single character, its text can be
// compared exactly.
TEST(CharDrills, OneCharacterOfEachKind) {
    ExerciseFolder dir;
    Totals t;
    expectChar(t, 'e', 10, 0, 100, "r");
    expectChar(t, 'k', 0, 10, 100);
    expectChar(t, 'y', 0, 0, 500);
    expectChar(t, 'o', 0, 0, 100); // no problem at all
    DrillRandom random(1);
    const DrillOutcome outcome = writeCharDrills(t, dir.path(), 2, 160, random);
    EXPECT_TRUE(outcome.failed.empty());

    std::string faulty;
    // A faulty character is paired with the key typed in its place: 33 groups of 3 bytes make 99.
    for (int i = 0; i < 33; ++i)
        faulty += "er ";
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnéz.txt")), faulty);
    EXPECT_EQ(faulty.size(), 99u);

    std::string uneven;
    // Groups grow from one to ten letters: 55 letters and 10 spaces make 65 bytes.
    for (int g = 1; g <= 10; ++g)
        uneven += std::string(g, 'k') + ' ';
    EXPECT_EQ(readBytes(drill(dir, u8"!nerovnomernéz.txt")), uneven);
    EXPECT_EQ(uneven.size(), 65u);

    std::string slow;
    // A slow character stands alone, 50 times with its space, which makes 100 bytes.
    for (int i = 0; i < 50; ++i)
        slow += "y ";
    EXPECT_EQ(readBytes(drill(dir, u8"!pomaléz.txt")), slow);
    EXPECT_EQ(slow.size(), 100u);
}

TEST(CharDrills, TwoCharactersOfEachKind) {
    ExerciseFolder dir;
    Totals t;
    // Both characters have all three problems, so every drill must hold both.
    expectChar(t, 'a', 10, 10, 500, "s");
    expectChar(t, 0xE8, 10, 10, 500, "\x9A"); // č, with š typed for it
    DrillRandom random(42);
    ASSERT_TRUE(writeCharDrills(t, dir.path(), 2, 160, random).failed.empty());

    const auto faulty = groups(readBytes(drill(dir, u8"!chybnéz.txt")));
    // 33 groups for each of the two characters, against 33 in all for one.
    EXPECT_EQ(faulty.size(), 66u);
    // The order is random, so only the kinds are compared. Each character must keep its own wrong
    // key: a group such as "a" with š would fail here.
    std::set<std::string> kinds(faulty.begin(), faulty.end());
    EXPECT_EQ(kinds, (std::set<std::string>{"as", "\xE8\x9A"}));

    const auto slow = groups(readBytes(drill(dir, u8"!pomaléz.txt")));
    EXPECT_EQ(slow.size(), 100u);
    EXPECT_EQ(std::set<std::string>(slow.begin(), slow.end()), (std::set<std::string>{"a", "\xE8"}));

    const auto uneven = groups(readBytes(drill(dir, u8"!nerovnomernéz.txt")));
    // Stops here on a wrong count, since the loop below indexes 20 groups.
    ASSERT_EQ(uneven.size(), 20u);
    for (std::size_t g = 0; g < 20; ++g) {
        // Each length comes twice: groups 0 and 1 have one letter, 2 and 3 have two, 18 and 19
        // have ten. Size counts letters because Windows-1250 uses one byte for each.
        EXPECT_EQ(uneven[g].size(), g / 2 + 1) << "group " << g;
        EXPECT_EQ(uneven[g].find_first_not_of("a\xE8"), std::string::npos);
    }
}

TEST(CharDrills, NoProblemDeletesTheOldDrillsAndWritesNone) {
    ExerciseFolder dir;
    // Three names the program generates and one it doesn't; the last shows that only the program's
    // own drills are cleared from the folder.
    for (const char8_t* name : {u8"!chybnéz.txt", u8"!pomaléz.txt", u8"!nerovnomernéz.txt", u8"other.txt"})
        writeBytes(drill(dir, name), "old ");
    Totals t;
    // Typed 100 times without a problem, so there is data but nothing to practise. Old drills must
    // go then, or the learner would go on practising faults already overcome.
    expectChar(t, 'a', 0, 0, 100);
    DrillRandom random(1);
    EXPECT_TRUE(writeCharDrills(t, dir.path(), 2, 160, random).failed.empty());
    EXPECT_FALSE(fs::exists(drill(dir, u8"!chybnéz.txt")));
    EXPECT_FALSE(fs::exists(drill(dir, u8"!pomaléz.txt")));
    EXPECT_FALSE(fs::exists(drill(dir, u8"!nerovnomernéz.txt")));
    EXPECT_TRUE(fs::exists(drill(dir, u8"other.txt")));
}

TEST(CharDrills, FaultyCharacterWithoutWrongKeysStandsAlone) {
    ExerciseFolder dir;
    Totals t;
    expectChar(t, 'q', 50, 0, 100);
    DrillRandom random(1);
    ASSERT_TRUE(writeCharDrills(t, dir.path(), 2, 160, random).failed.empty());
    // With no wrong key recorded, the group is the character alone, not paired with some other
    // letter.
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnéz.txt")).substr(0, 4), "q q ");
}

TEST(CharDrills, DrillThatCannotBeWrittenIsSkippedAndTold) {
    ExerciseFolder dir;
    Totals t;
    // Has all three problems, so one failing drill can be told apart from two that must still be
    // written.
    expectChar(t, 'e', 10, 10, 500, "r");
    DrillRandom random(1);
    FailingFileOps ops(FailingFileOps::Step::Write, u8"!pomaléz.txt");
    const DrillOutcome outcome = writeCharDrills(t, dir.path(), 2, 160, random, ops);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(outcome.failed[0].path, drill(dir, u8"!pomaléz.txt"));
    // The failed drill must not leave a partial file under its name, where it would pass for a
    // whole one.
    EXPECT_FALSE(fs::exists(drill(dir, u8"!pomaléz.txt")));
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnéz.txt")).size(), 99u);
    EXPECT_EQ(readBytes(drill(dir, u8"!nerovnomernéz.txt")).size(), 65u);
    // The message gives the full path and the cause, so the learner knows which file to look
    // after.
    EXPECT_EQ(drillFailureMessage(outcome), "Nepodarilo sa vytvoriť súbor " +
                                                utf8Path(drill(dir, u8"!pomaléz.txt")) +
                                                ": zápis zlyhal. Skontrolujte disk a skúste to znova.");
}

// A full disk while the drills are made keeps the drills of the day before.
TEST(CharDrills, ADrillThatCannotBeWrittenKeepsItsOldFileWhole) {
    ExerciseFolder dir;
    writeBytes(drill(dir, u8"!pomaléz.txt"), "old slow drill ");
    writeBytes(drill(dir, u8"!chybnéz.txt"), "old faulty drill ");
    Totals t;
    expectChar(t, 'e', 10, 10, 500, "r");
    DrillRandom random(1);
    FailingFileOps ops(FailingFileOps::Step::Write, u8"!pomaléz.txt", 3);
    const DrillOutcome outcome = writeCharDrills(t, dir.path(), 2, 160, random, ops);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(readBytes(drill(dir, u8"!pomaléz.txt")), "old slow drill ");
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnéz.txt")).size(), 99u)
        << "a drill that could be written replaces its old one";
    // The failed write must not leave its temporary file beside the old drill either.
    EXPECT_FALSE(fs::exists(drill(dir, u8"!pomaléz.txt.tmp")));
}

TEST(WordDrills, ADrillThatCannotBeWrittenKeepsItsOldFileWhole) {
    ExerciseFolder dir;
    writeBytes(drill(dir, u8"!chybnés.txt"), "old words ");
    Totals t;
    t.setTotalWordList({makeWord("ab ", 3, 2, 0, 1)});
    DrillRandom random(1);
    // Here the failure comes at the rename, the step that would put the new text in place of the
    // old.
    FailingFileOps ops(FailingFileOps::Step::Rename, u8"!chybnés.txt");
    const DrillOutcome outcome = writeWordDrills(t, dir.path(), 2, random, ops);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnés.txt")), "old words ");
}

// A drill that cannot be written is told with its cause and what to do, as
// the statistics are on the same disk; the folder row is the system's own
// refusal of a folder standing in the drill's place.
TEST(WordDrills, ADrillThatCannotBeWrittenIsToldWithItsCause) {
    struct Case {
        const char* name;
        int error;
        const char* cause;
    };
    // The cause texts are compared whole, so a change of wording in the program must be made here
    // as well.
    const Case cases[] = {
        {.name = "disk full",
         .error = ENOSPC,
         .cause = "disk je plný. Uvoľnite na ňom miesto a skúste to znova."},
        {.name = "no permission",
         .error = EACCES,
         .cause =
             "program nemá právo zapisovať do súboru alebo do jeho priečinka. Povoľte zápis, alebo spustite "
             "program z priečinka, do ktorého môžete zapisovať."},
        {.name = "read-only disk",
         .error = EROFS,
         .cause = "súbor alebo disk je len na čítanie. Ak doň má program zapisovať, zrušte príznak len na "
                  "čítanie."},
        {.name = "anything else",
         .error = EIO,
         .cause = "zápis zlyhal. Skontrolujte disk a skúste to znova."},
        {.name = "a folder in its place",
         .error = 0,
         .cause = "na jeho mieste je priečinok alebo niečo iné, čo nie je súbor. Premiestnite to alebo "
                  "premenujte."},
    };
    for (const Case& c : cases) {
        ExerciseFolder dir;
        const fs::path file = drill(dir, u8"!chybnés.txt");
        // A folder under the drill's name makes the system itself refuse the file, so this row
        // needs no made-up error.
        if (c.error == 0)
            fs::create_directory(file);
        else
            writeBytes(file, "old words ");
        Totals t;
        // The word has errors but no slow strokes, so only the faulty drill is due. RefusingWrites
        // refuses every file, and a second drill would add its own failure to the outcome.
        t.setTotalWordList({makeWord("ab ", 3, 2, 0, 1)});
        DrillRandom random(1);
        RefusingWrites ops(c.error);
        const DrillOutcome outcome = writeWordDrills(t, dir.path(), 2, random, ops);
        EXPECT_EQ(drillFailureMessage(outcome),
                  "Nepodarilo sa vytvoriť súbor " + utf8Path(file) + ": " + c.cause)
            << c.name;
        // Whatever stood in the drill's place must still be there: the folder is not removed, and
        // the old words are not cut short.
        if (c.error == 0)
            EXPECT_TRUE(fs::is_directory(file)) << c.name;
        else
            EXPECT_EQ(readBytes(file), "old words ") << c.name;
    }
}

// A drill the learner marked read-only keeps what it holds and is told, as
// the statistics and the settings file are; the others are written.
TEST(CharDrills, ADrillMarkedReadOnlyIsKeptAndTold) {
    ExerciseFolder dir;
    const fs::path kept = drill(dir, u8"!chybnéz.txt");
    writeBytes(kept, "my own drill ");
    // On POSIX systems a rename may replace a read-only file, since only the rights on its folder
    // count. The mark alone therefore doesn't protect the text; the program has to respect it.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Totals t;
    expectChar(t, 'e', 10, 10, 500, "r");
    DrillRandom random(1);
    const DrillOutcome outcome = writeCharDrills(t, dir.path(), 2, 160, random);
    EXPECT_EQ(readBytes(kept), "my own drill ");
    EXPECT_EQ(drillFailureMessage(outcome),
              "Nepodarilo sa vytvoriť súbor " + utf8Path(kept) +
                  ": súbor alebo disk je len na čítanie. Ak doň má program zapisovať, zrušte príznak len na "
                  "čítanie.");
    EXPECT_FALSE(readBytes(drill(dir, u8"!pomaléz.txt")).empty());
    EXPECT_FALSE(readBytes(drill(dir, u8"!nerovnomernéz.txt")).empty());
    // Gives back the right to write, because some systems refuse to delete a read-only file when
    // the folder is cleaned up.
    fs::permissions(kept, fs::perms::owner_write, fs::perm_options::add);
}

TEST(WordDrills, FaultyAndUnevenWords) {
    ExerciseFolder dir;
    Totals t;
    // The last two numbers are what sorts the words: "ab " has only the last one set and goes to
    // the faulty drill, "ef " only the one before it and goes to the uneven drill. "ok " has
    // neither and appears in no drill.
    t.setTotalWordList({makeWord("ab ", 3, 2, 0, 1), makeWord("", 1, 0, 9, 9), makeWord("cd", 1, 2, 2, 2),
                        makeWord("ef ", 1, 2, 1, 0), makeWord("ok ", 5, 2, 0, 0)});
    DrillRandom random(1);
    ASSERT_TRUE(writeWordDrills(t, dir.path(), 2, random).failed.empty());
    std::string faulty;
    // One word is repeated ten times: 10 times 3 bytes make 30.
    for (int i = 0; i < 10; ++i)
        faulty += "ab ";
    EXPECT_EQ(readBytes(drill(dir, u8"!chybnés.txt")), faulty);
    EXPECT_EQ(faulty.size(), 30u);
    // The empty entry before it does not end the walk; "cd" without its space never enters.
    EXPECT_EQ(groups(readBytes(drill(dir, u8"!nerovnomernés.txt"))), std::vector<std::string>(10, "ef"));
}

TEST(WordDrills, TwoWordsMakeTwentyAndNoneDeletesTheOld) {
    ExerciseFolder dir;
    Totals t;
    t.setTotalWordList({makeWord("ab ", 1, 2, 0, 1), makeWord("\xE8o ", 1, 2, 0, 1)});
    DrillRandom random(3);
    ASSERT_TRUE(writeWordDrills(t, dir.path(), 2, random).failed.empty());
    const auto words = groups(readBytes(drill(dir, u8"!chybnés.txt")));
    // Ten for each word, in random order, so the check below compares only which words occur.
    EXPECT_EQ(words.size(), 20u);
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), (std::set<std::string>{"ab", "\xE8o"}));
    EXPECT_FALSE(fs::exists(drill(dir, u8"!nerovnomernés.txt")));

    // The second half uses the same folder: the faulty drill written above and this uneven one are
    // now the old files. The new list has one word without problems, so both must go.
    writeBytes(drill(dir, u8"!nerovnomernés.txt"), "old ");
    t.setTotalWordList({makeWord("ab ", 1, 2, 0, 0)});
    EXPECT_TRUE(writeWordDrills(t, dir.path(), 2, random).failed.empty());
    EXPECT_FALSE(fs::exists(drill(dir, u8"!chybnés.txt")));
    EXPECT_FALSE(fs::exists(drill(dir, u8"!nerovnomernés.txt")));
}

// A drill has no instructions file; the settings window names what each
// one practises by its file name, so every drill written must have a note.
TEST(Drills, EveryDrillWrittenIsExplainedInTheSettingsWindow) {
    ExerciseFolder dir;
    Totals t;
    // This character calls for all three character drills, and the word below for both word
    // drills.
    expectChar(t, 'e', 10, 10, 500, "r");
    t.setTotalWordList({makeWord("ab ", 3, 2, 1, 1)});
    DrillRandom random(1);
    ASSERT_TRUE(writeCharDrills(t, dir.path(), 2, 160, random).failed.empty());
    ASSERT_TRUE(writeWordDrills(t, dir.path(), 2, random).failed.empty());
    int drills = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(drillFolder(dir.path()))) {
        ++drills;
        EXPECT_EQ(exerciseInstructions(entry.path()).size(), 3u) << entry.path().filename();
    }
    // The count matters as much as the notes: a drill that was never written would otherwise go
    // unchecked.
    EXPECT_EQ(drills, 5);
}

TEST(Drills, MessagesStandLetterForLetter) {
    // The file names in the text must match the names the drills are written under, or the learner
    // would look for files that don't exist. STREQ compares the letters, not the pointers.
    EXPECT_STREQ(
        CharDrillsMessage,
        "Boli vygenerované súbory \"!chybnéz.txt\", \"!nerovnomernéz.txt\", \"!pomaléz.txt\". Dostanete sa k "
        "nim cez \"Nastavenie\" v menu hlavnej obrazovky(alebo pomocou F9). Sú zaradené na začiatok "
        "zoznamu.");
    EXPECT_STREQ(
        WordDrillsMessage,
        "Boli vygenerované súbory \"!chybnés.txt\", \"!nerovnomernés.txt\". Dostanete sa k nim cez "
        "\"Nastavenie\" v menu hlavnej obrazovky(alebo pomocou F9). Sú zaradené na začiatok zoznamu.");
}

TEST(DrillRandom, RangeAndSpread) {
    DrillRandom random(5);
    // Zero choices give 0 and not a failure, although no number is below 0; a caller must not use
    // that result to index an empty list.
    EXPECT_EQ(random.RandomBelow(0), 0);
    EXPECT_EQ(random.RandomBelow(1), 0);
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const int v = random.RandomBelow(7);
        // Both limits are asserted before v is used as an index, so a bad value ends the test
        // instead of writing outside the array.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++seen[v];
    }
    // 7000 draws over seven values average 1000 each. A floor of 800 leaves room for chance but
    // catches a value that is clearly drawn too seldom.
    for (int n : seen)
        EXPECT_GT(n, 800);

    // Equal seeds must give equal sequences, which is what makes the seeded tests above
    // repeatable.
    DrillRandom a(9), b(9);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.RandomBelow(1000), b.RandomBelow(1000));
}
