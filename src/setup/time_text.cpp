/*
 * Splits seconds by 60 and pads the remainder: 65 gives "1:05".
 */
#include "time_text.h"

std::string TimeText(std::int32_t seconds) {
    const std::int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest >= 10 ? ":" : ":0") + std::to_string(rest);
}
