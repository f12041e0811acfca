#!/bin/bash
# Starts the program in a real X server on a desktop with a panel, checks that the window
# sits in the middle of the free area, pastes into the memo with nothing ever copied,
# copies through the memo's German context menu, quits it through its menu with Alt+D, B,
# and expects it to end with status 0.
# Every wait is bounded.
set -u

programm=$1

# A panel along the top edge: the free area, which a desktop announces on the root
# window, is the screen less the panel's rows.
panel=100
vor_dem_start() {
    local breite hoehe
    read -r breite hoehe < <(timeout 5 xdotool getdisplaygeometry) || fehler "no screen size"
    frei=(0 "$panel" "$breite" $((hoehe - panel)))
    timeout 5 xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "${frei[0]}, ${frei[1]}, ${frei[2]}, ${frei[3]}" \
        || fehler "could not set _NET_WORKAREA"
}
. "$(dirname "$0")/xserver.sh"
command -v xclip >/dev/null || fehler "xclip needed"
echo "window $fenster on $DISPLAY"

# The window's centre is the free area's, give or take the pixel that halving an odd size
# leaves; without a manager there is no frame around it.
eval "$(timeout 5 xdotool getwindowgeometry --shell "$fenster")" || fehler "no window geometry"
mitte_x=$((frei[0] + frei[2] / 2))
mitte_y=$((frei[1] + frei[3] / 2))
for achse in "$((2 * X + WIDTH - 2 * mitte_x))" "$((2 * Y + HEIGHT - 2 * mitte_y))"; do
    [ "${achse#-}" -le 2 ] || fehler "window at $X,$Y (${WIDTH}x$HEIGHT) is not centred on the free area ${frei[*]}"
done
echo "centred on the free area: $X,$Y (${WIDTH}x$HEIGHT in ${frei[*]})"

# Pixels that differ between two pictures of the window.
unterschied() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
# The blinking text cursor alone changes 15 pixels; one typed character changes far more.
cursor_pixel=30

foto() {
    timeout 5 import -window "$fenster" "$ablage/$1.png" || fehler "no picture of the window"
}

# A fresh X server: neither clipboard nor selection has an owner. The memo has the focus.
timeout 5 xdotool windowfocus --sync "$fenster" || fehler "could not focus the window"
sleep 0.5
foto vorher
for taste in ctrl+v shift+Insert; do
    timeout 5 xdotool key "$taste" || fehler "xdotool key $taste"
    sleep 0.3
done
# A sanitizer aborts only after its report, so give it time to show up.
for _ in $(seq 10); do
    programm_gesund || break
    sleep 0.1
done
programm_gesund || { sleep 2; fehler "program died on Ctrl+V / Shift+Insert with an empty clipboard"; }
foto nachher
ruhe=$(unterschied "$ablage/vorher.png" "$ablage/nachher.png")
[ "$ruhe" -le "$cursor_pixel" ] 2>/dev/null || fehler "memo changed by pasting nothing ($ruhe pixels)"

# The comparison does see two typed characters.
timeout 5 xdotool type "W#" || fehler "xdotool type"
sleep 0.3
foto getippt
n=$(unterschied "$ablage/nachher.png" "$ablage/getippt.png")
[ "$n" -gt "$cursor_pixel" ] 2>/dev/null || fehler "two typed characters changed only $n pixels"
echo "paste with an empty clipboard: alive, memo unchanged ($ruhe pixels; two characters: $n)"

# Qt's own texts are German as well: in the memo's context menu K is the key of
# "&Kopieren" (in English, C of "&Copy", and K does nothing).
timeout 5 xdotool key ctrl+a Menu || fehler "xdotool key ctrl+a Menu"
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$prog" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --pid "$prog" 2>/dev/null | wc -l)" -ge 2 ] || fehler "no context menu within 5 s"
timeout 5 xdotool key k || fehler "xdotool key k"
kopiert=""
for _ in $(seq 20); do
    kopiert=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ -n "$kopiert" ] && break
    sleep 0.1
done
[ "$kopiert" = "W#" ] || fehler "K in the memo's context menu copied '$kopiert', not 'W#': no German \"&Kopieren\""
echo "context menu in German: K copied '$kopiert'"

status=0
beende_ueber_menue || status=$?
[ "$status" -eq 0 ] || fehler "exit status $status"
echo "exit status 0"
