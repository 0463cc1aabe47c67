#include "app/keyboard_image.h"
#include "keyboard/keyboard_picture.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

// The keyboard picture on a screen scaled by 1.5 (a HiDPI desktop), before
// the program's QApplication is made.
namespace {

[[maybe_unused]] const bool scaled = setenv("QT_SCALE_FACTOR", "1.5", 1) == 0;

// Pixels of the window's backing store that differ from white, outside the
// device pixels of `keep` (in the window's own coordinates).
int markedPixelsOutside(const QImage& shot, const QRect& keep, qreal ratio) {
    const QRect kept(
        QPoint(static_cast<int>(keep.left() * ratio), static_cast<int>(keep.top() * ratio)),
        QPoint(static_cast<int>((keep.right() + 1) * ratio), static_cast<int>((keep.bottom() + 1) * ratio)));
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!kept.contains(x, y) && shot.pixel(x, y) != qRgb(255, 255, 255))
                ++marked;
    return marked;
}

// A mark that moves on leaves no trace where it was: smooth scaling spreads
// a mark's colour into the pixels around its square, which must be drawn
// again too.
TEST(ScaledKeyboardImage, AMarkThatMovesOnLeavesNoTrace) {
    KeyboardImage image;
    QImage clean(80, 40, QImage::Format_RGB32);
    clean.fill(Qt::white);
    image.setPicture(clean);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    ASSERT_EQ(image.devicePixelRatioF(), 1.5);
    image.showMarks(clean, {{10, 10}}, colours::Red);
    QApplication::processEvents();
    // The window uncovered (a dialog closed over it): drawn whole, the mark
    // with it.
    image.update();
    QApplication::processEvents();
    image.showMarks(clean, {{55, 20}}, colours::Red);
    QApplication::processEvents();
    // What the window shows: its backing store, in the screen's pixels.
    const auto* stored = dynamic_cast<QImage*>(image.backingStore()->paintDevice());
    ASSERT_NE(stored, nullptr);
    const QImage shot = stored->convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shot.width(), 119);
    // Where the mark is now, and a pixel around it, may be coloured.
    EXPECT_EQ(markedPixelsOutside(shot, QRect(54, 19, 12, 12), 1.5), 0);
}

} // namespace
