/*
 * Converts between Windows-1250 bytes and QString by way of UTF-8, the form that both the cp1250
 * functions and Qt accept.
 */
#include "ui/qt_text.h"

#include "practice/cp1250.h"

#include <QByteArray>

QString toQt(std::string_view cp1250Bytes) {
    const std::string utf8 = cp1250::toUtf8(cp1250Bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString toQt(const cp1250::Text& text) {
    return toQt(text.view());
}

cp1250::Text fromQt(const QString& text, bool* lossless) {
    const QByteArray utf8 = text.toUtf8();
    return cp1250::textFromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                                lossless);
}

std::optional<char> cp1250Char(char32_t codePoint) {
    const int byte = cp1250::fromUnicode(codePoint);
    if (byte < 0)
        return std::nullopt;
    // Going through unsigned char keeps the bit pattern of the upper half: 225 becomes the char
    // holding 0xE1, negative where char is signed.
    return static_cast<char>(static_cast<unsigned char>(byte));
}
