#!/bin/sh
# Installs Klepotnik for the user who runs it: the program folder in the
# user's data directory, a launcher on the PATH, a desktop entry and the icon.
# Usage: install.sh EXECUTABLE DATA_DIR ICON_DIR [DOCS_DIR]
# ICON_DIR holds the hicolor tree that make_icon.py draws; DOCS_DIR the
# AppStream metainfo and the compressed manual page of the build tree. The places follow
# HOME and XDG_DATA_HOME. Installing again refreshes what is shipped and keeps
# what the user made in the program folder. Every file installed is listed
# with its checksum in the folder's ".installed", which uninstall.sh reads.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 data=$2 icons=$3 docs=${4:-}
. "$here/places.sh"
# A step that fails has told what stopped it; this tells the rest.
trap '[ $? = 0 ] || echo "Klepotnik sa nepodarilo celý nainštalovať (príčina je vyššie). Skontrolujte, či môžete zapisovať do priečinkov $share a $bin, a inštalujte znova; čo ste urobili v priečinku programu $folder, zostáva." >&2' EXIT

# The folders that hold what is installed outside the program folder (and
# the one that holds the program folder).
places() {
    printf '%s\n' "$bin" "$applications" "${folder%/*}"
    [ -z "$docs" ] || printf '%s\n' "$metainfo" "$man1"
    (cd "$icons" && find hicolor -type f) | while IFS= read -r f; do
        printf '%s\n' "$share/icons/${f%/*}"
    done | sort -u
}
# Those of them, with their parents, that this install makes: the ones not
# there yet, up to the first one there, and never the home itself.
# uninstall.sh removes them once they are left empty; a folder that was
# there before the first install stays.
made_now=$(places | while IFS= read -r d; do
    while [ -n "$d" ] && [ "$d" != "$HOME" ] && [ ! -e "$d" ] && [ ! -L "$d" ]; do
        printf '%s\n' "$d"
        d=${d%/*}
    done
done)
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

# What software centres read about the program, and the launcher's manual
# page where man looks beside ~/.local/bin.
if [ -n "$docs" ]; then
    mkdir -p "$metainfo" "$man1"
    cp -f "$docs"/*.metainfo.xml "$metainfo/"
    cp -f "$docs/klepotnik.1.gz" "$man1/"
fi

checksum() {
    md5sum <"$1" | cut -c1-32
}
{
    # The program folder as the lay-out listed it, with its checksums.
    under=$folder/ awk '{ path = $0; sub(/^[^ ]*  /, "", path) } index(path, ENVIRON["under"]) == 1' "$manifest"
    printf '%s  %s\n' "$(checksum "$launcher")" "$launcher"
    printf '%s  %s\n' "$(checksum "$entry")" "$entry"
    if [ -n "$docs" ]; then
        for f in "$docs"/*.metainfo.xml "$docs/klepotnik.1.gz"; do
            case $f in
                *.metainfo.xml) f=$metainfo/$(basename "$f") ;;
                *) f=$man1/$(basename "$f") ;;
            esac
            printf '%s  %s\n' "$(checksum "$f")" "$f"
        done
    fi
    (cd "$icons" && find hicolor -type f) | while IFS= read -r f; do
        printf '%s  %s\n' "$(checksum "$share/icons/$f")" "$share/icons/$f"
    done
    # The folders made for them, now or by an earlier install (those of its
    # list that hold these places still, below the home), deepest first.
    {
        printf '%s\n' "$made_now"
        if [ -f "$manifest" ]; then
            places | while IFS= read -r d; do
                while [ -n "$d" ] && [ "$d" != "$HOME" ]; do
                    printf '%s\n' "$d"
                    d=${d%/*}
                done
            done | awk 'NR == FNR { holds[$0]; next }
                        /^folder  / { d = substr($0, 9); if (d in holds) print d }' - "$manifest"
        fi
    } | grep -v '^$' | sort -u | awk -F/ '{ print NF " " $0 }' | sort -k1,1nr | cut -d' ' -f2- |
        while IFS= read -r d; do
            printf 'folder  %s\n' "$d"
        done
} >"$manifest.new"

# What an earlier install put here and this version no longer ships goes,
# while it is as installed; a file changed since is the user's now. The
# folders it listed go too where they are left empty, deepest first. (In
# the program folder the lay-out has done so already.) Only the places of
# this install count (the data directory and ~/.local), should the list name
# others.
if [ -f "$manifest" ]; then
    dropped=$(share_under=$share/ local_under=${bin%/*}/ awk '
        NR == FNR { sub(/^[^ ]*  /, ""); listed[$0]; next }
        { path = $0; sub(/^[^ ]*  /, "", path) }
        !(path in listed) && (index(path, ENVIRON["share_under"]) == 1 || index(path, ENVIRON["local_under"]) == 1)
        ' "$manifest.new" "$manifest")
    printf '%s\n' "$dropped" | sh "$here/../drop-listed.sh"
fi
mv -f "$manifest.new" "$manifest"

refresh_caches
echo "Klepotnik je nainštalovaný v priečinku $folder, spúšťa ho $launcher."
case ":$PATH:" in
    *":$bin:"*) ;;
    *) echo "Poznámka: priečinok $bin nie je v premennej PATH; položka v ponuke programov Klepotnik spustí aj tak." ;;
esac
