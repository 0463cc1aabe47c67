#include "setup/slovak_order.h"

#include "setup/cp1250_case.h"

#include <array>
#include <string>

namespace {

struct Letter {
    char base = 0;
    bool ownLetter = false;
};

std::array<Letter, 256> makeLetters() {
    std::array<Letter, 256> letters{};
    for (char c = 'a'; c <= 'z'; ++c)
        letters[static_cast<unsigned char>(c)] = {c, false};
    // Accented lower-case letters of Windows-1250 and the letter they sort with.
    const std::pair<unsigned char, char> accented[] = {
        {0x9C, 's'}, {0x9D, 't'}, {0x9F, 'z'}, {0xB3, 'l'}, {0xB9, 'a'}, {0xBA, 's'}, {0xBE, 'l'},
        {0xBF, 'z'}, {0xDF, 's'}, {0xE0, 'r'}, {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xE5, 'l'},
        {0xE6, 'c'}, {0xE7, 'c'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xEC, 'e'}, {0xED, 'i'},
        {0xEE, 'i'}, {0xEF, 'd'}, {0xF0, 'd'}, {0xF1, 'n'}, {0xF2, 'n'}, {0xF3, 'o'}, {0xF5, 'o'},
        {0xF6, 'o'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'}, {0xFD, 'y'}, {0xFE, 't'},
    };
    for (auto [byte, base] : accented)
        letters[byte] = {base, false};
    // ä č ô ř š ž
    const std::pair<unsigned char, char> own[] = {{0xE4, 'a'}, {0xE8, 'c'}, {0xF4, 'o'},
                                                  {0xF8, 'r'}, {0x9A, 's'}, {0x9E, 'z'}};
    for (auto [byte, base] : own)
        letters[byte] = {base, true};
    return letters;
}

// The sort key: the letters' primary weights, then the accents, then the
// letter case, then the bytes themselves, each level ended by a zero that
// sorts before any weight, so that a name that is a prefix of another sorts
// first at every level.
void putWeight(std::string& key, int weight) {
    const int stored = weight + 1;
    key.push_back(static_cast<char>(stored >> 8));
    key.push_back(static_cast<char>(stored & 0xFF));
}

void endLevel(std::string& key) {
    key.push_back('\0');
    key.push_back('\0');
}

} // namespace

std::string slovakSortKey(std::string_view s) {
    static const std::array<Letter, 256> letters = makeLetters();
    std::string primaries, secondaries, tertiaries;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        const unsigned char lower = cp1250Lower(byte);
        const Letter letter = letters[lower];
        if (letter.base == 0) {
            putWeight(primaries, byte);
            putWeight(secondaries, 0);
            putWeight(tertiaries, 0);
            continue;
        }
        int primary = 256 + 3 * (letter.base - 'a') + (letter.ownLetter ? 1 : 0);
        if (lower == 'c' && i + 1 < s.size() && cp1250Lower(static_cast<unsigned char>(s[i + 1])) == 'h') {
            primary = 256 + 3 * ('h' - 'a') + 2;
            ++i;
        }
        putWeight(primaries, primary);
        putWeight(secondaries,
                  lower == static_cast<unsigned char>(letter.base) || letter.ownLetter ? 0 : lower);
        putWeight(tertiaries, lower == byte ? 0 : 1);
    }
    std::string key;
    key.reserve(primaries.size() * 3 + s.size() + 6);
    key.append(primaries);
    endLevel(key);
    key.append(secondaries);
    endLevel(key);
    key.append(tertiaries);
    endLevel(key);
    key.append(s);
    return key;
}
