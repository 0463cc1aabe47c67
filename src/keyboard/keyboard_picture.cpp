/*
 * Keeps one decoded keyboard picture and draws round marks on copies of it. load must succeed
 * before marked has a picture to work on; it reads the file again when the path or modification
 * time differs from the stored one. Marks are drawn pixel by pixel, clipped to the image.
 */
#include "keyboard/keyboard_picture.h"

#include "keyboard/bitmap_check.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"

#include <QByteArray>
#include <system_error>

namespace {

constexpr int MarkSize = 10;

// Whether the pixel (i, j) of the mark's square lies inside the circle; the
// test is on the pixel's centre.
bool insideCircle(int i, int j) {
    if (i < 0 || j < 0 || i >= MarkSize || j >= MarkSize)
        return false;
    // Distances from the centre are doubled to stay whole numbers: i = 0 gives -9 and i = 9 gives
    // 9. Pixel (0, 3) has 81 + 9 = 90, within 100, and is inside; (0, 2) has 81 + 25 = 106 and is
    // not.
    const int dx = 2 * i + 1 - MarkSize;
    const int dy = 2 * j + 1 - MarkSize;
    return dx * dx + dy * dy <= MarkSize * MarkSize;
}

bool onOutline(int i, int j) {
    return !insideCircle(i - 1, j) || !insideCircle(i + 1, j) || !insideCircle(i, j - 1) ||
           !insideCircle(i, j + 1);
}

void drawMark(QImage& image, GuideMark mark, QRgb fill) {
    const QRgb outline = qRgb(0, 0, 0);
    for (int j = 0; j < MarkSize; ++j)
        for (int i = 0; i < MarkSize; ++i) {
            if (!insideCircle(i, j))
                continue;
            // Widened because X and Y come from the layout as any 32-bit number, and adding to one
            // could overflow.
            const long long x = static_cast<long long>(mark.X) + i;
            const long long y = static_cast<long long>(mark.Y) + j;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            image.setPixel(static_cast<int>(x), static_cast<int>(y), onOutline(i, j) ? outline : fill);
        }
}

} // namespace

void drawMarks(QImage& image, const std::vector<GuideMark>& marks, Rgb fill) {
    // setPixel takes a colour in these formats, but a palette index in an indexed image.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (GuideMark mark : marks)
        drawMark(image, mark, qRgb(fill.r, fill.g, fill.b));
}

const QImage& KeyboardPicture::load(const std::filesystem::path& exerciseDir,
                                    const std::string& layoutNameUtf8) {
    const std::filesystem::path path = exerciseDir / (layoutNameUtf8 + ".bmp");
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        throw UserError::cannotOpenFile(path.string(), faultOfErrno(error.value()));
    if (!picture_.isNull() && path == path_ && modified == modified_)
        return picture_;

    const std::string bytes = readFileBytes(path);
    QImage picture;
    // fromRawData does not copy, so `bytes` must live until decoding ends.
    if (!checkBitmap(bytes) ||
        !picture.loadFromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())),
                              "BMP"))
        throw UserError::bitmapNotValid(path.string());
    // Members change only after decoding has succeeded. The time stored was taken before the read,
    // so a later write is noticed at the next load.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    path_ = path;
    modified_ = modified;
    return picture_;
}

QImage KeyboardPicture::marked(const std::vector<GuideMark>& marks, Rgb fill) const {
    QImage copy = picture_.copy();
    drawMarks(copy, marks, fill);
    return copy;
}
