/*
 * Reads the held text as a number only when one is needed and writes results back as decimal text.
 * Stepping and leaving apply the range, while value() limits only to 32 bits.
 */
#include "setup/spin_field.h"

#include "practice/number_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

SpinField::SpinField(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
    : min_(minValue), max_(maxValue), text_(std::to_string(value)) {}

std::int32_t SpinField::value() {
    if (const std::optional<long double> number = readNumber(text_))
        return clamp32(*number);
    setValue(min_);
    return min_;
}

std::int32_t SpinField::clamp32(long double number) {
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, because converting a floating-point number outside the
    // 32-bit range is undefined.
    return static_cast<std::int32_t>(std::clamp(std::trunc(number), lowest, highest));
}

std::int32_t SpinField::clamp(std::int64_t value) const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min_, max_));
}

void SpinField::leaveField() {
    const std::optional<long double> number = readNumber(text_);
    if (!number || *number < min_)
        setValue(min_);
    else if (*number > max_)
        setValue(max_);
}

void SpinField::step(std::int32_t delta) {
    // The 64-bit sum cannot overflow. In a 0 to 5 field, "9" stepped by -1 gives 8, stored as "5".
    setValue(clamp(std::int64_t{value()} + delta));
}
