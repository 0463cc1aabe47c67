#!/bin/sh
# Removes what install.sh installed, as its list ".installed" in the program
# folder names it. A file is removed only while it is as it was installed, so
# an own keyboard the user has changed stays; settings, statistics, drills and
# anything else the user made are not on the list. The program folder goes
# only when nothing of the user's is left in it.
# Usage: uninstall.sh   (the places follow HOME and XDG_DATA_HOME)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/places.sh"
# A step that fails has told what stopped it; this tells the rest.
trap '[ $? = 0 ] || echo "Klepotnik sa nepodarilo celý odinštalovať (príčina je vyššie); súbory, ktoré ešte zostali, uvádza zoznam $manifest." >&2' EXIT
if [ ! -f "$manifest" ]; then
    echo "Klepotnik nie je nainštalovaný v priečinku $folder: chýba v ňom zoznam nainštalovaných súborov .installed."
    exit 0
fi
grep -v '^folder  ' "$manifest" | md5sum -c 2>/dev/null | while IFS= read -r line; do
    case $line in
        *": OK") rm -f "${line%: OK}" ;;
        *": FAILED") echo "Ponechaný, lebo sa od inštalácie zmenil: ${line%: FAILED}" ;;
    esac
done
# The folders of the program folder, deepest first, as far as they are
# empty; those that the install made for the rest once the program folder
# is gone.
made=$(while IFS= read -r line; do
    case $line in
        "folder  $folder/"*) rmdir "${line#folder  }" 2>/dev/null || true ;;
        "folder  "*) printf '%s\n' "${line#folder  }" ;;
    esac
done <"$manifest")
rm -f "$manifest"
rmdir "$folder" 2>/dev/null || echo "Priečinok $folder zostáva, sú v ňom vaše súbory."
# The menu's cache in a folder of entries that the install made and where
# nothing else is left describes nothing.
if printf '%s\n' "$made" | grep -qxF -- "$applications" && [ "$(ls -A "$applications" 2>/dev/null)" = mimeinfo.cache ]; then
    rm -f "$applications/mimeinfo.cache"
fi
printf '%s\n' "$made" | while IFS= read -r d; do
    [ -z "$d" ] || rmdir "$d" 2>/dev/null || true
done
refresh_caches
