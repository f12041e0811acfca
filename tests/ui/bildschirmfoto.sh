#!/bin/bash
# Takes docs/astorama.png: the window after "Neu von PreOrder" with the default text,
# in a real X server. Usage: bildschirmfoto.sh PROGRAM OUTPUT.png
set -u

programm=$1
ausgabe=$2
. "$(dirname "$0")/xserver.sh"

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

beende_ueber_menue
