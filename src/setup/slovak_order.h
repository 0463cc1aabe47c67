#pragma once

#include <string>
#include <string_view>

// A sort key for Windows-1250 names: comparing two keys as std::strings
// (bytes taken unsigned) puts the names in the alphabetical order a Slovak
// reader expects. Letter case and most accents only break ties (a, á), while
// ä, č, ô, ř, š, ž and "ch" are letters of their own (c < č < d, h < ch < i).
// Marks and digits come before letters, so the drill files named "!..." head
// the list. A list works the keys out once per name and sorts by them.
std::string slovakSortKey(std::string_view name);
