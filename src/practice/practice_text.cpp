#include "practice_text.h"

#include "cp1250.h"
#include "user_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A line takes words while each fits together with the space that separates
// it from the next: that space is typed at the end of the line, so a word
// ending exactly at the width begins the next line instead. Only a run of
// further spaces at a break, or the space after a word that fills a whole
// line, is not typed.
void wrapParagraph(std::string_view p, std::vector<std::string>& lines) {
    if (p.empty()) {
        lines.emplace_back();
        return;
    }
    const std::size_t n = p.size();
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = start;
        std::size_t next = n;
        std::size_t pos = start;
        for (;;) {
            // A word is followed no further than one past the line's width,
            // so that a long run without spaces is walked once, not once a line.
            std::size_t wordEnd = pos;
            while (wordEnd < n && p[wordEnd] != ' ' && wordEnd - start <= PracticeLineWidth)
                ++wordEnd;
            const bool spaceFollows = wordEnd < n && p[wordEnd] == ' ';
            if (wordEnd - start + (spaceFollows ? 1 : 0) > PracticeLineWidth) {
                if (pos != start) {
                    next = pos;
                } else if (wordEnd - start > PracticeLineWidth) {
                    // Only a first word too long for a line is cut.
                    end = start + PracticeLineWidth;
                    next = end;
                } else {
                    end = wordEnd;
                    next = wordEnd;
                    while (next < n && p[next] == ' ')
                        ++next;
                }
                break;
            }
            std::size_t spaceEnd = wordEnd;
            while (spaceEnd < n && p[spaceEnd] == ' ')
                ++spaceEnd;
            end = std::min(spaceEnd, start + PracticeLineWidth);
            pos = spaceEnd;
            if (pos >= n)
                break;
        }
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
