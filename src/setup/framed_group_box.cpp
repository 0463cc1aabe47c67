/*
 * Paints the group box by hand: first the rounded frame with a gap for the caption, then the
 * caption text in that gap.
 */
#include "setup/framed_group_box.h"

#include <QPainter>
#include <QStyle>

void FramedGroupBox::paintEvent(QPaintEvent*) {
    constexpr int frameTop = 7;
    constexpr int captionLeft = 7;
    constexpr int captionPadding = 2;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding,
                        metrics.height());
    // The clip leaves out the caption's rectangle, so it must be undone before the text is drawn
    // there.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(title().isEmpty() ? QRegion() : QRegion(caption)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the antialiased
    // line sharp.
    painter.drawRoundedRect(QRectF(rect().adjusted(0, frameTop, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();
    style()->drawItemText(&painter, caption.adjusted(captionPadding, 0, -captionPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}
