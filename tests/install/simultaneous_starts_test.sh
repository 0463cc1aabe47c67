#!/bin/sh
# Starts at the same moment on a new account, as a double click in the menu
# gives: the package's launcher lays out the same empty program folder in
# each of them, and every one of them must still lay it out whole and start
# the program. Each round has a home of its own, so each begins empty.
# Usage: simultaneous_starts_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
install_package "$work"
# A stand-in for the program: it notes the folder it runs in under the name
# of its start.
cat >"$prefix/lib/klepotnik/klepotnik" <<'END'
#!/bin/sh
pwd >"$RAN/$1"
END
RAN=$work/ran
export RAN
unset XDG_DATA_HOME
rounds=8
starts=3
round=0
while [ "$round" -lt "$rounds" ]; do
    round=$((round + 1))
    HOME=$work/home$round
    export HOME
    mkdir -p "$HOME"
    rm -rf "$RAN"
    mkdir "$RAN"
    folder=$HOME/.local/share/klepotnik
    pids=''
    n=0
    while [ "$n" -lt "$starts" ]; do
        n=$((n + 1))
        (cd / && exec "$prefix/bin/klepotnik" "start$n") >"$work/start$n.log" 2>&1 &
        pids="$pids $!"
    done
    n=0
    for pid in $pids; do
        n=$((n + 1))
        wait "$pid" || { cat "$work/start$n.log"; fail "start $n of round $round failed"; }
        [ "$(cat "$RAN/start$n" 2>/dev/null)" = "$folder" ] ||
            { cat "$work/start$n.log"; fail "start $n of round $round did not run the program in $folder"; }
        [ -s "$work/start$n.log" ] && { cat "$work/start$n.log"; fail "start $n of round $round said something"; }
    done
    diff -r "$source/data" "$folder" | grep -v "^Only in $folder: \(klepotnik\|plugins\|\.installed\)\$" &&
        fail "round $round did not lay out the data whole"
    diff -r "$prefix/lib/klepotnik/plugins" "$folder/plugins" || fail "round $round did not lay out the plugins"
    cmp -s "$prefix/lib/klepotnik/klepotnik" "$folder/klepotnik" || fail "round $round did not lay out the program"
    # No lock file or anything else of the launcher's among the user's files
    # but the list of what it laid out.
    (cd "$folder" && find . -type f ! -path './plugins/*' ! -name klepotnik ! -name .installed | sed 's|^\./||' | sort) >"$work/laid"
    (cd "$source/data" && find . -type f | sed 's|^\./||' | sort) >"$work/shipped"
    diff "$work/shipped" "$work/laid" || fail "round $round left files of its own in $folder"
done
echo "1 passed, 0 failed"
