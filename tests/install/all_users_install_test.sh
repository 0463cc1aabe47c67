#!/bin/sh
# The install rules of the package, installed under a prefix of their own:
# the executable and data in the system folders, the launcher that lays them
# out in the user's program folder at each start, refreshing only what
# differs and keeping what the user made, then runs the program there.
# Usage: all_users_install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
install_package "$work"
for f in bin/klepotnik lib/klepotnik/klepotnik lib/klepotnik/lay-out.sh lib/klepotnik/drop-listed.sh \
    share/applications/klepotnik.desktop \
    share/icons/hicolor/48x48/apps/klepotnik.png share/icons/hicolor/256x256/apps/klepotnik.png \
    share/icons/hicolor/scalable/apps/klepotnik.svg share/metainfo/invalid.klepotnik.klepotnik.metainfo.xml \
    share/man/man1/klepotnik.1.gz share/doc/klepotnik/copyright share/doc/klepotnik/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/klepotnik" ] || fail "the launcher is not executable"
diff -r "$source/data" "$prefix/share/klepotnik" || fail "share/klepotnik does not hold the data as shipped"
grep -qx 'Exec=klepotnik' "$prefix/share/applications/klepotnik.desktop" || fail "the entry does not run klepotnik"

# What software centres and man read: valid without a warning, the
# screenshots named there shipped in the sources at the sizes it gives.
metainfo=$prefix/share/metainfo/invalid.klepotnik.klepotnik.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the metainfo is not valid"; }
grep -E '^(E|W):' "$work/appstream.log" && fail "the metainfo has warnings"
grep -q '<launchable type="desktop-id">klepotnik.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
exercises=$(ls "$prefix/share/klepotnik/Cvičenia" | grep -c '^[0-9].*\.txt$')
for course in "A course of $exercises exercises" "Kurz $exercises cvičení"; do
    grep -q "$course" "$metainfo" || fail "the metainfo does not say: $course"
done
desktop-file-validate "$prefix/share/applications/klepotnik.desktop" || fail "the desktop entry is not valid"
python3 - "$metainfo" "$source/tools/desktop/screenshots" <<'END' || fail "the screenshots do not match the metainfo"
import re, struct, sys
metainfo, folder = sys.argv[1], sys.argv[2]
shots = re.findall(r'<image type="source" width="(\d+)" height="(\d+)">[^<]*/([^/<]+)</image>', open(metainfo).read())
assert len(shots) >= 2, "fewer than two screenshots"
for width, height, name in shots:
    with open(f"{folder}/{name}", "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is no PNG"
    assert struct.unpack(">II", head[16:24]) == (int(width), int(height)), f"{name} is not {width}x{height}"
END
zcat "$prefix/share/man/man1/klepotnik.1.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>"$work/man.log"
[ -s "$work/man.log" ] && { cat "$work/man.log"; fail "the manual page has groff warnings"; }

HOME=$work/home
export HOME
unset XDG_DATA_HOME
mkdir -p "$HOME"
folder=$HOME/.local/share/klepotnik
starts "$prefix/bin/klepotnik" "$folder" "$work/program.log" ||
    { cat "$work/program.log"; fail "the program did not come up"; }
cmp -s "$prefix/lib/klepotnik/klepotnik" "$folder/klepotnik" || fail "the executable was not copied to $folder"
[ -L "$folder/klepotnik" ] && fail "the executable is a link"
diff -r "$source/data" "$folder" | grep -v "^Only in $folder: \(klepotnik\|plugins\|\.installed\)\$" &&
    fail "the folder does not hold the data"
diff -r "$prefix/lib/klepotnik/plugins" "$folder/plugins" || fail "the plugins were not copied to $folder"

# The user's files; an unchanged shipped file dated long ago tells whether
# the next start wrote it again.
printf 'settings' >"$folder/klepotnik.INI"
printf 'characters' >"$folder/písmená.dat"
printf 'fff\r\n' >"$folder/Cvičenia/!pomaléz.txt"
printf 'own keyboard\r\n' >>"$folder/Vlastná.txt"
cp "$folder/Vlastná.txt" "$work/own"
touch -d 2001-01-01 "$folder/about.txt"
# An upgrade: another executable, a changed sound and a lesson dropped.
cat >"$prefix/lib/klepotnik/klepotnik" <<'END'
#!/bin/sh
{ pwd; echo "$0"; for a in "$@"; do echo "[$a]"; done; } >"$FAKE_LOG"
END
printf 'new sound' >"$prefix/share/klepotnik/Zvuky/Dobre.wav"
dropped=$(cd "$prefix/share/klepotnik/Cvičenia" && ls | grep '\.txt$' | tail -n1)
rm "$prefix/share/klepotnik/Cvičenia/$dropped"
FAKE_LOG=$work/ran
export FAKE_LOG
(cd / && "$prefix/bin/klepotnik" 'one two' three) || fail "the launcher failed"
printf '%s\n' "$folder" ./klepotnik '[one two]' '[three]' >"$work/expected"
diff "$work/expected" "$work/ran" || fail "the launcher did not run the refreshed program in its folder"
cmp -s "$prefix/share/klepotnik/Zvuky/Dobre.wav" "$folder/Zvuky/Dobre.wav" || fail "a changed sound was not refreshed"
[ -e "$folder/Cvičenia/$dropped" ] && fail "the lesson the upgrade dropped is still in the folder"
[ "$(cat "$folder/klepotnik.INI")" = settings ] || fail "the settings were touched"
[ "$(cat "$folder/písmená.dat")" = characters ] || fail "the statistics were touched"
[ -f "$folder/Cvičenia/!pomaléz.txt" ] || fail "the drill is gone"
cmp -s "$work/own" "$folder/Vlastná.txt" || fail "the own keyboard was overwritten"
[ "$(date -r "$folder/about.txt" +%Y)" = 2001 ] || fail "an unchanged file was written again"

# The user's data directory moved elsewhere: the folder follows it.
XDG_DATA_HOME=$work/elsewhere
export XDG_DATA_HOME
(cd / && "$prefix/bin/klepotnik") || fail "the launcher failed"
[ "$(head -n1 "$work/ran")" = "$XDG_DATA_HOME/klepotnik" ] || fail "the folder did not follow XDG_DATA_HOME"
echo "1 passed, 0 failed"
