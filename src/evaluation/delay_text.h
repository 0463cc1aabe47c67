#pragma once

#include <cstdint>
#include <string>

// A mean delay in milliseconds as seconds: up to 15 significant digits, no
// trailing zeros, the user's decimal separator (347 → "0.347", 1500 → "1.5",
// 0 → "0").
std::string meanDelayText(std::uint32_t milliseconds, char decimalSeparator);
