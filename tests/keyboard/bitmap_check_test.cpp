/*
 * Checks that checkBitmap accepts a bitmap whose headers fit its data and returns no layout for
 * one whose headers do not. The valid files are built in memory byte by byte; the rejected ones
 * start as such a file and have one spot changed or cut, so that a single disagreement is tested
 * at a time. On success the width, the height and the size of the pixel rows are compared.
 */
#include "keyboard/bitmap_check.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Lowest byte first, as bitmap headers store numbers. The string must already reach past at + 3,
// since the bytes are overwritten in place.
void put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
}

void put16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

// A bitmap with a 40-byte header: `bpp` bits, `colours` palette entries,
// the pixel rows padded to four bytes.
std::string bitmap(std::int32_t width, std::int32_t height, int bpp, std::uint32_t colours = 0) {
    // Up to 8 bits a pixel need a palette of 4-byte entries; a count of 0 stands for the full 1 <<
    // bpp. 8 bits with 16 colours: 64 bytes, so the pixels start at 14 + 40 + 64 = 118.
    const std::uint32_t palette = (bpp <= 8 ? (colours ? colours : 1u << bpp) : 0) * 4;
    const std::uint32_t offset = 14 + 40 + palette;
    // Rounds the bits of a row up to whole 32-bit units: 3 pixels of 24 bits are 72, (72 + 31) /
    // 32 = 3 units, 12 bytes.
    const std::uint32_t row =
        (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bpp) + 31) / 32 * 4;
    // A negative height marks top-down rows, so the size uses its absolute value while the header
    // keeps the sign.
    std::string b(offset + row * static_cast<std::uint32_t>(height < 0 ? -height : height), '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, static_cast<std::uint16_t>(bpp));
    put32(b, 46, colours);
    return b;
}

TEST(BitmapCheck, HeadersThatAgreeWithTheData) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t width, height;
        std::uint64_t pixelBytes;
    };
    const Case cases[] = {
        {.name = "24 bits, rows padded",
         .bytes = bitmap(3, 2, 24),
         .width = 3,
         .height = 2,
         .pixelBytes = 24},
        {.name = "the keyboards' size",
         .bytes = bitmap(680, 250, 24),
         .width = 680,
         .height = 250,
         .pixelBytes = 510000},
        {.name = "two colours, like the logo",
         .bytes = bitmap(120, 117, 1, 2),
         .width = 120,
         .height = 117,
         .pixelBytes = 16 * 117},
        {.name = "top-down rows", .bytes = bitmap(4, -3, 32), .width = 4, .height = 3, .pixelBytes = 48},
        {.name = "256 colours", .bytes = bitmap(5, 5, 8), .width = 5, .height = 5, .pixelBytes = 40},
    };
    for (const Case& c : cases) {
        const auto layout = checkBitmap(c.bytes);
        ASSERT_TRUE(layout.has_value()) << c.name;
        EXPECT_EQ(layout->width, c.width) << c.name;
        EXPECT_EQ(layout->height, c.height) << c.name;
        EXPECT_EQ(layout->pixelBytes, c.pixelBytes) << c.name;
    }
}

// Each of these showed a black or half-drawn keyboard without a word.
TEST(BitmapCheck, HeadersThatDoNotAgreeAreNotValid) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // The undamaged file is 54 + 25 × 120 = 3054 bytes. An offset of 54 + 3000 is thus its very
    // end and leaves no pixels.
    const Case cases[] = {
        {"pixel offset beyond the file", [](std::string& b) { put32(b, 10, 0x7FFFFFFF); }},
        {"pixel offset far into the rows", [](std::string& b) { put32(b, 10, 54 + 3000); }},
        {"pixel offset inside the header", [](std::string& b) { put32(b, 10, 20); }},
        {"file cut short by one byte", [](std::string& b) { b.pop_back(); }},
        {"file cut after the headers", [](std::string& b) { b.resize(54); }},
        {"file cut in the header", [](std::string& b) { b.resize(30); }},
        {"not BM", [](std::string& b) { b[1] = 'A'; }},
        {"unknown header size", [](std::string& b) { put32(b, 14, 41); }},
        {"no width", [](std::string& b) { put32(b, 18, 0); }},
        {"no rows", [](std::string& b) { put32(b, 22, 0); }},
        {"huge width", [](std::string& b) { put32(b, 18, 0x40000000); }},
        {"two planes", [](std::string& b) { put16(b, 26, 2); }},
        {"7 bits a pixel", [](std::string& b) { put16(b, 28, 7); }},
        {"JPEG inside", [](std::string& b) { put32(b, 30, 4); }},
        {"run-length for 24 bits", [](std::string& b) { put32(b, 30, 1); }},
    };
    for (const Case& c : cases) {
        std::string bytes = bitmap(40, 25, 24);
        c.damage(bytes);
        EXPECT_FALSE(checkBitmap(bytes).has_value()) << c.name;
    }
    std::string palette = bitmap(8, 8, 8, 16);
    put32(palette, 46, 300);
    EXPECT_FALSE(checkBitmap(palette).has_value()) << "more colours than 8 bits hold";
    palette = bitmap(8, 8, 8, 16);
    // 256 entries are allowed for 8 bits, but they would end at 54 + 1024 = 1078, past the pixel
    // offset of 118.
    put32(palette, 46, 256);
    EXPECT_FALSE(checkBitmap(palette).has_value()) << "a palette running into the pixels";
}

} // namespace
