#pragma once

#include <cstdint>

// Windows virtual-key codes, which the practice engine judges keys by and
// the main window's key events are turned into.
namespace vk {
inline constexpr std::uint16_t Back = 8;
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Shift = 16;
inline constexpr std::uint16_t Control = 17;
inline constexpr std::uint16_t Menu = 18;
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Delete = 46;
// What Windows reports for a keystroke an input method consumed.
inline constexpr std::uint16_t ProcessKey = 229;
} // namespace vk
