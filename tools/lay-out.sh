#!/bin/sh
# Lays out the program folder: the executable beside the program's data.
# Usage: lay-out.sh EXECUTABLE DATA_DIR PROGRAM_DIR
# (with the folder plugins/ beside EXECUTABLE, when it is there)
# Shipped files are refreshed where they differ or are missing and left alone
# where they are as shipped, so laying out an unchanged folder writes nothing
# and takes a handful of processes whatever the number of files (the
# launcher does it at every start). What the user made there (settings,
# statistics, drills) is not ours to touch, and the user's own keyboard
# "Vlastná" is copied only when it is not there yet.
set -eu
exe=$1 data=$2 dest=$3
mkdir -p "$dest"
# One lay-out of a folder at a time: two starts at the same moment would
# otherwise copy the same files at once, and one of them fail. The lock is
# held on the folder itself, so no lock file is left among the user's, and
# goes with this process. Where the folder cannot be opened for it or its
# file system cannot lock, the lay-out goes on without it.
if { command exec 9<"$dest"; } 2>/dev/null; then
    flock 9 2>/dev/null || true
fi
cmp -s "$exe" "$dest/klepotnik" 2>/dev/null || cp -f "$exe" "$dest/klepotnik"
# The plugins beside the executable (its Wayland buffers) go beside it too.
bin=$(dirname "$exe")
if [ -d "$bin/plugins" ]; then
    (cd "$bin" && find plugins -type f) | while IFS= read -r f; do
        mkdir -p "$dest/${f%/*}"
        cmp -s "$bin/$f" "$dest/$f" 2>/dev/null || cp -f "$bin/$f" "$dest/$f"
    done
fi
(cd "$data" && find . -type d) | while IFS= read -r d; do mkdir -p "$dest/$d"; done
# md5sum checks the folder against the shipped files in one pass and names
# those that differ or are missing.
(cd "$data" && find . -type f -exec md5sum {} +) | (cd "$dest" && md5sum -c --quiet 2>/dev/null || true) |
    sed -n 's/: FAILED.*$//p' | while IFS= read -r f; do
    case "$f" in
        ./Vlastná.*) [ -e "$dest/$f" ] || cp "$data/$f" "$dest/$f" ;;
        *) cp -f "$data/$f" "$dest/$f" ;;
    esac
done
