#include "app/keyboard_image.h"

#include "keyboard/keyboard_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// The square a mark of drawMarks covers: 10 × 10 from its corner.
constexpr int MarkSize = 10;

QImage asRgb32(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

KeyboardImage::KeyboardImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyboardImage::setPicture(const QImage& picture) {
    source_ = picture;
    clean_ = asRgb32(picture);
    shown_ = clean_;
    marks_.clear();
    resize(shown_.size());
    update();
}

QRect KeyboardImage::squareOf(GuideMark mark) const {
    const QRect square(static_cast<int>(std::clamp<long long>(mark.X, -MarkSize, shown_.width())),
                       static_cast<int>(std::clamp<long long>(mark.Y, -MarkSize, shown_.height())), MarkSize,
                       MarkSize);
    return square.intersected(shown_.rect());
}

void KeyboardImage::showMarks(const QImage& clean, const std::vector<GuideMark>& marks, Rgb fill) {
    if (clean.cacheKey() != source_.cacheKey())
        setPicture(clean);
    QRegion changed;
    for (GuideMark mark : marks_) {
        const QRect square = squareOf(mark);
        if (square.isEmpty())
            continue;
        // Writing to the shown picture parts it from the clean one the first time.
        for (int y = square.top(); y <= square.bottom(); ++y)
            std::memcpy(shown_.scanLine(y) + 4 * square.left(), clean_.constScanLine(y) + 4 * square.left(),
                        4 * static_cast<size_t>(square.width()));
        changed += square;
    }
    drawMarks(shown_, marks, fill);
    for (GuideMark mark : marks)
        changed += squareOf(mark);
    marks_ = marks;
    if (devicePixelRatioF() != 1.0) {
        // Smooth scaling blends a square's pixels into the screen pixels
        // around it, which change with it.
        QRegion around;
        for (const QRect& square : changed)
            around += square.adjusted(-1, -1, 1, 1);
        changed = around;
    }
    update(changed);
}

void KeyboardImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (devicePixelRatioF() != 1.0) {
        // On a scaled screen (HiDPI) the picture's pixels do not fall on the
        // screen's: it is scaled smoothly, and as a whole, so that no seam
        // shows where a repainted square meets the rest.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), shown_);
        return;
    }
    for (const QRect& rect : event->region())
        painter.drawImage(rect, shown_, rect);
}
