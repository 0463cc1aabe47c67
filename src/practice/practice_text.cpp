#include "practice/practice_text.h"

#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/user_error.h"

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

std::optional<std::string> readFileIfReadable(const std::filesystem::path& path) {
    return readDataFile(path).bytes;
}

std::string readFileBytes(const std::filesystem::path& path, std::size_t maxBytes, bool refuseLarger) {
    DataFile file = readDataFile(path, maxBytes, refuseLarger);
    if (!file.bytes)
        throw UserError::cannotOpenFile(path.string(), file.fault);
    return std::move(*file.bytes);
}

namespace {

// Windows-1250 bytes of the two characters a word processor puts into a text
// that no key types.
constexpr char NoBreakSpace = '\xA0';
constexpr char SoftHyphen = '\xAD';

// The length of the well-formed UTF-8 sequence at `i` (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0;
        if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

bool isUtf8WithLetters(std::string_view s) {
    bool multiByte = false;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = utf8SequenceAt(s, i);
        if (length == 0)
            return false;
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

} // namespace

ExerciseFileText decodeExerciseFile(std::string fileBytes) {
    ExerciseFileText text;
    if (!isUtf8WithLetters(fileBytes)) {
        text.bytes = std::move(fileBytes);
        return text;
    }
    std::string_view utf8 = fileBytes;
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    text.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t codePoint = cp1250::nextCodePoint(utf8, i);
        // A letter written as its base letter and a combining mark (as PDFs
        // and macOS write "č") is typed as the code page's one letter.
        if (i < utf8.size()) {
            std::size_t afterMark = i;
            const char32_t mark = cp1250::nextCodePoint(utf8, afterMark);
            if (const int letter = cp1250::composedByte(codePoint, mark); letter >= 0) {
                text.bytes += static_cast<char>(letter);
                i = afterMark;
                continue;
            }
        }
        if (const int byte = cp1250::fromUnicode(codePoint); byte >= 0) {
            text.bytes += static_cast<char>(byte);
            continue;
        }
        text.bytes += '?';
        const std::string_view character = utf8.substr(start, i - start);
        if (text.missing.find(character) == std::string::npos)
            text.missing += character;
    }
    return text;
}

std::string missingCharactersMessage(const std::filesystem::path& file, const std::string& missing) {
    return "Súbor " + file.string() + " je v kódovaní UTF-8 a obsahuje znaky, ktoré sa v programe nedajú " +
           "písať: " + messages::quotedCharacters(missing) + ". Program ich v cvičení nahradil znakom „?“.";
}

LoadedExercise loadExerciseFile(const std::filesystem::path& path) {
    DataFile file = readDataFile(path, MaxExerciseBytes, true);
    if (file.fault == FileFault::TooLarge)
        throw UserError(messages::exerciseTooLarge(path.string(), MaxExerciseBytes));
    if (!file.bytes)
        throw UserError::cannotOpenFile(path.string(), file.fault);
    ExerciseFileText text = decodeExerciseFile(std::move(*file.bytes));
    // No key types a tab, another control character or a no-break space: each
    // is typed as the space it shows as. A NUL still ends the text. A soft
    // hyphen shows as nothing and is not typed at all.
    for (char& c : text.bytes)
        if ((c != '\0' && c != '\r' && c != '\n' && static_cast<unsigned char>(c) < 0x20) ||
            c == NoBreakSpace)
            c = ' ';
    std::erase(text.bytes, SoftHyphen);
    return {splitPracticeLines(text.bytes), std::move(text.missing)};
}

std::vector<std::string> loadPracticeLines(const std::filesystem::path& path) {
    return loadExerciseFile(path).lines;
}
