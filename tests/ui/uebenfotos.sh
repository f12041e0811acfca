#!/bin/bash
# A picture of the practice window in a real X server, a task answered by keyboard alone:
# in the light scheme a wrong leaf count, in a dark one (a KDE colour scheme, which Qt
# reads itself) the node out of order walked to with the tree keys and chosen with Space.
# Usage: uebenfotos.sh PROGRAM OUTPUT.png [dunkel]
set -u

programm=$1
ausgabe=$2
schema=${3:-hell}
if [ "$schema" = dunkel ]; then
    export ASTORAMA_UEBEN_SAAT=14 # Welcher Knoten verletzt die Ordnung? (31; 32 is chosen)
    vor_dem_start() {
        mkdir -p "$ablage/home/.config"
        cat >"$ablage/home/.config/kdeglobals" <<'FARBEN'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
FARBEN
        export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
    }
else
    export ASTORAMA_UEBEN_SAAT=2 # Wie viele Blätter hat dieser Baum? (6; 7 is typed)
fi
. "$(dirname "$0")/xserver.sh"

timeout 5 xdotool windowfocus --sync "$fenster" || fehler "could not focus the window"
timeout 5 xdotool key --window "$fenster" alt+udiaeresis || fehler "xdotool key alt+ü"
sleep 0.3
timeout 5 xdotool key n
uebung=$(timeout 10 xdotool search --sync --onlyvisible --name '^Üben$' 2>/dev/null | head -n 1)
[ -n "$uebung" ] || fehler "no window 'Üben'"
timeout 5 xdotool windowfocus --sync "$uebung"
sleep 0.3
if [ "$schema" = dunkel ]; then
    timeout 5 xdotool key shift+Tab Right Right Right Right
    timeout 5 xdotool key space # the focused node is the answer
else
    timeout 5 xdotool type --delay 20 7
    timeout 5 xdotool key Return
fi
sleep 0.8

eval "$(xdotool getwindowgeometry --shell "$uebung")"
import -window root "$ablage/schirm.png"
convert "$ablage/schirm.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ausgabe"
echo "$ausgabe: ${WIDTH}x${HEIGHT}"
programm_gesund || fehler "the program did not survive"

beende_ueber_menue
