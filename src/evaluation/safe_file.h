#pragma once

#include "practice/data_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The steps a safe save takes on the file system. The program uses the
// system's; tests put in one that fails at a chosen step.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Writes all of `size` bytes to the open file `fd`; false when that failed.
    virtual bool write(int fd, const char* data, std::size_t size);
    virtual bool sync(int fd);
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // The same, but fails (EEXIST) rather than replace a file at `to`.
    virtual bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    // Gives the file `from` the second name `to` (a hard link); fails
    // (EEXIST) rather than replace a file at `to`.
    virtual bool link(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes a rename in `dir` durable; a failure here is not a failed save.
    virtual void syncDirectory(const std::filesystem::path& dir);
    // Whether the file can be opened for reading.
    virtual bool canRead(const std::filesystem::path& path);
};

FileOps& systemFileOps();

// Whether the user marked the file read-only (no write permission for its
// owner): such a file keeps what it holds, even for a user the system would
// let replace it.
bool markedReadOnly(const std::filesystem::path& file);
// Why a file is not to be replaced before anything is written: what stands
// in its place (NotAFile), or the user's read-only mark (ReadOnly); None.
FileFault refusalToReplace(const std::filesystem::path& file);

// A save in progress: the bytes go to a temporary file beside `path`, and
// commit flushes them to the disk and only then gives the temporary the
// file's name, so the file is either the old one or the whole new one,
// whatever happens mid-way. Left without a commit, or failing, it removes
// the temporary and the old file stays.
//
// A `path` that is a symbolic link is saved through it: the file it points to
// is replaced, in its own folder, and the link stays. An existing file keeps
// its permissions.
class SafeFileWriter {
public:
    enum class Existing { Replace, Keep };

    // With Existing::Keep the commit fails rather than replace a file that
    // is already at `path`.
    explicit SafeFileWriter(const std::filesystem::path& path, FileOps& ops = systemFileOps(),
                            Existing existing = Existing::Replace);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False once anything has failed; later writes are dropped.
    bool write(std::string_view bytes);
    // Brings the bytes written to the disk and closes the temporary; the file
    // still holds its old content. The commit does it when it was not done.
    [[nodiscard]] bool prepare();
    [[nodiscard]] bool commit();
    // Why the save failed, once it has.
    FileFault fault() const { return fault_; }

    friend bool commitTogether(std::span<SafeFileWriter* const> writers);

private:
    void abandon();
    void failed(int error);
    bool rename();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    FileOps& ops_;
    Existing existing_;
    int fd_ = -1;
    bool ok_ = false;
    bool prepared_ = false;
    FileFault fault_ = FileFault::None;
};

// Commits several saves as one: every temporary is prepared before any file
// takes its new content, and when a file cannot take it, the files renamed
// before it get their old content back (kept meanwhile under a second name),
// so that either all files are new or all are as they were. Every writer is
// prepared, also after one has failed, so that each failed one tells its
// fault. A crash between two renames leaves the first files new and the new
// content of the others in their temporaries; finishInterruptedCommit then
// completes the group.
[[nodiscard]] bool commitTogether(std::span<SafeFileWriter* const> writers);

// Completes a commitTogether of `files` (in the same order) that a crash cut
// between two renames: the files not yet renamed take their temporaries,
// which were whole on the disk before the first rename. The files are then
// all new, as the group was meant to leave them. It is done only where each
// renamed file's old content is there under its second name, the mark of a
// rename; what a crash left before the first rename is left to the next
// save, which replaces it, and the files hold their old content. `whole`
// tells whether the temporary of file i holds a whole file of its kind; one
// that does not is never taken. A group that is complete leaves no old
// content behind.
void finishInterruptedCommit(
    std::span<const std::filesystem::path> files,
    const std::function<bool(std::size_t i, const std::filesystem::path& temporary)>& whole,
    FileOps& ops = systemFileOps());

// Gives `copy` the content `file` has now, leaving `file` as it is: a hard
// link where the file system has them, else a copy of the bytes, saved
// safely a piece at a time. A file already at `copy` is never replaced.
FileFault keepCopyOf(const std::filesystem::path& file, const std::filesystem::path& copy,
                     FileOps& ops = systemFileOps());

// The file a save of `path` replaces: the end of its chain of symbolic links.
std::filesystem::path savedFileOf(const std::filesystem::path& path);

// Replaces `path` by `bytes` so that the file is either the old one or the
// whole new one, whatever happens mid-way: the bytes go to a temporary file
// beside it, reach the disk, and only then the temporary takes the file's
// name. On failure the temporary is removed, the old file stays, and the
// result is false.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                   FileOps& ops = systemFileOps(),
                                   SafeFileWriter::Existing existing = SafeFileWriter::Existing::Replace);

// The temporary a safe save of `path` writes first.
std::filesystem::path temporaryFor(const std::filesystem::path& path);
// The second name the old content of `path` keeps while saves committed
// together may still have to give it back.
std::filesystem::path previousFor(const std::filesystem::path& path);

// The content of a regular file, at most its first `maxBytes`; nothing when
// it does not exist, is not a regular file or cannot be read.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& path,
                                             std::size_t maxBytes = static_cast<std::size_t>(-1));

// A path as the user reads it in a message.
std::string utf8Path(const std::filesystem::path& path);
