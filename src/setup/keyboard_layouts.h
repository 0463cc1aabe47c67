#pragma once

#include "practice/cp1250_text.h"

#include <cstdint>

// The items of the keyboard choice, indexed by KeyboardIndex. A layout name is
// the base name of the layout file and the picture.
inline constexpr std::int32_t KeyboardLayoutCount = 5;

// Throws UserError "List index out of bounds (%d)" for an index outside 0 to 4.
cp1250::Text keyboardLayoutName(std::int32_t index);

// The choice a stored index selects: 5 or more the last layout, a negative one none (-1).
std::int32_t keyboardChoice(std::int32_t storedIndex);
