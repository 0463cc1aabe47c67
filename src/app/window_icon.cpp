/*
 * Wraps each built-in array in a QImage of four bytes a pixel and makes one icon holding all three
 * sizes.
 */
#include "app/window_icon.h"

#include "app/window_icon_pixels.h"

#include <QImage>
#include <QPixmap>

QIcon programWindowIcon() {
    QIcon icon;
    const auto add = [&icon](const unsigned char* pixels, int side) {
        const QImage image(pixels, side, side, side * 4, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    };
    add(windowIcon16, 16);
    add(windowIcon32, 32);
    add(windowIcon48, 48);
    return icon;
}
