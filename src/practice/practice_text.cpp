#include "practice_text.h"

#include "messages.h"
#include "user_error.h"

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

std::optional<std::string> readFileIfReadable(const std::filesystem::path& path) {
    return readDataFile(path).bytes;
}

std::string readFileBytes(const std::filesystem::path& path, std::size_t maxBytes, bool refuseLarger) {
    DataFile file = readDataFile(path, maxBytes, refuseLarger);
    if (!file.bytes)
        throw UserError::cannotOpenFile(path.string(), file.fault);
    return std::move(*file.bytes);
}

std::vector<std::string> loadPracticeLines(const std::filesystem::path& path) {
    DataFile file = readDataFile(path, MaxExerciseBytes, true);
    if (file.fault == FileFault::TooLarge)
        throw UserError(messages::exerciseTooLarge(path.string(), MaxExerciseBytes));
    if (!file.bytes)
        throw UserError::cannotOpenFile(path.string(), file.fault);
    return splitPracticeLines(*file.bytes);
}
