#pragma once

#include "keyboard_description.h"

// Where keys, their faces and their marks lie on the picture, in pixels. The
// picture and the layout file both take their positions from here.
namespace key_geometry {

inline constexpr int Unit = 44;     // one key width
inline constexpr int RowPitch = 46; // one row height
inline constexpr int Margin = 10;
inline constexpr int PictureWidth = 2 * Margin + 15 * Unit;
inline constexpr int PictureHeight = 2 * Margin + 5 * RowPitch;
inline constexpr int MarkSize = 10;

struct Box {
    int x, y, width, height;
};

// The whole key cap, the gap between keys left out.
Box cap(const KeyDef& key);
// The flat top of the cap, inside its darker rim.
Box face(const KeyDef& key);
// Top-left corner of the guide's 10 x 10 mark: the upper right of the face,
// clear of the labels (the space bar: the top middle).
struct Point {
    int x, y;
};
Point mark(const KeyDef& key);

} // namespace key_geometry
