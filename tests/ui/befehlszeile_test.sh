#!/bin/bash
# The command line answers without a window system: each row gives the arguments,
# the expected exit status, the stream and a pattern the output must match.
# Usage: befehlszeile_test.sh PROGRAM
set -u
programm=$1
fehler=0

# xcb without a display: anything that touched the window system would fail here.
export QT_QPA_PLATFORM=xcb
# German whatever the locale.
export LC_ALL=C LANGUAGE=en
unset DISPLAY WAYLAND_DISPLAY

pruefe() {
    local name=$1 status_erwartet=$2 strom=$3 muster=$4
    shift 4
    local aus err status=0
    aus=$(mktemp) err=$(mktemp)
    timeout 10 "$programm" "$@" >"$aus" 2>"$err" || status=$?
    local text
    if [ "$strom" = stdout ]; then text=$(cat "$aus"); else text=$(cat "$err"); fi
    if [ "$status" -ne "$status_erwartet" ] || ! grep -qE -- "$muster" <<<"$text"; then
        echo "FEHLER $name: status $status (erwartet $status_erwartet)"
        sed 's/^/  stdout: /' "$aus"
        sed 's/^/  stderr: /' "$err"
        fehler=1
    else
        echo "ok     $name"
    fi
    rm -f "$aus" "$err"
}

pruefe "Version"               0 stdout '^Astorama [0-9]+\.[0-9]+\.[0-9]+$'   --version
pruefe "Version kurz"          0 stdout '^Astorama [0-9]+\.[0-9]+\.[0-9]+$'   -v
pruefe "Hilfe"                 0 stdout 'Aufruf: .*astorama \[Optionen\]'     --help
pruefe "Hilfe nennt --version" 0 stdout '-v, --version +Zeigt die Versionsnummer an'  -h
pruefe "unbekannte Option"     2 stderr "^astorama: Unbekannte Option 'gibtsnicht'\.$"  --gibtsnicht
pruefe "unbekanntes Argument"  2 stderr '^astorama: Unbekanntes Argument „baum“\.$'     baum
pruefe "Hinweis auf --help"    2 stderr '„astorama --help“ zeigt die möglichen Optionen\.'  -x
# A tree that begins with a negative value reads as an option; "--" ends the options.
pruefe "TEXT mit Minus"        2 stderr '^Beginnt der TEXT mit „-“, gehört „--“ davor, etwa „astorama --print -- -5,3“\.$'  --print -5,3
pruefe "Hex-TEXT mit Minus"    2 stderr '^Beginnt der TEXT mit „-“, gehört „--“ davor, etwa „astorama --print -- -\$1F“\.$'  --print '-$1F'
[[ $(timeout 10 "$programm" --prnt "5,3" 2>&1) != *Beginnt* ]] || { echo "FEHLER Tippfehler mit Hinweis auf --"; fehler=1; }

vorgabe='5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#'
blatt=$'^    9\n  8\n    7\n      6\n5\n    4\n  3\n      2\n    1\nHöhe: 4\nKnotenanzahl: 9\nBlattanzahl: 4\nJA, ist ein Suchbaum\nJA, ist ein AVL-Baum$'
pruefe_text() {
    local name=$1 erwartet=$2
    shift 2
    local text status=0
    text=$(timeout 10 "$programm" "$@" 2>/dev/null) || status=$?
    if [ "$status" -ne 0 ] || [ "$text" != "$erwartet" ]; then
        echo "FEHLER $name: status $status"; printf '%s\n' "$text" | sed 's/^/  stdout: /'; fehler=1
    else
        echo "ok     $name"
    fi
}
pruefe_text "Antwortblatt der Vorgabe" "${blatt:1:${#blatt}-2}" --print "$vorgabe"
pruefe_text "Antwortblatt des leeren Baums" \
    $'Höhe: 0\nKnotenanzahl: 0\nBlattanzahl: 0\nJA, ist ein Suchbaum\nJA, ist ein AVL-Baum' --print ""
pruefe_text "TEXT mit Minus nach --" \
    $'-5\n  3\nHöhe: 2\nKnotenanzahl: 2\nBlattanzahl: 1\nNEIN, ist kein Suchbaum\nJA, ist ein AVL-Baum' --print -- -5,3

# Without a platform named the export picks one that needs no display.
unset QT_QPA_PLATFORM
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT
export XDG_RUNTIME_DIR=$ablage

# An export that works writes its file, and in the size asked for.
pruefe "Export PNG" 0 stdout '^$' --export "$ablage/baum.png" "$vorgabe"
file "$ablage/baum.png" | grep -q 'PNG image data, 193 x 145' || { echo "FEHLER Export PNG: $(file "$ablage/baum.png")"; fehler=1; }
pruefe "Export SVG groß" 0 stdout '^$' --export "$ablage/blatt.svg" --size 800x600 "$vorgabe"
grep -q 'viewBox="0 0 800 600"' "$ablage/blatt.svg" || { echo "FEHLER Export SVG: keine 800x600"; fehler=1; }
# The largest side the help allows, against the smallest.
pruefe "Export 10000x1" 0 stdout '^$' --export "$ablage/streifen.png" --size 10000x1 "$vorgabe"
file "$ablage/streifen.png" | grep -q 'PNG image data, 10000 x 1,' || { echo "FEHLER Export 10000x1: $(file "$ablage/streifen.png")"; fehler=1; }

# A named platform that cannot be reached: the export needs none and draws offscreen.
for plattform in xcb 'wayland;xcb'; do
    rm -f "$ablage/p.png"
    QT_QPA_PLATFORM=$plattform pruefe "Export mit QT_QPA_PLATFORM=$plattform" 0 stderr '^$' --export "$ablage/p.png" "$vorgabe"
    cmp -s "$ablage/p.png" "$ablage/baum.png" || { echo "FEHLER Export mit $plattform: nicht die Zeichnung"; fehler=1; }
done
for form in -platform --platform; do
    rm -f "$ablage/p.png"
    pruefe "Export mit $form xcb" 0 stderr '^$' $form xcb --export "$ablage/p.png" "$vorgabe"
    cmp -s "$ablage/p.png" "$ablage/baum.png" || { echo "FEHLER Export mit $form xcb: nicht die Zeichnung"; fehler=1; }
done

# Each error: its message, status 1, and no file.
zu_lang=$(printf '1,%.0s' $(seq 128))1   # 257 characters
pruefe_ohne_datei() {
    local name=$1 muster=$2 datei=$3
    shift 3
    pruefe "$name" 1 stderr "$muster" "$@"
    if [ -e "$datei" ]; then echo "FEHLER $name: $datei wurde geschrieben"; fehler=1; fi
}
pruefe_ohne_datei "Export falscher Wert" "^astorama: '5 ' ist kein gültiger Integerwert\.$" "$ablage/f1.png" \
    --export "$ablage/f1.png" "5 ,3"
pruefe_ohne_datei "Export zu langer Text" '^astorama: Text länger als 255 Zeichen\.$' "$ablage/f2.png" \
    --export "$ablage/f2.png" "$zu_lang"
pruefe_ohne_datei "Export unbekannte Endung" '^astorama: Unbekanntes Dateiformat „.*f3\.gif“' "$ablage/f3.gif" \
    --export "$ablage/f3.gif" "$vorgabe"
for groesse in 0x5 5x0 10001x5 5x10001 5x abc 5x5x5 -5x5 " 5x5"; do
    pruefe_ohne_datei "Export Größe „$groesse“" "^astorama: Ungültige Größe „$groesse“" "$ablage/f4.png" \
        --export "$ablage/f4.png" --size "$groesse" "$vorgabe"
done
pruefe_ohne_datei "Export in einen fehlenden Ordner" '^astorama: „.*/fehlt/f5\.png“ wurde nicht gespeichert\. Der Ordner existiert nicht\.$' \
    "$ablage/fehlt/f5.png" --export "$ablage/fehlt/f5.png" "$vorgabe"
mkdir "$ablage/ordner.png"
pruefe "Export auf einen Ordner" 1 stderr '^astorama: „.*ordner\.png“ wurde nicht gespeichert\. Es ist ein Ordner\.$' \
    --export "$ablage/ordner.png" "$vorgabe"
pruefe "Drucke falscher Wert" 1 stderr "^astorama: ',3' ist kein gültiger Integerwert\.$" --print "5,,3"
pruefe "Drucke und Export zugleich" 2 stderr 'gehen nicht zusammen' --print --export "$ablage/x.png" "$vorgabe"
pruefe "Export ohne Text" 2 stderr 'genau einen TEXT' --export "$ablage/x.png"
pruefe "Größe ohne Export" 2 stderr '^astorama: --size gilt nur mit --export\.$' --size 5x5
pruefe "Größe mit Drucke" 2 stderr '^astorama: --size gilt nur mit --export\.$' --print --size 5x5 "$vorgabe"
exit "$fehler"
