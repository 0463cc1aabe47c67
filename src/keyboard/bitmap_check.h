#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the headers of a BMP file say about its picture.
struct BitmapLayout {
    std::int32_t width = 0;
    std::int32_t height = 0; // rows; the file may store them top-down
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelOffset = 0;
    // Bytes of pixel data the headers promise from pixelOffset on.
    std::uint64_t pixelBytes = 0;
};

// Reads the headers of a Windows bitmap and checks that they agree with each
// other and with the file: a known header, one plane, a depth of 1, 4, 8, 16,
// 24 or 32 bits, a known compression, the palette and masks before the pixel
// data, and every row of the pixels inside the file. Nothing when they do not:
// such a file would show a black or half-drawn picture.
std::optional<BitmapLayout> checkBitmap(std::string_view bytes);
