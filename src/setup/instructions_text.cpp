/*
 * Finds the instructions that belong to an exercise and splits their bytes into lines, each copied
 * into its own string, so that the result does not depend on the buffer read.
 */
#include "setup/instructions_text.h"

#include "practice/practice_text.h"

std::vector<std::string> splitTextLines(std::string_view bytes) {
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // Empty lines inside the text are kept: "a\n\nb" gives three. Empty input gives none.
    while (pos < bytes.size()) {
        const std::size_t brk = bytes.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            lines.emplace_back(bytes.substr(pos));
            break;
        }
        lines.emplace_back(bytes.substr(pos, brk - pos));
        pos = brk + ((bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::filesystem::path instructionsFileOf(const std::filesystem::path& exerciseFile) {
    std::filesystem::path pok = exerciseFile;
    // Works on a copy; "a.txt" becomes "a.pok", and a name without an extension gains one.
    pok.replace_extension(".pok");
    return pok;
}

std::vector<cp1250::Text> loadInstructionLines(const std::filesystem::path& file) {
    std::vector<cp1250::Text> lines;
    for (std::string& line : splitTextLines(readFileBytes(file, MaxInstructionBytes, false)))
        lines.emplace_back(std::move(line));
    return lines;
}
