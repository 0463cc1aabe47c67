/*
 * Splits by 60 and pads seconds below ten: 65 gives "1:05".
 */
#include "practice/time_text.h"

std::string TimeText(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
