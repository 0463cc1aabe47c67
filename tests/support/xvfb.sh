# A private X server for a test, benchmark or tool script that sources this:
#
#   . "$here/../support/xvfb.sh"     (the path from the sourcing script)
#   start_xvfb [SCREEN]              (SCREEN as 1280x1024x24; 1024x768x24 when left out)
#
# Xvfb chooses a free display itself (-displayfd: several people test on this
# machine at once), listens on no TCP port and never resets (-noreset: else it
# drops its state, the keymap set with setxkbmap too, whenever its last client
# goes). start_xvfb exports DISPLAY.
#
# Sourcing sets the script's traps: at its end the script's own cleanup runs
# (when it defines a function of that name), then the server is stopped;
# INT and TERM end the script the same way. The script sets no traps itself.

xvfb_pid=""
xvfb_dir=""

start_xvfb() {
    xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$xvfb_dir/display" \
        2>"$xvfb_dir/xvfb.log" &
    xvfb_pid=$!
    # Up to 30 s: other builds may load the machine.
    for _ in $(seq 300); do
        [ -s "$xvfb_dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! [ -s "$xvfb_dir/display" ]; then
        cat "$xvfb_dir/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n1 "$xvfb_dir/display")
    export DISPLAY
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=""
    [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
    xvfb_dir=""
}

xvfb_at_exit() {
    if command -v cleanup >/dev/null 2>&1; then
        cleanup || true
    fi
    stop_xvfb
}

trap xvfb_at_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
