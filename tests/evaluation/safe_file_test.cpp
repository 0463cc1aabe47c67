#include "evaluation/safe_file.h"
#include "failing_file_ops.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

class SafeFileFault : public ::testing::TestWithParam<FailingFileOps::Step> {};

TEST_P(SafeFileFault, LeavesTheOldFileWholeAndNoTemporary) {
    ExerciseFolder dir;
    const auto file = dir.path() / u8"písmená.dat";
    // Old and new content are equally long but differ in every byte, so a mix of both would show
    // in the comparison.
    const std::string old(69632, 'o');
    writeBytes(file, old);

    FailingFileOps ops(GetParam(), {}, 69632 / 2);
    EXPECT_FALSE(writeFileSafely(file, std::string(69632, 'n'), ops));
    // The planned fault did occur, so the failed result is not owed to a step that was never
    // reached.
    EXPECT_EQ(ops.faults, 1);
    EXPECT_EQ(readBytes(file), old);
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(file)));
}

INSTANTIATE_TEST_SUITE_P(Steps, SafeFileFault,
                         ::testing::Values(FailingFileOps::Step::Write, FailingFileOps::Step::Sync,
                                           FailingFileOps::Step::Rename));

TEST(SafeFile, ReplacesTheFileWhole) {
    ExerciseFolder dir;
    const auto file = dir.path() / "f.dat";
    // The old content is longer than the new, so any tail left of it would show.
    writeBytes(file, "old content that is longer");
    writeBytes(temporaryFor(file), "left by a crash");
    EXPECT_TRUE(writeFileSafely(file, "new"));
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_FALSE(std::filesystem::exists(temporaryFor(file)));
}

TEST(SafeFile, FolderThatIsNotThereFails) {
    ExerciseFolder dir;
    EXPECT_FALSE(writeFileSafely(dir.path() / "no" / "f.dat", "x"));
}

TEST(SafeFile, ReadsWhatIsThere) {
    ExerciseFolder dir;
    EXPECT_FALSE(readFileIfPresent(dir.path() / "none").has_value());
    // A folder gives no value, rather than an empty string.
    EXPECT_FALSE(readFileIfPresent(dir.path()).has_value());
    // The explicit length keeps the zero byte and what follows it; a plain literal would end after
    // the a.
    writeBytes(dir.path() / "f", std::string("a\0b\r\n", 5));
    EXPECT_EQ(readFileIfPresent(dir.path() / "f"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(readFileIfPresent(dir.path() / "f", 2), std::string("a\0", 2));
}

// What a crash left of a save of a.dat and b.dat together, and what the next
// start makes of it: a save cut between its renames is completed, anything
// else is left as the files were.
TEST(SafeFile, OnlyASaveCutBetweenItsRenamesIsCompleted) {
    namespace fs = std::filesystem;
    // A temporary cut short holds nothing here.
    const auto wholeIfNotEmpty = [](std::size_t, const fs::path& temporary) {
        return fs::file_size(temporary) > 0;
    };
    struct Case {
        const char* name;
        bool linkedOld;          // a.dat.old is a.dat itself, not its old content
        bool withOld;            // a.dat.old is there
        const char* a;           // a.dat as the crash left it
        const char* b = "new b"; // b.dat.tmp
        const char* expectB;
    };
    const Case cases[] = {
        {.name = "between the renames",
         .linkedOld = false,
         .withOld = true,
         .a = "new a",
         .expectB = "new b"},
        {.name = "a failed save's clean-up, before the renames",
         .linkedOld = true,
         .withOld = true,
         .a = "old a",
         .expectB = "old b"},
        {.name = "b.dat saved alone", .linkedOld = false, .withOld = false, .a = "old a", .expectB = "old b"},
        {.name = "a temporary cut short",
         .linkedOld = false,
         .withOld = true,
         .a = "new a",
         .b = "",
         .expectB = "old b"},
    };
    for (const Case& c : cases) {
        ExerciseFolder dir;
        const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat";
        writeBytes(a, c.a);
        if (c.linkedOld)
            fs::create_hard_link(a, previousFor(a));
        else if (c.withOld)
            writeBytes(previousFor(a), "old a");
        writeBytes(b, "old b");
        writeBytes(temporaryFor(b), c.b);
        const fs::path files[] = {a, b};
        finishInterruptedCommit(files, wholeIfNotEmpty);
        EXPECT_EQ(readBytes(a), c.a) << c.name;
        EXPECT_EQ(readBytes(b), c.expectB) << c.name;
    }
    // Both temporaries still there: nothing was renamed yet.
    ExerciseFolder dir;
    const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat";
    writeBytes(a, "old a");
    fs::create_hard_link(a, previousFor(a));
    writeBytes(temporaryFor(a), "new a");
    writeBytes(b, "old b");
    writeBytes(temporaryFor(b), "new b");
    const fs::path files[] = {a, b};
    finishInterruptedCommit(files, wholeIfNotEmpty);
    EXPECT_EQ(readBytes(a), "old a");
    EXPECT_EQ(readBytes(b), "old b");
}

// A crash after both renames left the first file's old content: it goes at
// once, so that it cannot pass for the mark of a rename after a later crash.
TEST(SafeFile, OldContentLeftAfterACompleteSaveGoes) {
    namespace fs = std::filesystem;
    ExerciseFolder dir;
    const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat";
    writeBytes(a, "new a");
    writeBytes(previousFor(a), "old a");
    writeBytes(b, "new b");
    const fs::path files[] = {a, b};
    finishInterruptedCommit(files, [](std::size_t, const fs::path&) { return true; });
    EXPECT_FALSE(fs::exists(previousFor(a)));
    EXPECT_EQ(readBytes(a), "new a");
    EXPECT_EQ(readBytes(b), "new b");
}
