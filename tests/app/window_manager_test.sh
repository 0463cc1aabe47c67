#!/bin/sh
# The program's windows under a real window manager (openbox draws frames
# round them): every window opened over the main window has its frame in the
# middle of the main window's frame, the first time it opens and every time
# after; the help is a window of its own that the main window can cover.
# Usage: window_manager_test.sh KLEPOTNIK DATA_DIR
set -eu
program=$1
data=$2
work=$(mktemp -d)
program_pid=""
wm_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"
. "$(dirname "$0")/../support/program_folder.sh"
failures=0
fail() {
    echo "$*"
    echo "0 passed, 1 failed"
    exit 1
}
check() {
    if [ "$2" = ok ]; then echo "ok: $1"; else echo "FAILED: $1: $2"; failures=$((failures + 1)); fi
}

folder=$work/klepotnik
lay_out_program_folder "$folder" "$program" "$data"
cp1250() { iconv -f UTF-8 -t CP1250; }
printf 'fj jf\r\n' | cp1250 >"$folder/Cvičenia/01 Skúška.txt"
printf 'Píšte pomaly.\r\n' | cp1250 >"$folder/Cvičenia/01 Skúška.pok"
printf 'jf fj\r\n' | cp1250 >"$folder/Cvičenia/02 Druhá.txt"
printf '[Časový limit]\r\nNastavený=0\r\nÚderov za min.=abc\r\n[Limit chýb]\r\nNastavený=0\r\n[Súbor]\r\nČíslo z hora=0\r\nIný súbor=0\r\nMeno súboru=01 Skúška.txt\r\n' |
    cp1250 >"$folder/klepotnik.INI"

start_xvfb 1280x1024x24 || fail "Xvfb did not start"
command -v openbox >/dev/null || fail "openbox is not installed"
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

(cd "$folder" && HOME=$work QT_QPA_PLATFORM=xcb exec ./klepotnik) >"$work/program.log" 2>&1 &
program_pid=$!

win=""
window() {
    for _ in $(seq 150); do
        win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        if [ -n "$win" ]; then
            # The keys that follow go to it, also on a loaded machine.
            xdotool windowactivate --sync "$win" 2>/dev/null || true
            sleep 0.4
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log"; fail "the program ended"; }
        sleep 0.1
    done
    cat "$work/program.log"
    [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/no-window.png"
    fail "no window '$1' came up"
}
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window '$1' stayed"
}
# A message box: captioned "Klepotnik" as the main window is, but not it.
box=""
message_box() {
    box=""
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Klepotnik$' | grep -vx "$((main))" | grep -vx "$main" | head -n1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$1 did not come up"
    sleep 0.4
}
# The frame of a client window: the window manager's parent of it.
frame_of() {
    xwininfo -children -id "$1" | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
# The frame of a window: "size" gives "width height", "place" "x y width height".
frame_geometry() {
    xwininfo -id "$(frame_of "$1")" | awk -v what="$2" '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { if (what == "size") printf "%d %d\n", w, h; else printf "%d %d %d %d\n", x, y, w, h }'
}
# The centre of a window's frame, as "x y".
centre() {
    xwininfo -id "$(frame_of "$1")" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { printf "%d %d\n", x + w / 2, y + h / 2 }'
}
# Whether the frame of window $2 is centred over that of $1, within 2 pixels.
# On a loaded machine the window manager may take a while to carry out the
# program's placement: up to 3 s are given.
centred() {
    for _ in $(seq 30); do
        result=$(
            set -- $(centre "$1") $(centre "$2")
            dx=$(($1 - $3)) dy=$(($2 - $4))
            if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then echo ok; else echo "off by $dx, $dy"; fi
        )
        [ "$result" = ok ] && break
        sleep 0.1
    done
    echo "$result"
}

window '^Nastavenie$'
settings=$win
# The main window: captioned "Klepotnik" as the settings file's message box
# that may already be up is, but transient for no window.
main=""
for id in $(xdotool search --onlyvisible --name '^Klepotnik$'); do
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' || { main=$id; break; }
done
[ -n "$main" ] || fail "no main window"
check "the settings window at the start" "$(centred "$main" "$settings")"
# The bad speed in the settings file is told in a box over the settings
# window; its long text wraps as the box shows.
message_box "the settings file's message"
check "the settings file's message" "$(centred "$settings" "$box")"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 0.3
xdotool windowactivate --sync "$settings" 2>/dev/null || true
xdotool key Return
window '^Pokyny$'
check "the instructions, first" "$(centred "$main" "$win")"
xdotool key Return
gone '^Pokyny$'
sleep 0.3
xdotool key F10
window '^Vyhodnotenie$'
check "the evaluation, first" "$(centred "$main" "$win")"
xdotool key Escape
gone '^Vyhodnotenie$'
sleep 0.3
xdotool key F9
window '^Nastavenie$'
check "the settings window again" "$(centred "$main" "$win")"
xdotool key Return
window '^Pokyny$'
check "the instructions again" "$(centred "$main" "$win")"
xdotool key Return
gone '^Pokyny$'
sleep 0.3
xdotool key F10
window '^Vyhodnotenie$'
check "the evaluation again" "$(centred "$main" "$win")"
# Maximised by a double click on its title bar and closed, it opens again
# at its own size, and a double click maximises it again.
evaluation_size=$(frame_geometry "$win" size)
double_click_title() {
    set -- $(frame_geometry "$1" place)
    xdotool mousemove $(($1 + $3 / 2)) $(($2 + 8)) click --repeat 2 --delay 80 1
}
# Whether the frame of window $1 comes to the size $3 ("at") or away from it
# ("from") within 3 s.
resized() {
    for _ in $(seq 30); do
        now=$(frame_geometry "$1" size)
        if [ "$2" = at ]; then [ "$now" = "$3" ] && return 0; else [ "$now" != "$3" ] && return 0; fi
        sleep 0.1
    done
    return 1
}
double_click_title "$win"
resized "$win" from "$evaluation_size" || fail "the evaluation was not maximised"
xdotool key Escape
gone '^Vyhodnotenie$'
sleep 0.3
xdotool key F10
window '^Vyhodnotenie$'
check "the evaluation opened again after it was closed maximised" \
    "$(resized "$win" at "$evaluation_size" && echo ok || echo "$(frame_geometry "$win" size), not $evaluation_size")"
double_click_title "$win"
check "the evaluation maximised again" \
    "$(resized "$win" from "$evaluation_size" && echo ok || echo "it stayed at $evaluation_size")"
double_click_title "$win"
resized "$win" at "$evaluation_size" || fail "the evaluation was not restored"
xdotool key Escape
gone '^Vyhodnotenie$'

# Ctrl+O: the file dialog over the settings window, which is over the main
# window; Escape, and the settings window closed by its frame.
sleep 0.3
xdotool key ctrl+o
window 'Otvoriť|Open'
check "the file dialog" "$(centred "$main" "$win")"
xdotool key Escape
window '^Nastavenie$'
xdotool key alt+F4
gone '^Nastavenie$'

# F9, another exercise: the question whether to clear the statistics, a
# message box captioned as the main window is, over the settings window.
sleep 0.3
xdotool key F9
window '^Nastavenie$'
settings=$win
xdotool key Down Return
message_box "the statistics question"
check "the statistics question" "$(centred "$settings" "$box")"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
gone '^Nastavenie$'

# F1: the help in the middle of the main window; then the main window chosen
# as from the task bar or with Alt+Tab comes in front of the help, which
# covers it.
sleep 0.3
xdotool key F1
window 'Pomocník'
help=$win
check "the help, first" "$(centred "$main" "$help")"
xdotool windowactivate "$main"
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | sed 's/.*# //')
above=no
for id in $stacking; do
    [ $((id)) -eq $((help)) ] && above=no
    [ $((id)) -eq $((main)) ] && above=yes
done
check "the main window comes in front of the help" "$([ $above = yes ] && echo ok || echo "the help stays above it")"

# The help maximised and closed opens again where it was, at its own size.
help_size=$(frame_geometry "$help" size)
xdotool windowactivate --sync "$help" 2>/dev/null || true
double_click_title "$help"
resized "$help" from "$help_size" || fail "the help was not maximised"
xdotool key Escape
gone 'Pomocník'
sleep 0.3
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key F1
window 'Pomocník'
help=$win
check "the help opened again after it was closed maximised" \
    "$(resized "$help" at "$help_size" && centred "$main" "$help" || echo "$(frame_geometry "$help" size), not $help_size")"

kill "$program_pid" 2>/dev/null || true
program_pid=""
echo "$((14 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
