#pragma once

#include "evaluation/cell_paint.h"
#include "evaluation/problem_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class CharFilter { All, Faulty, Slow, Uneven }; // "Všetky znaky", "Chybné znaky", ...

inline constexpr int CharTableColumns = 6;

// Header texts of the keystroke table, Windows-1250.
const std::array<std::string, CharTableColumns>& charTableHeader();

// One character's row: the cell texts (Windows-1250) with the numbers they show.
struct CharRow {
    unsigned char character = 0;
    std::uint32_t errors = 0;
    std::uint32_t meanDelay = 0; // milliseconds; the cell shows it in seconds
    std::uint32_t slow = 0;
    std::uint32_t count = 0;
    std::array<std::string, CharTableColumns> cells;
    // As computed when the table was filled; the window repaints through
    // charCellPaint so that changed settings show at once.
    std::array<CellPaint, CharTableColumns> paint{};
};

// The paint of one cell from the row's numbers and the settings' current values.
CellPaint charCellPaint(const CharRow& row, int column, int ErrorPercent, int StrokesPerMinute);

// The rows of every expected character the filter accepts, in order of the
// character code. No rows: the window shows one empty row under the header.
std::vector<CharRow> FillCharTable(const CharStats& view, CharFilter filter, int ErrorPercent,
                                   int StrokesPerMinute, char decimalSeparator);
