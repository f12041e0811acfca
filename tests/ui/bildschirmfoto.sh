#!/bin/bash
# Takes docs/astorama.png: the window after "Neu von PreOrder" with the default text,
# in a real X server. Usage: bildschirmfoto.sh PROGRAM OUTPUT.png
set -u

programm=$1
ausgabe=$2
. "$(dirname "$0")/xserver.sh"

oeffne_eingabe
timeout 5 xdotool key Return    # accept the default text
sleep 0.8

eval "$(xdotool getwindowgeometry --shell "$fenster")"
import -window root "$ablage/schirm.png"
convert "$ablage/schirm.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ausgabe"
echo "$ausgabe: ${WIDTH}x${HEIGHT}"

beende_ueber_menue
