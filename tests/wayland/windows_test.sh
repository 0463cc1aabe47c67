#!/bin/sh
# Runs WINDOWS_TEST (every window of the program opened and shown) under a
# headless Weston of its own; the screenshots go to SHOTS_DIR.
# Usage: windows_test.sh WINDOWS_TEST SHOTS_DIR
set -eu
test_program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
fail() {
    echo "$*"
    exit 1
}
. "$here/weston.sh"
cleanup() {
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
start_weston
mkdir -p "$shots"
mkdir -m 700 "$work/run"
# The screenshooter reaches the compositor through its runtime folder.
XDG_RUNTIME_DIR=$work/wayland QT_QPA_PLATFORM=wayland SHOTS=$shots "$test_program"
