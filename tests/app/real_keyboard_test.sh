#!/bin/sh
# Types on the Slovak keyboard through a real X server and checks what the
# typing field delivered: every character one keystroke, dead keys composed,
# and the dead key's own key-down seen.
# Usage: real_keyboard_test.sh KEYSTROKE_LOGGER
set -eu
logger=$1
work=$(mktemp -d)
logger_pid=""
cleanup() {
    [ -n "$logger_pid" ] && kill "$logger_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"

start_xvfb
setxkbmap -display "$DISPLAY" sk
layout=$(setxkbmap -display "$DISPLAY" -query | sed -n 's/^layout: *//p')
# Some Xvfb builds keep their US keymap whatever XKB is told; xdotool then
# lends the dead keys a spare key code, and the events still carry the dead
# keysyms that the typing field has to compose.
[ "$layout" = sk ] || echo "note: the X server kept the layout '$layout'"

QT_QPA_PLATFORM=xcb "$logger" "$work/log" &
logger_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^KeystrokeLogger$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the logger's window did not appear"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.3
# On the sk layout the key right of '=' gives dead_acute and, shifted,
# dead_caron. The layout also has both on AltGr levels, and xdotool would
# pick those for the key names: the key is pressed by its key code, with the
# Shift named as a person presses it. Where the server kept its US keymap,
# xdotool lends the dead keys a spare key code instead.
if [ "$layout" = sk ]; then
    acute=$(xmodmap -display "$DISPLAY" -pke | sed -n 's/^keycode *\([0-9]*\) = dead_acute dead_caron.*/\1/p' | head -n1)
    [ -n "$acute" ] || { echo "no key gives dead_acute and dead_caron"; exit 1; }
    caron=$acute
else
    acute=dead_acute caron=dead_caron
fi
xdotool key --delay 80 a "$acute" a shift+"$caron" c shift+"$caron" shift+c Escape

for _ in $(seq 100); do
    kill -0 "$logger_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$logger_pid" 2>/dev/null; then
    echo "the logger did not end at Escape"
    exit 1
fi
logger_pid=""

cat > "$work/expected" <<'END'
down 65
press 97
change
down 187
down 65
press 225
change
down 16
down 187
down 67
press 232
change
down 16
down 187
down 16
down 67
press 200
change
down 27
END
if diff -u "$work/expected" "$work/log"; then
    echo "1 passed, 0 failed"
else
    echo "0 passed, 1 failed"
    exit 1
fi
