#!/bin/sh
# The lay-out of the program folder over one laid out by an earlier version
# (what make run, the package's launcher and make install do): a file that
# version shipped and this one does not goes while it is as shipped, and its
# folder once left empty; what the learner made or changed stays, and so
# does what a version that kept no list left. Laying out an unchanged folder
# again writes nothing.
# Usage: lay_out_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"

# version NAME LESSON...: a version shipping the lessons named, a sound, an
# own keyboard and an executable with a plugin of its own.
version() {
    name=$1
    shift
    mkdir -p "$work/$name/data/Cvičenia" "$work/$name/data/Zvuky" "$work/$name/bin/plugins/wayland"
    for lesson in "$@"; do
        printf '%s\r\n' "$lesson" >"$work/$name/data/Cvičenia/$lesson.txt"
        printf 'Instructions of %s\r\n' "$lesson" >"$work/$name/data/Cvičenia/$lesson.pok"
    done
    printf 'sound' >"$work/$name/data/Zvuky/Dobre.wav"
    printf 'own keyboard\r\n' >"$work/$name/data/Vlastná.txt"
    printf '#!/bin/sh\n# %s\n' "$name" >"$work/$name/bin/klepotnik"
    printf 'plugin of %s' "$name" >"$work/$name/bin/plugins/wayland/lib$name.so"
}
old_lesson='17 Veľké písmená a bodka'
version old '01 Základný rad' "$old_lesson"
# The old version ships a folder that the new one drops.
mkdir -p "$work/old/data/Staré/vnútri"
printf 'old text\r\n' >"$work/old/data/Staré/vnútri/text.txt"
version new '01 Základný rad' '17 Veľké písmená ľavej ruky a bodka' '18 Veľké písmená pravej ruky'
version newer '01 Základný rad' '17 Veľké písmená ľavej ruky a bodka'

# lay_out VERSION: lays out the folder from VERSION, its output in $work/said.
lay_out() {
    sh "$source/tools/lay-out.sh" "$work/$1/bin/klepotnik" "$work/$1/data" "$folder" >"$work/said" 2>&1 ||
        { cat "$work/said"; fail "lay-out.sh of $1 failed"; }
}
# holds VERSION FILE...: the folder holds exactly what VERSION ships, its
# list and the FILEs, as files and as the folders that hold them.
holds() {
    v=$1
    shift
    {
        (cd "$work/$v/data" && find . -type f)
        (cd "$work/$v/bin" && find . -type f)
        echo ./.installed
        for f in "$@"; do echo "./$f"; done
    } | sort -u >"$work/files"
    sed 's|/[^/]*$||' "$work/files" | while IFS= read -r d; do
        while [ "$d" != . ]; do
            echo "$d"
            d=${d%/*}
        done
    done | sort -u >"$work/folders"
    (cd "$folder" && find . -type f | sort) | diff "$work/files" - ||
        fail "$what: the folder does not hold exactly the files of $v and the learner's"
    (cd "$folder" && find . -mindepth 1 -type d | sort) | diff "$work/folders" - ||
        fail "$what: the folder does not hold exactly the folders of $v and the learner's"
}

# What the learner does in the folder between the two versions.
nothing() { :; }
edit_lesson() { printf 'my instructions\r\n' >>"$folder/Cvičenia/$old_lesson.pok"; }
learner_files() {
    for f in 'Cvičenia/!chybnéz.txt' 'Cvičenia/!pomaléz.txt' 'Cvičenia/!chybnés.txt' klepotnik.INI písmená.dat \
        slová.dat história.sqlite 'Cvičenia/Moje cvičenie.txt' Staré/vnútri/moje.txt; do
        printf 'made by the learner: %s\r\n' "$f" >"$folder/$f"
    done
    printf 'my key\r\n' >>"$folder/Vlastná.txt"
}
# upgrade CASE LEARNER KEPT...: lays out the old version, lets LEARNER work
# in the folder and lays out the new one. The folder then holds the new
# version and the files KEPT, each as the learner left it; the lay-out names
# each file of the old version it kept for the learner, and says nothing else.
upgrade() {
    what=$1 learner=$2
    shift 2
    folder=$work/$what/klepotnik
    lay_out old
    "$learner"
    mkdir -p "$work/$what/kept"
    for f in "$@"; do cp "$folder/$f" "$work/$what/kept/$(echo "$f" | tr / _)"; done
    lay_out new
    holds new "$@"
    : >"$work/expected"
    for f in "$@"; do
        cmp -s "$folder/$f" "$work/$what/kept/$(echo "$f" | tr / _)" || fail "$what: the upgrade changed $f"
        if [ -e "$work/old/data/$f" ] && [ ! -e "$work/new/data/$f" ]; then
            echo "Ponechaný, lebo sa od inštalácie zmenil (táto verzia ho už nemá): $folder/$f" >>"$work/expected"
        fi
    done
    diff "$work/expected" "$work/said" || fail "$what: the lay-out did not say just which dropped files it kept"
}
upgrade dropped nothing
upgrade edited edit_lesson "Cvičenia/$old_lesson.pok"
upgrade learner learner_files 'Cvičenia/!chybnéz.txt' 'Cvičenia/!pomaléz.txt' 'Cvičenia/!chybnés.txt' \
    klepotnik.INI písmená.dat slová.dat história.sqlite 'Cvičenia/Moje cvičenie.txt' Staré/vnútri/moje.txt Vlastná.txt

# Laid out again unchanged, the upgraded folder and its list keep their dates.
what=unchanged
folder=$work/dropped/klepotnik
[ -s "$folder/.installed" ] || fail "$what: the lay-out keeps no list of what it laid out"
find "$folder" -exec touch -d 2001-01-01 {} +
lay_out new
written=$(find "$folder" -newermt 2001-01-02)
[ -z "$written" ] || fail "$what: laying out an unchanged folder wrote $written"
[ -s "$work/said" ] && { cat "$work/said"; fail "$what: laying out an unchanged folder said something"; }

# A folder an older version laid out without a list: which of its files
# that version shipped is not known, so they all stay; the list starts with
# this lay-out, and the next upgrade drops what this one shipped.
what='without a list'
folder=$work/unlisted/klepotnik
lay_out old
rm "$folder/.installed"
lay_out new
holds new "Cvičenia/$old_lesson.txt" "Cvičenia/$old_lesson.pok" Staré/vnútri/text.txt plugins/wayland/libold.so
lay_out newer
holds newer "Cvičenia/$old_lesson.txt" "Cvičenia/$old_lesson.pok" Staré/vnútri/text.txt plugins/wayland/libold.so
echo "1 passed, 0 failed"
