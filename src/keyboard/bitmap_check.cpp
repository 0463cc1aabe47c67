/*
 * Decides from a BMP file's bytes alone whether its headers are consistent, and returns the
 * picture's layout if so. The checks run in an order that matters: length before each group of
 * reads, then size and depth, compression, the palette's room, and last the pixel data. Later
 * arithmetic relies on the ranges the earlier checks have set.
 */
#include "keyboard/bitmap_check.h"

namespace {

constexpr std::uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;
constexpr std::int64_t MaxSide = 32768;

// The caller must make sure that at + 3 lies inside the bytes. Going through unsigned char keeps a
// byte of 0x80 or more from being sign-extended over the others.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

std::optional<BitmapLayout> checkBitmap(std::string_view bytes) {
    constexpr std::size_t FileHeader = 14;
    // 26 bytes cover the reads at offsets 10 and 14 below, and a whole 12-byte info header.
    if (bytes.size() < FileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    BitmapLayout layout;
    layout.pixelOffset = le32(bytes, 10);
    const std::uint32_t infoSize = le32(bytes, 14);
    const bool core = infoSize == 12;
    if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 && infoSize != 108 &&
        infoSize != 124)
        return std::nullopt;
    if (bytes.size() < FileHeader + infoSize)
        return std::nullopt;
    std::int64_t width = 0, height = 0;
    std::uint16_t planes = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t imageSize = 0;
    if (core) {
        width = le16(bytes, 18);
        height = le16(bytes, 20);
        planes = le16(bytes, 22);
        layout.bitsPerPixel = le16(bytes, 24);
    } else {
        width = static_cast<std::int32_t>(le32(bytes, 18));
        // Signed, since a negative height marks rows stored top-down. Held in 64 bits, so negating
        // even the lowest 32-bit value cannot overflow.
        height = static_cast<std::int32_t>(le32(bytes, 22));
        planes = le16(bytes, 26);
        layout.bitsPerPixel = le16(bytes, 28);
        layout.compression = le32(bytes, 30);
        imageSize = le32(bytes, 34);
        coloursUsed = le32(bytes, 46);
    }
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    const int bpp = layout.bitsPerPixel;
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || planes != 1)
        return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return std::nullopt;
    switch (layout.compression) {
    case BiRgb:
        break;
    case BiBitfields:
        if (bpp != 16 && bpp != 32)
            return std::nullopt;
        break;
    case BiRle8:
    case BiRle4:
        if (bpp != (layout.compression == BiRle8 ? 8 : 4) || topDown)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    layout.width = static_cast<std::int32_t>(width);
    layout.height = static_cast<std::int32_t>(height);

    // The palette and the colour masks lie between the headers and the pixels.
    std::uint64_t before = FileHeader + infoSize;
    // A 40-byte header has no room for the three colour masks, so they follow it as 12 extra
    // bytes.
    if (layout.compression == BiBitfields && infoSize == 40)
        before += 12;
    if (bpp <= 8) {
        const std::uint64_t most = std::uint64_t{1} << bpp;
        if (coloursUsed > most)
            return std::nullopt;
        // Zero colours used means a full palette: 8 bits with a 40-byte header gives 14 + 40 + 256
        // * 4 = 1078 as the lowest pixel offset.
        before += (coloursUsed != 0 ? coloursUsed : most) * (core ? 3 : 4);
    }
    if (layout.pixelOffset < before || layout.pixelOffset > bytes.size())
        return std::nullopt;

    // Cannot wrap below zero, as pixelOffset has just been checked against the file size.
    const std::uint64_t available = bytes.size() - layout.pixelOffset;
    if (layout.compression == BiRle8 || layout.compression == BiRle4) {
        layout.pixelBytes = imageSize != 0 ? imageSize : available;
        if (layout.pixelBytes == 0 || layout.pixelBytes > available)
            return std::nullopt;
        return layout;
    }
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 * 4 = 32
    // bytes. At the largest size and depth the total is 2^32, which needs the 64-bit type.
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bpp) + 31) / 32 * 4;
    layout.pixelBytes = rowBytes * static_cast<std::uint64_t>(height);
    if (layout.pixelBytes > available)
        return std::nullopt;
    return layout;
}
