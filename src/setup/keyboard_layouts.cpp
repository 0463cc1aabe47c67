/*
 * Maps a keyboard index to its layout name, and brings a stored index into the range that lookup
 * accepts or to -1.
 */
#include "setup/keyboard_layouts.h"

#include "practice/messages.h"
#include "practice/user_error.h"

#include <array>

cp1250::Text keyboardLayoutName(std::int32_t index) {
    // The third and fourth carry the acute accent character, not an apostrophe.
    static const std::array<cp1250::Text, KeyboardLayoutCount> names = {
        cp1250::Text("QWERTZ \xE4\xF2"), cp1250::Text("QWERTY \xE4\xF2"), cp1250::Text("QWERTZ \xB4\xF2"),
        cp1250::Text("QWERTY \xB4\xF2"), cp1250::Text("Vlastn\xE1")};
    if (index < 0 || index >= KeyboardLayoutCount)
        throw UserError(messages::noKeyboardChosen());
    return names[static_cast<std::size_t>(index)];
}

std::int32_t keyboardChoice(std::int32_t storedIndex) {
    // Every negative value becomes -1, which keyboardLayoutName() refuses with an error, whereas 7
    // becomes 4 and names the last layout.
    if (storedIndex < 0)
        return -1;
    return storedIndex >= KeyboardLayoutCount ? KeyboardLayoutCount - 1 : storedIndex;
}
