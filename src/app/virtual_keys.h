#pragma once

#include <cstdint>

class QKeyEvent;

// Windows virtual-key codes, which the practice engine judges keys by.
namespace vk {
inline constexpr std::uint16_t Back = 8;
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Shift = 16;
inline constexpr std::uint16_t Control = 17;
inline constexpr std::uint16_t Menu = 18;
inline constexpr std::uint16_t Delete = 46;
// What Windows reports for a keystroke an input method consumed.
inline constexpr std::uint16_t ProcessKey = 229;
} // namespace vk

// The virtual-key code of a Qt key event: letters, digits and named keys by
// their Qt key; the punctuation and dead keys by the physical key where the
// platform tells it (an X11 key code), else by the Qt key.
std::uint16_t virtualKeyFor(const QKeyEvent& event);
