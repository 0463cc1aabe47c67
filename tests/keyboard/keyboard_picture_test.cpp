/*
 * Checks how marks are drawn on a keyboard picture and how the picture is read from a BMP in a
 * folder. Two tests call drawMarks on an image in memory. The others write encoded bytes into the
 * fixture's temporary folder, have load find them by folder and name without the extension, and
 * read single pixels of what load or marked returns. Failures are compared by the full text of the
 * UserError.
 */
#include "keyboard/keyboard_picture.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

// qRgb sets alpha to 255, and pixel() reports the same alpha for an RGB32 image, so the two can be
// compared directly.
const QRgb Background = qRgb(100, 150, 200);

std::string encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data.toStdString();
}

std::string plainBmp(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, "BMP");
}

// Turns the outcome into text, so one EXPECT_EQ catches both a wrong message and a missing
// exception. An exception of another type passes through and fails the test.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return "no error";
}

class KeyboardPictureTest : public ::testing::Test {
protected:
    TempFolder dir;
};

} // namespace

TEST_F(KeyboardPictureTest, AMarkIsAnOutlinedCircleInItsSquare) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Background);
    drawMarks(image, {{5, 5}}, colours::Red);

    // Collects the changed pixels first, because the symmetry check below has to look up the
    // mirror of each one.
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Background)
                changed.insert({x, y});
    // A mark at 5 covers 5 to 14, so mirroring maps x to 5 + 14 - x = 19 - x: 5 pairs with 14 and
    // 9 with 10.
    for (auto [x, y] : changed) {
        EXPECT_TRUE(x >= 5 && x < 15 && y >= 5 && y < 15) << x << "," << y << " lies outside the square";
        EXPECT_TRUE(changed.count({19 - x, y}) && changed.count({x, 19 - y}))
            << "not symmetric at " << x << "," << y;
    }
    // The side of ten is even, so the centre falls between pixels 9 and 10, and both are checked.
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0)) << "filled";
    EXPECT_EQ(image.pixel(9, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 9), qRgb(0, 0, 0)) << "left edge of the outline";
    EXPECT_EQ(image.pixel(14, 10), qRgb(0, 0, 0)) << "right edge of the outline";
    EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 0)) << "top edge of the outline";
    EXPECT_EQ(image.pixel(10, 14), qRgb(0, 0, 0)) << "bottom edge of the outline";
    EXPECT_EQ(image.pixel(6, 9), qRgb(255, 0, 0)) << "the outline is one pixel wide";
    EXPECT_EQ(image.pixel(5, 5), Background) << "corners stay";
    EXPECT_EQ(image.pixel(14, 14), Background);
    EXPECT_EQ(image.pixel(15, 10), Background) << "the right edge is excluded";
}

TEST_F(KeyboardPictureTest, MarksShareTheFillAndMayLeaveThePicture) {
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Background);
    // The second square spans 25 to 34 while the picture ends at 29, so it is clipped. The third
    // lies wholly outside, with y only 47 below the largest int, where careless arithmetic on the
    // position could overflow.
    drawMarks(image, {{0, 0}, {25, 25}, {-100000, 2147483600}}, colours::Yellow);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(29, 29), qRgb(255, 255, 0)) << "the part of a mark inside the picture is drawn";
    // Row 29 is the fifth of the clipped square, as row 9 is for the mark at 5 in the test above,
    // so its left edge is black here too.
    EXPECT_EQ(image.pixel(25, 29), qRgb(0, 0, 0));
}

TEST_F(KeyboardPictureTest, MarkedCopiesLeaveThePictureClean) {
    dir.write("QWERTZ \u00e4\u0148.bmp", plainBmp(50, 40, Background));
    KeyboardPicture picture;
    picture.load(dir.path(), "QWERTZ \u00e4\u0148");
    const QImage first = picture.marked({{10, 10}}, colours::Red);
    const QImage second = picture.marked({{30, 20}}, colours::Yellow);
    EXPECT_EQ(first.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(second.pixel(15, 15), Background) << "each refresh starts from the unmarked picture";
    EXPECT_EQ(second.pixel(35, 25), qRgb(255, 255, 0));
    // Loading the same name again may return the kept picture, so a mark drawn into it by marked
    // would show up here.
    EXPECT_EQ(picture.load(dir.path(), "QWERTZ \u00e4\u0148").pixel(15, 15), Background);
}

TEST_F(KeyboardPictureTest, ReadsTheFileAgainOnlyWhenItChanged) {
    const std::string name = "Vlastn\u00e1";
    const auto file = dir.path() / (name + ".bmp");
    dir.write(name + ".bmp", plainBmp(20, 20, Background));
    KeyboardPicture picture;
    picture.load(dir.path(), name);
    const auto stamp = std::filesystem::last_write_time(file);

    // The new content has the same dimensions, and the next line puts the old time back, so the
    // colour is the only difference. Seeing the old colour afterwards proves that the file was not
    // read again.
    dir.write(name + ".bmp", plainBmp(20, 20, qRgb(1, 2, 3)));
    std::filesystem::last_write_time(file, stamp);
    EXPECT_EQ(picture.load(dir.path(), name).pixel(0, 0), Background) << "same file, same time: kept";

    // Setting the time by hand spares a real wait and does not depend on how finely the file
    // system keeps times.
    std::filesystem::last_write_time(file, stamp + std::chrono::seconds(5));
    EXPECT_EQ(picture.load(dir.path(), name).pixel(0, 0), qRgb(1, 2, 3)) << "changed file: read again";

    dir.write("QWERTY \u00e4\u0148.bmp", plainBmp(20, 20, qRgb(9, 9, 9)));
    EXPECT_EQ(picture.load(dir.path(), "QWERTY \u00e4\u0148").pixel(0, 0), qRgb(9, 9, 9)) << "another layout";
}

TEST_F(KeyboardPictureTest, Failures) {
    KeyboardPicture picture;
    dir.write("good.bmp", plainBmp(20, 20, Background));
    // Loaded before the failures so that the last check can tell whether a failed load disturbs
    // the picture already held.
    picture.load(dir.path(), "good");

    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Background);
    // A sound picture of another format: the extension alone must not get it accepted.
    dir.write("png.bmp", encoded(png, "PNG"));
    dir.write("text.bmp", "not a picture\r\n");
    dir.write("empty.bmp", "");
    // Forty bytes end inside the headers, which take 14 + 40 = 54 bytes in a plain BMP.
    dir.write("cut.bmp", plainBmp(20, 20, Background).substr(0, 40));
    // Qt draws these black or half without a word; the headers tell.
    const std::string whole = plainBmp(20, 20, Background);
    // The headers stay whole here and only the end of the pixel data is missing.
    dir.write("rows-cut.bmp", whole.substr(0, whole.size() - 100));
    std::string offset = whole;
    // Bytes 10 to 13 of a BMP hold the little-endian offset of the pixel data. With these two set
    // it is at least 0x7F7F = 32639, far past the end of so small a file.
    offset[10] = '\x7F';
    offset[11] = '\x7F';
    dir.write("bogus-offset.bmp", offset);
    // Opening a pipe that has no writer can block, so a load that simply opened it would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.bmp").c_str(), 0600), 0);

    const std::string missing = (dir.path() / "QWERTY \u00b4\u0148.bmp").string();
    EXPECT_EQ(messageOf([&] { picture.load(dir.path(), "QWERTY \u00b4\u0148"); }),
              "Súbor " + missing +
                  " sa nenašiel. Skontrolujte, či je na svojom mieste, alebo program nainštalujte znova.");
    EXPECT_EQ(
        messageOf([&] { picture.load(dir.path(), "pipe"); }),
        "Súbor " + (dir.path() / "pipe.bmp").string() +
            " sa nedá otvoriť: na jeho mieste je priečinok, rúra alebo zariadenie. Dajte na jeho miesto "
            "správny súbor.");
    // All six kinds of damage give the same message, differing just in the path; the name printed
    // on failure tells which one broke.
    for (const char* name : {"png", "text", "empty", "cut", "rows-cut", "bogus-offset"})
        EXPECT_EQ(
            messageOf([&] { picture.load(dir.path(), name); }),
            "Obrázok " + (dir.path() / (std::string(name) + ".bmp")).string() +
                " nie je platný obrázok BMP: jeho hlavička a údaje nesúhlasia. Nahraďte ho, alebo program "
                "nainštalujte znova.")
            << name;
    // With no positions marked returns the plain picture, here still the one from good.bmp after
    // eight failed loads.
    EXPECT_EQ(picture.marked({}, colours::Red).pixel(0, 0), Background) << "the last good picture stays";
}
