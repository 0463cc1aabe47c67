#!/bin/sh
# Writes the launcher, desktop/launcher.sh with its three settings filled in.
# Usage: write-launcher.sh OUTPUT FOLDER SHIPPED_LIB SHIPPED_DATA
# An empty FOLDER means the user's data directory at each start; an empty
# SHIPPED_LIB means the folder is laid out at install and only started.
set -eu
out=$1
quote() {
    printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"
}
mkdir -p "$(dirname "$out")"
while IFS= read -r line; do
    case $line in
        "folder=''") printf 'folder=%s\n' "$(quote "$2")" ;;
        "shipped_lib=''") printf 'shipped_lib=%s\n' "$(quote "$3")" ;;
        "shipped_data=''") printf 'shipped_data=%s\n' "$(quote "$4")" ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$(dirname "$0")/launcher.sh" >"$out.new"
chmod 755 "$out.new"
mv -f "$out.new" "$out"
