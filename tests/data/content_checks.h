#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Checks that the shipped exercise and instructions files can be read by the
// program and typed on a Slovak keyboard. Each check returns its findings in
// words; an empty list means the bytes pass.

// Bytes that Windows-1250 leaves undefined, control characters other than the
// CR LF pair, and line breaks that are not CR LF.
std::vector<std::string> encodingProblems(std::string_view bytes);

// Characters outside what the Slovak keyboard types: the Slovak alphabet in
// both cases, digits, space, punctuation and the common AltGr symbols.
std::vector<std::string> untypableCharacters(std::string_view bytes);

// Characters the user types for the exercise: every character of every
// practice line, line breaks excluded.
std::size_t typedCharacters(std::string_view bytes);

// The lines of a CR LF file, without their line ends.
std::vector<std::string> fileLines(std::string_view bytes);
