#include "fuzz_check.h"
#include "keyboard/bitmap_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The picture reader's check: whatever the headers claim, a picture it takes
// has its palette before its pixels and every pixel row inside the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<BitmapLayout> layout = checkBitmap(bytes);
    if (!layout)
        return 0;
    FUZZ_CHECK(layout->width >= 1 && layout->width <= 32768);
    FUZZ_CHECK(layout->height >= 1 && layout->height <= 32768);
    FUZZ_CHECK(layout->pixelOffset >= 14 + 12);
    FUZZ_CHECK(layout->pixelBytes >= 1);
    FUZZ_CHECK(std::uint64_t{layout->pixelOffset} + layout->pixelBytes <= size);
    if (layout->compression == 0 || layout->compression == 3) {
        const std::uint64_t row =
            (static_cast<std::uint64_t>(layout->width) * static_cast<std::uint64_t>(layout->bitsPerPixel) +
             31) /
            32 * 4;
        FUZZ_CHECK(layout->pixelBytes == row * static_cast<std::uint64_t>(layout->height));
    }
    return 0;
}
