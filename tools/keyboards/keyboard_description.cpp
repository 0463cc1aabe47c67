#include "keyboard_description.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct RowKey {
    const char* id;
    const char* lower;
    const char* upper;
    const char* altGr;
    const char* finger;
    const char* altGrShift = "";
};

// The Slovak keyboard of the X server ("sk", variants "basic" and "qwerty"),
// which Linux desktops give a Slovak typist. Where Windows differs, X holds:
// the dead circumflex and diaeresis are AltGr+Shift+3 and AltGr+Shift+=
// (Windows: AltGr+3, AltGr+=), and ° is AltGr and the key of Y, QWERTY's Z
// (Windows: Shift and the key left of 1, which X makes a dead ring).
const RowKey digitRow[] = {
    {"TLDE", ";", "", "", "LM"},       {"AE01", "+", "1", "", "LM"}, {"AE02", "ľ", "2", "", "LR"},
    {"AE03", "š", "3", "", "LS", "^"}, {"AE04", "č", "4", "", "LU"}, {"AE05", "ť", "5", "", "LU"},
    {"AE06", "ž", "6", "", "PU"},      {"AE07", "ý", "7", "", "PU"}, {"AE08", "á", "8", "", "PS"},
    {"AE09", "í", "9", "", "PR"},      {"AE10", "é", "0", "", "PM"}, {"AE11", "=", "%", "", "PM", "¨"},
    {"AE12", "´", "ˇ", "", "PM"},
};
const RowKey upperRow[] = {
    {"AD01", "q", "Q", "", "LM"}, {"AD02", "w", "W", "", "LR"}, {"AD03", "e", "E", "€", "LS"},
    {"AD04", "r", "R", "", "LU"}, {"AD05", "t", "T", "", "LU"}, {"AD06", "z", "Z", "", "PU"},
    {"AD07", "u", "U", "", "PU"}, {"AD08", "i", "I", "", "PS"}, {"AD09", "o", "O", "", "PR"},
    {"AD10", "p", "P", "", "PM"}, {"AD11", "ú", "/", "", "PM"}, {"AD12", "ä", "(", "", "PM"},
};
const RowKey homeRow[] = {
    {"AC01", "a", "A", "~", "LM"},  {"AC02", "s", "S", "đ", "LR"}, {"AC03", "d", "D", "Đ", "LS"},
    {"AC04", "f", "F", "[", "LU"},  {"AC05", "g", "G", "]", "LU"}, {"AC06", "h", "H", "`", "PU"},
    {"AC07", "j", "J", "", "PU"},   {"AC08", "k", "K", "ł", "PS"}, {"AC09", "l", "L", "Ł", "PR"},
    {"AC10", "ô", "\"", "$", "PM"}, {"AC11", "§", "!", "'", "PM"}, {"BKSL", "ň", ")", "", "PM"},
};
const RowKey lowerRow[] = {
    {"LSGT", "\\", "|", "", "LM"}, {"AB01", "y", "Y", "°", "LM"}, {"AB02", "x", "X", "#", "LR"},
    {"AB03", "c", "C", "&", "LS"}, {"AB04", "v", "V", "@", "LU"}, {"AB05", "b", "B", "{", "LU"},
    {"AB06", "n", "N", "}", "PU"}, {"AB07", "m", "M", "", "PU"},  {"AB08", ",", "?", "<", "PS"},
    {"AB09", ".", ":", ">", "PR"}, {"AB10", "-", "_", "*", "PM"},
};

KeyDef symbolKey(const RowKey& k, int row, double left) {
    return KeyDef{k.id, row, left, 1, k.lower, k.upper, k.altGr, k.altGrShift, k.finger, ""};
}

KeyDef captionKey(const char* id, int row, double left, double width, const char* caption,
                  const char* finger = "") {
    return KeyDef{id, row, left, width, "", "", "", "", finger, caption};
}

// Places the keys side by side, one key width each, so the order of a table is the order on the
// keyboard. The 13 digit keys starting at 0 end at 13, which is where Backspace begins. Adding or
// removing an entry shifts the keys after it, and the caption key that closes the row must then
// move too.
template <std::size_t N>
void addRow(std::vector<KeyDef>& keys, const RowKey (&row)[N], int rowIndex, double left) {
    for (const RowKey& k : row) {
        keys.push_back(symbolKey(k, rowIndex, left));
        left += 1;
    }
}

std::vector<KeyDef> slovakQwertz() {
    std::vector<KeyDef> keys;
    addRow(keys, digitRow, 0, 0);
    keys.push_back(captionKey("BKSP", 0, 13, 2, "\u2190 Backspace"));
    keys.push_back(captionKey("TAB", 1, 0, 1.5, "Tab \u21e5"));
    addRow(keys, upperRow, 1, 1.5);
    keys.push_back(captionKey("RTRN", 1, 13.5, 1.5, "Enter \u21b5"));
    keys.push_back(captionKey("CAPS", 2, 0, 1.75, "Caps Lock"));
    addRow(keys, homeRow, 2, 1.75);
    keys.push_back(captionKey("LFSH", 3, 0, 1.25, "\u21e7 Shift", "LM"));
    addRow(keys, lowerRow, 3, 1.25);
    keys.push_back(captionKey("RTSH", 3, 12.25, 2.75, "\u21e7 Shift", "PM"));
    keys.push_back(captionKey("LCTL", 4, 0, 1.25, "Ctrl"));
    keys.push_back(captionKey("LWIN", 4, 1.25, 1.25, "Win"));
    keys.push_back(captionKey("LALT", 4, 2.5, 1.25, "Alt"));
    keys.push_back(KeyDef{"SPCE", 4, 3.75, 6.25, " ", "", "", "", "OP", "Medzerník"});
    keys.push_back(captionKey("RALT", 4, 10, 1.25, "AltGr", "OP"));
    keys.push_back(captionKey("RWIN", 4, 11.25, 1.25, "Win"));
    keys.push_back(captionKey("MENU", 4, 12.5, 1.25, "Menu"));
    keys.push_back(captionKey("RCTL", 4, 13.75, 1.25, "Ctrl"));
    return keys;
}

// The reference points into the vector and is good only until keys are added or removed. An
// unknown id is a mistake in the tables, hence the logic_error.
KeyDef& keyNamed(std::vector<KeyDef>& keys, const std::string& id) {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyDef& k) { return k.id == id; });
    if (it == keys.end())
        throw std::logic_error("no key " + id);
    return *it;
}

// The keys trade their letters or accents; each keeps its place and finger,
// and what it types with AltGr (as on X, where ° stays on the key of QWERTZ's
// Y when Y and Z change places).
void swapSymbols(std::vector<KeyDef>& keys, const std::string& a, const std::string& b) {
    KeyDef& ka = keyNamed(keys, a);
    KeyDef& kb = keyNamed(keys, b);
    std::swap(ka.lower, kb.lower);
    std::swap(ka.upper, kb.upper);
}

// Takes the keys by value, so the caller's list stays as it was and the variants can be chained.
// The swap puts y on the upper row and z on the lower one.
std::vector<KeyDef> withQwerty(std::vector<KeyDef> keys) {
    swapSymbols(keys, "AD06", "AB01");
    return keys;
}

// On the "´ň" keyboards the dead accent key sits right of "ú", within reach
// of the home row, and "ä" moves up to the end of the digit row.
std::vector<KeyDef> withAccentBesideU(std::vector<KeyDef> keys) {
    swapSymbols(keys, "AE12", "AD12");
    return keys;
}

} // namespace

// The order matters: the generator uses the first keyboard for the user's own copy and for the
// finger map. In the last entry the two swaps touch different keys, so they could be applied
// either way round.
std::vector<KeyboardDescription> shippedKeyboards() {
    return {
        {"QWERTZ \u00e4\u0148", slovakQwertz()},
        {"QWERTY \u00e4\u0148", withQwerty(slovakQwertz())},
        {"QWERTZ \u00b4\u0148", withAccentBesideU(slovakQwertz())},
        {"QWERTY \u00b4\u0148", withAccentBesideU(withQwerty(slovakQwertz()))},
    };
}

// Compares whole UTF-8 strings, as the accents other than ^ take more than one byte. An empty
// symbol is not a dead key.
bool isDeadKey(const std::string& symbol) {
    return symbol == "´" || symbol == "ˇ" || symbol == "¨" || symbol == "^";
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Capitals matter here even where the small letter has its own key: Shift on the á key
// types 8, so Á needs ´ and then A.
const std::vector<DeadKeyLetter>& deadKeyLetters() {
    static const std::vector<DeadKeyLetter> letters = {
        {"á", "´", "a"}, {"é", "´", "e"}, {"í", "´", "i"}, {"ó", "´", "o"}, {"ú", "´", "u"}, {"ý", "´", "y"},
        {"ĺ", "´", "l"}, {"ŕ", "´", "r"}, {"Á", "´", "A"}, {"É", "´", "E"}, {"Í", "´", "I"}, {"Ó", "´", "O"},
        {"Ú", "´", "U"}, {"Ý", "´", "Y"}, {"Ĺ", "´", "L"}, {"Ŕ", "´", "R"}, {"č", "ˇ", "c"}, {"ď", "ˇ", "d"},
        {"ľ", "ˇ", "l"}, {"ň", "ˇ", "n"}, {"š", "ˇ", "s"}, {"ť", "ˇ", "t"}, {"ž", "ˇ", "z"}, {"ě", "ˇ", "e"},
        {"ř", "ˇ", "r"}, {"Č", "ˇ", "C"}, {"Ď", "ˇ", "D"}, {"Ľ", "ˇ", "L"}, {"Ň", "ˇ", "N"}, {"Š", "ˇ", "S"},
        {"Ť", "ˇ", "T"}, {"Ž", "ˇ", "Z"}, {"Ě", "ˇ", "E"}, {"Ř", "ˇ", "R"}, {"ä", "¨", "a"}, {"ö", "¨", "o"},
        {"ü", "¨", "u"}, {"ë", "¨", "e"}, {"Ä", "¨", "A"}, {"Ö", "¨", "O"}, {"Ü", "¨", "U"}, {"Ë", "¨", "E"},
        {"ô", "^", "o"}, {"Ô", "^", "O"},
    };
    return letters;
}
