/*
 * Builds fonts from a family name, a pixel size and a weight, and registers families that Qt tries
 * when a named one is not installed.
 */
#include "fonts.h"

#include <QStringList>

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
}

QFont fontOf(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont windowFont() {
    return fontOf(QStringLiteral("MS Sans Serif"), 14);
}

QFont boldFont(int pixelSize) {
    return fontOf(QStringLiteral("MS Sans Serif"), pixelSize, true);
}

QFont practiceFont() {
    QFont font = fontOf(QStringLiteral("Courier New"), 18, true);
    // The hint and the fixed pitch steer Qt to a monospaced face if neither Courier New nor its
    // substitute is found.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
