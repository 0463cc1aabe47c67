/*
 * Supplies the text shown beside an exercise. The exercise's path is turned into that of its
 * instructions file, whose bytes are decoded, cut into lines and wrapped as Windows-1250 texts.
 * When no such file exists, a fixed table of notes is searched by file name, and an exercise found
 * in neither place yields an empty list.
 */
#include "setup/instructions_text.h"

#include "practice/practice_text.h"

#include <array>

std::vector<std::string> splitTextLines(std::string_view bytes) {
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A break at the very end adds no empty last line, but empty lines in between are kept:
    // "a\r\n\r\nb\n" gives "a", "" and "b".
    while (pos < bytes.size()) {
        const std::size_t brk = bytes.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            lines.emplace_back(bytes.substr(pos));
            break;
        }
        lines.emplace_back(bytes.substr(pos, brk - pos));
        // CR LF counts as one break. Stepping over the CR alone would turn the LF into an extra
        // empty line.
        pos = brk + ((bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::filesystem::path instructionsFileOf(const std::filesystem::path& exerciseFile) {
    std::filesystem::path pok = exerciseFile;
    // Only the last extension is replaced, so "a.b.txt" gives "a.b.pok"; a name without one gets
    // ".pok" appended.
    pok.replace_extension(".pok");
    return pok;
}

std::vector<cp1250::Text> loadInstructionLines(const std::filesystem::path& file) {
    std::vector<cp1250::Text> lines;
    // Instructions saved in UTF-8 are read as their exercise is.
    const std::string text = decodeExerciseFile(readFileBytes(file, MaxInstructionBytes, false)).bytes;
    for (std::string& line : splitTextLines(text))
        lines.emplace_back(std::move(line));
    return lines;
}

namespace {

struct DrillNote {
    const char8_t* file;
    const char* note; // UTF-8
};

// The drills have no instructions file: the evaluation writes them anew
// from the statistics of all exercises.
constexpr std::array drillNotes{
    DrillNote{u8"!chybnéz.txt", "Písmená, pri ktorých robíte chyby, každé s klávesom, ktorý ste stlačili "
                                "namiesto neho."},
    DrillNote{u8"!pomaléz.txt", "Písmená, ktoré píšete pomalšie, ako dovoľuje nastavená rýchlosť."},
    DrillNote{u8"!nerovnomernéz.txt",
              "Písmená, pri ktorých často zaváhate, v skupinách, ktoré sa predlžujú."},
    DrillNote{u8"!chybnés.txt", "Slová, v ktorých robíte chyby."},
    DrillNote{u8"!nerovnomernés.txt", "Slová, pri ktorých často zaváhate."},
};

} // namespace

std::vector<cp1250::Text> exerciseInstructions(const std::filesystem::path& exerciseFile) {
    std::error_code ec;
    const std::filesystem::path pok = instructionsFileOf(exerciseFile);
    // An instructions file wins over the built-in note, even for a drill. With the error code, a
    // path that cannot be examined counts as absent instead of throwing, though reading a file
    // that is there may still throw UserError.
    if (std::filesystem::is_regular_file(pok, ec))
        return loadInstructionLines(pok);
    // Compared as UTF-8 because the table's names are UTF-8; the match is exact, letter case
    // included.
    const std::u8string name = exerciseFile.filename().u8string();
    for (const DrillNote& drill : drillNotes)
        if (name == drill.file)
            return {cp1250::textFromUtf8("Cvičenie z vašich slabých miest:"),
                    cp1250::textFromUtf8(drill.note),
                    cp1250::textFromUtf8("Zostavil ho program z vašej celkovej štatistiky (Vyhodnotenie, "
                                         "tlačidlá Precvičiť).")};
    return {};
}
