/*
 * Reads numbers strictly and independently of locale. readNumber walks the text once, rebuilding
 * it in the plain form std::from_chars accepts, and refuses whatever does not fit; readWholeNumber
 * narrows that result to 32 bits. Unusable input comes back as an empty optional, with no reason
 * given.
 */
#include "practice/number_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<long double> readNumber(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::string number;
    std::size_t i = begin;
    // The sign stays out of number, since from_chars takes no leading plus, and is applied to the
    // finished value.
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool digits = false, mark = false;
    for (; i < end && (isDigit(text[i]) || text[i] == '.' || text[i] == ','); ++i) {
        if (isDigit(text[i])) {
            digits = true;
            number += text[i];
        } else if (mark) {
            return std::nullopt;
        } else {
            // A comma is stored as a point, so "1,6e2" becomes "1.6e2" and yields 160.
            mark = true;
            number += '.';
        }
    }
    // A lone mark or sign ends here.
    if (!digits)
        return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += text[i++];
        if (i < end && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        if (i == end || !isDigit(text[i]))
            return std::nullopt;
        while (i < end && isDigit(text[i]))
            number += text[i++];
    }
    if (i != end)
        return std::nullopt;
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // An exponent too large, as in "1e99999", is refused through ec.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    const std::optional<long double> value = readNumber(text);
    // The range test must precede the cast, which is undefined for values int32 cannot hold.
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}
