/*
 * Reads integers digit by digit and checks the range as it goes, so a text of any length is
 * refused before the 64-bit sum can overflow. The integer readers report bad input as an empty
 * optional, while parseDecimalNumber() throws.
 */
#include "setup/number_text.h"

#include "practice/number_reader.h"
#include "practice/user_error.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
        // Checked after each digit, this keeps the next product within 36 bits; leading zeros do
        // no harm.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Nothing is left for an empty text, blanks alone or a bare sign.
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // One more than the maximum is let through because the sign is applied later:
        // "-2147483648" passes here as 2147483648.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Refuses that same 2147483648 when it had no minus sign.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseIniInteger(std::string_view text) {
    // A bare "0x" goes to the decimal reader, which refuses it at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseHex(text.substr(2));
    return parseInteger(text);
}

long double parseDecimalNumber(std::string_view text) {
    if (const std::optional<long double> value = readNumber(text))
        return *value;
    throw UserError::notValidFloat(std::string(text));
}
