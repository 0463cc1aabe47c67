/*
 * Translates a Qt key event into a Windows virtual-key code by trying lookups in a fixed order:
 * keypad digits, keys known by their Qt value, the key's place on the keyboard, and last the dead
 * keys. A helper's 0 means that it does not know the key and lets the next lookup run; the last
 * one has no such mark, so its answer stands. Nothing is kept between calls.
 */
#include "app/qt_virtual_keys.h"

#include <QKeyEvent>
#include <QtGlobal>

namespace {

// Keys that carry the same code wherever they are.
std::uint16_t namedKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
    // The function keys run on from 112, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, though it is the same key.
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    // Key_Enter is the keypad's Enter; both keys give one code.
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return vk::Menu;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

// The punctuation keys of a PC keyboard by their X11 key code (evdev + 8),
// with the codes Windows gives the keys in those places.
std::uint16_t physicalKey(quint32 x11KeyCode) {
    // The digit row matters here when the layout puts other characters on it, as the Slovak one
    // does, so that namedKey finds no digit. Code 12 gives '1' + 2 = '3'; the key for 0 stands
    // after 9 and has its own case.
    if (x11KeyCode >= 10 && x11KeyCode <= 18)
        return static_cast<std::uint16_t>('1' + (x11KeyCode - 10));
    switch (x11KeyCode) {
    case 19:
        return '0';
    case 20:
        return 189; // right of 0
    case 21:
        return 187; // left of Backspace
    case 34:
        return 219;
    case 35:
        return 221;
    case 47:
        return 186;
    case 48:
        return 222;
    case 49:
        return 192; // left of 1
    case 51:
        return 220;
    case 59:
        return 188;
    case 60:
        return 190;
    case 61:
        return 191;
    case 94:
        return 226; // left of Y/Z
    default:
        return 0;
    }
}

// Where the platform gives no key code: the place of the Slovak key that
// carries the character or dead key.
std::uint16_t fallbackKey(int key) {
    switch (key) {
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Caron:
        return 187;
    case Qt::Key_Dead_Diaeresis:
    case Qt::Key_Dead_Circumflex:
        return 220;
    case Qt::Key_Dead_Grave:
    case Qt::Key_Dead_Tilde:
    case Qt::Key_Dead_Abovering:
        return 192;
    default:
        // The remaining dead keys share 187; a key outside the dead-key range ends as
        // vk::ProcessKey.
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay ? 187 : vk::ProcessKey;
    }
}

} // namespace

std::uint16_t virtualKeyFor(const QKeyEvent& event) {
    const int key = event.key();
    // This test must come before namedKey, which would give keypad 5 the code of the digit row,
    // 53, instead of 96 + 5 = 101. With Num Lock off the keypad sends keys such as Home, which are
    // no digits and go on to namedKey.
    const bool keypadDigit =
        event.modifiers().testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;
    if (keypadDigit)
        return static_cast<std::uint16_t>(96 + (key - Qt::Key_0));
    // Letters follow the layout, not the place: on a QWERTZ keyboard the key that types Z gives
    // 'Z'.
    if (const std::uint16_t named = namedKey(key))
        return named;
    // A platform without native scan codes reports 0, which physicalKey does not know, so the
    // dead-key lookup decides.
    if (const std::uint16_t physical = physicalKey(event.nativeScanCode()))
        return physical;
    return fallbackKey(key);
}
