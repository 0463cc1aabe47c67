#include "practice_text.h"

#include "user_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void wrapParagraph(std::string_view p, std::vector<std::string>& lines) {
    if (p.empty()) {
        lines.emplace_back();
        return;
    }
    std::size_t start = 0;
    while (start < p.size()) {
        std::size_t end = start;
        while (end < p.size()) {
            // A word is followed no further than one past the line's width,
            // so that a long run without spaces is walked once, not once a line.
            std::size_t wordEnd = end;
            while (wordEnd < p.size() && p[wordEnd] != ' ' && wordEnd - start <= PracticeLineWidth)
                ++wordEnd;
            if (wordEnd - start > PracticeLineWidth) {
                // Only a first word too long for a line is cut; any other
                // word that does not fit begins the next line.
                if (end == start)
                    end = start + PracticeLineWidth;
                break;
            }
            std::size_t spaceEnd = wordEnd;
            while (spaceEnd < p.size() && p[spaceEnd] == ' ')
                ++spaceEnd;
            end = spaceEnd;
        }
        // Spaces at a break that no longer fit the line are not typed.
        std::size_t next = end;
        if (end - start > PracticeLineWidth)
            end = start + PracticeLineWidth;
        lines.emplace_back(p.substr(start, end - start));
        start = next;
    }
}

} // namespace

std::vector<std::string> splitPracticeLines(std::string_view bytes) {
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t brk = bytes.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            wrapParagraph(bytes.substr(pos), lines);
            break;
        }
        wrapParagraph(bytes.substr(pos, brk - pos), lines);
        pos = brk + ((bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// With the system's own calls: a standard stream would first set up the
// library's locale machinery, a good part of the program's start-up, to copy
// bytes.
std::optional<std::string> readFileIfReadable(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string readFileBytes(const std::filesystem::path& path) {
    std::optional<std::string> bytes = readFileIfReadable(path);
    if (!bytes)
        throw UserError::cannotOpenFile(path.string());
    return std::move(*bytes);
}

std::vector<std::string> loadPracticeLines(const std::filesystem::path& path) {
    return splitPracticeLines(readFileBytes(path));
}
