# A program folder for a script that runs the real program, sourced as
#
#   . "$here/../support/program_folder.sh"
#   lay_out_program_folder FOLDER PROGRAM DATA_DIR
#
# FOLDER gets the executable, the sounds, the QWERTZ äň keyboard, the About
# box's links and logo, the help and an empty Cvičenia; the script adds its
# exercises and settings.
#
# program_window NAME waits (up to 15 s) for a shown window of the program
# $program_pid whose name matches the pattern NAME, focuses it and leaves its
# id in $win; false when none came up or the program ended.

lay_out_program_folder() {
    mkdir -p "$1/Cvičenia"
    cp -r "$3/Zvuky" "$1/"
    for f in "QWERTZ äň.txt" "QWERTZ äň.bmp" about.txt Logo.bmp KLEPOTNIK.html; do
        cp "$3/$f" "$1/"
    done
    cp "$2" "$1/klepotnik"
}

win=""
program_window() {
    for _ in $(seq 150); do
        win=$(xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | tail -n1 || true)
        if [ -n "$win" ]; then
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            sleep 0.3
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
