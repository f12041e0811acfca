#!/bin/bash
# The command line's --json against the core: for every tree of the table and every
# question, the trace astorama prints must be byte for byte the one the core writes; and
# the traces kept in the source tree for the page's test must be the core's current ones.
# Usage: spuren_test.sh ASTORAMA SPURENTABELLE SPURENORDNER
set -u
programm=$1 spurentabelle=$2 spuren=$3
fehler=0
export LC_ALL=C LANGUAGE=en
unset DISPLAY WAYLAND_DISPLAY
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT

mkdir "$ablage/kern" "$ablage/zeile"
"$spurentabelle" "$spuren/baeume.txt" "$ablage/kern" || { echo "FEHLER spurentabelle"; exit 1; }
zahl=0
while read -r name text; do
    [ -n "$name" ] || continue
    for frage in hoehe knotenanzahl blattanzahl suchbaum avl; do
        aus="$ablage/zeile/${name}_$frage.json"
        timeout 10 "$programm" --explain "$frage" --json -- "$text" >"$aus" 2>"$ablage/fehler"
        status=$?
        if [ "$status" -ne 0 ] || [ -s "$ablage/fehler" ] || ! cmp -s "$aus" "$ablage/kern/${name}_$frage.json"; then
            echo "FEHLER $name $frage: status $status, die Spur der Befehlszeile weicht von der des Kerns ab"
            diff <(tr ',' '\n' <"$ablage/kern/${name}_$frage.json") <(tr ',' '\n' <"$aus") | head -n 10 | sed 's/^/  /'
            sed 's/^/  stderr: /' "$ablage/fehler"
            fehler=1
        else
            echo "ok     $name $frage"
        fi
        # The kept trace, for the page.
        if ! cmp -s "$spuren/${name}_$frage.json" "$ablage/kern/${name}_$frage.json"; then
            echo "FEHLER $spuren/${name}_$frage.json fehlt oder ist veraltet; neu schreiben mit"
            echo "  $spurentabelle $spuren/baeume.txt $spuren"
            fehler=1
        fi
        zahl=$((zahl + 1))
    done
done <"$spuren/baeume.txt"
# No kept trace without its row: a tree taken out of the table takes its files along.
uebrig=$(comm -13 <(cd "$ablage/kern" && ls -- *.json | sort) <(cd "$spuren" && ls -- *.json | sort))
[ -z "$uebrig" ] || { echo "FEHLER Spuren ohne Zeile in baeume.txt: $uebrig"; fehler=1; }
[ "$zahl" -ge 50 ] || { echo "FEHLER nur $zahl Spuren verglichen"; fehler=1; }
exit "$fehler"
