#pragma once

#include "practice/cp1250_text.h"

#include <cstdint>
#include <string>

class SettingsFile;
struct ExerciseSettings;

// How ExerciseSettings are kept in the settings file: the entries, their
// sections, defaults and order.

// Reads every entry into its field. `exerciseCount` is the length of the
// exercise list: a stored position beyond it selects nothing. OwnFileName takes
// "Meno súboru" only when "Iný súbor" is set; LastFileName always takes it.
// A value that cannot be used (not a number, a negative keyboard or error
// percentage, strokes per minute outside 1 to 1000000) gives its default; the
// result then names each such key and the file (UTF-8), else it is empty.
std::string loadSettings(const SettingsFile& file, ExerciseSettings& settings, std::int32_t exerciseCount);

// Writes "QWERTZ QWERTY" through "Iný súbor" in their order and commits them.
void saveSettings(SettingsFile& file, const ExerciseSettings& settings);

// Writes "Meno súboru" and commits it.
void saveFileName(SettingsFile& file, const cp1250::Text& fileName);
