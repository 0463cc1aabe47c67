#include "evaluation/delay_text.h"

// A whole number of milliseconds has at most three decimals and ten digits in
// all, so the exact decimal form is also the 15-digit one.
std::string meanDelayText(std::uint32_t milliseconds, char decimalSeparator) {
    std::string text = std::to_string(milliseconds / 1000);
    std::uint32_t fraction = milliseconds % 1000;
    if (fraction == 0)
        return text;
    int digits = 3;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    std::string decimals = std::to_string(fraction);
    text += decimalSeparator;
    text.append(static_cast<std::size_t>(digits) - decimals.size(), '0');
    return text + decimals;
}
