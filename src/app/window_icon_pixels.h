#pragma once

// The program's icon as RGBA bytes, row by row, at 16, 32 and 48 pixels
// square; drawn at build time by tools/desktop/make_icon.py --cpp from the
// same key as the desktop icon.
extern const unsigned char windowIcon16[16 * 16 * 4];
extern const unsigned char windowIcon32[32 * 32 * 4];
extern const unsigned char windowIcon48[48 * 48 * 4];
