#!/bin/sh
# The per-user install upgraded by installing another version over it: what
# the new version no longer ships goes while it is as installed, and stays
# once the user has changed it; an own keyboard "Vlastná" the user never
# touched is removed at uninstall even after a version shipping another one,
# and a changed one is kept.
# Usage: upgrade_test.sh SOURCE_DIR ICON_DIR DOCS_DIR
set -eu
source=$1
icons=$2
docs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
cat >"$work/fake" <<'END'
#!/bin/sh
pwd
END
chmod 755 "$work/fake"
# home NAME: a new account of its own.
home() {
    HOME=$work/$1/home
    XDG_DATA_HOME=$work/$1/data
    export HOME XDG_DATA_HOME
    mkdir -p "$HOME"
    folder=$XDG_DATA_HOME/klepotnik
}
install() {
    sh "$source/tools/desktop/install.sh" "$work/fake" "$1" "$icons" "$docs" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "install.sh failed"; }
}
uninstall() {
    sh "$source/tools/desktop/uninstall.sh" >"$work/uninstall.log" 2>&1 ||
        { cat "$work/uninstall.log"; fail "uninstall.sh failed"; }
}

# The old version ships a folder of its own that the new one drops, and the
# new one drops exercises 17 and 18 too.
old=$work/old
new=$work/new
cp -r "$source/data" "$old"
mkdir "$old/Staré" "$old/Staré/vnútri"
printf 'old text\r\n' >"$old/Staré/vnútri/text.txt"
cp -r "$old" "$new"
rm -r "$new/Staré"
rm "$new/Cvičenia/17 Veľké písmená a bodka.pok" "$new/Cvičenia/17 Veľké písmená a bodka.txt" \
    "$new/Cvičenia/18 Krátke vety.pok" "$new/Cvičenia/18 Krátke vety.txt"

home dropped
install "$old"
printf 'my instructions\r\n' >>"$folder/Cvičenia/17 Veľké písmená a bodka.pok"
cp "$folder/Cvičenia/17 Veľké písmená a bodka.pok" "$work/mine"
install "$new"
for f in "Cvičenia/18 Krátke vety.pok" "Cvičenia/18 Krátke vety.txt" "Cvičenia/17 Veľké písmená a bodka.txt" \
    Staré/vnútri/text.txt Staré/vnútri Staré; do
    [ -e "$folder/$f" ] && fail "the upgrade left $f, which the new version does not ship"
done
cmp -s "$work/mine" "$folder/Cvičenia/17 Veľké písmená a bodka.pok" ||
    fail "the upgrade did not keep the instructions the user changed"
grep -q 'Krátke vety\|17 Veľké písmená a bodka\|Staré' "$folder/.installed" && fail "the list of the upgrade names what it does not ship"
grep -qxF "Ponechaný, lebo sa od inštalácie zmenil (táto verzia ho už nemá): $folder/Cvičenia/17 Veľké písmená a bodka.pok" \
    "$work/install.log" || { cat "$work/install.log"; fail "the upgrade did not say it kept the changed instructions"; }
uninstall
(cd "$folder" && find . -type f) >"$work/left"
[ "$(cat "$work/left")" = "./Cvičenia/17 Veľké písmená a bodka.pok" ] ||
    { cat "$work/left"; fail "uninstall after the upgrade did not leave exactly the user's file"; }

# The manual page where an earlier install put it, in the data directory
# (which man does not search when that is not ~/.local/share), goes with
# its folders.
home moved_page
install "$source/data"
old_page=$XDG_DATA_HOME/man/man1/klepotnik.1.gz
mkdir -p "${old_page%/*}"
cp "$docs/klepotnik.1.gz" "$old_page"
{
    printf '%s  %s\n' "$(md5sum <"$old_page" | cut -c1-32)" "$old_page"
    printf 'folder  %s\n' "$XDG_DATA_HOME/man/man1" "$XDG_DATA_HOME/man"
} >>"$folder/.installed"
install "$source/data"
[ -e "$XDG_DATA_HOME/man" ] && fail "installing again left the manual page where man does not find it"
[ -f "$HOME/.local/share/man/man1/klepotnik.1.gz" ] || fail "installing again put no manual page beside the launcher"

# A version shipping another own keyboard keeps the one in the folder.
own=$work/own
cp -r "$source/data" "$own"
printf 'new own keyboard\r\n' >>"$own/Vlastná.txt"
printf 'new picture' >>"$own/Vlastná.bmp"
home untouched
install "$source/data"
install "$own"
cmp -s "$source/data/Vlastná.txt" "$folder/Vlastná.txt" || fail "the upgrade replaced the own keyboard"
uninstall
grep 'Vlastná' "$work/uninstall.log" && fail "uninstall kept the own keyboard the user never touched"
[ -e "$folder" ] && fail "uninstall left $(find "$folder")"

home changed
install "$source/data"
printf 'my key\r\n' >>"$folder/Vlastná.txt"
cp "$folder/Vlastná.txt" "$work/mine"
install "$own"
cmp -s "$work/mine" "$folder/Vlastná.txt" || fail "the upgrade changed the user's own keyboard"
uninstall
cmp -s "$work/mine" "$folder/Vlastná.txt" || fail "uninstall did not keep the user's own keyboard"
[ -e "$folder/Vlastná.bmp" ] && fail "uninstall kept the picture of the own keyboard the user never touched"
(cd "$folder" && find . -type f) >"$work/left"
[ "$(cat "$work/left")" = ./Vlastná.txt ] || { cat "$work/left"; fail "uninstall left more than the own keyboard"; }

echo "1 passed, 0 failed"
