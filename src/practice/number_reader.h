#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one reader of every number a person writes: the number fields of the
// settings window, the figures the start hands to the evaluation, the values
// of the settings file. It reads the same whatever the user's locale:
// blanks (spaces, tabs) before and after, an optional sign, digits with at
// most one decimal mark ("." or ","), an optional exponent. So "+2", " 2",
// "160 ", "160.0" and "1,6e2" are numbers; "", "-", "1.2.3", "16 0", "inf"
// and "0x10" are not.
std::optional<long double> readNumber(std::string_view text);

// A number without a fractional part that fits 32 bits: "160.0" is 160,
// "160.5" is no whole number.
std::optional<std::int32_t> readWholeNumber(std::string_view text);
