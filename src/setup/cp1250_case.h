#pragma once

#include <string_view>

// Letter case in Windows-1250: "Časový limit" and "čASOVÝ LIMIT" are the same
// name, as they are to the settings file's reader on Windows.
unsigned char cp1250Lower(unsigned char byte);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
