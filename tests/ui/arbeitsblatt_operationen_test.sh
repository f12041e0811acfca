#!/bin/bash
# Worksheets on the operations (--questions einfuegen,loeschen,avl_einfuegen,avl_loeschen),
# read back with pdftotext: each task's tree, what to do and no answer on the task pages; in
# the key the tree after it exactly as --insert or --delete writes it, and a drawing after
# each elementary step, the rotations in the order --explain takes them; the kinds take turns
# when mixed with the questions; the same seed gives the same text. Without a display.
# Usage: arbeitsblatt_operationen_test.sh PROGRAM
set -u
programm=$1
fehler=0

unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
ablage=$(mktemp -d)
. "$(dirname "$0")/schriftcache.sh"
chmod 700 "$ablage"
export XDG_RUNTIME_DIR=$ablage
trap 'rm -rf "$ablage"' EXIT

ok() { echo "ok     $1"; }
falsch() {
    echo "FEHLER $1"
    fehler=1
}
erwarte() { if eval "$2"; then ok "$1"; else falsch "$1"; fi; }

baumform='^-?[0-9]+(,(-?[0-9]+|#))*$'
zusammen() { tr -d '\f' | sed -e ':a' -e '/,$/N; s/,\n/,/; ta' | grep -v '^$'; }

# blatt NAME ARGUMENTS...: the sheet's task pages in NAME.aufgaben, its key in NAME.loesungen.
blatt() {
    local name=$1
    shift
    if ! "$programm" --worksheet "$ablage/$name.pdf" "$@" 2>"$ablage/$name.err"; then
        falsch "$name: $(cat "$ablage/$name.err")"
        return 1
    fi
    pdftotext "$ablage/$name.pdf" - | zusammen >"$ablage/$name.zeilen"
    sed -n '/^Lösungen$/q;p' "$ablage/$name.zeilen" >"$ablage/$name.aufgaben"
    sed -n '/^Lösungen$/,$p' "$ablage/$name.zeilen" >"$ablage/$name.loesungen"
}

# The N-th line after the heading of task K in a file (1: the tree's text).
nach_kopf() { awk -v k="Aufgabe $2" -v n="$3" '$0 == k { z = n } z > 0 && --z == 0 && !fertig { print; fertig = 1 }' "$1"; }
# Task K's lines in the key, up to the next heading.
abschnitt() { awk -v k="Aufgabe $2" '/^Aufgabe [0-9]+$/ { drin = ($0 == k) } drin' "$1"; }

# pruefe_operation NAME K: task K of the sheet is an operation's, and its key is the program's.
pruefe_operation() {
    local name=$1 k=$2 baum satz wert option avl="" soll schritte titel erklaerung
    baum=$(nach_kopf "$ablage/$name.aufgaben" "$k" 2)
    satz=$(grep -m1 -E "^(Füge|Lösche) " <(abschnitt "$ablage/$name.aufgaben" "$k"))
    if [[ $satz =~ ^Füge\ (-?[0-9]+)\ ein(\ \(als\ AVL-Baum\))?:\ schreibe\ den\ Baum\ danach\ in\ PreOrder\.$ ]]; then
        option=--insert erklaerung=einfuegen titel="Nach dem Einfügen von"
    elif [[ $satz =~ ^Lösche\ (-?[0-9]+)\ \((als\ AVL-Baum,\ )?mit\ Nachfolger\):\ schreibe\ den\ Baum\ danach\ in\ PreOrder\.$ ]]; then
        option=--delete erklaerung=loeschen titel="Nach dem Löschen von"
    else
        falsch "$name: Aufgabe $k sagt, was zu tun ist ($satz)"
        return
    fi
    wert=${BASH_REMATCH[1]}
    [ -n "${BASH_REMATCH[2]}" ] && avl=--avl
    erwarte "$name: Aufgabe $k, ein Baum ($baum)" '[[ $baum =~ $baumform ]]'
    erwarte "$name: Aufgabe $k, ein Suchbaum" '"$programm" --print -- "$baum" | grep -qx "JA, ist ein Suchbaum"'
    [ -n "$avl" ] && erwarte "$name: Aufgabe $k, ein AVL-Baum" '"$programm" --print -- "$baum" | grep -qx "JA, ist ein AVL-Baum"'
    soll=$("$programm" "$option" "$wert" $avl -- "$baum")
    erwarte "$name: Aufgabe $k, keine Lösung auf den Aufgabenseiten" '! grep -qxF -- "$soll" "$ablage/$name.aufgaben"'
    erwarte "$name: Aufgabe $k, im Schlüssel der Baum und die Aufgabe" \
        '[ "$(nach_kopf "$ablage/$name.loesungen" "$k" 2)" = "$baum" ] && [ "$(nach_kopf "$ablage/$name.loesungen" "$k" 3)" = "$satz" ]'
    erwarte "$name: Aufgabe $k, der Schlüssel wie $option $wert $avl ($soll)" \
        '[ "$(nach_kopf "$ablage/$name.loesungen" "$k" 4)" = "$soll" ]'
    # The drawings: after the operation, then after each rotation as --explain names it.
    schritte=$(printf '%s %s\n' "$titel" "$wert"
        "$programm" --explain "$erklaerung" --value "$wert" $avl -- "$baum" |
            sed -nE 's/^Schritt [0-9]+\/[0-9]+: (Links|Rechts)rotation um (-?[0-9]+):.*/Nach der \1rotation um \2/p')
    erwarte "$name: Aufgabe $k, eine Zeichnung nach jedem Schritt ($(wc -l <<<"$schritte"))" \
        '[ "$(abschnitt "$ablage/$name.loesungen" "$k" | grep -E "^Nach (dem|der) ")" = "$schritte" ]'
}

operationen=einfuegen,loeschen,avl_einfuegen,avl_loeschen
if blatt ops --seed 2026 --tasks 8 --questions "$operationen"; then
    for k in $(seq 8); do pruefe_operation ops "$k"; done
    erwarte "ops: die Arten der Reihe nach" \
        '[ "$(grep -oE "^(Füge [0-9]+ ein|Lösche [0-9]+) ?(\(als AVL-Baum|\(mit)?" "$ablage/ops.aufgaben" | sed -E "s/[0-9]+ //" | paste -sd "|")" = "Füge ein|Lösche (mit|Füge ein (als AVL-Baum|Lösche (als AVL-Baum|Füge ein|Lösche (mit|Füge ein (als AVL-Baum|Lösche (als AVL-Baum" ]'
    erwarte "ops: rotiert wird in den AVL-Aufgaben" 'grep -q "^Nach der .*rotation um" "$ablage/ops.loesungen"'
    erwarte "ops: die Wiederholung nennt die Schlüssel" \
        'tr "\n" " " <"$ablage/ops.loesungen" | grep -qF -- "--questions $operationen"'
    blatt ops2 --seed 2026 --tasks 8 --questions "$operationen" &&
        erwarte "dieselbe Saat, derselbe Text" 'cmp -s "$ablage/ops.zeilen" "$ablage/ops2.zeilen"'
fi

# Mixed with a question: the kinds take turns, questions first.
if blatt gemischt --seed 5 --tasks 4 --questions hoehe,avl_einfuegen; then
    for k in 1 3; do
        erwarte "gemischt: Aufgabe $k fragt nach der Höhe" \
            'abschnitt "$ablage/gemischt.aufgaben" "$k" | grep -qx "a) Wie hoch ist dieser Baum?"'
    done
    for k in 2 4; do pruefe_operation gemischt "$k"; done
fi

# The largest trees still give the key of --insert and --delete.
blatt gross --seed 3 --tasks 4 --nodes 40-40 --questions "$operationen" &&
    for k in 1 2 3 4; do pruefe_operation gross "$k"; done

erwarte "--help nennt die Schlüssel" \
    '"$programm" --help | tr -s " \n" "  " | grep -qF "rekonstruktion, einfuegen, loeschen, avl_einfuegen oder avl_loeschen"'
exit "$fehler"
