#!/bin/sh
# Removes what a list of an earlier lay-out or install names and this one no
# longer ships, read from the standard input in the list's own lines
# ("CHECKSUM  PATH" for a file, "folder  PATH" for a folder): each file while
# it is still as listed (one changed since is the user's now, and is named),
# then each folder once it is left empty, in the order listed (deepest first).
set -eu
dropped=$(cat)
printf '%s\n' "$dropped" | grep -v -e '^folder  ' -e '^$' | md5sum -c 2>/dev/null | while IFS= read -r line; do
    case $line in
        *": OK") rm -f "${line%: OK}" ;;
        *": FAILED") echo "Ponechaný, lebo sa od inštalácie zmenil (táto verzia ho už nemá): ${line%: FAILED}" ;;
    esac
done
printf '%s\n' "$dropped" | sed -n 's/^folder  //p' | while IFS= read -r d; do
    rmdir "$d" 2>/dev/null || true
done
