#pragma once

#include <string>

// Seconds as minutes, ":" and two-digit seconds: 5 reads "0:05", 192 reads
// "3:12", 3600 reads "60:00".
std::string TimeText(int seconds);
