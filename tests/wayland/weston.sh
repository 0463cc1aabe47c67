# Starts a headless Weston of the test's own: its runtime folder and socket in
# $work/wayland, the pixman renderer, the screenshooter open to clients
# (--debug). Sets WAYLAND_DISPLAY to the socket's full path and weston_pid.
# The caller's cleanup stops it with stop_weston.
start_weston() {
    mkdir -m 700 "$work/wayland"
    XDG_RUNTIME_DIR=$work/wayland weston --backend=headless-backend.so --use-pixman --debug \
        --socket=test --width="${1:-1280}" --height="${2:-1024}" --idle-time=0 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$work/wayland/test" ] && break
        sleep 0.1
    done
    [ -S "$work/wayland/test" ] || { cat "$work/weston.log"; fail "weston did not start"; }
    WAYLAND_DISPLAY=$work/wayland/test
    export WAYLAND_DISPLAY
    # The shell's panel and background come up with their own clients.
    sleep 1
}
# The same on Weston's X11 backend in the X server the test started, whose
# keyboard and pointer xdotool drives: WIDTH HEIGHT [WESTON_OPTION...]. Sets
# weston_pid and window, Weston's X window; the clients name the socket
# "test" with XDG_RUNTIME_DIR=$work/wayland.
start_weston_on_x() {
    width=$1
    height=$2
    shift 2
    mkdir -m 700 "$work/wayland"
    XDG_RUNTIME_DIR=$work/wayland weston --backend=x11-backend.so --use-pixman "$@" --socket=test \
        --width="$width" --height="$height" --idle-time=0 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n1)
        [ -n "$window" ] && [ -S "$work/wayland/test" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$work/weston.log"; fail "weston did not start"; }
    # The shell's panel and background come up with their own clients.
    sleep 1
}
stop_weston() {
    [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "${weston_pid:-}" ] && wait "$weston_pid" 2>/dev/null || true
}
# Saves what the compositor shows as $1.
screenshot() {
    (cd "$work" && rm -f wayland-screenshot-*.png && XDG_RUNTIME_DIR=$work/wayland weston-screenshooter) ||
        fail "weston-screenshooter failed"
    mv "$work"/wayland-screenshot-*.png "$1"
}
