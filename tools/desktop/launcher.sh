#!/bin/sh
# Starts Klepotnik in its program folder, passing on the arguments. The
# program keeps its settings beside its executable and finds its data in the
# folder it starts in, so it runs from a folder of the user's own, in the
# user's data directory unless installed with a folder of its own. Installed
# for all users, the executable and the data in the system folders are laid
# out there first: what differs is refreshed, what the user made is kept.
# What stops the start is told in Slovak where a user who started from the
# menu sees it too; a refresh that failed in a folder that can still start
# is told on the standard error only, and the program starts.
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

# stop MESSAGE: tells it on the standard error and, where the desktop has the
# tools, as a notification, else in a dialog; then ends the start.
stop() {
    printf 'klepotnik: %s\n' "$1" >&2
    if command -v notify-send >/dev/null 2>&1 &&
        notify-send -u critical -i klepotnik Klepotnik \
            "$(printf '%s' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g')" \
            >/dev/null 2>&1; then
        :
    elif command -v zenity >/dev/null 2>&1; then
        zenity --error --no-markup --title=Klepotnik --text="$1" >/dev/null 2>&1 || true
    elif command -v kdialog >/dev/null 2>&1; then
        kdialog --title Klepotnik --error "$1" >/dev/null 2>&1 || true
    fi
    exit 1
}

if [ -n "$shipped_lib" ]; then
    if ! cause=$(sh "$shipped_lib/lay-out.sh" "$shipped_lib/klepotnik" "$shipped_data" "$folder" 2>&1); then
        if [ -x "$folder/klepotnik" ] && [ ! -d "$folder/klepotnik" ]; then
            printf 'klepotnik: %s\n' "Priečinok programu $folder sa nepodarilo obnoviť z $shipped_lib a $shipped_data: $cause. Klepotnik sa spúšťa s tým, čo v priečinku je; skontrolujte, či doň máte právo zapisovať." >&2
        else
            stop "Priečinok programu $folder sa nedá pripraviť: $cause. Skontrolujte, či doň máte právo zapisovať, alebo program nainštalujte znova."
        fi
    fi
    again="Nainštalujte znova balík klepotnik."
else
    again="Nainštalujte program znova (make install)."
fi
if [ ! -d "$folder" ]; then
    stop "Priečinok programu $folder chýba. $again"
fi
cd "$folder" 2>/dev/null || stop "Priečinok programu $folder sa nedá otvoriť. Skontrolujte, či k nemu máte prístup."
if [ ! -x ./klepotnik ] || [ -d ./klepotnik ]; then
    stop "V priečinku programu $folder chýba spustiteľný súbor klepotnik. $again"
fi
exec ./klepotnik "$@"
