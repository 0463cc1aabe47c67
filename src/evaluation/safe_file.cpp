#include "evaluation/safe_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

bool FileOps::write(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // One call may take only part of the bytes, so the loop goes on from where it stopped.
        // EINTR means nothing was written yet, and the call is repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FileOps::sync(int fd) {
    return ::fsync(fd) == 0;
}

bool FileOps::rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileOps::renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two codes mean that the flag is not supported. Any other, such as EEXIST for a
    // name already taken, is a real failure, and errno is left for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link is never made over a file.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

bool FileOps::link(const fs::path& from, const fs::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

void FileOps::syncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent, which means the current directory. Syncing the
    // directory makes the rename itself durable; syncing the file covers only the file.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool FileOps::canRead(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

// Appends to the full name, so "a.csv" gives "a.csv.tmp" in the same folder; a rename cannot cross
// file systems.
fs::path temporaryFor(const fs::path& path) {
    fs::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

fs::path previousFor(const fs::path& path) {
    fs::path previous = path;
    previous += ".old";
    return previous;
}

fs::path savedFileOf(const fs::path& path) {
    fs::path file = path;
    std::error_code ec;
    // Follows links to the real file, since a rename onto a link would replace the link itself.
    // The limit of 40 ends a circle of links.
    for (int hops = 0; hops < 40 && fs::is_symlink(file, ec); ++hops) {
        const fs::path target = fs::read_symlink(file, ec);
        if (ec)
            break;
        // A relative target counts from the link's folder: /a/link pointing to b/file gives
        // /a/b/file.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

SafeFileWriter::SafeFileWriter(const fs::path& path, FileOps& ops, Existing existing)
    : path_(savedFileOf(path)), temporary_(temporaryFor(path_)), ops_(ops), existing_(existing) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ok_ = fd_ >= 0;
    if (!ok_) {
        const int error = errno;
        // A folder that is there but takes no new files (/proc, /sys)
        // answers as if it were missing: the write failed, the folder is not
        // to blame.
        std::error_code ec;
        const fs::path folder = temporary_.has_parent_path() ? temporary_.parent_path() : fs::path(".");
        failed(error == ENOENT && fs::is_directory(folder, ec) ? 0 : error);
        return;
    }
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);
}

SafeFileWriter::~SafeFileWriter() {
    // After a successful commit, or when the file could not be opened, neither condition holds and
    // nothing is removed.
    if (fd_ >= 0 || ok_)
        abandon();
}

void SafeFileWriter::failed(int error) {
    // Later faults do not overwrite the first: a commit after a failed write still reports the
    // write's fault.
    if (fault_ == FileFault::None)
        fault_ = error == 0 ? FileFault::Other : faultOfErrno(error);
}

void SafeFileWriter::abandon() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ok_ = false;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

bool SafeFileWriter::write(std::string_view bytes) {
    if (!ok_)
        return false;
    // Cleared so that a failure that sets no errno counts as Other instead of taking over an older
    // code.
    errno = 0;
    ok_ = ops_.write(fd_, bytes.data(), bytes.size());
    if (!ok_)
        failed(errno);
    return ok_;
}

bool SafeFileWriter::prepare() {
    errno = 0;
    if (!ok_ || !ops_.sync(fd_)) {
        failed(errno);
        abandon();
        return false;
    }
    errno = 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed) {
        failed(errno);
        abandon();
        return false;
    }
    prepared_ = true;
    return true;
}

bool SafeFileWriter::rename() {
    errno = 0;
    const bool renamed = existing_ == Existing::Keep ? ops_.renameNoReplace(temporary_, path_)
                                                     : ops_.rename(temporary_, path_);
    if (!renamed) {
        failed(errno);
        abandon();
        return false;
    }
    ok_ = false;
    return true;
}

bool SafeFileWriter::commit() {
    if (!(prepared_ || prepare()) || !rename())
        return false;
    ops_.syncDirectory(path_.parent_path());
    return true;
}

namespace {

// The old content of the files a group of saves replaces, under its second
// name until the group is committed; empty for a file that was not there.
class PreviousContent {
public:
    explicit PreviousContent(std::size_t files) : kept_(files) {}
    ~PreviousContent() {
        for (const fs::path& previous : kept_) {
            std::error_code ignored;
            if (!previous.empty())
                fs::remove(previous, ignored);
        }
    }
    PreviousContent(const PreviousContent&) = delete;
    PreviousContent& operator=(const PreviousContent&) = delete;

    FileFault keep(std::size_t i, const fs::path& file, FileOps& ops) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(file, ec)))
            return FileFault::None;
        const fs::path previous = previousFor(file);
        // One left by a crash in the middle of a group is no file of the user's.
        fs::remove(previous, ec);
        const FileFault fault = keepCopyOf(file, previous, ops);
        if (fault == FileFault::None)
            kept_[i] = previous;
        return fault;
    }
    // The file gets back what it held, or goes when it was not there.
    void giveBack(std::size_t i, const fs::path& file, FileOps& ops) {
        std::error_code ignored;
        if (kept_[i].empty())
            fs::remove(file, ignored);
        else if (ops.rename(kept_[i], file))
            kept_[i].clear();
    }

private:
    std::vector<fs::path> kept_;
};

} // namespace

bool commitTogether(std::span<SafeFileWriter* const> writers) {
    bool ready = true;
    for (SafeFileWriter* writer : writers)
        ready = (writer->prepared_ || writer->prepare()) && ready;
    const auto abandonAll = [&writers] {
        for (SafeFileWriter* writer : writers)
            writer->abandon();
    };
    if (!ready) {
        abandonAll();
        return false;
    }
    // The last file has no later one whose failure would want it back.
    PreviousContent previous(writers.size());
    for (std::size_t i = 0; i + 1 < writers.size(); ++i) {
        SafeFileWriter& writer = *writers[i];
        const FileFault fault = previous.keep(i, writer.path_, writer.ops_);
        if (fault != FileFault::None) {
            writer.fault_ = fault;
            abandonAll();
            return false;
        }
    }
    for (std::size_t i = 0; i < writers.size(); ++i) {
        if (writers[i]->rename())
            continue;
        for (std::size_t j = 0; j < i; ++j)
            previous.giveBack(j, writers[j]->path_, writers[j]->ops_);
        abandonAll();
        for (std::size_t j = 0; j < i; ++j)
            writers[j]->ops_.syncDirectory(writers[j]->path_.parent_path());
        return false;
    }
    for (SafeFileWriter* writer : writers)
        writer->ops_.syncDirectory(writer->path_.parent_path());
    return true;
}

void finishInterruptedCommit(std::span<const fs::path> paths,
                             const std::function<bool(std::size_t, const fs::path&)>& whole, FileOps& ops) {
    std::vector<fs::path> files;
    for (const fs::path& path : paths)
        files.push_back(savedFileOf(path));
    std::error_code ec;
    const auto present = [&ec](const fs::path& path) {
        return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
    };
    // The renames go in order, each taking its temporary away: the files
    // before the first temporary still there were renamed.
    std::size_t renamed = 0;
    while (renamed < files.size() && !present(temporaryFor(files[renamed])))
        ++renamed;
    if (renamed == files.size()) {
        // Old content still kept after every rename is left over from a
        // crash before the group's end; kept, it would pass for the mark of
        // a rename after a later crash.
        for (const fs::path& file : files)
            fs::remove(previousFor(file), ec);
        return;
    }
    if (renamed == 0)
        return;
    for (std::size_t i = renamed; i < files.size(); ++i)
        if (!present(temporaryFor(files[i])) || !whole(i, temporaryFor(files[i])))
            return;
    // Each renamed file left its old content under its second name, a file
    // other than itself; still the file itself (one hard link), the crash
    // came before its rename. Without it, a temporary may be one a save of
    // the later files alone was writing: it is not taken.
    for (std::size_t i = 0; i < renamed; ++i) {
        const fs::path previous = previousFor(files[i]);
        if (!present(previous) || fs::equivalent(previous, files[i], ec) || ec)
            return;
    }
    for (std::size_t i = renamed; i < files.size(); ++i)
        if (!ops.rename(temporaryFor(files[i]), files[i]))
            return;
    for (const fs::path& file : files) {
        ops.syncDirectory(file.parent_path());
        fs::remove(previousFor(file), ec);
    }
}

namespace {

// A hard link cannot be made across file systems, nor on one without links.
bool linkNotPossible(int error) {
    return error == EXDEV || error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

} // namespace

FileFault keepCopyOf(const fs::path& file, const fs::path& copy, FileOps& ops) {
    errno = 0;
    if (ops.link(file, copy))
        return FileFault::None;
    const int error = errno;
    if (!linkNotPossible(error))
        return error == 0 ? FileFault::Other : faultOfErrno(error);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return FileFault::Other;
    SafeFileWriter out(copy, ops, SafeFileWriter::Existing::Keep);
    std::array<char, 64 * 1024> piece{};
    while (in) {
        in.read(piece.data(), piece.size());
        const auto n = static_cast<std::size_t>(in.gcount());
        if (n > 0 && !out.write(std::string_view(piece.data(), n)))
            return out.fault();
    }
    if (in.bad())
        return FileFault::Other;
    return out.commit() ? FileFault::None : out.fault();
}

bool writeFileSafely(const fs::path& path, std::string_view bytes, FileOps& ops,
                     SafeFileWriter::Existing existing) {
    SafeFileWriter writer(path, ops, existing);
    // The result can be ignored, because commit fails after a failed write.
    writer.write(bytes);
    return writer.commit();
}

std::optional<std::string> readFileIfPresent(const fs::path& path, std::size_t maxBytes) {
    return readDataFile(path, maxBytes).bytes;
}

std::string utf8Path(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

bool markedReadOnly(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

FileFault refusalToReplace(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileFault::NotAFile;
    if (markedReadOnly(file))
        return FileFault::ReadOnly;
    return FileFault::None;
}
