/*
 * Reads a regular file into memory up to a byte limit and reports failures as a FileFault. The
 * file is opened first and then examined through its descriptor, so the checks and the reads
 * concern the same file. Each path out after a successful open closes the descriptor.
 */
#include "practice/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileFault faultOfErrno(int error) {
    switch (error) {
    case 0:
        return FileFault::None;
    case ENOENT:
    case ENOTDIR:
        return FileFault::Missing;
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case ELOOP:
        return FileFault::NotAFile;
    case EACCES:
    case EPERM:
        return FileFault::NoPermission;
    case EROFS:
    case ETXTBSY:
        return FileFault::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    case EFBIG:
    case EOVERFLOW:
        return FileFault::TooLarge;
    default:
        return FileFault::Other;
    }
}

namespace {

DataFile failed(FileFault fault) {
    DataFile file;
    file.fault = fault;
    return file;
}

} // namespace

// With the system's own calls: a standard stream would first set up the
// library's locale machinery, a good part of the program's start-up, to copy
// bytes.
DataFile readDataFile(const std::filesystem::path& path, std::size_t maxBytes, bool refuseLarger) {
    // O_NONBLOCK: opening a pipe without a writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(faultOfErrno(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, as close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return failed(faultOfErrno(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return failed(FileFault::NotAFile);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (refuseLarger && size > maxBytes) {
        ::close(fd);
        return failed(FileFault::TooLarge);
    }
    DataFile file;
    // Created before reading, so an empty file yields an empty string rather than no value.
    std::string& bytes = file.bytes.emplace();
    // The reported size only sets the reservation; the loop reads to the actual end or the limit,
    // even if the file grows.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)));
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n == 0)
            break;
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is repeated.
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return failed(faultOfErrno(error));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // One more byte tells a file that just fits from a longer one: with a limit of 100, a file of
    // 100 bytes is whole and one of 101 is cut.
    if (bytes.size() >= maxBytes) {
        char probe;
        file.cut = ::read(fd, &probe, 1) == 1;
    }
    ::close(fd);
    return file;
}
