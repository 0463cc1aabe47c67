#!/bin/sh
# The whole program under its own X server, typed on with real X key events:
# Enter on the settings window, Tab and space for "Áno" on the statistics
# question (its default, Enter, is "Nie"), Enter on the instructions, then a
# short exercise with dead keys, ending in the evaluation window, closed with
# Enter; then F2 and the exercise once more, without a click anywhere. The
# statistics files must then hold exactly the characters, errors and words of
# both rounds.
# Usage: whole_program_keyboard_test.sh KLEPOTNIK DATA_DIR [SHOTS_DIR]
# With SHOTS_DIR, pictures of the windows are saved there; XVFB_SCREEN sets
# the screen (for a scale factor such as QT_SCALE_FACTOR=2, passed on).
set -eu
program=$1
data=$2
shots=${3:-}
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
. "$(dirname "$0")/../support/xvfb.sh"
. "$(dirname "$0")/../support/program_folder.sh"
fail() {
    echo "$*"
    echo "0 passed, 1 failed"
    exit 1
}

folder=$work/klepotnik
lay_out_program_folder "$folder" "$program" "$data"
cp1250() { iconv -f UTF-8 -t CP1250; }
printf 'fjá čč\r\njf\r\n' | cp1250 >"$folder/Cvičenia/01 Skúška.txt"
printf 'Píšte pomaly.\r\n' | cp1250 >"$folder/Cvičenia/01 Skúška.pok"
# No limits: the test must not race the clock, and every error is typed.
printf '[Časový limit]\r\nNastavený=0\r\n[Limit chýb]\r\nNastavený=0\r\n' | cp1250 >"$folder/klepotnik.INI"
# Left from earlier exercises; answering the question with "Áno" deletes them.
head -c 272 /dev/zero | tr '\0' '\7' >"$folder/písmená.dat"
printf 'garbage' >"$folder/slová.dat"

start_xvfb "${XVFB_SCREEN:-1024x768x24}" || fail "Xvfb did not start"
setxkbmap -display "$DISPLAY" sk || true
layout=$(setxkbmap -display "$DISPLAY" -query | sed -n 's/^layout: *//p')
# Some Xvfb builds keep their US keymap whatever XKB is told; xdotool then
# lends the dead keys a spare key code, and the events still carry the dead
# keysyms that the typing field has to compose.
[ "$layout" = sk ] || echo "note: the X server kept the layout '$layout'"

(cd "$folder" && QT_QPA_PLATFORM=xcb exec ./klepotnik) >"$work/program.log" 2>&1 &
program_pid=$!

# Waits for a shown window whose name matches and focuses it; its id is left in $win.
win=""
window() {
    for _ in $(seq 150); do
        win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        if [ -n "$win" ]; then
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            sleep 0.2
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log"; fail "the program ended"; }
        sleep 0.1
    done
    cat "$work/program.log"
    fail "no window '$1' came up"
}
# Waits until a window of that name is gone.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window '$1' stayed"
}
shot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png"
}

window '^Nastavenie$'
mainwindow=$(xdotool search --onlyvisible --name '^Klepotnik$' | head -n1)
shot settings
xdotool key Return
# The question "Vynulovať štatistiky?" comes up over the settings window and
# carries the program's name, as the main window does: it is the other
# window of that name. Its default answer, taken by Enter, is "Nie": the
# deliberate "Áno" is Tab from "Nie", then the space bar.
question=""
for _ in $(seq 100); do
    question=$(xdotool search --onlyvisible --name "^Klepotnik\$" | grep -vx "$mainwindow" | head -n1 || true)
    [ -n "$question" ] && break
    sleep 0.1
done
[ -n "$question" ] || fail "the statistics question did not come up"
xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.2
shot question
xdotool key Tab space
window '^Pokyny$'
shot instructions
xdotool key Return
gone '^Pokyny$'
window '^Klepotnik - 01 Skúška\.txt$'
main=$win
shot start
# ´ a gives á and ˇ c gives č; x where the second č is expected.
xdotool key --delay 60 f j dead_acute a space dead_caron c
shot exercise
xdotool key --delay 60 x j
if [ -n "$shots" ]; then sleep 0.3; shot exercise-marks; fi
xdotool key f
window '^Vyhodnotenie$'
evaluation=$win
shot evaluation-1
if [ -n "$shots" ]; then
    # The tables take Ctrl+Tab for themselves: the tabs are clicked.
    page=2
    for x in 191 303 442; do
        xdotool mousemove --window "$evaluation" "$x" 25 click 1
        sleep 0.3
        shot "evaluation-$page"
        page=$((page + 1))
    done
    xdotool windowfocus --sync "$evaluation" 2>/dev/null || true
fi
xdotool key Return
gone '^Vyhodnotenie$'

# The second round: F2 where the keys go now, the focus left as the closed
# evaluation left it; "fj" typed and F2 again, so that the guide has to show
# the first key again, then the whole exercise without an error.
sleep 0.3
xdotool key --delay 60 F2 f j F2
sleep 0.3
shot after-f2
xdotool key --delay 60 f j dead_acute a space dead_caron c dead_caron c j f
window '^Vyhodnotenie$'
shot evaluation-round-2
xdotool key Return
gone '^Vyhodnotenie$'

if [ -n "$shots" ]; then
    # "Pomoc" in the settings window: the help comes up in front of it.
    sleep 0.3
    xdotool key F9
    window '^Nastavenie$'
    xdotool key alt+p
    window 'Pomocník'
    sleep 0.5
    shot help-over-settings
    xdotool key Escape
    gone 'Pomocník'
    window '^Nastavenie$'
    xdotool key Return
    window '^Pokyny$'
    xdotool key Return
    gone '^Pokyny$'
    sleep 0.3
    shot new-start
fi

xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end at Alt+F4"
program_pid=""

python3 - "$folder" <<'END' || fail "the statistics files do not hold what was typed"
import struct, sys
folder = sys.argv[1]
chars = open(folder + "/písmená.dat", "rb").read()
assert len(chars) == 69632, len(chars)
def cp(s): return s.encode("cp1250")
# Both rounds: the first with x for the second č, the second without errors.
expected = {cp("f")[0]: (4, 0, b""), cp("j")[0]: (4, 0, b""), cp("á")[0]: (2, 0, b""),
            cp(" ")[0]: (2, 0, b""), cp("č")[0]: (4, 1, b"x")}
ok = True
for c in range(256):
    count, errors, delay, slow = struct.unpack_from("<4I", chars, 272 * c)
    wrong = chars[272 * c + 17:272 * c + 17 + chars[272 * c + 16]]
    want = expected.get(c, (0, 0, b""))
    if (count, errors, wrong) != want or slow > count:
        print("character", c, "holds", (count, errors, wrong, slow), "not", want)
        ok = False
words = open(folder + "/slová.dat", "rb").read()
n = struct.unpack_from("<i", words, 0)[0]
assert len(words) == 4 + 272 * n, (len(words), n)
got = []
for i in range(n):
    at = 4 + 272 * i
    word = words[at + 1:at + 1 + words[at]].decode("cp1250")
    occurrences, letters, slow, errors = struct.unpack_from("<4i", words, at + 256)
    got.append((word, occurrences, letters, errors))
want = [("fjá ", 2, 3, 0), ("ččjf ", 2, 4, 1)]
if got != want:
    print("words", got, "not", want)
    ok = False
sys.exit(0 if ok else 1)
END
echo "1 passed, 0 failed"
