#!/bin/sh
# Installs Klepotnik for the user who runs it: the program folder in the
# user's data directory, a launcher on the PATH, a desktop entry and the icon.
# Usage: install.sh EXECUTABLE DATA_DIR ICON_DIR
# ICON_DIR holds the hicolor tree that make_icon.py draws. The places follow
# HOME and XDG_DATA_HOME. Installing again refreshes what is shipped and keeps
# what the user made in the program folder. Every file installed is listed
# with its checksum in the folder's ".installed", which uninstall.sh reads.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 data=$2 icons=$3
. "$here/places.sh"

sh "$here/../lay-out.sh" "$exe" "$data" "$folder"
sh "$here/write-launcher.sh" "$launcher" "$folder" "" ""

# Exec= takes the launcher quoted, with the characters special there escaped.
exec_path=$(printf '%s' "$launcher" | sed -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g')
try_path=$(printf '%s' "$launcher" | sed -e 's/\\/\\\\/g')
mkdir -p "$applications"
while IFS= read -r line; do
    case $line in
        Exec=*) printf 'Exec="%s"\n' "$exec_path" ;;
        TryExec=*) printf 'TryExec=%s\n' "$try_path" ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$here/klepotnik.desktop" >"$entry"

(cd "$icons" && find hicolor -type f) | while IFS= read -r f; do
    mkdir -p "$(dirname "$share/icons/$f")"
    cp -f "$icons/$f" "$share/icons/$f"
done

checksum() {
    md5sum <"$1" | cut -c1-32
}
{
    (cd "$data" && find . -mindepth 1 -depth -type d) | while IFS= read -r d; do
        printf 'folder  %s\n' "$folder/${d#./}"
    done
    # The checksum of what is shipped: an own keyboard the user has changed
    # is not ours to remove.
    (cd "$data" && find . -type f -exec md5sum {} +) | while IFS= read -r line; do
        printf '%s  %s\n' "${line%%  *}" "$folder/${line#*  ./}"
    done
    printf '%s  %s\n' "$(checksum "$folder/klepotnik")" "$folder/klepotnik"
    # The executable's plugins: the folder is the program's own.
    if [ -d "$folder/plugins" ]; then
        (cd "$folder" && find plugins -type f) | while IFS= read -r f; do
            printf '%s  %s\n' "$(checksum "$folder/$f")" "$folder/$f"
        done
        (cd "$folder" && find plugins -depth -type d) | while IFS= read -r d; do
            printf 'folder  %s\n' "$folder/$d"
        done
    fi
    printf '%s  %s\n' "$(checksum "$launcher")" "$launcher"
    printf '%s  %s\n' "$(checksum "$entry")" "$entry"
    (cd "$icons" && find hicolor -type f) | while IFS= read -r f; do
        printf '%s  %s\n' "$(checksum "$share/icons/$f")" "$share/icons/$f"
    done
} >"$manifest.new"
mv -f "$manifest.new" "$manifest"

refresh_caches
echo "Klepotnik is installed in $folder, started by $launcher"
case ":$PATH:" in
    *":$bin:"*) ;;
    *) echo "note: $bin is not on the PATH; the menu entry starts it all the same" ;;
esac
