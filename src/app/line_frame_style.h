#pragma once

#include <QProxyStyle>

// The style of the practice line and the typing field: the application's
// style, except that the frame of a line field is drawn once per size and
// state and then copied. The typing field is painted at every keystroke, and
// stroking its rounded frame again cost more than all the rest of a keystroke.
class LineFrameStyle : public QProxyStyle {
public:
    LineFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
