#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers as the user and the settings file write them, read the same way
// whatever the user's locale, so that a settings file reads alike everywhere.

// Decimal integer: blanks before it, an optional sign, digits, nothing after;
// it must fit 32 bits.
std::optional<std::int32_t> parseInteger(std::string_view text);

// An integer entry of the settings file: a text of more than two characters
// that starts with "0x" or "0X" is hexadecimal (up to 32 bits, so 0xFFFFFFFF
// is -1), any other text is decimal as above.
std::optional<std::int32_t> parseIniInteger(std::string_view text);

// A decimal number: blanks before and after, an optional sign, digits with one
// decimal mark ("." or ","), an optional exponent. Throws UserError
// (messages::notValidNumber, the text named) for anything else.
long double parseDecimalNumber(std::string_view text);
