#include "app/finger_strip.h"

#include "keyboard/keyboard_guide.h"
#include "ui/fonts.h"
#include "ui/qt_colour.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Colours go through the palette: a style sheet set on the label again would
// drop the bold and narrowed font the label was given.
void paint(QLabel& label, Rgb background, Rgb text) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(background));
    palette.setColor(QPalette::WindowText, toQColor(text));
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

// A finger label keeps a picture of itself for each pair of colours it has
// shown: at every keystroke a label lights up and another goes dark, and
// laying out and drawing a caption again cost more than all the rest of its
// paint. The picture is drawn as the label draws itself; a label in another
// state than the strip's (a frame, see-through, rich text) paints itself.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const QColor background = palette().color(backgroundRole());
        if (!autoFillBackground() || background.alpha() != 255 || frameWidth() != 0 ||
            textFormat() == Qt::RichText || !pixmap().isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        const Key key{background.rgba(), palette().color(foregroundRole()).rgba(), isEnabled()};
        const qreal ratio = devicePixelRatioF();
        auto found =
            std::find_if(pictures_.begin(), pictures_.end(), [&](const auto& p) { return p.first == key; });
        if (found == pictures_.end() || found->second.devicePixelRatio() != ratio) {
            if (found != pictures_.end())
                pictures_.erase(found);
            QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(background);
            QPainter painter(&picture);
            painter.setFont(font());
            const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
            const int flags =
                static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
            style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
            painter.end();
            pictures_.emplace_back(key, std::move(picture));
            found = std::prev(pictures_.end());
        }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), found->second);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LayoutDirectionChange)
            pictures_.clear();
        QLabel::changeEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        pictures_.clear();
        QLabel::resizeEvent(event);
    }

private:
    struct Key {
        QRgb background;
        QRgb text;
        bool enabled;
        bool operator==(const Key&) const = default;
    };
    // A label shows two or three colours in all.
    std::vector<std::pair<Key, QImage>> pictures_;
};

} // namespace

FingerStrip::FingerStrip(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFont(boldFont(15));
    for (int i = 0; i < LabelCount; ++i) {
        const FingerLabel& place = FingerLabels[static_cast<size_t>(i)];
        auto* label = new CaptionLabel(
            QString::fromUtf8(place.caption.data(), static_cast<qsizetype>(place.caption.size())), this);
        label->setObjectName(
            QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())));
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
