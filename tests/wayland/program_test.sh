#!/bin/sh
# Klepotnik as a Wayland client under a headless Weston: the settings window
# comes up over the main window, the program prints nothing, and it maps none
# of the OpenGL stack (the EGL vendor library, a DRI driver, LLVM, GBM) that
# Qt's own client-buffer integration would load; its own shared-memory one
# is mapped, and so is its own decoration that draws the title bars, not Qt's.
# Usage: program_test.sh EXECUTABLE DATA_DIR [SHOTS_DIR]
set -eu
program=$1
data=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=""
fail() {
    echo "$*"
    echo "0 passed, 1 failed"
    exit 1
}
. "$here/weston.sh"
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_weston
sh "$here/../../tools/lay-out.sh" "$program" "$data" "$work/klepotnik"
mkdir -m 700 "$work/run"
# The protocol log shows when the settings window has its first frame.
(cd "$work/klepotnik" && exec env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
    WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    DBUS_SESSION_BUS_ADDRESS=disabled: ./klepotnik) 2>"$work/protocol.log" &
pid=$!
shown=""
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { tail "$work/protocol.log"; fail "the program ended"; }
    if sed -n '/set_title("Nastavenie")/,$p' "$work/protocol.log" | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@'; then
        shown=yes
        break
    fi
    sleep 0.1
done
[ -n "$shown" ] || fail "the settings window had no frame"
sleep 1
maps=$(awk '{ print $6 }' "/proc/$pid/maps" | sort -u)
[ -n "$shots" ] && { mkdir -p "$shots"; screenshot "$shots/wayland-settings.png"; }

stack=$(echo "$maps" | grep -E 'libEGL_|_dri\.so|libLLVM|libgbm|libwayland-egl|wayland-egl' || true)
[ -z "$stack" ] || fail "the program maps the OpenGL stack: $stack"
echo "$maps" | grep -q '/plugins/wayland-graphics-integration-client/libklepotnik-shm\.so$' ||
    fail "the shared-memory integration is not loaded"
echo "$maps" | grep -q '/plugins/wayland-decoration-client/libklepotnik-decoration\.so$' ||
    fail "the program's own title bars are not loaded"
qt_own=$(echo "$maps" | grep 'wayland-decoration-client/' | grep -v '/libklepotnik-decoration\.so$' || true)
[ -z "$qt_own" ] || fail "the program maps another decoration: $qt_own"
printed=$(grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$work/protocol.log" || true)
[ -z "$printed" ] || fail "the program printed: $printed"
echo "RSS: $(sed -n 's/^VmRSS:[[:space:]]*//p' "/proc/$pid/status")"
echo "1 passed, 0 failed"
