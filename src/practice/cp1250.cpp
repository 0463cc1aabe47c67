/*
 * Converts between Windows-1250 bytes and Unicode through one table for the upper 128 bytes; the
 * lower 128 are equal in both. toUtf8 looks each byte up and encodes the result, while fromUtf8
 * decodes one code point at a time and searches the same table backwards. The two directions
 * therefore cannot disagree as long as no value stands in the table twice. A base letter followed
 * by a combining mark is not joined by fromUtf8; composedByte does that for a caller that has
 * both.
 */
#include "practice/cp1250.h"

#include <array>

namespace cp1250 {
namespace {

// Indexed by byte minus 0x80, so the order is the mapping: entry 104 is U+010D, which makes byte
// 0xE8 "č".
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Three bytes are enough because the table holds 16-bit values: U+0160 becomes C5 A0, U+20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Every letter of the code page that Unicode also writes as a base letter and
// a combining mark: base i of a row with the row's mark is letter i.
struct Composition {
    char32_t mark;
    std::string_view bases;
    std::u16string_view letters;
};
// Bases and letters must keep the same length and order, since a position found in one indexes the
// other.
constexpr std::array<Composition, 10> kCompositions = {{
    {0x0301, "AaCcEeIiLlNnOoRrSsUuYyZz", u"ÁáĆćÉéÍíĹĺŃńÓóŔŕŚśÚúÝýŹź"}, // acute
    {0x0302, "AaIiOo", u"ÂâÎîÔô"},                                     // circumflex
    {0x0306, "Aa", u"Ăă"},                                             // breve
    {0x0307, "Zz", u"Żż"},                                             // dot above
    {0x0308, "AaEeOoUu", u"ÄäËëÖöÜü"},                                 // diaeresis
    {0x030A, "Uu", u"Ůů"},                                             // ring above
    {0x030B, "OoUu", u"ŐőŰű"},                                         // double acute
    {0x030C, "CcDdEeLlNnRrSsTtZz", u"ČčĎďĚěĽľŇňŘřŠšŤťŽž"},             // caron
    {0x0327, "CcSsTt", u"ÇçŞşŢţ"},                                     // cedilla
    {0x0328, "AaEe", u"ĄąĘę"},                                         // ogonek
}};

} // namespace

// The caller must pass an `i` inside the string, as the first byte is read unchecked.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = b0 >= 0xF0 && b0 < 0xF8 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    // A stray continuation byte, or 0xC0 and 0xC1, which could only start overlong forms, costs
    // just itself.
    if (extra < 0)
        return 0xFFFD;
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so C4 41 gives U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

char32_t toUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t(byte) : char32_t(kHigh[byte - 0x80]);
}

int fromUnicode(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == codePoint)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8, char replacement, bool* lossless) {
    std::string out;
    out.reserve(utf8.size());
    bool ok = true;
    for (std::size_t i = 0; i < utf8.size();) {
        // U+FFFD is not in the table, so broken input takes the same path as a character the code
        // page lacks.
        const int b = fromUnicode(nextCodePoint(utf8, i));
        if (b < 0) {
            ok = false;
            out += replacement;
        } else {
            out += static_cast<char>(b);
        }
    }
    if (lossless)
        *lossless = ok;
    return out;
}

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

int composedByte(char32_t base, char32_t mark) {
    // Without this the cast to char below would cut U+0141 to 0x41 and treat "Ł" as "A".
    if (base >= 0x80)
        return -1;
    for (const Composition& row : kCompositions) {
        if (row.mark != mark)
            continue;
        // For "c" and U+030C the position is 1, the letter "č" and the result 0xE8.
        const std::size_t at = row.bases.find(static_cast<char>(base));
        return at == std::string_view::npos ? -1 : fromUnicode(row.letters[at]);
    }
    return -1;
}

} // namespace cp1250
