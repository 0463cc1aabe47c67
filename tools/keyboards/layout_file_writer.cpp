/*
 * Turns a keyboard description into the Windows-1250 text of a layout file: the three modifier
 * lines, a line for each symbol typed directly, then the letters that need a dead key. The direct
 * symbols must come first, because the dead key letters are built from their recorded strokes.
 */
#include "layout_file_writer.h"

#include "key_geometry.h"
#include "practice/cp1250.h"

#include <map>
#include <stdexcept>

namespace {

struct KeyStroke {
    const KeyDef* key;
    std::string flags; // left Shift, right Shift, AltGr
};

std::string position(const KeyDef& key) {
    const key_geometry::Point p = key_geometry::mark(key);
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + key.finger;
}

std::string toCp1250(const std::string& utf8) {
    bool lossless = true;
    std::string bytes = cp1250::fromUtf8(utf8, '?', &lossless);
    // The size check also refuses empty text and several characters, which can convert without
    // loss.
    if (!lossless || bytes.size() != 1)
        throw std::logic_error("not one Windows-1250 character: " + utf8);
    return bytes;
}

// Shift is held by the little finger of the other hand.
std::string shiftFlags(const KeyDef& key) {
    // The finger code must not be empty, or front() is undefined; the caller skips such keys.
    return key.finger.front() == 'L' ? "010" : "100";
}

std::string altGrShiftFlags(const KeyDef& key) {
    return key.finger.front() == 'L' ? "011" : "101";
}

const KeyDef& keyWithId(const KeyboardDescription& keyboard, const std::string& id) {
    for (const KeyDef& key : keyboard.keys)
        if (key.id == id)
            return key;
    throw std::logic_error("no key " + id);
}

} // namespace

std::string layoutFileBytes(const KeyboardDescription& keyboard) {
    std::string text;
    for (const char* modifier : {"LFSH", "RTSH", "RALT"})
        text += position(keyWithId(keyboard, modifier)) + "\r\n";

    std::map<std::string, KeyStroke> direct;
    auto addLine = [&](const std::string& symbol, const KeyStroke& stroke, const std::string& prefix) {
        // Also keeps the modifiers, which have a finger but no symbols, from getting further
        // lines.
        if (symbol.empty())
            return;
        if (!direct.emplace(symbol, stroke).second)
            throw std::logic_error("typed on two keys: " + symbol);
        // The prefix fills the place between flags and position: a space for a direct symbol, the
        // accent for a composed letter.
        text += toCp1250(symbol) + " " + stroke.flags + toCp1250(prefix) + position(*stroke.key) + "\r\n";
    };

    for (const KeyDef& key : keyboard.keys) {
        if (key.finger.empty())
            continue;
        addLine(key.lower, {&key, "000"}, " ");
        addLine(key.upper, {&key, shiftFlags(key)}, " ");
        addLine(key.altGr, {&key, "001"}, " ");
        addLine(key.altGrShift, {&key, altGrShiftFlags(key)}, " ");
    }
    for (const DeadKeyLetter& letter : deadKeyLetters()) {
        // On these keyboards á has its own key and is skipped, while ó is composed from ´ and o.
        if (direct.count(letter.letter))
            continue;
        if (!direct.count(letter.deadKey) || !direct.count(letter.base))
            throw std::logic_error("cannot type " + letter.letter);
        // The base's stroke brings its Shift flags along: Ó takes those of O, "100".
        addLine(letter.letter, direct.at(letter.base), letter.deadKey);
    }
    return text;
}
