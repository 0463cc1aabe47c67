#pragma once

#include <string_view>

// Alphabetical order of Windows-1250 names as a Slovak reader expects it:
// letter case and most accents only break ties (a, á), while ä, č, ô, ř, š, ž
// and "ch" are letters of their own (c < č < d, h < ch < i). Marks and digits
// come before letters, so the drill files named "!..." head the list.
bool slovakLess(std::string_view a, std::string_view b);
