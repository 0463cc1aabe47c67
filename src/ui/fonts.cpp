#include "ui/fonts.h"

#include <QStringList>

// Where a Windows font is missing, its metric-compatible Liberation font
// stands in, so that captions fit as designed. Every window asks for its
// fonts here, so equal fonts are equal to the letter and share one face.
QFont fontOf(const QString& family, int pixelSize, bool bold) {
    const bool mono = family == QLatin1String("Courier New");
    QFont font;
    font.setFamilies({family, mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans")});
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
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
    font.setFixedPitch(true);
    return font;
}
