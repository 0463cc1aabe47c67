#pragma once

#include "evaluation/cell_paint.h"
#include "practice/exercise_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class WordFilter { All, Faulty, Uneven }; // "Všetky slová", "Slová s chybami", "Nerovnomerné slová"

inline constexpr int WordTableColumns = 5;

// Header texts of the problem words table, Windows-1250.
const std::array<std::string, WordTableColumns>& wordTableHeader();

// One word's row: the cell texts (Windows-1250) with the numbers they show.
struct WordRow {
    std::int32_t occurrences = 0;
    std::int32_t letters = 0;
    std::int32_t errors = 0;
    std::int32_t slow = 0;
    std::array<std::string, WordTableColumns> cells;
    std::array<CellPaint, WordTableColumns> paint{};
};

// The paint of one cell from the row's numbers and the current ErrorPercent.
CellPaint wordCellPaint(const WordRow& row, int column, int ErrorPercent);

// The rows of the list's completed words the filter accepts, in list order,
// up to the first empty word. No rows: one empty row under the header.
std::vector<WordRow> FillWordTable(const WordListType& words, WordFilter filter, int ErrorPercent);
