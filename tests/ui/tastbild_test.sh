#!/bin/bash
# The tree to feel, from the command line: the SVG judged by tastbild_pruefen.py, the PDF
# read back through pdftotext and pdfinfo, a tree too large for its page refused, and the
# options that do not go with --tactile.
# Usage: tastbild_test.sh PROGRAM
set -u
programm=$1
pruefer=$(dirname "$0")/tastbild_pruefen.py
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
export QT_QPA_PLATFORM=xcb LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY
fehler=0
ok() { echo "ok     $1"; }
nein() { echo "FEHLER $1"; fehler=1; }

vorgabe='5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#'
# Each row: name, tree, its values in pre-order, the page the picture should take.
while IFS='|' read -r name baum werte seite groesse; do
    rm -f "$ordner"/bild.*
    if ! "$programm" --export "$ordner/bild.svg" --tactile ${groesse:+--size "$groesse"} -- "$baum" 2>"$ordner/err"; then
        nein "$name: SVG nicht geschrieben"; cat "$ordner/err"; continue
    fi
    urteil=$(/usr/bin/python3 "$pruefer" "$ordner/bild.svg" "$werte")
    if [ "$?" -eq 0 ] && [ "$(tail -n 1 <<<"$urteil")" = "$seite" ]; then ok "$name: SVG"; else nein "$name: SVG"; echo "$urteil"; fi
    "$programm" --export "$ordner/bild.pdf" --tactile ${groesse:+--size "$groesse"} -- "$baum" 2>/dev/null
    gelesen=$(pdftotext "$ordner/bild.pdf" - | /usr/bin/python3 -c '
import sys
ziffern = "⠚⠁⠃⠉⠙⠑⠋⠛⠓⠊"
werte = []
for zeile in sys.stdin.read().split():
    minus = zeile.startswith("⠤")
    zahl = int("".join(str(ziffern.index(z)) for z in zeile.lstrip("⠤")[1:]))
    werte.append(str(-zahl if minus else zahl))
print(",".join(sorted(werte)))')
    soll=$(tr ',' '\n' <<<"$werte" | sort | paste -sd,)
    mm=$(pdfinfo "$ordner/bild.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' \
        | awk '{ printf "%.0fx%.0f", $1 / 72 * 25.4, $2 / 72 * 25.4 }')
    if [ "$gelesen" = "$soll" ] && [ "$mm" = "$seite" ] && ! pdftotext "$ordner/bild.pdf" - | grep -q '[A-Za-z0-9]'; then
        ok "$name: PDF"
    else
        nein "$name: PDF liest $gelesen auf $mm (erwartet $soll auf $seite)"
    fi
done <<EOF_ZEILEN
Vorgabe hochkant|$vorgabe|5,3,1,2,4,8,7,6,9|210x297|
ein Knoten|7|7|210x297|
negative und große Werte|-32768,#,32767|-32768,32767|210x297|
breit, also quer|100,50,25,#,#,75,#,#,150,125,#,#,175,#,#|100,50,25,75,150,125,175|297x210|
auf eigener Größe|1,#,2,#,3,#,4,#,5,#,6,#,7,#,8,#,9,#,10,#,11|1,2,3,4,5,6,7,8,9,10,11|400x500|400x500
EOF_ZEILEN

# What does not fit is said, and nothing is written.
kette=$(seq -s ',#,' 1 30)
rm -f "$ordner"/bild.*
meldung=$("$programm" --export "$ordner/bild.svg" --tactile "$kette" 2>&1)
status=$?
if [ "$status" -eq 1 ] && [[ $meldung == *"passt nicht auf A4; mit --size "* ]] && [ ! -e "$ordner/bild.svg" ]; then
    ok "zu groß für A4"
else
    nein "zu groß für A4: status $status, $meldung"
fi
meldung=$("$programm" --export "$ordner/bild.svg" --tactile --size 100x100 "$vorgabe" 2>&1)
[ "$?" -eq 1 ] && [[ $meldung == *"passt nicht auf 100 × 100 mm"* ]] && ok "zu groß für --size" || nein "zu groß für --size: $meldung"

# Each row: name, expected status, a part of the message, the arguments.
while IFS='|' read -r name status_soll teil argumente; do
    read -r -a args <<<"$argumente"
    meldung=$("$programm" "${args[@]}" 2>&1)
    status=$?
    if [ "$status" -eq "$status_soll" ] && [[ $meldung == *"$teil"* ]]; then ok "$name"; else nein "$name: status $status, $meldung"; fi
done <<EOF_ZEILEN
ohne --export|2|--tactile gilt nur mit --export oder --worksheet.|--tactile 5,3
mit --explain|2|--tactile und --explain gehen nicht zusammen.|--export $ordner/x.svg --explain hoehe --tactile 5,3
mit --dpi|2|--transparent und --dpi gelten nicht mit --tactile.|--export $ordner/x.svg --dpi 300 --tactile 5,3
als PNG|1|mit --tactile muss die Datei auf .svg oder .pdf enden.|--export $ordner/x.png --tactile 5,3
falscher Baum|1|kein gültiger Integerwert|--export $ordner/x.svg --tactile 5,x
schlechte Größe|1|Ungültige Größe „0x5“: erwartet BREITExHÖHE in Millimetern|--export $ordner/x.svg --size 0x5 --tactile 5,3
EOF_ZEILEN
[ ! -e "$ordner/x.svg" ] && [ ! -e "$ordner/x.png" ] && ok "nichts geschrieben" || nein "eine Datei trotz Fehler"
exit "$fehler"
