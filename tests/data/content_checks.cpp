/*
 * Inspects the raw Windows-1250 bytes of course files and describes in words what is wrong, with
 * the offset of each finding. The two checks walk the input byte by byte and do not stop at the
 * first finding, so one run lists them all. Sizes and offsets count bytes, which in this encoding
 * equal characters.
 */
#include "content_checks.h"

#include "practice/cp1250.h"
#include "practice/practice_text.h"

#include <algorithm>

namespace {

// Holds code points, not bytes, so a byte has to go through cp1250::toUnicode before it is looked
// up here.
const std::u32string& typableCharacters() {
    static const std::u32string set = U"abcdefghijklmnopqrstuvwxyz"
                                      U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      U"áäčďéíĺľňóôŕšťúýž"
                                      U"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"
                                      U"0123456789 "
                                      U".,;:?!-\"'()/%+=_§°"
                                      U"@€$#&[]{}\\|<>*";
    return set;
}

std::string describe(unsigned char byte, std::size_t offset) {
    return "byte " + std::to_string(byte) + " ('" + cp1250::toUtf8(std::string(1, char(byte))) +
           "') at offset " + std::to_string(offset);
}

} // namespace

std::vector<std::string> encodingProblems(std::string_view bytes) {
    static constexpr unsigned char undefined[] = {0x81, 0x83, 0x88, 0x90, 0x98};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The first matching branch wins, so a byte yields at most one entry. A CR looks ahead and
        // an LF looks back, and the edge of the input counts as a missing partner: "\n\r" gives
        // two entries, "\r\n" none.
        if (std::find(std::begin(undefined), std::end(undefined), byte) != std::end(undefined))
            problems.push_back("undefined " + describe(byte, i));
        else if (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            problems.push_back("CR without LF at offset " + std::to_string(i));
        else if (byte == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            problems.push_back("LF without CR at offset " + std::to_string(i));
        else if ((byte < 0x20 && byte != '\r' && byte != '\n') || byte == 0x7F)
            problems.push_back("control " + describe(byte, i));
    }
    return problems;
}

std::vector<std::string> untypableCharacters(std::string_view bytes) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Skipped even when unpaired, since pairing is left to encodingProblems. A tab is not
        // skipped and gets reported.
        if (byte == '\r' || byte == '\n')
            continue;
        if (typableCharacters().find(cp1250::toUnicode(byte)) == std::u32string::npos)
            problems.push_back("untypable " + describe(byte, i));
    }
    return problems;
}

std::size_t typedCharacters(std::string_view bytes) {
    std::size_t count = 0;
    for (const std::string& line : splitPracticeLines(bytes))
        count += line.size();
    return count;
}

std::vector<std::string> fileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        // Steps over the two-byte line end. For "ab\r\n" the next start is 4, the size, so no
        // empty last line is added; without a CR LF it lands beyond the size and the loop ends
        // too.
        start = end + 2;
    }
    return lines;
}
