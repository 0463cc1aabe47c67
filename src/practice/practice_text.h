#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Practice lines hold at most this many characters: the width of the
// practice line field in the practice font.
inline constexpr std::size_t PracticeLineWidth = 70;

// Divides an exercise file's Windows-1250 bytes into practice lines: CR LF,
// LF or CR end a paragraph, NUL ends the text, a paragraph wraps at word
// boundaries with the spaces after a word kept at the end of its line, a word
// longer than a line is cut, an empty paragraph is an empty line, and a line
// break at the very end gives no further line.
std::vector<std::string> splitPracticeLines(std::string_view bytes);

// Reads a whole file as bytes; throws UserError "Cannot open file" when it
// cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
// The same, or nothing when the file cannot be opened or read.
std::optional<std::string> readFileIfReadable(const std::filesystem::path& path);

// readFileBytes + splitPracticeLines.
std::vector<std::string> loadPracticeLines(const std::filesystem::path& path);
