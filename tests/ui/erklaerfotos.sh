#!/bin/bash
# Pictures of the explanation window, each of the five questions at its last step, on the
# default tree and on one that is no search tree, in a real X server.
# Usage: erklaerfotos.sh PROGRAM FOLDER  (writes FOLDER/fenster-<frage>[-fehlerhaft].png)
set -u

programm=$1
ordner=$2
. "$(dirname "$0")/xserver.sh"
mkdir -p "$ordner"

neu() {
    oeffne_eingabe
    if [ -n "$1" ]; then
        timeout 5 xdotool key ctrl+a
        timeout 5 xdotool type --delay 20 -- "$1"
    fi
    timeout 5 xdotool key Return
    sleep 0.5
}

foto() { # question's name, its menu letter, its title, file suffix
    timeout 5 xdotool windowfocus --sync "$fenster"
    timeout 5 xdotool key --window "$fenster" alt+e
    sleep 0.3
    timeout 5 xdotool key "$2"
    local erklaerung
    erklaerung=$(timeout 10 xdotool search --sync --onlyvisible --name "^Erklärung: $3\$" 2>/dev/null | head -n 1)
    [ -n "$erklaerung" ] || fehler "no window 'Erklärung: $3'"
    timeout 5 xdotool windowfocus --sync "$erklaerung"
    timeout 5 xdotool key End
    sleep 0.6
    eval "$(xdotool getwindowgeometry --shell "$erklaerung")"
    import -window root "$ablage/schirm.png"
    convert "$ablage/schirm.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ordner/fenster-$1$4.png"
    echo "$ordner/fenster-$1$4.png: ${WIDTH}x${HEIGHT}"
    timeout 5 xdotool key Escape
    sleep 0.3
}

for baum in "" "10,5,#,#,15,20,#,#,12,#,#"; do
    neu "$baum"
    endung=""
    [ -n "$baum" ] && endung="-fehlerhaft"
    foto hoehe h "Höhe" "$endung"
    foto knotenanzahl k "Knotenanzahl" "$endung"
    foto blattanzahl b "Blattanzahl" "$endung"
    foto suchbaum s "Suchbaum" "$endung"
    foto avl a "AVL-Baum" "$endung"
done

beende_ueber_menue
