#include "safe_file.h"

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

FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

fs::path temporaryFor(const fs::path& path) {
    fs::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool writeFileSafely(const fs::path& path, std::string_view bytes, FileOps& ops) {
    const fs::path tmp = temporaryFor(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ops.write(fd, bytes.data(), bytes.size()) && ops.sync(fd);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ops.rename(tmp, path);
    if (!ok) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    ops.syncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> readFileIfPresent(const fs::path& path) {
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
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    // A file that shrank while being read keeps what arrived.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string utf8Path(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}
