#!/bin/bash
# Whole-program speed of Klepotnik beside the floors of a Qt Widgets program
# (a bare main window; a QApplication showing one QLineEdit) and the typing
# tutors Debian ships (KTouch, Klavaro, TIPP10, each measured when
# installed), all under one private X server:
#
#   start-up  wall time from the fork to the first drawing into the window the
#             user waits for (Klepotnik: its settings window; the others:
#             their first top-level window), seen by bench/first_paint, an X
#             client that watches every new window with DAMAGE
#   memory    VmRSS from /proc/PID/status one second after that window came up
#   typing    CPU time of the process (utime + stime from /proc/PID/stat, all
#             threads) while CHARS characters are typed into its exercise with
#             real X key events at DELAY_MS apart, up to SETTLE_MS after the
#             last key, divided by CHARS
#   latency   from a key sent with XTest to the moment the pixels of the
#             typing area change on screen, for LATENCY_KEYS keys a run at
#             about 400 strokes a minute (bench/key_latency, DAMAGE and a
#             comparison of the area's pixels); median and 95th percentile of
#             all keys of all valid runs
#
# A run's typing figures count only when its typing screen showed the typing:
# every key of the latency typing changed the typing area's pixels, and after
# the CPU typing they differ from before it. Otherwise the run is told and
# the figure is left out.
#
# Every run is a fresh process with a fresh HOME. A peer's one-time first-run
# work (TIPP10 builds its lesson database, a welcome dialog) is done once in a
# template HOME before the measured runs; each run starts from a copy of it.
# Klepotnik runs from a copy of the laid-out program folder with a prepared
# settings file, so it starts into a known state and the user's own folder is
# left alone.
#
# Wayland (when weston and Qt's Wayland platform are installed; WAYLAND=0 turns
# it off): Klepotnik and the bare window again, each run, under one private
# headless Weston (pixman renderer) with QT_QPA_PLATFORM=wayland:
#   start-up  wall time from the fork to the program's first frame: the first
#             wl_surface.attach of a buffer, from the timestamp that
#             WAYLAND_DEBUG=client gives each request (both programs log the
#             same way; the first configure event comes 10-50 ms earlier)
#   memory    VmRSS one second after that frame
#
# Usage: bench/whole_program.sh [RUNS]
# Environment: RUNS (5), CHARS (400), DELAY_MS (40), SETTLE_MS (300),
#   LATENCY_KEYS (100 a run), PROGRAMS (the programs to measure, default: all
#   that are there), PROGRAM_DIR (build/klepotnik), BENCH_BIN (build/release/bench:
#   bare_qt_window, bare_line_edit, key_latency, first_paint),
#   KEEP_SHOTS=DIR (a picture of each typing screen after the typing),
#   BEFORE=DIR (another laid-out Klepotnik folder, measured as "before").
set -u
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-${RUNS:-5}}
chars=${CHARS:-400}
delay=${DELAY_MS:-40}
settle_ms=${SETTLE_MS:-300}
program_dir=${PROGRAM_DIR:-$root/build/klepotnik}
bench_bin=${BENCH_BIN:-$root/build/release/bench}
bare=$bench_bin/bare_qt_window
line_edit=$bench_bin/bare_line_edit
key_latency=$bench_bin/key_latency
first_paint=$bench_bin/first_paint
latency_keys=${LATENCY_KEYS:-100}
shots=${KEEP_SHOTS:-}
ticks=$(getconf CLK_TCK)

for tool in Xvfb xdotool xwininfo import iconv python3; do
    command -v "$tool" >/dev/null || { echo "whole_program.sh needs $tool" >&2; exit 1; }
done
[ -x "$program_dir/klepotnik" ] || { echo "no $program_dir/klepotnik: run make program-folder" >&2; exit 1; }
for tool in "$bare" "$line_edit" "$key_latency" "$first_paint"; do
    [ -x "$tool" ] || { echo "no $tool: cmake --build build/release --target benchmarks" >&2; exit 1; }
done

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    stop_weston
    rm -rf "$work"
}
. tests/support/xvfb.sh

# A pause without a fork: read with a time-out on a pipe nobody writes to.
mkfifo "$work/nap"
exec {nap}<>"$work/nap"
nap() { read -r -t "$1" -u "$nap" _ || true; }
now_us() { now=${EPOCHREALTIME/./}; }

# The server keeps its state when the last client goes (-noreset), as
# between two programs measured here.
start_xvfb 1280x1024x24 || exit 1

# --- one run ------------------------------------------------------------------

# Starts "$@" in directory $dir with a clean environment and HOME $home; its
# process id goes to $pid.
launch() {
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    (cd "$dir" && exec env -i PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" \
        LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 \
        DBUS_SESSION_BUS_ADDRESS="${bus:-disabled:}" "$@") >"$work/program.log" 2>&1 &
    pid=$!
}

# Waits for the first visible window of $pid; its id goes to $win, the wall
# time since $t0 (µs) to $startup_ms.
first_window() {
    local limit=$((${1:-60} * 1000000))
    win=""
    while :; do
        win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
        now_us
        [ -n "$win" ] && break
        kill -0 "$pid" 2>/dev/null || return 1
        [ $((now - t0)) -gt "$limit" ] && return 1
        nap 0.005
    done
    win=${win%%$'\n'*}
    startup_ms=$(((now - t0 + 500) / 1000))
}

# Waits for a visible window whose name matches; its id goes to $win, focused.
window() {
    win=""
    for _ in $(seq 200); do
        win=$(xdotool search --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | tail -n1)
        if [ -n "$win" ]; then
            xdotool windowfocus --sync "$win" 2>/dev/null
            nap 0.3
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        nap 0.05
    done
    return 1
}

cpu_ticks() {
    local stat
    stat=$(cat "/proc/$pid/stat") || return 1
    stat=${stat##*) }
    set -- $stat
    # After the name: state is field 3, utime field 14, stime field 15.
    cpu=$((${12} + ${13}))
    sys_ticks=${13}
}

rss_kb() {
    rss=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
}

stop() {
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        nap 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

# The text typed into every exercise: words of the letters every peer's first
# lessons know, cut to $chars characters.
practice_text() {
    local words="jak sa mas dnes sedi les fas jas las kal dal sad hladal slad fjal" text=""
    local n=${1:-$chars}
    while [ ${#text} -lt "$n" ]; do
        text+="$words "
    done
    printf '%s' "${text:0:$n}"
}

# An area given in screen coordinates, in the coordinates of $win: the
# peers' windows stand at fixed places without a window manager.
screen_area() {
    local left top
    left=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print $4 }')
    top=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ { print $4 }')
    echo "$(($1 - left)) $(($2 - top)) $3 $4"
}

# The first N characters a program is given to type: its own text_NAME
# where it has one, else the practice text.
typed_text() {
    if declare -F "text_$name" >/dev/null; then "text_$name" "$1"; else practice_text "$1"; fi
}

# The pixels of the typing area ($area, in the window's coordinates) of $win
# into file $1.
snap_area() {
    local x y w h
    read -r x y w h <<<"$area"
    import -window "$win" -crop "${w}x${h}+${x}+${y}" +repage rgb:"$1" 2>/dev/null
}

# Types $1 with xdotool, a line break as the Return key.
type_lines() {
    local rest=$1
    while [[ $rest == *$'\n'* ]]; do
        [ -n "${rest%%$'\n'*}" ] && xdotool type --delay "$delay" -- "${rest%%$'\n'*}"
        xdotool key --delay "$delay" Return
        rest=${rest#*$'\n'}
    done
    [ -n "$rest" ] && xdotool type --delay "$delay" -- "$rest"
}

# Types $text into the focused window and measures the CPU it took.
type_text() {
    local before after
    cpu_ticks || return 1
    before=$cpu sys_before=$sys_ticks
    type_lines "$text"
    nap "$(printf '0.%03d' "$settle_ms")"
    cpu_ticks || return 1
    after=$cpu
    cpu_per_char=$(awk -v t="$((after - before))" -v hz="$ticks" -v n="$chars" 'BEGIN { printf "%.3f", t * 1000 / hz / n }')
    sys_per_char=$(awk -v t="$((sys_ticks - sys_before))" -v hz="$ticks" -v n="$chars" 'BEGIN { printf "%.3f", t * 1000 / hz / n }')
    if [ -n "$shots" ]; then
        mkdir -p "$shots"
        import -window root "$shots/$name.png" 2>/dev/null
    fi
}

# Starts first_paint for a window named $1 (any name when empty); its time
# goes to $work/painted.
watch_first_paint() {
    rm -f "$work/painted"
    "$first_paint" "$1" 90 >"$work/painted" 2>"$work/watch.log" &
    watch_pid=$!
    for _ in $(seq 200); do
        grep -q ready "$work/watch.log" 2>/dev/null && return 0
        nap 0.01
    done
    return 1
}

# The start-up: fork to the first drawing of the awaited window, or "-".
read_first_paint() {
    local painted
    wait "$watch_pid" 2>/dev/null
    painted=$(cat "$work/painted" 2>/dev/null)
    if [ -n "$painted" ]; then
        startup_ms=$(awk -v a="$painted" -v b="$t0" 'BEGIN { printf "%.1f", (a - b) / 1000 }')
    else
        startup_ms=-
    fi
}

# Types $latency_keys keys with key_latency and keeps their times (µs) in
# $work/latency/NAME; a run in which a key showed no change is invalid.
type_for_latency() {
    local x y w h text
    read -r x y w h <<<"$area"
    rm -f "$work/keys"
    text=$(typed_text "$latency_keys")
    if INTERVAL_MS=150 JITTER_MS=30 "$key_latency" "$win" "$x" "$y" "$w" "$h" "$text" \
        >"$work/keys" 2>"$work/key_latency.log"; then
        cat "$work/keys" >>"$work/latency/$name"
        latency_run=$(sort -n "$work/keys" | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] / 1000 }')
    else
        latency_run=invalid
        echo "  $name: latency run invalid:" >&2
        sed 's/^/    /' "$work/key_latency.log" | tail -n 6 >&2
        echo x >>"$work/latency-invalid-$name"
    fi
}

# One program: start-up, memory, typing. Prints "start_ms rss_kb cpu_ms_per_char"
# into $work/results/NAME; "-" where it could not be measured.
measure() {
    name=$1
    home=$(mktemp -d "$work/home.XXXX")
    [ -d "$work/template-$name" ] && cp -a "$work/template-$name/." "$home/"
    dir=$home
    "prepare_$name"
    watch_first_paint "$("awaited_$name")" || echo "  $name: first_paint did not start" >&2
    now_us
    t0=$now
    "launch_$name"
    # Now and then a Qt program fails to connect to the busy X server and
    # ends at once ("Could not load the Qt platform plugin"): started again.
    if ! first_window 60 && ! kill -0 "$pid" 2>/dev/null && grep -q 'platform plugin' "$work/program.log"; then
        echo "  $name: could not connect to the X server, started again" >&2
        wait "$pid" 2>/dev/null
        nap 1
        now_us
        t0=$now
        kill "$watch_pid" 2>/dev/null
        watch_first_paint "$("awaited_$name")"
        now_us
        t0=$now
        "launch_$name"
        first_window 60 || win=""
    fi
    if [ -z "$win" ]; then
        echo "  $name: no window came up" >&2
        sed 's/^/    /' "$work/program.log" | tail -n 5 >&2
        kill "$watch_pid" 2>/dev/null
        stop
        echo "- - -" >>"$work/results/$name"
        return
    fi
    read_first_paint
    nap 1
    rss_kb
    cpu_per_char=- sys_per_char=- latency_run=-
    if "enter_$name"; then
        # The latency keys first, on the first lines of the exercise, then
        # the CPU typing goes on from there.
        area=$("area_$name")
        [ -n "$area" ] && type_for_latency
        text=$(typed_text $((latency_keys + chars)))
        text=${text:$latency_keys}
        [ -n "$area" ] && snap_area "$work/before.rgb"
        type_text || cpu_per_char=-
        if [ -z "$area" ]; then
            : # the bare window shows nothing of the keys
        elif ! snap_area "$work/after.rgb" || cmp -s "$work/before.rgb" "$work/after.rgb"; then
            echo "  $name: the typing screen did not change: its CPU figure does not count" >&2
            cpu_per_char=-
        fi
    else
        echo "  $name: could not get into an exercise" >&2
    fi
    stop
    rm -rf "$home"
    echo "$startup_ms $rss $cpu_per_char" >>"$work/results/$name"
    printf '  %-10s start-up %6s ms  RSS %6.1f MB  CPU %s ms/char (system %s)  latency median %s ms\n' "$name" \
        "$startup_ms" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$cpu_per_char" "$sys_per_char" "$latency_run" >&2
}

# --- the programs -------------------------------------------------------------

# Each program: prepare_NAME (before the start), launch_NAME, awaited_NAME
# (the name of the window whose first drawing ends the start-up, empty for
# the first window), enter_NAME (into the exercise) and area_NAME (the typing
# area: x y width height in the window's coordinates, empty when the window
# shows no typing).

# The bare window takes the keys itself: the floor of a Qt program's key path.
prepare_bare() { :; }
launch_bare() { launch "$bare"; }
awaited_bare() { echo bare_qt_window; }
enter_bare() { xdotool windowfocus --sync "$win" 2>/dev/null; nap 0.2; }
area_bare() { :; }

# The plainest Qt program that takes typing: one QLineEdit, typed into.
prepare_lineedit() { :; }
launch_lineedit() { launch "$line_edit"; }
awaited_lineedit() { echo bare_line_edit; }
enter_lineedit() { xdotool windowfocus --sync "$win" 2>/dev/null; nap 0.2; }
area_lineedit() { echo "2 2 776 $(($(xwininfo -id "$win" | awk '/Height:/ { print $2 }') - 4))"; }

# Klepotnik: the settings window comes up over the main window at its first
# paint; Enter takes OK, the instructions dialog is closed with Enter, and the
# exercise "00 Meranie" (the practice text, one line of 64 characters after
# the other, so the typed text wraps exactly as the program wraps it) waits.
prepare_klepotnik() {
    dir=$home/klepotnik
    cp -a "$work/$name" "$dir"
}
launch_klepotnik() { launch ./klepotnik; }
awaited_klepotnik() { echo Nastavenie; }
# The typing field Edit2, under the menu bar.
area_klepotnik() { echo "${KLEPOTNIK_AREA:-2 151 774 25}"; }
enter_klepotnik() {
    window '^Nastavenie$' || return 1
    xdotool key Return
    window '^Pokyny$' || return 1
    xdotool key Return
    window '^Klepotnik - 00 Meranie\.txt$' || return 1
}

# The peers have no settings file to start them in a known state: their
# first-run dialogs are answered once in a template HOME (setup_NAME), which
# every run starts from. Without a window manager their windows stand at
# fixed places, so the buttons are clicked at fixed screen points.

# Makes $work/template-NAME by starting the program there and running
# first_run_NAME once its first window is up.
make_template() {
    name=$1
    home=$work/template-$name
    dir=$home
    mkdir -p "$home"
    now_us
    t0=$now
    "launch_$name"
    if first_window "${2:-60}" && "first_run_$name"; then
        first_runs+=" $name: first start ${startup_ms} ms;"
    else
        echo "  $name: the first run did not come through" >&2
    fi
    stop
    rm -rf "$home/run"
}

# KTouch asks for a name and experience at its first start (the window is up
# long before its QML content). Each run: "Start Training" on the lesson of
# the first course, which waits for keys.
setup_ktouch() { make_template ktouch; }
prepare_ktouch() { :; }
launch_ktouch() { launch ktouch; }
awaited_ktouch() { :; }
# The lesson text: the view scrolls as the lines are typed.
area_ktouch() { screen_area ${KTOUCH_AREA:-20 180 910 240}; }
# KTouch holds a line with errors at its end until they are corrected, so it
# is given its own first lesson's text (lines end with Return).
text_ktouch() {
    python3 -c 'import sys, xml.etree.ElementTree as t
sys.stdout.write(t.parse("/usr/share/ktouch/courses/us.xml").getroot().find(".//lesson/text").text)' |
        head -c "$1"
}
first_run_ktouch() {
    nap 6
    xdotool mousemove 475 250 click 1
    nap 0.3
    xdotool type bench
    xdotool mousemove 278 395 click 1
    nap 0.3
    xdotool mousemove 475 484 click 1
    nap 3
}
enter_ktouch() {
    nap 3
    xdotool mousemove 623 646 click 1
    nap 2
}

# Klavaro has no first-run dialog; its first start writes its settings. Each
# run: "3 - Speed" opens the velocity exercise, whose entry takes the keys.
setup_klavaro() { make_template klavaro; }
prepare_klavaro() { :; }
launch_klavaro() { launch klavaro; }
awaited_klavaro() { :; }
# The entry typed into, without its clear button.
area_klavaro() { screen_area ${KLAVARO_AREA:-12 452 440 36}; }
first_run_klavaro() { nap 2; }
enter_klavaro() {
    xdotool mousemove 209 225 click 1
    window '^Klavaro - Velocity$'
}

# TIPP10 builds its lesson database at its first start (a minute on a busy
# disk) and then shows an introduction, told not to come again. Each run:
# "Start Training" on lesson 1, then the space bar starts the lesson.
setup_tipp10() { make_template tipp10 300; }
prepare_tipp10() { :; }
launch_tipp10() { launch tipp10; }
awaited_tipp10() { :; }
# The line of text that moves on with each key.
area_tipp10() { screen_area ${TIPP10_AREA:-190 170 610 40}; }
first_run_tipp10() {
    window '^Introduction$' || return 1
    xdotool key alt+n
    nap 0.3
    xdotool key Return
    nap 2
}
enter_tipp10() {
    # Blocked errors would hold the lesson at its first wrong key; unblocked,
    # each key moves on, as in the other programs.
    xdotool mousemove 446 373 click 1
    nap 0.3
    xdotool mousemove 795 598 click 1
    nap 1.5
    xdotool key space
    nap 0.5
}

cp1250() { iconv -f UTF-8 -t CP1250; }
# The laid-out folder without what a user made there, plus the exercise.
setup_klepotnik() {
    local folder=$work/${1:-klepotnik}
    cp -a "${2:-$program_dir}" "$folder"
    rm -f "$folder/klepotnik.INI" "$folder/písmená.dat" "$folder/slová.dat" "$folder/Cvičenia/!"*
    # More than all the typing, so it never reaches the end of the exercise.
    practice_text $((2 * chars + latency_keys)) | fold -w 64 | sed 's/$/\r/' | cp1250 >"$folder/Cvičenia/00 Meranie.txt"
    printf 'Píšte text tak, ako ho vidíte.\r\n' | cp1250 >"$folder/Cvičenia/00 Meranie.pok"
    # No limits, so the typing never ends in the evaluation; sounds on as a
    # user has them.
    printf '[Klávesnica]\r\nQWERTZ QWERTY=0\r\n[Zvuky]\r\nPri stlačení=1\r\nPri chybe=1\r\nMetronom=0\r\n[Časový limit]\r\nNastavený=0\r\nÚderov za min.=160\r\n[Limit chýb]\r\nNastavený=0\r\nPočet chýb v %%=2\r\n[Súbor]\r\nČíslo z hora=0\r\nIný súbor=0\r\nMeno súboru=00 Meranie.txt\r\n' |
        cp1250 >"$folder/klepotnik.INI"
}

# BEFORE=DIR measures a second program folder (another build of Klepotnik,
# laid out the same way) as "before" in the same run.
setup_before() { setup_klepotnik before "$BEFORE"; }
prepare_before() { prepare_klepotnik; }
launch_before() { launch_klepotnik; }
awaited_before() { awaited_klepotnik; }
enter_before() { enter_klepotnik; }
area_before() { area_klepotnik; }

# --- Wayland ------------------------------------------------------------------

# One headless Weston for the whole run, with a runtime folder and socket of
# its own; the programs reach it by the socket's full path.
wayland=""
wayland_programs="bare klepotnik"
weston_pid=""
start_weston() {
    [ "${WAYLAND:-1}" = 0 ] && return 0
    command -v weston >/dev/null || { echo "no weston: no Wayland column" >&2; return 0; }
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
        { echo "no qt6-wayland: no Wayland column" >&2; return 0; }
    mkdir -m 700 "$work/wayland"
    XDG_RUNTIME_DIR=$work/wayland weston --backend=headless-backend.so --use-pixman --socket=bench \
        --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$work/wayland/bench" ] && break
        nap 0.1
    done
    [ -S "$work/wayland/bench" ] || { cat "$work/weston.log"; echo "weston did not start" >&2; exit 1; }
    wayland=$work/wayland/bench
    # The compositor's own helper clients start with it.
    nap 1
}
stop_weston() { [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null; }

launch_wayland() {
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    (cd "$dir" && exec env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$home/run" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=disabled: "$@") >"$work/program.log" 2>"$work/protocol.log" &
    pid=$!
}

# Waits for the first buffer the program attaches to a surface; the wall time
# since $t0 goes to $startup_ms. libwayland stamps each logged request with
# the real-time clock in µs, cut to 32 bits, as "[ms.µs]".
first_frame() {
    local line stamp
    for _ in $(seq 12000); do
        line=$(grep -m1 -- '-> wl_surface@[0-9]*\.attach(wl_buffer@' "$work/protocol.log")
        [ -n "$line" ] && break
        kill -0 "$pid" 2>/dev/null || return 1
        nap 0.005
    done
    [ -n "$line" ] || return 1
    stamp=${line#*[}
    stamp=${stamp%%]*}
    stamp=${stamp// /}
    stamp=$((10#${stamp%.*} * 1000 + 10#${stamp#*.}))
    startup_ms=$(((((stamp - t0) % 4294967296 + 4294967296) % 4294967296 + 500) / 1000))
}

# Start-up and memory of NAME under Weston, into $work/results/wayland-NAME.
measure_wayland() {
    name=$1
    home=$(mktemp -d "$work/home.XXXX")
    dir=$home
    [ "$name" = klepotnik ] && prepare_klepotnik
    now_us
    t0=$now
    if [ "$name" = klepotnik ]; then launch_wayland ./klepotnik; else launch_wayland "$bare"; fi
    if ! first_frame; then
        echo "  wayland $name: no frame came" >&2
        tail -n 5 "$work/program.log" >&2
        stop
        echo "- - -" >>"$work/results/wayland-$name"
        return
    fi
    nap 1
    rss_kb
    gpu=$(grep -c -E 'libEGL_|_dri\.so|libLLVM' "/proc/$pid/maps")
    stop
    rm -rf "$home"
    echo "$startup_ms $rss -" >>"$work/results/wayland-$name"
    printf '  %-10s start-up %5d ms  RSS %6.1f MB  (Wayland; %d mappings of EGL, driver or LLVM)\n' "$name" \
        "$startup_ms" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$gpu" >&2
}

# --- main ---------------------------------------------------------------------

all="lineedit bare klepotnik"
[ -n "${BEFORE:-}" ] && all+=" before"
for peer in ktouch klavaro tipp10; do
    command -v "$peer" >/dev/null && all+=" $peer"
done
programs=${PROGRAMS:-$all}
mkdir -p "$work/results" "$work/latency"
first_runs=""
for name in $programs; do
    if declare -F "setup_$name" >/dev/null; then "setup_$name"; fi
done
[ -n "$first_runs" ] && echo "first runs (not measured):$first_runs" >&2

start_weston
echo "Xvfb $DISPLAY 1280x1024x24, $(nproc) cores, $runs runs, $chars characters $delay ms apart" >&2
for r in $(seq "$runs"); do
    echo "run $r" >&2
    for name in $programs; do
        measure "$name"
    done
    [ -n "$wayland" ] && for name in $wayland_programs; do measure_wayland "$name"; done
done

# --- the table ----------------------------------------------------------------

median() { # column of $work/results/NAME
    awk -v c="$2" '$c != "-" { print $c }' "$work/results/$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
declare -A value
for name in $programs; do
    value[$name,1]=$(median "$name" 1)
    value[$name,2]=$(median "$name" 2)
    value[$name,3]=$(median "$name" 3)
done
# Median and 95th percentile (ms) of the key latencies of NAME, and how many.
latency_figures() {
    [ -s "$work/latency/$1" ] || { echo "- - 0"; return; }
    sort -n "$work/latency/$1" | awk '{ v[NR] = $1 } END {
        p95 = int(0.95 * NR + 0.999999); if (p95 < 1) p95 = 1
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f %.2f %d", m / 1000, v[p95] / 1000, NR }'
}
echo
echo "Medians of $runs runs (ratios: to the bare Qt window / to Klepotnik)"
printf '| %-14s | %10s | %12s | %8s | %12s | %13s | %12s |\n' "Program" "Start-up" "ratio" "RSS" "ratio" "CPU per char" "ratio"
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "----------------" "-----------:" "-------------:" "---------:" "-------------:" "--------------:" "-------------:"
for name in $programs; do
    s=${value[$name,1]} m=${value[$name,2]} c=${value[$name,3]}
    mb=$(awk -v k="$m" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }')
    printf '| %-14s | %7s ms | %5s / %5s | %5s MB | %5s / %5s | %7s ms | %5s / %5s |\n' "$name" "$s" \
        "$(ratio "$s" "${value[bare,1]:--}")" "$(ratio "$s" "${value[klepotnik,1]:--}")" "$mb" \
        "$(ratio "$m" "${value[bare,2]:--}")" "$(ratio "$m" "${value[klepotnik,2]:--}")" "$c" \
        "$(ratio "$c" "${value[bare,3]:--}")" "$(ratio "$c" "${value[klepotnik,3]:--}")"
done

# The Wayland column: the same programs under the headless Weston, beside
# their X11 figures of this run.
if [ -n "$wayland" ]; then
    echo
    echo "Wayland (headless Weston) beside X11 (Xvfb), medians of $runs runs"
    printf '| %-14s | %14s | %15s | %10s | %10s | %13s | %16s |\n' "Program" "Start-up X11" "Start-up Wayland" \
        "RSS X11" "RSS Wayland" "Wayland / X11" "RSS × bare (Wl)"
    printf '|%s|%s|%s|%s|%s|%s|%s|\n' "----------------" "---------------:" "-----------------:" "-----------:" \
        "-----------:" "--------------:" "-----------------:"
    wl_bare_rss=$(median wayland-bare 2)
    for name in $wayland_programs; do
        ws=$(median "wayland-$name" 1) wm=$(median "wayland-$name" 2)
        xs=${value[$name,1]:--} xm=${value[$name,2]:--}
        mb() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }
        printf '| %-14s | %12s ms | %13s ms | %7s MB | %7s MB | %14s | %16s |\n' "$name" "$xs" "$ws" "$(mb "$xm")" \
            "$(mb "$wm")" "$(ratio "$wm" "$xm")" "$(ratio "$wm" "$wl_bare_rss")"
    done
fi
echo
echo "Key to pixels: $latency_keys keys a run, 150 +- 30 ms apart; every key of every valid run"
printf '| %-14s | %14s | %14s | %6s | %12s | %13s |\n' "Program" "median" "95th pct." "keys" "invalid runs" "- line edit"
printf '|%s|%s|%s|%s|%s|%s|\n' "----------------" "---------------:" "---------------:" "-------:" "-------------:" "--------------:"
read -r floor_median floor_p95 _ <<<"$(latency_figures lineedit)"
for name in $programs; do
    [ -n "$("area_$name" 2>/dev/null)" ] || [ -s "$work/latency/$name" ] || continue
    read -r m p n <<<"$(latency_figures "$name")"
    invalid=$(cat "$work/latency-invalid-$name" 2>/dev/null | wc -l)
    delta=$(awk -v a="$m" -v b="$floor_median" -v c="$p" -v d="$floor_p95" 'BEGIN {
        if (a == "-" || b == "-") print "-"; else printf "%+.2f / %+.2f", a - b, c - d }')
    printf '| %-14s | %11s ms | %11s ms | %6s | %12s | %13s |\n' "$name" "$m" "$p" "$n" "$invalid" "$delta"
done
