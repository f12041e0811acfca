#!/bin/bash
# A copy on Wayland delivers under each type the bytes offered for it: the SVG under
# image/svg+xml, not an image Qt encodes afresh. A private weston on a private Xvfb,
# the helper as the clipboard's owner, wl-paste as the program pasting.
# Usage: ablage_wayland_test.sh HELPER; status 77 when a tool is missing.
set -u
helfer=$1

for werkzeug in Xvfb weston wl-paste qtpaths6; do
    command -v "$werkzeug" >/dev/null || { echo "übersprungen: $werkzeug fehlt"; exit 77; }
done
[ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ] || {
    echo "übersprungen: Qts Wayland-Plattform fehlt"
    exit 77
}

ablage=$(mktemp -d)
chmod 700 "$ablage"
aufraeumen() {
    local rest
    rest=$(jobs -p)
    [ -n "$rest" ] && kill $rest 2>/dev/null
    wait 2>/dev/null
    rm -rf "$ablage"
}
trap aufraeumen EXIT
fehler() {
    echo "FEHLER: $*" >&2
    for log in xvfb weston helfer; do
        [ -s "$ablage/$log.log" ] && sed "s/^/  $log: /" "$ablage/$log.log" >&2
    done
    exit 1
}
warte() { # up to 10 s for a condition
    for _ in $(seq 200); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

# Weston's clients, killed at the end, may leave a cache cut short: they get a folder of
# their own for it (schriftcache.sh).
. "$(dirname "$0")/schriftcache.sh"
eigener_schriftcache "$ablage"

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$ablage/display" 2>"$ablage/xvfb.log" &
warte '[ -s "$ablage/display" ]' || fehler "Xvfb startet nicht"
export XDG_RUNTIME_DIR=$ablage WAYLAND_DISPLAY=astorama-test
unset QT_QPA_PLATFORM
DISPLAY=":$(tr -d '[:space:]' <"$ablage/display")" weston --backend=x11-backend.so --use-pixman \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$ablage/weston.log" 2>&1 &
warte '[ -S "$ablage/$WAYLAND_DISPLAY" ]' || fehler "weston startet nicht"
# Without DISPLAY the helper cannot fall back to X.
env -u DISPLAY QT_QPA_PLATFORM=wayland "$helfer" "$ablage" >"$ablage/helfer.log" 2>&1 &
warte 'grep -q bereit "$ablage/helfer.log"' || fehler "der Helfer kopiert nicht"

typen=$(timeout 10 wl-paste --list-types) || fehler "wl-paste findet nichts"
[ "$typen" = $'image/png\nimage/svg+xml' ] || fehler "angeboten: $(tr '\n' ' ' <<<"$typen")"
fehlt=0
for typ in png svg; do
    mime=image/$typ
    [ $typ = svg ] && mime=image/svg+xml
    timeout 10 wl-paste --no-newline --type "$mime" >"$ablage/geliefert.$typ" || fehler "wl-paste -t $mime"
    if cmp -s "$ablage/geliefert.$typ" "$ablage/erwartet.$typ"; then
        echo "ok     $mime"
    else
        echo "FEHLER $mime: $(file -b "$ablage/geliefert.$typ")"
        fehlt=1
    fi
done
exit "$fehlt"
