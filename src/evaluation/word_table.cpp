/*
 * Turns a word list into rows of a five-column table, each with its texts, numbers and cell
 * colours. A word must end in a space and pass the filter to get a row; the numbers are stored
 * first, then each cell's paint is worked out from them. ErrorPercent serves both the filter and
 * the paint.
 */
#include "evaluation/word_table.h"

#include "evaluation/problem_rules.h"
#include "practice/cp1250.h"

const std::array<std::string, WordTableColumns>& wordTableHeader() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<std::string, WordTableColumns> header{
        cp1250::fromUtf8("Slovo"), cp1250::fromUtf8("Výskyt"), cp1250::fromUtf8("Písmen"),
        cp1250::fromUtf8("Chybných"), cp1250::fromUtf8("Pomalých")};
    return header;
}

CellPaint wordCellPaint(const WordRow& row, int column, int ErrorPercent) {
    if (column != 3 && column != 4)
        return CellPaint::None;
    const std::int32_t value = column == 3 ? row.errors : row.slow;
    // The limit is tested before zero, so Lime needs both a zero count and a share within the
    // limit.
    if (wordShareOverLimit(value, row.occurrences, row.letters, ErrorPercent))
        return CellPaint::Red;
    return value == 0 ? CellPaint::Lime : CellPaint::None;
}

namespace {

bool accepts(WordFilter filter, const sslova& w, int ErrorPercent) {
    switch (filter) {
    case WordFilter::Faulty:
        return FaultyWord(w, ErrorPercent);
    case WordFilter::Uneven:
        return UnevenWord(w, ErrorPercent);
    case WordFilter::All:
        break;
    }
    return true;
}

} // namespace

std::vector<WordRow> FillWordTable(const WordListType& words, WordFilter filter, int ErrorPercent) {
    std::vector<WordRow> rows;
    for (const sslova& w : words) {
        // Ends the list here, and keeps back() below from being called on an empty view.
        if (w.word.empty())
            break;
        // A word still in progress has no closing space yet.
        if (w.word.view().back() != ' ' || !accepts(filter, w, ErrorPercent))
            continue;
        WordRow row;
        row.occurrences = w.occurrences;
        row.letters = w.letters;
        row.errors = w.errors;
        row.slow = w.slow;
        row.cells = {w.word.str(), std::to_string(w.occurrences), std::to_string(w.letters),
                     std::to_string(w.errors), std::to_string(w.slow)};
        for (int column = 0; column < WordTableColumns; ++column)
            row.paint[column] = wordCellPaint(row, column, ErrorPercent);
        rows.push_back(std::move(row));
    }
    return rows;
}
