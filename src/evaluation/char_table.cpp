/*
 * Turns per-character statistics into table rows, one for each byte value that was counted and
 * passes the filter, in byte order. The cell texts and their colours are worked out here from the
 * same numbers, so a view only has to show them. Header, cells and colours share one column order,
 * and a change to it must be made in all three.
 */
#include "evaluation/char_table.h"

#include "evaluation/delay_text.h"
#include "practice/cp1250.h"

const std::array<std::string, CharTableColumns>& charTableHeader() {
    static const std::array<std::string, CharTableColumns> header{
        cp1250::fromUtf8("Klávesa"),  cp1250::fromUtf8("Chybné údery"), cp1250::fromUtf8("Chybných"),
        cp1250::fromUtf8("Meškanie"), cp1250::fromUtf8("Zmeškaných"),   cp1250::fromUtf8("Celkovo")};
    return header;
}

// Columns count from 0: 2 is errors, 3 the mean delay, 4 the slow strokes. Errors and slow strokes
// have a middle state: none gives lime, too many for the limit red, and anything between stays
// plain. The delay is either red or lime.
CellPaint charCellPaint(const CharRow& row, int column, int ErrorPercent, int StrokesPerMinute) {
    switch (column) {
    case 2:
        if (isFaultyChar(row.errors, row.count, ErrorPercent))
            return CellPaint::Red;
        return row.errors == 0 ? CellPaint::Lime : CellPaint::None;
    case 3:
        return isSlowMeanDelay(row.meanDelay, StrokesPerMinute) ? CellPaint::Red : CellPaint::Lime;
    case 4:
        if (isUnevenChar(row.slow, row.count, ErrorPercent))
            return CellPaint::Red;
        return row.slow == 0 ? CellPaint::Lime : CellPaint::None;
    default:
        return CellPaint::None;
    }
}

namespace {

bool accepts(CharFilter filter, const CharStats& s, unsigned char c, int ErrorPercent, int StrokesPerMinute) {
    switch (filter) {
    case CharFilter::Faulty:
        return FaultyChar(s, c, ErrorPercent);
    case CharFilter::Slow:
        return SlowChar(s, c, StrokesPerMinute);
    case CharFilter::Uneven:
        return UnevenChar(s, c, ErrorPercent);
    // Leaves the switch for the common true below, so every counted character is listed.
    case CharFilter::All:
        break;
    }
    return true;
}

} // namespace

std::vector<CharRow> FillCharTable(const CharStats& s, CharFilter filter, int ErrorPercent,
                                   int StrokesPerMinute, char decimalSeparator) {
    std::vector<CharRow> rows;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        // Skipping uncounted characters first also keeps the mean delay below from dividing by
        // zero.
        if (s.Count[c] == 0 || !accepts(filter, s, c, ErrorPercent, StrokesPerMinute))
            continue;
        CharRow row;
        row.character = c;
        row.errors = s.Errors[c];
        row.meanDelay = s.Delay[c] / s.Count[c];
        row.slow = s.Slow[c];
        row.count = s.Count[c];
        // A space would look like an empty cell, so it is written as a word; other characters
        // stand as their single byte.
        row.cells = {c == ' ' ? std::string("Medzera") : std::string(1, static_cast<char>(c)),
                     s.WrongKeys[c].str(),
                     std::to_string(row.errors),
                     meanDelayText(row.meanDelay, decimalSeparator),
                     std::to_string(row.slow),
                     std::to_string(row.count)};
        for (int column = 0; column < CharTableColumns; ++column)
            row.paint[column] = charCellPaint(row, column, ErrorPercent, StrokesPerMinute);
        rows.push_back(std::move(row));
    }
    return rows;
}
