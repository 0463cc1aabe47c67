# Sourced by the install tests. fail MESSAGE ends a test as failed.
fail() {
    echo "$*"
    echo "0 passed, 1 failed"
    exit 1
}

# install_package WORK installs the package's rules of the build tree $build
# under WORK/usr, as the Debian package lays them out, and sets $prefix.
install_package() {
    prefix=$1/usr
    cmake --install "$build" --prefix "$prefix" >"$1/install.log" 2>&1 ||
        { cat "$1/install.log"; fail "cmake --install failed"; }
}

# starts LAUNCHER FOLDER LOG runs the launcher
# under the offscreen platform and succeeds when the process becomes the
# program FOLDER/klepotnik (the launcher may first lay out the folder, which
# takes its time on a busy machine) and is still up two seconds later. The
# program is then ended.
starts() {
    want=$(readlink -m "$2/klepotnik")
    (cd / && QT_QPA_PLATFORM=offscreen exec "$1") >"$3" 2>&1 &
    pid=$!
    tries=0
    while :; do
        running=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
        [ -n "$running" ] || return 1
        [ "$running" = "$want" ] && break
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || { kill "$pid"; return 1; }
        sleep 0.1
    done
    sleep 2
    running=$(readlink "/proc/$pid/exe" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$running" = "$want" ]
}
