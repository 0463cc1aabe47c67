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

} // namespace cp1250
