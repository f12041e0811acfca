#!/bin/bash
# Starts the program in a real X server, quits it through its menu with Alt+D, B,
# and expects it to end with status 0. Every wait is bounded.
set -u

programm=$1
. "$(dirname "$0")/xserver.sh"
echo "window $fenster on $DISPLAY"

status=0
beende_ueber_menue || status=$?
[ "$status" -eq 0 ] || fehler "exit status $status"
echo "exit status 0"
