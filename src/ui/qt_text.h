#pragma once

#include "practice/cp1250_text.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The only crossing between the program's Windows-1250 bytes and Qt's text.
QString toQt(const cp1250::Text& text);
// Bytes that a window holds in Windows-1250 without naming them so (a
// practice line, a cell of a table).
QString toQt(std::string_view cp1250Bytes);

// Characters the code page lacks become '?'; `lossless` tells whether that happened.
cp1250::Text fromQt(const QString& text, bool* lossless = nullptr);

// The Windows-1250 byte of one character, or nothing when the code page lacks it.
std::optional<char> cp1250Char(char32_t codePoint);
