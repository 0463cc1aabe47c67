#!/bin/sh
# Lays out the program folder: the executable beside the program's data.
# Usage: lay-out.sh EXECUTABLE DATA_DIR PROGRAM_DIR
# (with the folder plugins/ beside EXECUTABLE, when it is there)
# Shipped files are refreshed where they differ or are missing and left alone
# where they are as shipped, so laying out an unchanged folder writes nothing
# and takes a handful of processes whatever the number of files (the
# launcher does it at every start). What the user made there (settings,
# statistics, drills) is not ours to touch, and the user's own keyboard
# "Vlastná" is copied only when it is not there yet. What is laid out is
# listed with its checksum in the folder's ".installed" (the list of
# install.sh, which adds what it puts elsewhere): a file an earlier lay-out
# listed that this one does not ship goes while it is as listed, and the
# folders listed go once they are left empty.
set -eu
exe=$1 data=$2 dest=${3%/}
mkdir -p "$dest"
# The list names the files by their full path, as uninstall.sh reads them.
case $dest in
    /*) ;;
    *) dest=$PWD/$dest ;;
esac
list=$dest/.installed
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
shipped=$(cd "$data" && find . -type f -exec md5sum {} +)
printf '%s\n' "$shipped" | (cd "$dest" && md5sum -c --quiet 2>/dev/null || true) |
    sed -n 's/: FAILED.*$//p' | while IFS= read -r f; do
    case "$f" in
        ./Vlastná.*) [ -e "$dest/$f" ] || cp "$data/$f" "$dest/$f" ;;
        *) cp -f "$data/$f" "$dest/$f" ;;
    esac
done

# What this lay-out put in the folder: its folders deepest first, then the
# files with the checksum of what is shipped. The own keyboard is not
# refreshed: the one in the folder is listed with its own checksum while it
# is as an earlier list has it (so an untouched one goes at uninstall), and
# one the user has changed with the shipped checksum, which it does not
# match (so it stays).
listed=$(
    (cd "$data" && find . -mindepth 1 -depth -type d) | while IFS= read -r d; do
        printf 'folder  %s\n' "$dest/${d#./}"
    done
    printf '%s\n' "$shipped" | while IFS= read -r line; do
        f=$dest/${line#*  ./}
        sum=${line%%  *}
        case ${line#*  } in
            ./Vlastná.*)
                now=$(md5sum <"$f" | cut -c1-32)
                if [ "$now" != "$sum" ] && [ -f "$list" ] && grep -qxF -- "$now  $f" "$list"; then
                    sum=$now
                fi
                ;;
        esac
        printf '%s  %s\n' "$sum" "$f"
    done
    printf '%s  %s\n' "$(md5sum <"$exe" | cut -c1-32)" "$dest/klepotnik"
    if [ -d "$bin/plugins" ]; then
        (cd "$bin" && find plugins -type f -exec md5sum {} +) | while IFS= read -r line; do
            printf '%s  %s\n' "${line%%  *}" "$dest/${line#*  }"
        done
        (cd "$bin" && find plugins -depth -type d) | while IFS= read -r d; do
            printf 'folder  %s\n' "$dest/$d"
        done
    fi
)
# What an earlier lay-out listed in this folder and this one does not ship
# goes while it is as listed; a file changed since is the user's now. A
# folder without a list yet was laid out by a version that kept none: which
# of its files that version shipped is not known, so nothing goes and the
# list is started. What the list names outside the folder is install.sh's
# and stays listed as it is.
if [ -f "$list" ]; then
    dropped=$(printf '%s\n' "$listed" | under=$dest/ awk '
        NR == FNR { sub(/^[^ ]*  /, ""); listed[$0]; next }
        { path = $0; sub(/^[^ ]*  /, "", path) }
        !(path in listed) && index(path, ENVIRON["under"]) == 1
        ' - "$list")
    if [ -n "$dropped" ]; then
        printf '%s\n' "$dropped" | sh "$(dirname "$0")/drop-listed.sh"
    fi
    listed=$(printf '%s\n' "$listed"
        under=$dest/ awk '{ path = $0; sub(/^[^ ]*  /, "", path) } index(path, ENVIRON["under"]) != 1' "$list")
fi
if ! printf '%s\n' "$listed" | cmp -s - "$list" 2>/dev/null; then
    printf '%s\n' "$listed" >"$list.new"
    mv -f "$list.new" "$list"
fi
