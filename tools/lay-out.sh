#!/bin/sh
# Lays out the program folder: the executable beside the program's data.
# Usage: lay-out.sh EXECUTABLE DATA_DIR PROGRAM_DIR
# Shipped files are refreshed; what the user made there (settings, statistics,
# drills) is not ours to touch, and the user's own keyboard "Vlastná" is
# copied only when it is not there yet.
set -eu
exe=$1 data=$2 dest=$3
mkdir -p "$dest"
cp -f "$exe" "$dest/klepotnik"
(cd "$data" && find . -type d) | while IFS= read -r d; do mkdir -p "$dest/$d"; done
(cd "$data" && find . -type f) | while IFS= read -r f; do
    case "$f" in
        ./Vlastná.*) [ -e "$dest/$f" ] || cp "$data/$f" "$dest/$f" ;;
        *) cp -f "$data/$f" "$dest/$f" ;;
    esac
done
