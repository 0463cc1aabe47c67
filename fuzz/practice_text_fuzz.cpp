#include "fuzz_check.h"
#include "practice/practice_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// What a reader types: every character but spaces and line breaks.
std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n')
            kept += c;
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = splitPracticeLines(bytes);

    std::string joined;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() <= PracticeLineWidth);
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        joined += line;
    }
    // Wrapping drops spaces at most, never a character to be typed.
    bytes = bytes.substr(0, bytes.find('\0'));
    FUZZ_CHECK(withoutBlanks(joined) == withoutBlanks(bytes));
    // A paragraph gives at least one line, and every line holds something of
    // the text or stands for an empty paragraph.
    FUZZ_CHECK(lines.size() <= bytes.size() + 1);
    return 0;
}
