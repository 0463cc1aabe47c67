#!/bin/bash
# Start-up counted in instructions, which do not depend on the machine's
# load: Klepotnik up to the first drawing of its settings window, and the
# plainest Qt Widgets program that takes typing (bench/bare_line_edit) up to
# the first drawing of its window, each under callgrind in a private Xvfb.
# The profiles stay in OUT_DIR for callgrind_annotate.
#
# Usage: bench/startup_instructions.sh [OUT_DIR]   (default: a temporary folder)
# Environment: PROGRAM_DIR (build/klepotnik), BENCH_BIN (build/release/bench).
set -u
cd "$(dirname "$0")/.."
root=$PWD
program_dir=${PROGRAM_DIR:-$root/build/klepotnik}
bench_bin=${BENCH_BIN:-$root/build/release/bench}
out=${1:-$(mktemp -d)}
mkdir -p "$out"
for tool in Xvfb valgrind callgrind_control iconv; do
    command -v "$tool" >/dev/null || { echo "startup_instructions.sh needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
. tests/support/xvfb.sh
start_xvfb 1280x1024x24 || exit 1

# Klepotnik's folder as a user has it after the first start: a settings file
# that chooses the first exercise.
folder=$work/klepotnik
cp -a "$program_dir" "$folder"
rm -f "$folder/klepotnik.INI" "$folder/písmená.dat" "$folder/slová.dat" "$folder/Cvičenia/!"*
printf '[Klávesnica]\r\nQWERTZ QWERTY=0\r\n[Zvuky]\r\nPri stlačení=1\r\nPri chybe=1\r\nMetronom=0\r\n[Časový limit]\r\nNastavený=0\r\nÚderov za min.=160\r\n[Limit chýb]\r\nNastavený=0\r\nPočet chýb v %%=2\r\n[Súbor]\r\nČíslo z hora=0\r\nIný súbor=0\r\nMeno súboru=\r\n' |
    iconv -f UTF-8 -t CP1250 >"$folder/klepotnik.INI"

# count NAME WINDOW DIR COMMAND: instructions up to the first drawing of WINDOW.
count() {
    local name=$1 window=$2 dir=$3 program=$4 valgrind_pid
    "$bench_bin/first_paint" "$window" 600 >"$work/painted" 2>"$work/watch.log" &
    local watch=$!
    for _ in $(seq 200); do
        grep -q ready "$work/watch.log" 2>/dev/null && break
        sleep 0.01
    done
    (cd "$dir" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 valgrind --tool=callgrind --callgrind-out-file="$out/$name.%p" \
        "$program") >"$work/$name.log" 2>&1 &
    valgrind_pid=$!
    wait "$watch"
    callgrind_control -d "$valgrind_pid" >/dev/null 2>&1
    sleep 1
    kill "$valgrind_pid" 2>/dev/null
    wait "$valgrind_pid" 2>/dev/null
    # The dump taken at the drawing is the profile's first part.
    local profile
    profile=$(ls "$out/$name".*.1 2>/dev/null | head -n1)
    [ -n "$profile" ] || { echo "$name: no profile" >&2; cat "$work/$name.log" >&2; return 1; }
    instructions[$name]=$(sed -n 's/^summary: //p' "$profile")
    printf '%-10s %12s instructions  (%s)\n' "$name" "${instructions[$name]}" "$profile"
}

declare -A instructions
count lineedit bare_line_edit "$work" "$bench_bin/bare_line_edit" || exit 1
count klepotnik Nastavenie "$folder" ./klepotnik || exit 1
awk -v a="${instructions[klepotnik]}" -v b="${instructions[lineedit]}" \
    'BEGIN { printf "Klepotnik / QLineEdit: %.2f\n", a / b }'
