#!/bin/sh
# The Debian package as make package builds it passes lintian without an
# error or a warning (informational tags aside).
# Usage: package_lint_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
. "$(dirname "$0")/starts.sh"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/klepotnik_*.deb)
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian finds errors or warnings in the package"; }
grep -E '^(E|W): ' "$work/lintian.log" && fail "lintian finds errors or warnings in the package"
dpkg-deb -c "$deb" | grep -q ' ./usr/share/metainfo/invalid.klepotnik.klepotnik.metainfo.xml$' ||
    fail "the package has no metainfo"
echo "1 passed, 0 failed"
