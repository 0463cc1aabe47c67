#pragma once

#include "keyboard_description.h"

#include <string>

// The layout file of a keyboard: Windows-1250 bytes, CR LF lines. The three
// modifier lines come first, then one key line per character the keyboard
// types, dead-key letters last with their dead key as prefix.
std::string layoutFileBytes(const KeyboardDescription& keyboard);
