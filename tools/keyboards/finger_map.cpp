/*
 * Builds one image from three bands stacked downwards: a title, the finished keyboard picture and
 * a colour legend. The picture comes from paintKeyboard unchanged, and the home row frames are
 * then drawn over it from the same key geometry. Anything placed by that geometry must be moved
 * down by the title's height.
 */
#include "finger_map.h"

#include "key_geometry.h"
#include "keyboard_painter.h"
#include "keycap_palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int TitleHeight = 34;
// Holds two rows of swatches 24 pixels apart and the note, which ends 72 pixels below the legend's
// top.
constexpr int LegendHeight = 74;

QColor colour(keycap_palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

QFont font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

bool isHomeKey(const KeyDef& key) {
    // The eight resting keys by position; AC05 and AC06 between them (G and H) are left out.
    static const char* const home[] = {"AC01", "AC02", "AC03", "AC04", "AC07", "AC08", "AC09", "AC10"};
    return std::find(std::begin(home), std::end(home), key.id) != std::end(home);
}

void outlineHomeRow(QPainter& p, const KeyboardDescription& keyboard) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(31, 58, 147), 3));
    for (const KeyDef& key : keyboard.keys) {
        if (!isHomeKey(key))
            continue;
        const key_geometry::Box b = key_geometry::cap(key);
        // The pen is 3 pixels wide and centred on its path, so moving the path in by 1.5 keeps the
        // frame's outer edge on the edge of the cap.
        p.drawRoundedRect(QRectF(b.x + 1.5, b.y + TitleHeight + 1.5, b.width - 3, b.height - 3), 5, 5);
    }
}

struct LegendItem {
    keycap_palette::Colour colour;
    const char* text;
};

void drawLegend(QPainter& p, int top, int width) {
    using namespace keycap_palette;
    // One entry stands for a finger of both hands, as the note below the swatches tells the
    // reader; the right thumb has its own for AltGr.
    const LegendItem items[] = {
        {LeftLittle, "malíčky"},  {LeftRing, "prstenníky"}, {LeftMiddle, "prostredníky"},
        {LeftIndex, "ukazováky"}, {Thumb, "palce"},         {RightThumb, "pravý palec: AltGr"},
    };
    const int cell = width / 3;
    int i = 0;
    for (const LegendItem& item : items) {
        // Items fill three columns row by row. With a width of 680 a cell is 226 wide, so item 4
        // lands in column 1 of row 1, at x = 240 and y = top + 32.
        const int x = 14 + (i % 3) * cell;
        const int y = top + 8 + (i / 3) * 24;
        p.setPen(QPen(colour(Case), 1));
        p.setBrush(colour(item.colour));
        p.drawRoundedRect(QRect(x, y, 30, 18), 3, 3);
        p.setPen(Qt::white);
        p.setFont(font(14));
        p.drawText(QRect(x + 38, y - 2, cell - 44, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(item.text));
        ++i;
    }
    p.setFont(font(13));
    p.drawText(QRect(14, top + 54, width - 28, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Modrý rámček: základný rad. Výstupky na F a J. Ľavá a pravá ruka "
                                 "majú rovnaké farby prstov."));
}

} // namespace

QImage paintFingerMap(const KeyboardDescription& keyboard) {
    const QImage picture = paintKeyboard(keyboard);
    QImage image(picture.width(), TitleHeight + picture.height() + LegendHeight, QImage::Format_RGB32);
    image.fill(colour(keycap_palette::Case));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Must come before the outlines, which would otherwise be painted over.
    p.drawImage(0, TitleHeight, picture);
    p.setPen(Qt::white);
    p.setFont(font(17, true));
    p.drawText(QRect(14, 0, image.width() - 28, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Ktorý prst píše ktorý kláves: ") + QString::fromStdString(keyboard.name));
    outlineHomeRow(p, keyboard);
    drawLegend(p, TitleHeight + picture.height(), image.width());
    return image;
}
