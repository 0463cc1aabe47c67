#pragma once

#include <cstdint>

// An RGB colour as the windows paint it; the core names colours, the windows
// turn them into QColor.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Lime{0, 255, 0};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Olive{128, 128, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Fuchsia{255, 0, 255};
inline constexpr Rgb Aqua{0, 255, 255};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Maroon{128, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb MainBackground{236, 233, 216};
} // namespace colours
