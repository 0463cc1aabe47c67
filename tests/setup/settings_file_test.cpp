/*
 * Runs SettingsFile against real files in a temporary folder: where the file sits, how values are
 * read by type with a default to fall back on, and how changes stay in memory until commit() puts
 * them on disk. The writing cases lay down known bytes, build a SettingsFile from the path, change
 * values, commit, and then compare the raw bytes or read back through a fresh object. Where a
 * commit must be refused, they expect a UserError with a set message, the old content intact and
 * no ".tmp" file beside it.
 */
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/settings_file.h"
#include "support/as_learner.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;

// An existing extension is replaced, so X.exe gives X.INI; a name without one has .INI added.
TEST(SettingsFile, LivesBesideTheExecutable) {
    EXPECT_EQ(SettingsFile::besideExecutable("/opt/k/klepotnik"), fs::path("/opt/k/klepotnik.INI"));
    EXPECT_EQ(SettingsFile::besideExecutable("/opt/k/X.exe"), fs::path("/opt/k/X.INI"));
}

TEST(SettingsFile, MissingFileGivesDefaults) {
    TempFolder dir;
    const SettingsFile file(dir.path() / "none.INI");
    EXPECT_EQ(file.readInteger("S", "i", 7), 7);
    EXPECT_TRUE(file.readBool("S", "b", true));
    EXPECT_EQ(file.readString("S", "s", "x"), "x");
}

TEST(SettingsFile, ReadsValuesByType) {
    TempFolder dir;
    const auto path = dir.write("k.INI", "[S]\r\nabc=abc\r\nhex=0x2\r\nfive=5\r\nzero=0\r\nempty=\r\n");
    const SettingsFile file(path);
    EXPECT_EQ(file.readInteger("S", "abc", 0), 0);
    EXPECT_EQ(file.readInteger("S", "hex", 0), 2);
    EXPECT_TRUE(file.readBool("S", "five", false));
    // The default is the opposite of the expected result, so falling back to it would fail here;
    // the stored 0 has to be what counts.
    EXPECT_FALSE(file.readBool("S", "zero", true));
    EXPECT_TRUE(file.readBool("S", "abc", true)) << "not an integer: the default";
    EXPECT_FALSE(file.readBool("S", "empty", false));
    // A key that is present with nothing after the equals sign counts as set: the result is the
    // empty text, not the default "x".
    EXPECT_EQ(file.readString("S", "empty", "x"), "");
}

TEST(SettingsFile, CommitReplacesTheFile) {
    TempFolder dir;
    const auto path = dir.write("k.INI", "; mine\r\n[S]\r\na=0\r\n");
    SettingsFile file(path);
    file.writeInteger("S", "a", -3);
    file.writeBool("T", "b", true);
    EXPECT_EQ(readBytes(path), "; mine\r\n[S]\r\na=0\r\n") << "nothing reaches the disk before commit";
    file.commit();
    // The existing key changes in place and the comment above it stays. Section T did not exist,
    // so it is added at the end, with true stored as 1.
    EXPECT_EQ(readBytes(path), "; mine\r\n[S]\r\na=-3\r\n[T]\r\nb=1\r\n");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    EXPECT_EQ(SettingsFile(path).readInteger("S", "a", 0), -3);
}

TEST(SettingsFile, RefusedWritesLeaveTheFileAsItWas) {
    TempFolder dir;
    struct Case {
        const char* name;
        fs::path path;
        FileFault fault;
    };
    fs::create_directory(dir.path() / "folder.INI");
    const auto readOnly = dir.write("ro.INI", "[S]\r\na=0\r\n");
    // Without an option, fs::permissions replaces the whole mode, so this clears the write bit for
    // everyone.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Case cases[] = {
        {.name = "the name is a folder", .path = dir.path() / "folder.INI", .fault = FileFault::NotAFile},
        {.name = "the folder does not exist",
         .path = dir.path() / "missing" / "k.INI",
         .fault = FileFault::Missing},
        {.name = "the file is read-only", .path = readOnly, .fault = FileFault::ReadOnly},
    };
    for (const Case& c : cases) {
        // Construction and the write sit outside the try block: a bad path must not throw until
        // commit().
        SettingsFile file(c.path);
        file.writeInteger("S", "a", 1);
        try {
            file.commit();
            ADD_FAILURE() << c.name << ": the write was not refused";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), messages::cannotWrite(c.path.string(), c.fault)) << c.name;
        }
        EXPECT_FALSE(fs::exists(c.path.string() + ".tmp")) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.INI"));
    EXPECT_EQ(readBytes(readOnly), "[S]\r\na=0\r\n");
}

// A file the learner's program may not read (its permissions, or a folder in
// its place) gives the defaults, says why, and is never written over: what it
// holds, comments and other sections too, is kept for when it can be read.
TEST(SettingsFile, AFileThatCannotBeReadIsNotWrittenOver) {
    TempFolder dir;
    const std::string mine = "; mine\r\n[S]\r\na=5\r\n[Iné]\r\nb=1\r\n";
    const auto path = dir.write("k.INI", mine);
    // The owner may still write but not read, so a refused commit cannot be put down to a missing
    // write permission; it has to come from the failed read.
    fs::permissions(path, fs::perms::owner_write);
    // The checks report through the returned text: the first one that fails names itself, and an
    // empty string means that all passed.
    const std::string failure = asOwnerBoundByPermissions(dir.path(), [&]() -> std::string {
        SettingsFile file(path);
        if (file.readFault() != FileFault::NoPermission)
            return "the fault is not told";
        if (file.readInteger("S", "a", 0) != 0)
            return "a value came from a file that cannot be read";
        file.writeInteger("S", "a", 1);
        try {
            file.commit();
            return "the file was written over";
        } catch (const UserError& e) {
            if (std::string(e.what()) != messages::settingsNotWrittenUnread(path.string()))
                return std::string("the message: ") + e.what();
        }
        return fs::exists(path.string() + ".tmp") ? "a temporary file is left" : "";
    });
    EXPECT_EQ(failure, "");
    // Adds the read bit to the current mode, without which readBytes could not fetch the content
    // for the comparison.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readBytes(path), mine);

    fs::create_directory(dir.path() / "folder.INI");
    EXPECT_EQ(SettingsFile(dir.path() / "folder.INI").readFault(), FileFault::NotAFile);
    // A file that does not exist is no read fault, and neither is an empty one; a folder under
    // that name is.
    EXPECT_EQ(SettingsFile(dir.path() / "none.INI").readFault(), FileFault::None);
    EXPECT_EQ(SettingsFile(dir.write("empty.INI", "")).readFault(), FileFault::None);
}

TEST(SettingsFile, SurvivesRandomBytes) {
    TempFolder dir;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(4);
    std::string junk(64 * 1024, '\0');
    for (char& c : junk)
        c = static_cast<char>(random());
    const auto path = dir.write("k.INI", junk);
    SettingsFile file(path);
    EXPECT_EQ(file.readInteger("Zvuky", "Metronom", 5), 5);
    file.writeBool("Zvuky", "Metronom", false);
    file.commit();
    // The default is true, so false can only come from the value written among the junk and found
    // again by a new parse.
    EXPECT_FALSE(SettingsFile(path).readBool("Zvuky", "Metronom", true));
}

TEST(SettingsFile, HandlesAHundredThousandLines) {
    TempFolder dir;
    std::string big = "[Zvuky]\r\n";
    for (int i = 0; i < 100000; ++i)
        big += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    const auto path = dir.write("k.INI", big);
    SettingsFile file(path);
    // This is the last key of the section, with its own index as its value, so the lookup has to
    // get past all the lines before it.
    EXPECT_EQ(file.readInteger("Zvuky", "k99999", 0), 99999);
    file.writeBool("Zvuky", "Metronom", true);
    file.commit();
    const std::string after = readBytes(path);
    // The new key goes at the end of its section, which is also the end of the file, and every
    // earlier byte must stay as it was.
    EXPECT_EQ(after, big + "Metronom=1\r\n");
}
