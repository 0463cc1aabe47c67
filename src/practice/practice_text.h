#pragma once

#include "practice/data_file.h"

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

// The largest exercise file the program reads: the course's largest is under
// 1 kB, and a huge file would only eat the memory before it could be typed.
inline constexpr std::size_t MaxExerciseBytes = 16 * 1024 * 1024;

// Reads a regular file as bytes (see readDataFile), at most `maxBytes` of it;
// throws UserError with the cause when it cannot be read, or, with
// `refuseLarger`, when it is larger than `maxBytes`.
std::string readFileBytes(const std::filesystem::path& path, std::size_t maxBytes = NoSizeLimit,
                          bool refuseLarger = true);
// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readFileIfReadable(const std::filesystem::path& path);

// An exercise text as the program types it. A file that is valid UTF-8 and
// holds at least one multi-byte sequence is UTF-8 (a Windows-1250 file with a
// Slovak letter in it never is): it is converted to Windows-1250, a byte
// order mark dropped, a base letter and a combining mark made into the code
// page's letter (decomposed "c\u030C" is "č"), and every other character the
// code page lacks becomes "?".
// Any other file is Windows-1250 as it stands.
struct ExerciseFileText {
    std::string bytes;
    // The characters that became "?", each once, in UTF-8, in order of appearance.
    std::string missing;
};
ExerciseFileText decodeExerciseFile(std::string fileBytes);

// What the user is told, once, about the characters that were replaced.
std::string missingCharactersMessage(const std::filesystem::path& file, const std::string& missing);

struct LoadedExercise {
    std::vector<std::string> lines;
    std::string missing; // as in ExerciseFileText
};
// The file (a file above MaxExerciseBytes is refused with a message that
// names it), decoded, with a space for every tab, other control character or
// no-break space, without its soft hyphens, and split into practice lines.
LoadedExercise loadExerciseFile(const std::filesystem::path& path);
std::vector<std::string> loadPracticeLines(const std::filesystem::path& path);
