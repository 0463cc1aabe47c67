#!/bin/sh
# Runs TEST (clicks and keys on the program's windows) under Weston on its X11
# backend in a private Xvfb, whose pointer and keyboard xdotool drives: the
# headless backend has neither. The screenshots go to SHOTS_DIR.
# Usage: pointer_test.sh TEST SHOTS_DIR
set -eu
test_program=$1
shots=$2
work=$(mktemp -d)
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"
. "$(dirname "$0")/weston.sh"
fail() {
    echo "$*"
    exit 1
}

# Weston's window leaves the X screen's right and bottom edges free for the
# pointer to come from (title_bar_test.cpp).
start_xvfb 1280x1024x24 || fail "Xvfb did not start"
# --debug opens the screenshooter to clients.
start_weston_on_x 1200 900 --debug
mkdir -p "$shots"
# The keys xdotool types go to Weston's window.
xdotool windowfocus --sync "$window"
status=0
XDG_RUNTIME_DIR=$work/wayland WAYLAND_DISPLAY=test QT_QPA_PLATFORM=wayland SHOTS=$shots WESTON_WINDOW=$window \
    "$test_program" || status=$?
[ "$status" = 0 ] || { tail -n 5 "$work/weston.log"; fail "the test ended with status $status"; }
