#pragma once

#include "keyboard_description.h"

#include <QImage>

// The help's finger map: the keyboard picture with the home row outlined, a
// title and a legend of the finger colours, drawn from the same description
// as the keyboards so that it never disagrees with them.
QImage paintFingerMap(const KeyboardDescription& keyboard);
