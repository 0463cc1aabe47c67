/*
 * Compares Windows-1250 text without regard to case by lowering each byte through a 256-entry
 * table. The table is filled by going from byte to Unicode, lowering there and coming back.
 */
#include "setup/cp1250_case.h"

#include "practice/cp1250.h"

#include <array>

namespace {

// Lower case of the letters Windows-1250 holds: ASCII, Latin-1 and Latin Extended-A.
char32_t lowerCodePoint(char32_t c) {
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        // Capitals and small letters alternate here, but the capital is odd in some stretches and
        // even in others: 0x17D becomes 0x17E, 0x10C becomes 0x10D.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (oddUpper && c % 2 == 1)
            return c + 1;
        if (evenUpper && c % 2 == 0)
            return c + 1;
    }
    return c;
}

std::array<unsigned char, 256> makeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const int lower =
            cp1250::fromUnicode(lowerCodePoint(cp1250::toUnicode(static_cast<unsigned char>(b))));
        // A negative result means the code page lacks the lower-case letter, so the byte maps to
        // itself.
        table[b] = static_cast<unsigned char>(lower < 0 ? b : lower);
    }
    return table;
}

} // namespace

unsigned char cp1250Lower(unsigned char byte) {
    static const std::array<unsigned char, 256> table = makeLowerTable();
    return table[byte];
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cp1250Lower(static_cast<unsigned char>(a[i])) != cp1250Lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
