#pragma once

#include "keyboard_description.h"

#include <QImage>

// The keyboard picture: key caps coloured by finger, their labels (Shift
// level above, plain level below, AltGr symbol in the lower right corner,
// dead keys in red), the bumps on F and J.
QImage paintKeyboard(const KeyboardDescription& keyboard);
