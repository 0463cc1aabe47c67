#include "keyboard/key_table.h"

#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"

#include <charconv>
#include <vector>

namespace {

// A line that cannot be read: its text is not a number where one belongs
// (`text` holds it), or it ends too early. The reader adds the file and line.
struct LineFault {
    bool notInteger = false;
    std::string text;
};

// The text ends at the first NUL byte. CR, LF and CR LF each end one line; a break at the very end
// adds no line, but a blank line in between is kept as an empty one, so line numbers match the
// file. The views point into `bytes`, which must outlive them.
std::vector<std::string_view> splitLayoutLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// The whole text must be one 32-bit number. from_chars takes a minus but no plus, so a leading
// plus is removed first: "+12" gives 12, while "+-5", "+", an empty text and an overflowing number
// throw.
std::int32_t toInteger(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc() || ptr != end || (text.front() == '+' && digits.front() == '-'))
        throw LineFault{true, std::string(text)};
    return value;
}

// Walks one line field by field; reading past its end is a range check error.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    char charAt(std::size_t position) const {
        if (position < 1 || position > line_.size())
            throw LineFault{};
        return line_[position - 1];
    }
    void moveTo(std::size_t position) { next_ = position; }
    // Needs a closing space and steps past it. Two spaces in a row make the second field empty,
    // which is reported as not an integer; a line ending before the space is reported as short.
    std::int32_t integerUpToSpace() {
        std::size_t from = next_;
        while (charAt(next_) != ' ')
            ++next_;
        std::string_view text = line_.substr(from - 1, next_ - from);
        ++next_;
        return toInteger(text);
    }
    std::string twoCharacters() {
        std::string finger{charAt(next_), charAt(next_ + 1)};
        next_ += 2;
        return finger;
    }

private:
    std::string_view line_;
    std::size_t next_ = 1;
};

bool flagAt(const LineReader& reader, std::size_t position) {
    return toInteger(std::string(1, reader.charAt(position))) != 0;
}

void readModifierLine(Znakklav& entry, std::string_view line) {
    LineReader reader(line);
    entry.X = reader.integerUpToSpace();
    entry.Y = reader.integerUpToSpace();
    entry.Finger = reader.twoCharacters();
}

// Fixed columns up to 6, then fields parted by spaces. "a 000 120 45 LM" sets entry 'a' with no
// modifiers, a space as PrefixKey, X 120, Y 45 and finger LM. Column 2 is not looked at, nor is
// anything after the finger.
void readKeyLine(KeyTable& table, std::string_view line) {
    LineReader reader(line);
    auto code = static_cast<unsigned char>(reader.charAt(1));
    if (code >= table.size())
        return;
    Znakklav& entry = table[code];
    entry.LeftShift = flagAt(reader, 3);
    entry.RightShift = flagAt(reader, 4);
    entry.AltGr = flagAt(reader, 5);
    entry.PrefixKey = static_cast<unsigned char>(reader.charAt(6));
    reader.moveTo(7);
    entry.X = reader.integerUpToSpace();
    entry.Y = reader.integerUpToSpace();
    entry.Finger = reader.twoCharacters();
}

} // namespace

void readKeyTable(KeyTable& table, std::string_view bytes, const std::string& utf8Path) {
    const std::vector<std::string_view> lines = splitLayoutLines(bytes);
    // Declared outside the try block so that the handler still knows which line failed.
    std::size_t i = 0;
    try {
        for (; i < 3; ++i) {
            if (i >= lines.size())
                throw LineFault{};
            readModifierLine(table[i], lines[i]);
        }
        for (; i < lines.size(); ++i)
            readKeyLine(table, lines[i]);
    } catch (const LineFault& fault) {
        if (fault.notInteger)
            throw UserError(messages::layoutNotInteger(utf8Path, i + 1, cp1250::toUtf8(fault.text)));
        throw UserError(messages::layoutLineShort(utf8Path, i + 1));
    }
}

void LoadKeyTable(KeyTable& table, const std::filesystem::path& exerciseDir,
                  const std::string& layoutNameUtf8) {
    const std::filesystem::path path = exerciseDir / (layoutNameUtf8 + ".txt");
    // A layout file an editor saved in UTF-8 is read as an exercise in UTF-8
    // is: its characters stand in the columns of their Windows-1250 bytes.
    const std::string file = readFileBytes(path);
    const ExerciseFileText text = decodeExerciseFile(file);
    if (!text.missing.empty()) {
        // A key whose character the code page lacks would be read as "?" and
        // take over the "?" key. Its line is refused as a line with a fault
        // is: the lines before it are read, and a fault among them is told.
        const std::vector<std::string_view> fileLines = splitLayoutLines(file);
        const std::vector<std::string_view> lines = splitLayoutLines(text.bytes);
        for (std::size_t i = 3; i < lines.size() && i < fileLines.size(); ++i) {
            if (lines[i].starts_with('?') && !fileLines[i].starts_with('?')) {
                readKeyTable(table,
                             std::string_view(text.bytes)
                                 .substr(0, static_cast<std::size_t>(lines[i].data() - text.bytes.data())),
                             path.string());
                std::size_t characterEnd = 0;
                cp1250::nextCodePoint(fileLines[i], characterEnd);
                throw UserError(messages::layoutCharacterMissing(
                    path.string(), i + 1, std::string(fileLines[i].substr(0, characterEnd))));
            }
        }
    }
    readKeyTable(table, text.bytes, path.string());
}
