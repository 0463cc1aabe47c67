#include "finger_strip.h"

#include "fonts.h"
#include "keyboard_guide.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <algorithm>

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
// desktop has; the captions that would be cut are narrowed to fit, all by the
// same stretch, so that they share one face.
int captionStretch(const std::array<QLabel*, FingerStrip::LabelCount>& labels) {
    qreal narrowest = 1.0;
    for (const QLabel* label : labels) {
        const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        const int available = label->width() - 1;
        if (needed > available)
            narrowest = std::min(narrowest, available / needed);
    }
    return static_cast<int>(100 * narrowest);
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
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        labels_[static_cast<size_t>(i)] = label;
        colours_[static_cast<size_t>(i)] = colours::Black;
        label->setAutoFillBackground(true);
        paint(*label, place.background, colours::Black);
    }
    if (const int stretch = captionStretch(labels_); stretch < 100) {
        QFont narrowed = font();
        narrowed.setStretch(stretch);
        for (QLabel* label : labels_) {
            if (QFontMetricsF(label->font()).horizontalAdvance(label->text()) > label->width() - 1)
                label->setFont(narrowed);
        }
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
