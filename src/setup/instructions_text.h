#pragma once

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

// Throws UserError "Cannot open file %s" when the file cannot be read.
std::vector<std::string> loadInstructionLines(const std::filesystem::path& file);
