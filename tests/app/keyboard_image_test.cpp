/*
 * Moves marks over a small one-colour picture and checks which pixels and which region of the
 * widget change. A mark is given by its top left corner and covers 10 by 10 pixels, so a mark at
 * 10, 10 has its centre at 15, 15. Each showMarks call gets the unmarked picture along with the
 * full list of marks, and marks from earlier calls must vanish.
 */
#include "app/keyboard_image.h"
#include "keyboard/keyboard_picture.h"
#include "paint_counter.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage picture(QColor colour) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The centre of a mark is its fill; its corner keeps the picture.
TEST(KeyboardImage, MarksMoveAndLeaveThePictureClean) {
    KeyboardImage image;
    const QImage clean = picture(Qt::white);
    image.setPicture(clean);
    EXPECT_EQ(image.size(), QSize(60, 40));

    image.showMarks(clean, {{10, 10}, {40, 25}}, colours::Red);
    EXPECT_EQ(image.image().pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(image.image().pixelColor(45, 30), QColor(Qt::red));
    EXPECT_EQ(image.image().pixelColor(10, 10), QColor(Qt::white));

    image.showMarks(clean, {{20, 5}}, colours::Yellow);
    EXPECT_EQ(image.image().pixelColor(25, 10), QColor(Qt::yellow));
    // Comparing the whole image with a freshly marked copy finds any red left from the first two
    // marks, which single pixels could miss.
    EXPECT_EQ(image.image(), [&] {
        QImage expected = clean.copy();
        drawMarks(expected, {{20, 5}}, colours::Yellow);
        return expected;
    }());
    EXPECT_EQ(clean, picture(Qt::white)) << "the clean picture was drawn on";
}

TEST(KeyboardImage, MarksAtTheEdgeAreCutOff) {
    KeyboardImage image;
    const QImage clean = picture(Qt::white);
    image.setPicture(clean);
    // The first two marks each have a 5 by 5 corner inside the 60 by 40 picture; the third lies
    // wholly outside.
    image.showMarks(clean, {{-5, 35}, {55, -5}, {1000, 1000}}, colours::Red);
    // An empty list takes all marks away, the cut-off ones included.
    image.showMarks(clean, {}, colours::Red);
    EXPECT_EQ(image.image(), clean);
}

TEST(KeyboardImage, AnotherPictureIsTakenWhole) {
    KeyboardImage image;
    image.setPicture(picture(Qt::white));
    image.showMarks(picture(Qt::white), {{10, 10}}, colours::Red);
    QImage other(80, 30, QImage::Format_RGB32);
    other.fill(Qt::blue);
    image.showMarks(other, {{30, 10}}, colours::Lime);
    EXPECT_EQ(image.size(), QSize(80, 30));
    // This pixel lay inside the old mark: neither its red nor the old white may remain.
    EXPECT_EQ(image.image().pixelColor(12, 12), QColor(Qt::blue));
    EXPECT_EQ(image.image().pixelColor(35, 15), QColor(Qt::green));
}

TEST(KeyboardImage, AKeystrokePaintsOnlyTheSquaresOfTheMarks) {
    KeyboardImage image;
    const QImage clean = picture(Qt::white);
    image.setPicture(clean);
    image.show();
    // The first full paint happens here, before the counter is attached, so it isn't counted.
    QApplication::processEvents();
    PaintCounter counter(&image);
    image.showMarks(clean, {{10, 10}}, colours::Red);
    // No events run between the two calls, so Qt joins their updates into one paint of the old and
    // the new square.
    image.showMarks(clean, {{40, 25}}, colours::Red);
    QApplication::processEvents();
    ASSERT_EQ(counter.paints, 1);
    EXPECT_EQ(counter.lastRegion, QRegion(10, 10, 10, 10) + QRegion(40, 25, 10, 10));
}

} // namespace
