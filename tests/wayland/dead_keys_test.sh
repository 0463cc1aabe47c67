#!/bin/sh
# Dead keys on the Slovak keyboard reaching the typing field through Qt's
# Wayland client: Weston runs with its X11 backend in a private Xvfb (so that
# it has a keyboard; the headless backend has none), takes the Slovak keymap
# from the X server and hands the keys to the field as a Wayland compositor
# does. The field must deliver exactly what it delivers under X.
# Usage: dead_keys_test.sh KEYSTROKE_LOGGER
set -eu
logger=$1
work=$(mktemp -d)
weston_pid=""
logger_pid=""
cleanup() {
    [ -n "$logger_pid" ] && kill "$logger_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"
. "$(dirname "$0")/weston.sh"
fail() {
    echo "$*"
    echo "0 passed, 1 failed"
    exit 1
}

start_xvfb || fail "Xvfb did not start"
setxkbmap sk
[ "$(setxkbmap -query | sed -n 's/^layout: *//p')" = sk ] || fail "the X server kept another layout"

start_weston_on_x 800 600

XDG_RUNTIME_DIR=$work/wayland WAYLAND_DISPLAY=test QT_QPA_PLATFORM=wayland "$logger" "$work/log" 2>"$work/logger.err" &
logger_pid=$!
for _ in $(seq 100); do
    grep -q "KeystrokeLogger" "$work/weston.log" 2>/dev/null && break
    [ -e "$work/log" ] && break
    sleep 0.1
done
sleep 1
# Weston gives the keyboard to the window it mapped last; the X window of
# Weston itself takes the keys.
xdotool windowfocus --sync "$window"
sleep 0.3
acute=$(xmodmap -pke | sed -n 's/^keycode *\([0-9]*\) = dead_acute dead_caron.*/\1/p' | head -n1)
[ -n "$acute" ] || fail "no key gives dead_acute and dead_caron"
xdotool key --delay 80 a "$acute" a shift+"$acute" c shift+"$acute" shift+c Escape

for _ in $(seq 100); do
    kill -0 "$logger_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$logger_pid" 2>/dev/null && { cat "$work/logger.err"; fail "the logger did not end at Escape"; }
logger_pid=""

# As under X: a, then ´ a = á, then ˇ c = č, then ˇ C = Č, then Escape.
printf '%s\n' 'down 65' 'press 97' change 'down 187' 'down 65' 'press 225' change 'down 16' 'down 187' \
    'down 67' 'press 232' change 'down 16' 'down 187' 'down 16' 'down 67' 'press 200' change 'down 27' \
    >"$work/expected"
diff -u "$work/expected" "$work/log" || fail "the typing field delivered other keystrokes under Wayland"
echo "1 passed, 0 failed"
