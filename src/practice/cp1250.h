#pragma once

#include <string>
#include <string_view>

// The program's one conversion between its Windows-1250 bytes and Unicode.
// The five bytes that Windows-1250 leaves undefined map to the C1 controls of
// the same value, so every byte string survives a round trip.
namespace cp1250 {

char32_t toUnicode(unsigned char byte);
// The Windows-1250 byte of a code point, or -1 when the code page lacks it.
int fromUnicode(char32_t codePoint);

std::string toUtf8(std::string_view bytes);
// Characters the code page lacks (and broken UTF-8) become the replacement
// byte; `lossless` tells whether that happened.
std::string fromUtf8(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);

// Decodes the UTF-8 sequence at `i` and moves past it; a broken one gives
// U+FFFD and moves at least one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);
// A mark that is drawn onto the character before it (the acute of "a\u0301").
bool isCombiningMark(char32_t codePoint);
// The Windows-1250 byte of the letter that `base` followed by the combining
// `mark` makes ("c" and a caron: "č"), or -1 when the code page has no such letter.
int composedByte(char32_t base, char32_t mark);

} // namespace cp1250
