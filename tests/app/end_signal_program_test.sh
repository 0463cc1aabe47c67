#!/bin/sh
# The whole program ended by a signal while the evaluation of an ended
# exercise is open (a logout or a shutdown sends SIGTERM): the exercise is
# saved into the statistics as the window's closing always saves it, and the
# program ends cleanly. Once for each of SIGTERM, SIGHUP and SIGINT, in the
# same folder, so the totals grow by one exercise each time.
# Usage: end_signal_program_test.sh KLEPOTNIK DATA_DIR
set -eu
program=$1
data=$2
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null || true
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

folder=$work/klepotnik
lay_out_program_folder "$folder" "$program" "$data"
printf 'fj\r\n' >"$folder/Cvičenia/01 Skúška.txt"
printf '[Časový limit]\r\nNastavený=0\r\n[Limit chýb]\r\nNastavený=0\r\n[Súbor]\r\nMeno súboru=01 Skúška.txt\r\n' |
    iconv -f UTF-8 -t CP1250 >"$folder/klepotnik.INI"

# A shown window of the program (program_folder.sh).
window() { program_window "$1"; }

# How often f was typed in the exercises saved into písmená.dat: the count
# of record 102 ('f'), 272 bytes a record, little-endian.
stored_f() {
    [ -f "$folder/písmená.dat" ] || { echo 0; return; }
    od -An -tu4 -j $((272 * 102)) -N4 "$folder/písmená.dat" | tr -d ' '
}

start_xvfb
round=0
for signal in TERM HUP INT; do
    round=$((round + 1))
    echo "== SIG$signal"
    # A background job of this script starts with SIGINT ignored; the
    # program takes the signal all the same, as from a terminal's Ctrl+C.
    (cd "$folder" && QT_QPA_PLATFORM=xcb exec ./klepotnik) >"$work/program.log" 2>&1 &
    program_pid=$!
    if ! window '^Nastavenie$'; then
        fail "$signal: no settings window"
        break
    fi
    xdotool key Return
    sleep 0.5
    window '^Klepotnik - ' || true
    xdotool key --delay 80 f j
    if ! window '^Vyhodnotenie$'; then
        fail "$signal: the evaluation did not come up"
        break
    fi
    kill -"$signal" "$program_pid"
    ended=no
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || { ended=yes; break; }
        sleep 0.1
    done
    if [ $ended = no ]; then
        fail "$signal: the program did not end"
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    status=0
    wait "$program_pid" 2>/dev/null || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "$signal: the program ended with status $status"
    if [ "$(stored_f)" = "$round" ]; then
        passed=$((passed + 1))
    else
        fail "$signal: písmená.dat holds f $(stored_f) times, not $round: the exercise was not saved"
    fi
    ls "$folder" | grep -q '\.tmp$' && fail "$signal: a temporary file was left"
done
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
