#!/bin/sh
# The whole program under its own X server against faults from outside:
# a pipe where a sound or the keyboard picture should be (the program must
# neither hang at start-up nor after OK), and a file-size limit below the
# statistics files (the save must fail and be told, not kill the program;
# the old files stay byte for byte and no temporary is left).
# Usage: faults_program_test.sh KLEPOTNIK DATA_DIR
set -eu
program=$1
data=$2
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"
. "$(dirname "$0")/../support/program_folder.sh"
failures=0
passed=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# A fresh program folder: one short exercise, no limits, chosen last time.
lay_out() {
    folder=$work/$1
    rm -rf "$folder"
    lay_out_program_folder "$folder" "$program" "$data"
    printf 'fj\r\n' >"$folder/Cvičenia/01 Skúška.txt"
    printf '[Časový limit]\r\nNastavený=0\r\n[Limit chýb]\r\nNastavený=0\r\n[Súbor]\r\nMeno súboru=01 Skúška.txt\r\n' |
        iconv -f UTF-8 -t CP1250 >"$folder/klepotnik.INI"
}

# Starts the program in $folder with the shell limits given as arguments.
start() {
    (cd "$folder" && ulimit "$@" && QT_QPA_PLATFORM=xcb exec ./klepotnik) >"$work/program.log" 2>&1 &
    program_pid=$!
}

stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$program_pid" ] && wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# A shown window of the program (program_folder.sh).
window() { program_window "$1"; }

# The number of shown windows of the program named "Klepotnik": the main
# window, and each message box over it.
boxes() {
    xdotool search --onlyvisible --pid "$program_pid" --name '^Klepotnik$' 2>/dev/null | wc -l
}

# Waits (up to 30 s: other tests may load the machine) for a message box
# over the main window and focuses it.
box() {
    for _ in $(seq 300); do
        if [ "$(boxes)" -ge 2 ]; then
            win=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Klepotnik$' | tail -n1)
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    return 1
}

start_xvfb

echo "== a pipe in place of Zvuky/Dobre.wav"
lay_out pipe-sound
rm "$folder/Zvuky/Dobre.wav"
mkfifo "$folder/Zvuky/Dobre.wav"
start -f unlimited
if window '^Nastavenie$'; then
    if box; then passed=$((passed + 1)); else fail "the sound that cannot play was not told"; fi
else
    fail "the program hung at start-up on the pipe"
    cat "$work/program.log"
fi
stop

echo "== a pipe in place of the keyboard picture"
lay_out pipe-picture
rm "$folder/QWERTZ äň.bmp"
mkfifo "$folder/QWERTZ äň.bmp"
start -f unlimited
if window '^Nastavenie$'; then
    xdotool key Return
    if box; then
        xdotool key Return
        if window '^Nastavenie$' && kill -0 "$program_pid" 2>/dev/null; then
            passed=$((passed + 1))
        else
            fail "the settings window did not come back after the message"
        fi
    else
        fail "the program hung after OK on the pipe (no message)"
    fi
else
    fail "the settings window did not come up"
fi
stop

echo "== a file-size limit below the statistics files"
lay_out file-size
head -c 69632 /dev/zero >"$folder/písmená.dat"
printf '\0\0\0\0' >"$folder/slová.dat"
cp "$folder/písmená.dat" "$work/písmená.before"
cp "$folder/slová.dat" "$work/slová.before"
# 40 blocks: 20 or 40 kB, whichever the shell counts in; the characters file has 68 kB.
start -f 40
if window '^Nastavenie$'; then
    xdotool key Return
    if window '^Klepotnik - 01 Skúška\.txt$'; then
        xdotool key --delay 80 f j
        if window '^Vyhodnotenie$'; then
            xdotool key Return
            # Under load the key may come before the window has the focus.
            sleep 1
            if xdotool search --onlyvisible --pid "$program_pid" --name '^Vyhodnotenie$' >/dev/null 2>&1 &&
                [ "$(boxes)" -lt 2 ]; then
                window '^Vyhodnotenie$' && xdotool key Return
            fi
            # The failed save is told with the offer to try again: no.
            if box; then
                xdotool key Escape
                sleep 0.5
                if kill -0 "$program_pid" 2>/dev/null; then
                    passed=$((passed + 1))
                else
                    wait "$program_pid" 2>/dev/null && status=0 || status=$?
                    program_pid=""
                    fail "the program ended at the save (status $status)"
                fi
            else
                kill -0 "$program_pid" 2>/dev/null && fail "the failed save was not told" ||
                    fail "the program ended at the save"
            fi
        else
            fail "the evaluation window did not come up"
        fi
    else
        fail "the exercise did not start"
    fi
else
    fail "the settings window did not come up"
fi
stop
cmp -s "$folder/písmená.dat" "$work/písmená.before" || fail "písmená.dat changed"
# The words file fits under the limit, but it is saved only with the characters file.
cmp -s "$folder/slová.dat" "$work/slová.before" || fail "slová.dat changed without písmená.dat"
ls "$folder" | grep -q '\.tmp$' && fail "a temporary was left: $(ls "$folder" | grep '\.tmp$')"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
