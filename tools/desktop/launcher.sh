#!/bin/sh
# Starts Klepotnik in its program folder, passing on the arguments. The
# program keeps its settings beside its executable and finds its data in the
# folder it starts in, so it runs from a folder of the user's own, in the
# user's data directory unless installed with a folder of its own. Installed
# for all users, the executable and the data in the system folders are laid
# out there first: what differs is refreshed, what the user made is kept.
set -eu
folder=''
shipped_lib=''
shipped_data=''
if [ -z "$folder" ]; then
    case ${XDG_DATA_HOME:-} in
        /*) folder=$XDG_DATA_HOME/klepotnik ;;
        *) folder=$HOME/.local/share/klepotnik ;;
    esac
fi
if [ -n "$shipped_lib" ]; then
    sh "$shipped_lib/lay-out.sh" "$shipped_lib/klepotnik" "$shipped_data" "$folder"
fi
cd "$folder"
exec ./klepotnik "$@"
