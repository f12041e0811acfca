#!/bin/bash
# Starts the program in a real X server, pastes into the memo with nothing ever copied,
# quits it through its menu with Alt+D, B, and expects it to end with status 0.
# Every wait is bounded.
set -u

programm=$1
. "$(dirname "$0")/xserver.sh"
echo "window $fenster on $DISPLAY"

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

status=0
beende_ueber_menue || status=$?
[ "$status" -eq 0 ] || fehler "exit status $status"
echo "exit status 0"
