/*
 * Checks that reading a data file gives either its bytes or a fault, for things that are not
 * regular files, for a missing path and for files over a size limit. readDataFile reports the
 * fault as a value, while readFileBytes throws it as a UserError with a message for the user.
 */
#include "practice/data_file.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A UserError becomes its text; anything else thrown goes on to fail the test.
template <typename Body> std::string messageOf(Body&& body) {
    try {
        body();
    } catch (const UserError& e) {
        return e.what();
    }
    return "no failure";
}

class DataFileTest : public ::testing::Test {
protected:
    fs::path write(const char* name, const std::string& bytes) { return folder_.write(name, bytes); }

    TempFolder folder_;
    // Takes its value from folder_, so it must stay declared after it.
    const fs::path dir_ = folder_.path();
};

// A pipe without a writer would block open() and read() for ever; a device
// would give bytes without end. Neither is read, and the call returns at once.
TEST_F(DataFileTest, OnlyARegularFileIsRead) {
    const fs::path fifo = dir_ / "Dobre.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        fs::path path;
        FileFault fault;
    };
    for (const Case& c :
         {Case{"pipe", fifo, FileFault::NotAFile}, Case{"device", "/dev/zero", FileFault::NotAFile},
          Case{"folder", dir_, FileFault::NotAFile}, Case{"missing", dir_ / "none", FileFault::Missing}}) {
        const DataFile file = readDataFile(c.path);
        EXPECT_FALSE(file.bytes.has_value()) << c.name;
        EXPECT_EQ(file.fault, c.fault) << c.name;
    }
    EXPECT_EQ(
        messageOf([&] { readFileBytes(fifo); }),
        "Súbor " + fifo.string() +
            " sa nedá otvoriť: na jeho mieste je priečinok, rúra alebo zariadenie. Dajte na jeho miesto "
            "správny súbor.");
    EXPECT_TRUE(fs::is_fifo(fifo)) << "the pipe stays";
}

TEST_F(DataFileTest, ALimitCutsOrRefuses) {
    const fs::path file = write("a.txt", "abcdef");
    // Four of the six bytes fit: without the third argument the rest is dropped and cut is set.
    const DataFile cut = readDataFile(file, 4);
    EXPECT_EQ(cut.bytes, "abcd");
    EXPECT_TRUE(cut.cut);
    // With the third argument true the same excess yields no bytes at all, so a shortened file
    // cannot pass for a whole one.
    const DataFile refused = readDataFile(file, 4, true);
    EXPECT_FALSE(refused.bytes.has_value());
    EXPECT_EQ(refused.fault, FileFault::TooLarge);
    // A file exactly as long as the limit is neither cut nor refused.
    const DataFile whole = readDataFile(file, 6, true);
    EXPECT_EQ(whole.bytes, "abcdef");
    EXPECT_FALSE(whole.cut);
}

} // namespace
