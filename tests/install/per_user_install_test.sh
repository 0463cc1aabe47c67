#!/bin/sh
# The per-user install in a home of its own: installed, started from its
# launcher, used (settings, statistics, a drill, an own keyboard), installed
# again over that, and uninstalled, leaving exactly what the user made.
# Usage: per_user_install_test.sh KLEPOTNIK SOURCE_DIR ICON_DIR DOCS_DIR
set -eu
program=$1
source=$2
icons=$3
docs=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
HOME=$work/home
XDG_DATA_HOME=$work/data
export HOME XDG_DATA_HOME
mkdir -p "$HOME"
folder=$XDG_DATA_HOME/klepotnik
launcher=$HOME/.local/bin/klepotnik
entry=$XDG_DATA_HOME/applications/klepotnik.desktop
metainfo=$XDG_DATA_HOME/metainfo/invalid.klepotnik.klepotnik.metainfo.xml
man_page=$HOME/.local/share/man/man1/klepotnik.1.gz
install() {
    sh "$source/tools/desktop/install.sh" "$1" "$source/data" "$icons" "$docs" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "install.sh failed"; }
}
uninstall() {
    sh "$source/tools/desktop/uninstall.sh" >"$work/uninstall.log" 2>&1 ||
        { cat "$work/uninstall.log"; fail "uninstall.sh failed"; }
}

install "$program"
# What it says, in Slovak: where it is, and that the launcher's folder is
# not on the PATH (it is not, here).
printf '%s\n' "Klepotnik je nainštalovaný v priečinku $folder, spúšťa ho $launcher." \
    "Poznámka: priečinok $HOME/.local/bin nie je v premennej PATH; položka v ponuke programov Klepotnik spustí aj tak." \
    >"$work/expected"
diff "$work/expected" "$work/install.log" || fail "install.sh did not say where it installed, in Slovak"
(PATH=$HOME/.local/bin:$PATH && install "$program")
head -n1 "$work/expected" | diff - "$work/install.log" || fail "install.sh did not say where it installed, in Slovak"
cmp -s "$program" "$folder/klepotnik" || fail "the executable is not in the program folder"
diff -r "$source/data" "$folder" | grep -v "^Only in $folder: \(klepotnik\|plugins\|\.installed\)\$" &&
    fail "the program folder does not hold the data as shipped"
diff -r "$(dirname "$program")/plugins" "$folder/plugins" || fail "the plugins are not beside the executable"
[ -x "$launcher" ] || fail "no launcher $launcher"
grep -qx "Exec=\"$launcher\"" "$entry" || fail "the desktop entry does not start the launcher: $(grep Exec "$entry")"
grep -qx 'Categories=Education;.*' "$entry" || fail "the desktop entry is not under Education"
grep -qx 'Icon=klepotnik' "$entry" || fail "the desktop entry names no icon klepotnik"
for size in 48x48 64x64 128x128 256x256; do
    head -c 8 "$XDG_DATA_HOME/icons/hicolor/$size/apps/klepotnik.png" | grep -q PNG ||
        fail "no $size icon"
done
grep -q '<svg' "$XDG_DATA_HOME/icons/hicolor/scalable/apps/klepotnik.svg" || fail "no scalable icon"
cmp -s "$docs/invalid.klepotnik.klepotnik.metainfo.xml" "$metainfo" || fail "the metainfo is not installed"
cmp -s "$docs/klepotnik.1.gz" "$man_page" || fail "the manual page is not installed"
# man finds it from the launcher's folder on the PATH, though the data
# directory is elsewhere.
if command -v man >/dev/null 2>&1; then
    found=$(env -u MANPATH PATH="$HOME/.local/bin:/usr/bin:/bin" man -aw klepotnik 2>&1 || true)
    printf '%s\n' "$found" | grep -qxF "$man_page" ||
        fail "man -w klepotnik with $HOME/.local/bin on the PATH does not find $man_page: $found"
else
    echo "note: man is missing, whether man finds the manual page is not checked"
fi
# The page tells of this install too: its folder laid out when installing,
# its launcher, its list and make uninstall (on lines too long to break).
zcat "$man_page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou -rLL=2000n 2>/dev/null | tr -s ' \n' '  ' >"$work/page"
for words in 'For one user (make install in the sources)' 'It is laid out when installing' \
    '~/.local/bin/klepotnik only starts the program in it' 'make uninstall removes what is still as installed'; do
    grep -qF "$words" "$work/page" || fail "the manual page does not say: $words"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    desktop-file-validate "$source/tools/desktop/klepotnik.desktop" || fail "the shipped desktop entry is not valid"
else
    echo "note: desktop-file-validate is missing, the desktop entry is not validated"
fi

# The program itself, started from the entry's command, comes up and stays.
starts "$launcher" "$folder" "$work/program.log" ||
    { cat "$work/program.log"; fail "the program did not come up"; }

# What the user makes in the program folder, and damage to shipped files.
cp1250() { iconv -f UTF-8 -t CP1250; }
printf '[Cvičenie]\r\nSúbor=01\r\n' | cp1250 >"$folder/klepotnik.INI"
printf 'characters' >"$folder/písmená.dat"
printf 'words' >"$folder/slová.dat"
printf 'fff jjj\r\n' >"$folder/Cvičenia/!chybnéz.txt"
printf 'own keyboard\r\n' >>"$folder/Vlastná.txt"
mkdir "$folder/moje"
printf 'mine' >"$folder/moje/text.txt"
mkdir -p "$work/kept"
for f in klepotnik.INI písmená.dat slová.dat "Cvičenia/!chybnéz.txt" Vlastná.txt moje/text.txt; do
    cp "$folder/$f" "$work/kept/$(echo "$f" | tr / _)"
done
lesson=$(cd "$source/data/Cvičenia" && ls | grep '\.txt$' | head -n1)
printf 'broken' >"$folder/Cvičenia/$lesson"
rm "$folder/Zvuky/Zle.wav"

# Installed again, with an executable that tells where and how it ran.
cat >"$work/fake" <<'END'
#!/bin/sh
{ pwd; echo "$0"; for a in "$@"; do echo "[$a]"; done; } >"$FAKE_LOG"
END
install "$work/fake"
for f in klepotnik.INI písmená.dat slová.dat "Cvičenia/!chybnéz.txt" Vlastná.txt moje/text.txt; do
    cmp -s "$folder/$f" "$work/kept/$(echo "$f" | tr / _)" || fail "installing again changed the user's $f"
done
cmp -s "$source/data/Cvičenia/$lesson" "$folder/Cvičenia/$lesson" || fail "a damaged lesson was not refreshed"
cmp -s "$source/data/Zvuky/Zle.wav" "$folder/Zvuky/Zle.wav" || fail "a removed sound was not restored"
cmp -s "$work/fake" "$folder/klepotnik" || fail "the executable was not refreshed"

FAKE_LOG=$work/ran
export FAKE_LOG
(cd / && "$launcher" first 'with space' '') || fail "the launcher failed"
printf '%s\n' "$folder" ./klepotnik '[first]' '[with space]' '[]' >"$work/expected"
diff "$work/expected" "$work/ran" || fail "the launcher did not run the program in its folder with the arguments"

uninstall
(cd "$folder" && find . -type f | sort) >"$work/left"
printf '%s\n' ./Cvičenia/!chybnéz.txt ./Vlastná.txt ./klepotnik.INI ./moje/text.txt ./písmená.dat ./slová.dat |
    sort >"$work/expected"
diff "$work/expected" "$work/left" || fail "uninstall did not leave exactly the user's files"
[ -e "$launcher" ] && fail "uninstall left the launcher"
[ -e "$entry" ] && fail "uninstall left the desktop entry"
[ -n "$(find "$XDG_DATA_HOME" -path '*/icons/*' -type f -name 'klepotnik.*')" ] && fail "uninstall left icons"
[ -e "$metainfo" ] && fail "uninstall left the metainfo"
[ -e "$man_page" ] && fail "uninstall left the manual page"
# The folders the first of the installs made for them, left empty, go; the
# data directory holds the program folder still.
(cd "$XDG_DATA_HOME" && find . -mindepth 1 ! -path './klepotnik*' | sort) >"$work/left"
[ -s "$work/left" ] && { cat "$work/left"; fail "uninstall left folders in $XDG_DATA_HOME"; }
[ -e "$HOME/.local" ] && fail "uninstall left $(find "$HOME/.local")"
grep -qxF "Ponechaný, lebo sa od inštalácie zmenil: $folder/Vlastná.txt" "$work/uninstall.log" ||
    { cat "$work/uninstall.log"; fail "uninstall did not say it kept the changed own keyboard"; }
grep -qxF "Priečinok $folder zostáva, sú v ňom vaše súbory." "$work/uninstall.log" ||
    { cat "$work/uninstall.log"; fail "uninstall did not say it kept the folder with the user's files"; }
[ "$(wc -l <"$work/uninstall.log")" = 2 ] || { cat "$work/uninstall.log"; fail "uninstall said more than that"; }

# Without anything of the user's, nothing is left.
rm -rf "$folder"
uninstall
[ "$(cat "$work/uninstall.log")" = "Klepotnik nie je nainštalovaný v priečinku $folder: chýba v ňom zoznam nainštalovaných súborov .installed." ] ||
    { cat "$work/uninstall.log"; fail "uninstall did not say, in Slovak, that nothing is installed"; }
install "$program"
uninstall
[ -e "$folder" ] && fail "uninstall left $(find "$folder")"
[ -n "$(find "$HOME" "$XDG_DATA_HOME" -type f -name 'klepotnik*')" ] && fail "uninstall left files"
[ -n "$(find "$HOME" "$XDG_DATA_HOME" -mindepth 1)" ] && fail "uninstall left $(find "$HOME" "$XDG_DATA_HOME" -mindepth 1)"

# A home that cannot hold the launcher (a file stands where its folder must
# be made; the tests run as root, whom no file mode stops): told in Slovak.
HOME=$work/home-without-bin
mkdir "$HOME"
printf 'not a folder' >"$HOME/.local"
status=0
sh "$source/tools/desktop/install.sh" "$program" "$source/data" "$icons" "$docs" >"$work/install.log" 2>&1 ||
    status=$?
[ "$status" -ne 0 ] || fail "install.sh did not fail where it cannot write the launcher"
[ "$(tail -n1 "$work/install.log")" = "Klepotnik sa nepodarilo celý nainštalovať (príčina je vyššie). Skontrolujte, či môžete zapisovať do priečinkov $XDG_DATA_HOME a $HOME/.local/bin, a inštalujte znova; čo ste urobili v priečinku programu $folder, zostáva." ] ||
    { cat "$work/install.log"; fail "install.sh did not tell in Slovak that it failed"; }

# A home whose folders were there before, one empty, the others with the
# user's files in them: all of them stay, and what is in them.
HOME=$work/home-with-folders
XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME/.local/bin" "$XDG_DATA_HOME/icons/hicolor/48x48/apps" "$XDG_DATA_HOME/applications"
printf 'icon' >"$XDG_DATA_HOME/icons/hicolor/48x48/apps/iný.png"
printf '[Desktop Entry]\nType=Application\nName=Iný\nExec=iny\n' >"$XDG_DATA_HOME/applications/iný.desktop"
(cd "$HOME" && find . | sort) >"$work/before"
install "$program"
uninstall
(cd "$HOME" && find . ! -name mimeinfo.cache | sort) >"$work/after"
diff "$work/before" "$work/after" || fail "uninstall did not leave the folders that were there before as they were"
echo "1 passed, 0 failed"
