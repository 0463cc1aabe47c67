#!/bin/sh
# What the launcher does when the program folder cannot be used: it tells in
# Slovak what went wrong, naming the folder, on the standard error and where
# a user who started from the menu sees it (a notification, else a dialog of
# zenity or kdialog), and ends; a folder that only could not be refreshed
# still starts, told on the standard error alone. The desktop's tools are
# stand-ins that note what they were given.
# Usage: launcher_failures_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
install_package "$work"
cat >"$prefix/lib/klepotnik/klepotnik" <<'END'
#!/bin/sh
pwd >"$RAN"
END
package=$prefix/bin/klepotnik
# The per-user launcher as install.sh writes it, naming its folder.
per_user=$work/per-user/klepotnik
sh "$source/tools/desktop/write-launcher.sh" "$per_user" "$work/data/klepotnik" "" ""

# The tools the launcher and the lay-out use, and nothing of a desktop's.
mkdir "$work/tools"
for t in sh mkdir flock cmp cp dirname find md5sum sed; do
    ln -s "$(command -v "$t")" "$work/tools/$t"
done
# Desktops with their tools: each stand-in notes its arguments, one a line.
desk() {
    mkdir -p "$work/$1"
    printf '#!/bin/sh\nfor a in "$@"; do printf "[%%s]\\n" "$a"; done >"$SHOWN/%s"\nexit %s\n' "$2" "$3" \
        >"$work/$1/$2"
    chmod 755 "$work/$1/$2"
}
for t in notify-send zenity kdialog; do desk notify "$t" 0; done
for t in zenity kdialog; do desk zenity "$t" 0; done
desk kdialog kdialog 0
# A notify-send without a notification service fails: the dialog is shown.
desk no-service notify-send 1
desk no-service zenity 0
SHOWN=$work/shown
RAN=$work/ran
export SHOWN RAN

# run DESKTOP LAUNCHER [ARGS]: the launcher from the menu of DESKTOP, with
# HOME and XDG_DATA_HOME as they are set; its standard error in $work/err.
run() {
    rm -rf "$SHOWN" "$RAN"
    mkdir "$SHOWN"
    desktop=$1
    shift
    (cd / && PATH=$work/$desktop:$work/tools exec "$@") >"$work/out" 2>"$work/err"
}
# refused WHAT FOLDER TOOL OPTION: the last run ended, naming FOLDER in
# Slovak on the standard error and through TOOL (with OPTION), and the
# program did not run.
refused() {
    status=$1
    [ "$status" -ne 0 ] || fail "$2: the launcher did not fail"
    [ -e "$RAN" ] && fail "$2: the program ran"
    grep -qF "klepotnik: Priečinok programu $3 " "$work/err" || grep -qF "klepotnik: V priečinku programu $3 " "$work/err" ||
        { cat "$work/err"; fail "$2: the standard error does not name $3 in Slovak"; }
    grep -v '^klepotnik: ' "$work/err" && fail "$2: the standard error has more than the launcher's message"
    [ "$(ls "$SHOWN")" = "$4" ] || fail "$2: shown by '$(ls "$SHOWN")', not by $4"
    grep -qxF -- "[$5]" "$SHOWN/$4" || { cat "$SHOWN/$4"; fail "$2: $4 was not given $5"; }
    message=$(sed -n 's/^klepotnik: //p' "$work/err")
    grep -qF "$message" "$SHOWN/$4" || { cat "$SHOWN/$4"; fail "$2: $4 did not show the message"; }
}

# The per-user launcher whose program folder is gone.
HOME=$work/home
XDG_DATA_HOME=$work/data
export HOME XDG_DATA_HOME
mkdir -p "$HOME"
status=0
run notify "$per_user" || status=$?
refused "$status" "a missing folder" "$XDG_DATA_HOME/klepotnik" notify-send -u
grep -q 'make install' "$work/err" || fail "a missing folder: the message does not say to install again"
# The same where notify-send finds no notification service: zenity shows it.
status=0
run no-service "$per_user" || status=$?
[ -e "$SHOWN/notify-send" ] || fail "no notification service: notify-send was not tried"
rm "$SHOWN/notify-send"
refused "$status" "no notification service" "$XDG_DATA_HOME/klepotnik" zenity --error
# The folder without the program in it, on a desktop with kdialog alone.
mkdir -p "$XDG_DATA_HOME/klepotnik"
status=0
run kdialog "$per_user" || status=$?
refused "$status" "a folder without the program" "$XDG_DATA_HOME/klepotnik" kdialog --error

# The package's launcher where the home cannot hold the folder (a file
# stands where a folder must be made), on a desktop with zenity.
printf 'not a folder' >"$work/file"
HOME=$work/file/home
unset XDG_DATA_HOME
status=0
run zenity "$package" || status=$?
refused "$status" "a home without write access" "$HOME/.local/share/klepotnik" zenity --error
grep -qF 'Skontrolujte, či doň máte právo zapisovať' "$work/err" ||
    fail "a home without write access: the message does not say what to check"

# A folder that starts but whose refresh fails at an upgrade (a file of the
# user's stands where the new version has a folder; the tests run as root,
# whom no file mode stops): the program starts anyway, told once on the
# standard error, with nothing shown on the desktop, and the user's file
# stays.
HOME=$work/home
export HOME
folder=$HOME/.local/share/klepotnik
run notify "$package" || { cat "$work/err"; fail "the first start failed"; }
[ "$(cat "$RAN")" = "$folder" ] || fail "the first start did not run the program in $folder"
mkdir "$prefix/share/klepotnik/Nové"
printf 'new' >"$prefix/share/klepotnik/Nové/nový.txt"
printf 'mine' >"$folder/Nové"
run notify "$package" || { cat "$work/err"; fail "the launcher did not start a folder it could not refresh"; }
[ "$(cat "$RAN" 2>/dev/null)" = "$folder" ] || fail "the program did not run in the folder it could not refresh"
[ "$(grep -c '^klepotnik: ' "$work/err")" = 1 ] || { cat "$work/err"; fail "a failed refresh was not told once"; }
grep -qF "klepotnik: Priečinok programu $folder sa nepodarilo obnoviť" "$work/err" ||
    { cat "$work/err"; fail "a failed refresh was not told in Slovak with the folder"; }
[ -z "$(ls "$SHOWN")" ] || fail "a failed refresh was shown on the desktop by $(ls "$SHOWN")"
[ "$(cat "$folder/Nové")" = mine ] || fail "a failed refresh lost the user's file"
echo "1 passed, 0 failed"
