#!/bin/bash
# The worksheet to feel, from the command line: each sheet judged by tastblatt_pruefen.py
# against the print sheet of the same settings, its key the print key (naming --tactile in
# its command), a tree too large for A4 refused with nothing written, and the options that
# do not go with it. Without a display.
# Usage: tastblatt_test.sh PROGRAM [SANITIZED]
set -u
programm=$1
bereinigt=${2:-0} # a memory limit would stop the sanitizers themselves
pruefer=$(dirname "$0")/tastblatt_pruefen.py
. "$(dirname "$0")/schriftcache.sh"
for werkzeug in pdftotext pdfinfo; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "FEHLER: $werkzeug fehlt (Paket poppler-utils, make test-deps)"
        exit 1
    fi
done
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
fehler=0
ok() { echo "ok     $1"; }
nein() { echo "FEHLER $1"; fehler=1; }
# The print sheet's text, a tree's text that pdftotext broke after a comma joined again.
zusammen() { tr -d '\f' | sed -e ':a' -e '/,$/N; s/,\n/,/; ta'; }

# Each row: name, the page's way up, the settings.
while IFS='|' read -r name lage einstellungen; do
    read -r -a args <<<"$einstellungen"
    rm -f "$ordner"/*.pdf
    if ! "$programm" --worksheet "$ordner/tast.pdf" --tactile --key "$ordner/tastkey.pdf" "${args[@]}" 2>"$ordner/err"; then
        nein "$name: nicht geschrieben: $(cat "$ordner/err")"
        continue
    fi
    "$programm" --worksheet "$ordner/druck.pdf" --key "$ordner/druckkey.pdf" "${args[@]}"
    pdftotext "$ordner/druck.pdf" - | zusammen >"$ordner/druck.txt"
    if urteil=$(/usr/bin/python3 "$pruefer" "$ordner/tast.pdf" "$ordner/druck.txt" "$lage"); then
        ok "$name: $(tail -n 1 <<<"$urteil")"
    else
        nein "$name"
        echo "$urteil"
    fi
    # The key is the print sheet's, its command making this sheet again.
    schluessel=$(pdftotext "$ordner/tastkey.pdf" - | zusammen)
    if [ "$(sed 's/ --tactile$//' <<<"$schluessel")" = "$(pdftotext "$ordner/druckkey.pdf" - | zusammen)" ] \
        && grep -q -- ' --tactile$' <<<"$schluessel" && ! pdftotext "$ordner/tast.pdf" - | grep -q 'Saat\|Lösungen'; then
        ok "$name: Lösungen gedruckt, mit --tactile im Befehl"
    else
        nein "$name: Lösungen"
    fi
    # The sheet tells what its drawings are, and not of a pre-order line it does not have.
    text=$(pdftotext "$ordner/tast.pdf" - | tr '\n' ' ')
    if [[ $text == *"Jeder Baum ist zum Ertasten gezeichnet"* && $text != *"Über jeder Zeichnung steht"* ]]; then
        ok "$name: Anleitung zum Ertasten"
    else
        nein "$name: Anleitung"
    fi
done <<EOF_ZEILEN
Vorgabe, ein Klassensatz|quer|--seed 5 --tasks 4 --class 2
kleine Bäume hochkant|hoch|--seed 8 --tasks 3 --nodes 3-4
Folgen und Bäume aus zwei Folgen|hoch|--seed 17 --tasks 3 --questions hoehe,inorder,postorder,rekonstruktion
EOF_ZEILEN

# What does not fit is said, and neither file is written.
rm -f "$ordner"/*.pdf
meldung=$("$programm" --worksheet "$ordner/tast.pdf" --tactile --key "$ordner/key.pdf" --seed 3 --nodes 12-12 2>&1)
status=$?
if [ "$status" -eq 1 ] && [[ $meldung == *"„$ordner/tast.pdf“ wurde nicht gespeichert. Der Baum der Aufgabe 1 braucht zum Ertasten "*" mm und passt nicht auf A4"* ]] \
    && [ ! -e "$ordner/tast.pdf" ] && [ ! -e "$ordner/key.pdf" ]; then
    ok "zu groß für A4"
else
    nein "zu groß für A4: status $status, $meldung"
fi

# Too little memory for a class set, while its pages are laid out or while they are
# painted, is said, and neither file is written.
if [ "$bereinigt" = 0 ]; then
    for grenze in 100000 170000; do
        rm -f "$ordner"/*.pdf
        # Under the limit fontconfig may write an empty cache: into a folder of its own.
        meldung=$(eigener_schriftcache "$ordner"; ulimit -v "$grenze"; "$programm" --worksheet "$ordner/tast.pdf" --tactile --key "$ordner/key.pdf" \
            --seed 1 --tasks 50 --class 40 2>&1)
        status=$?
        if [ "$status" -eq 1 ] && [[ $meldung == *"„$ordner/tast.pdf“ wurde nicht gespeichert. Für dieses Arbeitsblatt reicht der Speicher nicht."* ]] \
            && [ ! -e "$ordner/tast.pdf" ] && [ ! -e "$ordner/key.pdf" ]; then
            ok "Speicherlimit $grenze KB"
        else
            nein "Speicherlimit $grenze KB: status $status, $meldung"
        fi
    done
fi

# Each row: name, expected status, a part of the message, the arguments.
while IFS='|' read -r name status_soll teil argumente; do
    read -r -a args <<<"$argumente"
    meldung=$("$programm" "${args[@]}" 2>&1)
    status=$?
    if [ "$status" -eq "$status_soll" ] && [[ $meldung == *"$teil"* ]]; then ok "$name"; else nein "$name: status $status, $meldung"; fi
done <<EOF_ZEILEN
ohne --key|2|--worksheet mit --tactile braucht --key LOESUNG: die Lösungen kommen in Schwarzschrift|--worksheet $ordner/x.pdf --tactile
mit --size|2|--size gilt nur mit --export.|--worksheet $ordner/x.pdf --tactile --key $ordner/y.pdf --size 300x300
mit --dpi|2|--dpi gilt nur mit --export.|--worksheet $ordner/x.pdf --tactile --key $ordner/y.pdf --dpi 300
mit --export|2|--worksheet und --export gehen nicht zusammen.|--worksheet $ordner/x.pdf --tactile --key $ordner/y.pdf --export $ordner/z.svg
als SVG|1|das Arbeitsblatt muss auf .pdf enden.|--worksheet $ordner/x.svg --tactile --key $ordner/y.pdf
schlechte Saat|2|Ungültige Saat|--worksheet $ordner/x.pdf --tactile --key $ordner/y.pdf --seed x
EOF_ZEILEN
[ -z "$(ls "$ordner"/x.* "$ordner"/y.* "$ordner"/z.* 2>/dev/null)" ] && ok "nichts geschrieben" || nein "eine Datei trotz Fehler"
exit "$fehler"
