#pragma once

#include <cstdint>
#include <string>

// A number field with up and down buttons. It holds text: what the user typed
// or what the settings file held stays as it is, out of range or not a number,
// until the integer value is read or the field is left.
class SpinField {
public:
    SpinField(std::int32_t minValue, std::int32_t maxValue, std::int32_t value);

    std::int32_t minValue() const { return min_; }
    std::int32_t maxValue() const { return max_; }

    // Windows-1250.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // The text as a number (see readNumber), its fraction dropped; a text that
    // is not a number gives the minimum and the field's text becomes the
    // minimum as well. The range is not applied.
    std::int32_t value();
    void setValue(std::int32_t value) { text_ = std::to_string(value); }

    // Losing the focus: a value outside the range becomes the nearer bound.
    void leaveField();
    // The arrow keys and the buttons: one step within the range.
    void step(std::int32_t delta);

private:
    std::int32_t clamp(std::int64_t value) const;
    static std::int32_t clamp32(long double number);

    std::int32_t min_;
    std::int32_t max_;
    std::string text_;
};
