#!/bin/sh
# The pictures software centres show are taken from the program by
# tools/desktop/take-screenshots.sh; this takes them again from the program
# just built, so that a change of the course or of a window cannot leave the
# script stopping half-way unseen. Each of the three windows must come and
# be captured at the size it has in the committed pictures.
# Usage: screenshots_test.sh KLEPOTNIK SOURCE_DIR
set -eu
program=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
sh "$source/tools/lay-out.sh" "$program" "$source/data" "$work/klepotnik"
PROGRAM_DIR=$work/klepotnik bash "$source/tools/desktop/take-screenshots.sh" "$work/shots" >"$work/log" 2>&1 ||
    { cat "$work/log"; echo "FAIL: the screenshots were not taken"; exit 1; }
for picture in settings practice evaluation; do
    taken=$(identify -format '%wx%h' "$work/shots/$picture.png")
    committed=$(identify -format '%wx%h' "$source/tools/desktop/screenshots/$picture.png")
    [ "$taken" = "$committed" ] ||
        { echo "FAIL: $picture.png is $taken, the committed one $committed"; exit 1; }
done
echo "the three screenshots were taken"
