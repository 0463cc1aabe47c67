#pragma once

#include "practice/virtual_keys.h"

#include <cstdint>

class QKeyEvent;

// The virtual-key code of a Qt key event: letters, digits and named keys by
// their Qt key; the punctuation and dead keys by the physical key where the
// platform tells it (an X11 key code), else by the Qt key.
std::uint16_t virtualKeyFor(const QKeyEvent& event);
