#pragma once

#include "practice/cp1250_text.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The lines of an instructions file (".pok"), Windows-1250, unwrapped: the
// pane or dialog that shows them wraps them to its width. Line breaks are
// those of the exercise texts; a NUL ends the text.
std::vector<std::string> splitTextLines(std::string_view bytes);

// The instructions file of an exercise file: the same path with ".pok".
std::filesystem::path instructionsFileOf(const std::filesystem::path& exerciseFile);

// Instructions are a few lines to read before typing: more than this of a
// file is never read.
inline constexpr std::size_t MaxInstructionBytes = 64 * 1024;

// The lines of the first MaxInstructionBytes of the file; throws UserError
// with the cause when the file cannot be read.
std::vector<cp1250::Text> loadInstructionLines(const std::filesystem::path& file);

// What the settings window tells about an exercise before it starts: its
// instructions file, or for a drill the program wrote, what the drill
// practises; nothing for a file that has neither.
std::vector<cp1250::Text> exerciseInstructions(const std::filesystem::path& exerciseFile);
