#!/bin/bash
# Takes the pictures that software centres show of Klepotnik (named in
# klepotnik.metainfo.xml.in) from the program itself, under a private X
# server: the settings window, the main window a few words into an exercise
# with a wrong key, and the keystroke table of the evaluation of those words.
# Usage: tools/desktop/take-screenshots.sh [OUT_DIR]   (tools/desktop/screenshots)
# Environment: PROGRAM_DIR (build/klepotnik, laid out by make program-folder).
set -eu
cd "$(dirname "$0")/../.."
out=${1:-tools/desktop/screenshots}
program_dir=${PROGRAM_DIR:-build/klepotnik}
[ -x "$program_dir/klepotnik" ] || { echo "no $program_dir/klepotnik: run make program-folder" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    rm -rf "$work"
}
. tests/support/xvfb.sh
start_xvfb 1280x1024x24

folder=$work/klepotnik
cp -a "$program_dir" "$folder"
rm -f "$folder/klepotnik.INI" "$folder/písmená.dat" "$folder/slová.dat" "$folder/Cvičenia/!"*
# The lesson of words from all three rows, whatever its number in the course;
# the list shows the lessons in the order of their numbers.
exercise=$(cd "$folder/Cvičenia" && LC_ALL=C ls -- *.txt | grep -m1 ' Slová zo všetkých radov\.txt$') || {
    echo "no lesson of words from all rows in $program_dir/Cvičenia" >&2
    exit 1
}
index=$(cd "$folder/Cvičenia" && LC_ALL=C ls -- *.txt | grep -n -x -F -- "$exercise" | cut -d: -f1)
printf '[Klávesnica]\r\nQWERTZ QWERTY=0\r\n[Zvuky]\r\nPri stlačení=1\r\nPri chybe=1\r\nMetronom=0\r\n[Časový limit]\r\nNastavený=1\r\nÚderov za min.=160\r\n[Limit chýb]\r\nNastavený=1\r\nPočet chýb v %%=2\r\n[Súbor]\r\nČíslo z hora=%d\r\nIný súbor=0\r\nMeno súboru=%s\r\n' "$((index - 1))" "$exercise" |
    iconv -f UTF-8 -t CP1250 >"$folder/klepotnik.INI"
# A few words of the lesson's first line, the fourth with a wrong last key,
# so that the marks show.
read -r -a words < <(iconv -f CP1250 -t UTF-8 "$folder/Cvičenia/$exercise" | head -n1)
typed="${words[0]} ${words[1]} ${words[2]} ${words[3]%?}p ${words[4]} ${words[5]:0:2}"

(cd "$folder" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 ./klepotnik) >"$work/program.log" 2>&1 &
program=$!

# Waits for the window called $1, focuses it and lets it finish painting.
window() {
    for _ in $(seq 300); do
        win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)
        if [ -n "$win" ]; then
            xdotool windowfocus --sync "$win"
            sleep 1
            return 0
        fi
        sleep 0.1
    done
    echo "no window $1" >&2
    cat "$work/program.log" >&2
    exit 1
}
shot() {
    import -window "$win" "$work/shot.png"
    # Without metadata (dates), so an unchanged window gives the same file.
    convert "$work/shot.png" -strip "$out/$1"
    echo "$out/$1: $(identify -format '%wx%h' "$out/$1")"
}

window '^Nastavenie$'
shot settings.png
xdotool key Return
window '^Pokyny$'
xdotool key Return
window "^Klepotnik - ${exercise//./\\.}\$"
# A few words, one of them with a wrong key, so the marks show.
xdotool type --delay 150 "$typed"
sleep 1
shot practice.png
xdotool key F10
window '^Vyhodnotenie$'
# The tab of the keystroke table ("Hodnotenie úderov").
xdotool mousemove --window "$win" 303 25 click 1
sleep 1
shot evaluation.png
