#pragma once

#include <cstdint>
#include <string>

// Seconds as minutes, ":" and two-digit seconds: 5 reads "0:05", 192 "3:12",
// 3600 "60:00".
std::string TimeText(std::int32_t seconds);
