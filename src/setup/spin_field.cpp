#include "spin_field.h"

#include "number_text.h"

#include <algorithm>

SpinField::SpinField(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
    : min_(minValue), max_(maxValue), text_(std::to_string(value)) {}

std::int32_t SpinField::value() {
    if (const auto parsed = parseInteger(text_))
        return *parsed;
    setValue(min_);
    return min_;
}

std::int32_t SpinField::clamp(std::int64_t value) const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min_, max_));
}

void SpinField::leaveField() {
    const std::int32_t current = value();
    if (clamp(current) != current)
        setValue(clamp(current));
}

void SpinField::step(std::int32_t delta) {
    setValue(clamp(std::int64_t{value()} + delta));
}
