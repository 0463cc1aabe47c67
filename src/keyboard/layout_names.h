#pragma once

#include <array>
#include <string_view>

// The keyboards the settings offer, in the order of their radio items; each
// name is the base name of the layout file and of the picture (UTF-8 here,
// Windows-1250 in the settings window's items).
inline constexpr std::array<std::string_view, 5> LayoutNames = {
    "QWERTZ \u00e4\u0148", // QWERTZ äň
    "QWERTY \u00e4\u0148", // QWERTY äň
    "QWERTZ \u00b4\u0148", // QWERTZ ´ň, with the acute accent, not an apostrophe
    "QWERTY \u00b4\u0148", // QWERTY ´ň
    "Vlastn\u00e1",        // Vlastná, the user's own keyboard
};
