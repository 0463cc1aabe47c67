#pragma once

#include <array>
#include <cstdint>
#include <string>

// Where the key of one character lies on the keyboard picture, which finger
// presses it, which modifiers it needs and which key goes before it.
struct Znakklav {
    bool LeftShift = false;
    bool RightShift = false;
    bool AltGr = false;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::string Finger; // two characters once a layout has named the entry
    unsigned char PrefixKey = 0;
};

// Indexed by Windows-1250 code 0 to 254; code 255 has no entry. Entries 0, 1
// and 2 hold the left Shift, right Shift and right Alt keys.
inline constexpr std::size_t KeyTableSize = 255;
using KeyTable = std::array<Znakklav, KeyTableSize>;
