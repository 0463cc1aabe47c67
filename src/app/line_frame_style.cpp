/*
 * Draws a line edit's panel once into a pixmap, keeps it in QPixmapCache and copies it to the
 * painter from then on, while other elements and empty rectangles go straight to the base style.
 */
#include "line_frame_style.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>

LineFrameStyle::LineFrameStyle() : QProxyStyle(nullptr) {}

void LineFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The key holds the size, state, palette and scale, among others, but not the position, so
    // equal fields at different places share an entry. A panel drawn for another state has another
    // key.
    const QString key = QStringLiteral("klepotnik-line-frame-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(static_cast<int>(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(static_cast<int>(option->direction))
                            .arg(frame->lineWidth)
                            .arg(static_cast<int>(frame->features))
                            .arg(ratio);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        // The panel is drawn at its own corner; drawPixmap below puts it at the field's place.
        atOrigin.rect = QRect(QPoint(0, 0), option->rect.size());
        QPainter panelPainter(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &panelPainter, widget);
        panelPainter.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}
