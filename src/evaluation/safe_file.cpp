#include "safe_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

bool FileOps::write(int fd, const char* data, std::size_t size) {
    while (size > 0) {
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
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

void FileOps::syncDirectory(const fs::path& dir) {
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

fs::path temporaryFor(const fs::path& path) {
    fs::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

SafeFileWriter::SafeFileWriter(fs::path path, FileOps& ops)
    : path_(std::move(path)), temporary_(temporaryFor(path_)), ops_(ops) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ok_ = fd_ >= 0;
}

SafeFileWriter::~SafeFileWriter() {
    if (fd_ >= 0 || ok_)
        abandon();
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
    ok_ = ok_ && ops_.write(fd_, bytes.data(), bytes.size());
    return ok_;
}

bool SafeFileWriter::commit() {
    if (!ok_ || !ops_.sync(fd_)) {
        abandon();
        return false;
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed || !ops_.rename(temporary_, path_)) {
        abandon();
        return false;
    }
    ok_ = false;
    ops_.syncDirectory(path_.parent_path());
    return true;
}

bool writeFileSafely(const fs::path& path, std::string_view bytes, FileOps& ops) {
    SafeFileWriter writer(path, ops);
    writer.write(bytes);
    return writer.commit();
}

std::optional<std::string> readFileIfPresent(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::string bytes(std::min(static_cast<std::size_t>(size), maxBytes), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank while being read keeps what arrived.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string utf8Path(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}
