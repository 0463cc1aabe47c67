#pragma once

#include <string>
#include <vector>

// One key of a keyboard picture: where it sits (in key widths from the left
// edge, and rows from the top), what it types on each level and which finger
// presses it. Symbols are UTF-8; a dead key's symbol is one of the dead
// accents ´ ˇ ¨ ^, which the typist presses before the letter.
struct KeyDef {
    std::string id;         // the key's XKB name, e.g. "AD01", or a modifier name
    int row = 0;            // 0 = digits, 4 = space bar
    double left = 0;        // in key widths
    double width = 1;       // in key widths
    std::string lower;      // typed without modifiers
    std::string upper;      // typed with Shift
    std::string altGr;      // typed with AltGr
    std::string altGrShift; // typed with AltGr and Shift
    std::string finger;     // finger code, empty for keys the guide never shows
    std::string caption;    // the printed name of a key that types nothing
};

struct KeyboardDescription {
    std::string name; // the layout name, UTF-8
    std::vector<KeyDef> keys;
};

// The Slovak keyboards the program ships: "QWERTZ äň", "QWERTY äň",
// "QWERTZ ´ň", "QWERTY ´ň" (and "Vlastná", a copy of the first).
std::vector<KeyboardDescription> shippedKeyboards();

bool isDeadKey(const std::string& symbol);

// A character typed as a dead key followed by a letter key.
struct DeadKeyLetter {
    std::string letter;
    std::string deadKey;
    std::string base;
};
const std::vector<DeadKeyLetter>& deadKeyLetters();
