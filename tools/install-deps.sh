#!/bin/sh
# Installs the Debian packages listed in tools/packages.txt (or the list
# given) that are not yet installed. Does nothing when everything is there.
# Usage: install-deps.sh [LIST]
set -eu
here=$(dirname "$0")
list=${1:-$here/packages.txt}
missing=""
for p in $(grep -v '^#' "$list" | grep -v '^$'); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
