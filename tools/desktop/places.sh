# Where install.sh puts things and uninstall.sh takes them from, after HOME
# and XDG_DATA_HOME (a relative XDG_DATA_HOME counts as unset).
case ${XDG_DATA_HOME:-} in
    /*) share=$XDG_DATA_HOME ;;
    *) share=$HOME/.local/share ;;
esac
folder=$share/klepotnik
manifest=$folder/.installed
bin=$HOME/.local/bin
launcher=$bin/klepotnik
applications=$share/applications
entry=$applications/klepotnik.desktop
metainfo=$share/metainfo
# The manual page where man finds it from the launcher's folder on the PATH
# (man-db looks in ../share/man beside each bin folder), whatever the data
# directory.
man1=${bin%/*}/share/man/man1

# The menu and the icon theme pick up the change at once where the desktop
# keeps caches; without the tools there is nothing to refresh. An icon cache
# is refreshed only where one was made before, as a new one would outlive
# the program.
refresh_caches() {
    if command -v update-desktop-database >/dev/null 2>&1 && [ -d "$applications" ]; then
        update-desktop-database -q "$applications" 2>/dev/null || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$share/icons/hicolor/icon-theme.cache" ]; then
        gtk-update-icon-cache -q -t -f "$share/icons/hicolor" 2>/dev/null || true
    fi
}
