/*
 * Draws a keyboard description as one picture. The image is filled with the case colour, then the
 * keys are painted in the order of the description: the darker cap, the flat face in the finger's
 * colour, the bump, and last the caption or the symbols. Places come from key_geometry and colours
 * from keycap_palette, so a key's shape, labels and mark share the same measures.
 */
#include "keyboard_painter.h"

#include "key_geometry.h"
#include "keycap_palette.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

using key_geometry::Box;

QColor colour(keycap_palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

keycap_palette::Colour faceColour(const KeyDef& key) {
    using namespace keycap_palette;
    // AltGr has the same finger code as the space bar, OP, so its id is tested before the codes;
    // otherwise it would get the colour Thumb.
    if (key.id == "RALT")
        return RightThumb;
    const std::string& f = key.finger;
    if (f == "LM")
        return LeftLittle;
    if (f == "LR")
        return LeftRing;
    if (f == "LS")
        return LeftMiddle;
    if (f == "LU")
        return LeftIndex;
    if (f == "OP")
        return Thumb;
    if (f == "PU")
        return RightIndex;
    if (f == "PS")
        return RightMiddle;
    if (f == "PR")
        return RightRing;
    if (f == "PM")
        return RightLittle;
    // Keys with an empty finger code, such as Backspace or Ctrl, end here.
    return Function;
}

QFont font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QRect rect(const Box& b) {
    return QRect(b.x, b.y, b.width, b.height);
}

QPainterPath roundedBox(const QRect& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(r), radius, radius);
    return path;
}

// The ISO Enter key reaches down into the home row.
bool isEnter(const KeyDef& key) {
    return key.id == "RTRN";
}

QPainterPath capShape(const KeyDef& key, bool faceOnly) {
    const QRect r = rect(faceOnly ? key_geometry::face(key) : key_geometry::cap(key));
    QPainterPath path = roundedBox(r, faceOnly ? 3 : 5);
    if (isEnter(key)) {
        const int stem = static_cast<int>(0.25 * key_geometry::Unit);
        // The stem begins 0.25 * 44 = 11 pixels in, at 13.75 key widths, just where the last home
        // row key ends. Adding RowPitch brings its bottom level with that row.
        QRect lower(r.left() + stem, r.top(), r.width() - stem, r.height() + key_geometry::RowPitch);
        // United into one path, the two boxes get a single outline, with no line where they
        // overlap.
        path = path.united(roundedBox(lower, faceOnly ? 3 : 5));
    }
    return path;
}

// True for q and Q, where the capital alone labels the key; false for ľ and 2, where both levels
// must be shown.
bool isCasePair(const QString& lower, const QString& upper) {
    return lower.size() == 1 && lower[0].isLetter() && upper == lower.toUpper();
}

// Dead accents are small marks high in their glyph box; they are drawn
// larger and placed by their ink so they read like the other labels.
void drawDeadKey(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align) {
    const QFont f = font(20, true);
    const QRect ink = QFontMetrics(f).tightBoundingRect(text);
    // The ink box is relative to the text origin, so its offset is taken off: with ink.left() at 3
    // the origin is r.left() - 2 and the ink starts at r.left() + 1.
    const int x = align & Qt::AlignRight ? r.right() - ink.right() - 1 : r.left() + 1 - ink.left();
    // Ink above the baseline has negative y: a centre of -13 puts the baseline 13 pixels below the
    // middle of the box.
    const int y = r.center().y() - ink.center().y();
    p.setFont(f);
    p.setPen(colour(keycap_palette::DeadKeyText));
    p.drawText(QPoint(x, y), text);
}

void drawLabel(QPainter& p, const QRect& r, const std::string& text, const QFont& f, keycap_palette::Colour c,
               Qt::Alignment align) {
    if (text.empty() || text == " ")
        return;
    // The circumflex is drawn as an ordinary label in the caller's font, but still gets the dead
    // key colour below.
    if (isDeadKey(text) && text != "^") {
        drawDeadKey(p, r, QString::fromStdString(text), align);
        return;
    }
    p.setFont(f);
    p.setPen(colour(isDeadKey(text) ? keycap_palette::DeadKeyText : c));
    p.drawText(r, static_cast<int>((align | Qt::AlignVCenter).toInt()), QString::fromStdString(text));
}

void drawSymbols(QPainter& p, const KeyDef& key, const QRect& f) {
    const QRect top(f.left() + 4, f.top() + 1, f.width() - 8, 18);
    const QRect bottom(f.left() + 4, f.bottom() - 17, f.width() - 8, 17);
    const QRect corner(f.left() + 4, f.bottom() - 14, f.width() - 7, 14);
    const QString lower = QString::fromStdString(key.lower);
    const QString upper = QString::fromStdString(key.upper);
    if (isCasePair(lower, upper)) {
        drawLabel(p, top.adjusted(0, 2, 0, 2), key.upper, font(15, true), keycap_palette::Text,
                  Qt::AlignLeft);
    } else {
        drawLabel(p, top, key.upper, font(13), keycap_palette::Text, Qt::AlignLeft);
        drawLabel(p, bottom, key.lower, font(14), keycap_palette::Text, Qt::AlignLeft);
    }
    drawLabel(p, corner, key.altGr, font(11, true), keycap_palette::AltGrText, Qt::AlignRight);
    // AltGr with Shift: on the right, between the guide's mark and the AltGr corner.
    const QRect rightMiddle(f.left() + 4, f.top() + key_geometry::MarkSize + 7, f.width() - 7, 14);
    // The box starts 10 + 7 = 17 pixels below the top of the face, which keeps it under the mark.
    drawLabel(p, rightMiddle, key.altGrShift, font(11, true), keycap_palette::AltGrText, Qt::AlignRight);
}

void drawCaption(QPainter& p, const KeyDef& key, const QRect& f) {
    const QString caption = QString::fromStdString(key.caption);
    p.setFont(font(11));
    p.setPen(colour(keycap_palette::Text));
    // The caption stays at the foot of the space bar because the guide's mark takes the top
    // middle.
    if (key.id == "SPCE") {
        p.drawText(QRect(f.left(), f.bottom() - 16, f.width(), 14), Qt::AlignCenter, caption);
        return;
    }
    // Split at the first space: "Caps Lock" becomes two lines, while "Ctrl" has no space and goes
    // on the bottom line alone.
    const qsizetype space = caption.indexOf(' ');
    const QRect top(f.left() + 4, f.top() + 2, f.width() - 8, 15);
    const QRect bottom(f.left() + 4, f.bottom() - 16, f.width() - 8, 14);
    if (space < 0) {
        p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, caption);
        return;
    }
    p.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, caption.left(space));
    p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, caption.mid(space + 1));
}

void drawKey(QPainter& p, const KeyDef& key) {
    const QColor face = colour(faceColour(key));
    p.setPen(QPen(colour(keycap_palette::Case).darker(130), 1));
    p.setBrush(face.darker(128));
    p.drawPath(capShape(key, false));
    // Without a pen the face has no outline of its own, and the bump below relies on this too.
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(capShape(key, true));

    const QRect f = rect(key_geometry::face(key));
    if (key.id == "AC04" || key.id == "AC07") {
        p.setBrush(colour(keycap_palette::Bump));
        p.drawRoundedRect(QRectF(f.left() + 5, f.bottom() - 3, 12, 2.5), 1, 1);
    }
    // The space bar has both a symbol and a caption; the caption wins.
    if (!key.caption.empty())
        drawCaption(p, key, f);
    else
        drawSymbols(p, key, f);
}

} // namespace

QImage paintKeyboard(const KeyboardDescription& keyboard) {
    // 2 * 10 + 15 * 44 = 680 by 2 * 10 + 5 * 46 = 250 pixels. A new QImage is uninitialised, so
    // the fill must precede the keys.
    QImage image(key_geometry::PictureWidth, key_geometry::PictureHeight, QImage::Format_RGB32);
    image.fill(colour(keycap_palette::Case));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const KeyDef& key : keyboard.keys)
        drawKey(p, key);
    return image;
}
