/*
 * Checks that a save replaces a file whole or leaves it as it was, and that reading tells an
 * absent file from one with content. Faults are injected at the write, sync and rename steps in
 * turn.
 */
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
