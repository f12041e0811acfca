#!/bin/bash
# Takes docs/astorama.png: the window after "Neu von PreOrder" with the default text,
# in a real X server. Usage: bildschirmfoto.sh PROGRAM OUTPUT.png
set -u

programm=$1
ausgabe=$2
ablage=$(mktemp -d)
chmod 700 "$ablage"
xvfb=""
prog=""
aufraeumen() {
    [ -n "$prog" ] && kill "$prog" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$ablage"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$ablage/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$ablage/display" ] && break; sleep 0.05; done
[ -s "$ablage/display" ] || fehler "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$ablage/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$ablage"

"$programm" &
prog=$!
fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Astorama$' | head -n 1)
[ -n "$fenster" ] || fehler "no window"
timeout 5 xdotool windowfocus --sync "$fenster"
timeout 5 xdotool key --window "$fenster" alt+d
sleep 0.3
timeout 5 xdotool key n
timeout 10 xdotool search --sync --onlyvisible --name '^PreOrder-Eingabe$' >/dev/null || fehler "no input dialog"
sleep 0.2
timeout 5 xdotool key Return    # accept the default text
sleep 0.8

eval "$(xdotool getwindowgeometry --shell "$fenster")"
import -window root "$ablage/schirm.png"
convert "$ablage/schirm.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ausgabe"
echo "$ausgabe: ${WIDTH}x${HEIGHT}"

timeout 5 xdotool windowfocus --sync "$fenster"
timeout 5 xdotool key --window "$fenster" alt+d
sleep 0.3
timeout 5 xdotool key b
for _ in $(seq 100); do kill -0 "$prog" 2>/dev/null || break; sleep 0.05; done
wait "$prog"
status=$?
prog=""
exit "$status"
