/*
 * Paints the field by copying a stored picture of its frame and text, and leaves the paint to
 * QLineEdit whenever the picture cannot match it. A paint first asks pictureCovers; then
 * updatePicture brings the picture up to date and drawText moves drawnEnd_ past the characters it
 * adds, and only then is it known whether the text fits. Two images are kept, the bare frame and
 * the frame with text, and the drawn members record what they were made for.
 */
#include "app/line_field.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this gap between its contents rectangle and the text.
constexpr int kLineEditTextMargin = 2;
} // namespace

LineField::LineField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int LineField::textLeft() const {
    return textPlace().clip.x() + kLineEditTextMargin;
}

LineField::TextPlace LineField::textPlace() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    TextPlace place;
    place.clip =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    place.lineHeight = metrics.height();
    place.top = place.clip.y() + (place.clip.height() - place.lineHeight + 1) / 2;
    place.baseline = place.top + metrics.ascent();
    return place;
}

bool LineField::pictureCovers() const {
    if (hasSelectedText() || isRightToLeft() || echoMode() != QLineEdit::Normal)
        return false;
    if ((alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft ||
        (alignment() & Qt::AlignVertical_Mask) != Qt::AlignVCenter)
        return false;
    if (!placeholderText().isEmpty() && text().isEmpty())
        return false;
    // Characters drawn one by one must each be whole.
    for (const QChar ch : displayText()) {
        // A surrogate is half a character and a mark belongs on the letter before it, so neither
        // can be drawn alone at its own advance.
        if (ch.isSurrogate() || ch.isMark())
            return false;
    }
    return true;
}

void LineField::paintEvent(QPaintEvent* event) {
    // An empty field that never showed text needs no picture yet.
    fromPicture_ = pictureCovers() && !(picture_.isNull() && displayText().isEmpty());
    if (fromPicture_) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const TextPlace place = textPlace();
        updatePicture(option, place);
        // Text that runs past the field would have to scroll.
        fromPicture_ = drawnEnd_ <= place.clip.right() + 1;
    }
    if (!fromPicture_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect exposed = event->rect();
    const qreal ratio = picture_.devicePixelRatio();
    // The target is in the field's pixels and the source in the image's own: at ratio 2, an
    // exposed strip at x 10, 8 wide, is read from x 20, 16 wide.
    painter.drawImage(
        exposed, picture_,
        QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio, exposed.height() * ratio));
}

void LineField::updatePicture(const QStyleOptionFrame& option, const TextPlace& place) {
    const qreal ratio = devicePixelRatioF();
    const QFont shownFont = font();
    const QString shown = displayText();
    const bool sameFrame = !frame_.isNull() && drawnRatio_ == ratio &&
                           drawnState_ == static_cast<int>(option.state) &&
                           drawnPalette_ == palette().cacheKey() &&
                           drawnColourGroup_ == palette().currentColorGroup() && drawnSize_ == size();
    const bool same = sameFrame && !picture_.isNull() && drawnFont_ == shownFont;
    if (same && shown == drawnText_)
        return;
    // Going from "ab" to "abc" draws from index 2 at drawnEnd_. A deletion or a change inside the
    // text fails the prefix test and starts again from the frame.
    if (same && shown.startsWith(drawnText_)) {
        QPainter painter(&picture_);
        drawText(painter, place, drawnText_.size());
        return;
    }
    // The frame alone is kept too: a new line (every line of the exercise)
    // only draws its text over it.
    if (!sameFrame) {
        frame_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        QStyleOptionFrame atOrigin = option;
        atOrigin.rect = rect();
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &atOrigin, &painter, this);
        drawnSize_ = size();
        drawnRatio_ = ratio;
        drawnState_ = static_cast<int>(option.state);
        drawnPalette_ = palette().cacheKey();
        drawnColourGroup_ = palette().currentColorGroup();
    }
    // Text goes on a copy, so frame_ stays bare for the next line. drawnText_ and drawnEnd_ go
    // back to the start before drawText, which continues from them.
    picture_ = frame_.copy();
    drawnFont_ = shownFont;
    drawnText_.clear();
    drawnEnd_ = place.clip.x() + kLineEditTextMargin;
    QPainter painter(&picture_);
    drawText(painter, place, 0);
}

// Every character stands at the sum of the advances before it, as the line
// edit's own layout places it.
void LineField::drawText(QPainter& painter, const TextPlace& place, qsizetype from) {
    const QString shown = displayText();
    painter.setClipRect(place.clip);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    for (qsizetype i = from; i < shown.size(); ++i) {
        const QChar ch = shown.at(i);
        painter.drawText(QPointF(drawnEnd_, place.baseline), QString(ch));
        drawnEnd_ += metrics.horizontalAdvance(ch);
    }
    drawnText_ = shown;
}
