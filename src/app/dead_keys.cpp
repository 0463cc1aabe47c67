/*
 * Joins an accent key with the text typed after it, using a table that gives a combining mark and
 * a standalone form for each key listed. Unicode normalization does the joining, and the
 * Windows-1250 check decides whether the result is kept.
 */
#include "app/dead_keys.h"

#include "ui/qt_text.h"

#include <Qt>

namespace dead_keys {
namespace {

struct Accent {
    int key;
    char16_t combining;
    char16_t spacing;
};

constexpr Accent kAccents[] = {
    {Qt::Key_Dead_Grave, 0x0300, 0x0060},      {Qt::Key_Dead_Acute, 0x0301, 0x00B4},
    {Qt::Key_Dead_Circumflex, 0x0302, 0x005E}, {Qt::Key_Dead_Tilde, 0x0303, 0x007E},
    {Qt::Key_Dead_Macron, 0x0304, 0x00AF},     {Qt::Key_Dead_Breve, 0x0306, 0x02D8},
    {Qt::Key_Dead_Abovedot, 0x0307, 0x02D9},   {Qt::Key_Dead_Diaeresis, 0x0308, 0x00A8},
    {Qt::Key_Dead_Abovering, 0x030A, 0x00B0},  {Qt::Key_Dead_Doubleacute, 0x030B, 0x02DD},
    {Qt::Key_Dead_Caron, 0x030C, 0x02C7},      {Qt::Key_Dead_Cedilla, 0x0327, 0x00B8},
    {Qt::Key_Dead_Ogonek, 0x0328, 0x02DB},
};

const Accent* find(int key) {
    for (const Accent& accent : kAccents) {
        if (accent.key == key)
            return &accent;
    }
    return nullptr;
}

} // namespace

bool isDeadKey(int qtKey) {
    // This range is wider than the table: for a dead key not listed there, compose returns the
    // typed text unchanged and spacingAccent an empty string.
    return qtKey >= Qt::Key_Dead_Grave && qtKey <= Qt::Key_Dead_Longsolidusoverlay;
}

QString spacingAccent(int deadKey) {
    const Accent* accent = find(deadKey);
    return accent ? QString(QChar(accent->spacing)) : QString();
}

QString compose(int deadKey, const QString& typed) {
    const Accent* accent = find(deadKey);
    if (!accent)
        return typed;
    if (typed == QLatin1String(" "))
        return spacingAccent(deadKey);
    if (typed.size() == 1 && typed.at(0).isLetter()) {
        // A Slovak keyboard joins only what the exercises can hold: ´k or ˇa,
        // which Windows-1250 lacks, stand as the accent and the letter.
        QString joined = (typed + QChar(accent->combining)).normalized(QString::NormalizationForm_C);
        // Caron and "c" normalize to the single character U+010D, which is kept. Acute and "q"
        // have no joined form and stay two characters, so they fall through.
        if (joined.size() == 1 && cp1250Char(joined.at(0).unicode()))
            return joined;
    }
    return spacingAccent(deadKey) + typed;
}

} // namespace dead_keys
