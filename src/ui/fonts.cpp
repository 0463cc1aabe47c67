#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// The family a window asks for when it is installed, else its
// metric-compatible Liberation font. Asking the font database for a family it
// lacks makes it search every fallback there is, once for each size and style,
// which start-up would pay for each of its fonts; so the choice is made here,
// once per family.
QString installedFamily(const QString& family, bool mono) {
    static QHash<QString, QString> chosen;
    auto found = chosen.constFind(family);
    if (found != chosen.cend())
        return *found;
    QString result = family;
    if (!QFontDatabase::hasFamily(family))
        result = mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
    chosen.insert(family, result);
    return result;
}

} // namespace

// Every window asks for its fonts here, so equal fonts are equal to the
// letter and share one face.
QFont fontOf(const QString& family, int pixelSize, bool bold) {
    const bool mono = family == QLatin1String("Courier New");
    QFont font;
    font.setFamilies({installedFamily(family, mono)});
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
