#include "finger_strip.h"

#include "fonts.h"
#include "keyboard_guide.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>

namespace {

QColor toColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// Colours go through the palette: a style sheet set on the label again would
// drop the bold and narrowed font the label was given.
void paint(QLabel& label, Rgb background, Rgb text) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toColor(background));
    palette.setColor(QPalette::WindowText, toColor(text));
    label.setPalette(palette);
}

// The captions were measured in a narrower bold face than the fonts a Linux
// desktop has; a caption that would be cut is narrowed to its box instead.
void fitCaption(QLabel& label) {
    QFont font = label.font();
    const int available = label.width() - 1;
    const qreal needed = QFontMetricsF(font).horizontalAdvance(label.text());
    if (needed > available) {
        font.setStretch(static_cast<int>(100 * available / needed));
        label.setFont(font);
    }
}

} // namespace

FingerStrip::FingerStrip(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFont(boldFont(15));
    for (int i = 0; i < LabelCount; ++i) {
        const FingerLabel& place = FingerLabels[static_cast<size_t>(i)];
        auto* label = new QLabel(
            QString::fromUtf8(place.caption.data(), static_cast<qsizetype>(place.caption.size())), this);
        label->setObjectName(
            QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())));
        label->setAccessibleName(label->objectName());
        label->setGeometry(place.left, 2, place.width, 17);
        fitCaption(*label);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        labels_[static_cast<size_t>(i)] = label;
        colours_[static_cast<size_t>(i)] = colours::Black;
        label->setAutoFillBackground(true);
        paint(*label, place.background, colours::Black);
    }
}

void FingerStrip::setTextColour(int index, Rgb colour) {
    if (index < 0 || index >= LabelCount)
        return;
    const auto i = static_cast<size_t>(index);
    if (colours_[i] == colour)
        return;
    colours_[i] = colour;
    paint(*labels_[i], FingerLabels[i].background, colour);
}

void FingerStrip::setTextColours(const std::array<Rgb, LabelCount>& colours) {
    for (int i = 0; i < LabelCount; ++i)
        setTextColour(i, colours[static_cast<size_t>(i)]);
}

void FingerStrip::ResetFingerLabels() {
    for (int i = 0; i < LabelCount; ++i)
        setTextColour(i, colours::Black);
}
