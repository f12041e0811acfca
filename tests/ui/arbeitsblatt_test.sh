#!/bin/bash
# The worksheet from the command line, read back as a teacher's check would read it: the
# PDF's text (pdftotext) holds each tree's text and no other comma-joined text on the task
# pages, a line for the name and no seed there (the seed and the command stand in the key), "Lösungen" at a line's start, and in the key for each tree the five
# answers --print gives for it; the same seed gives the same text; bad settings give a
# German message, their status, and no file. Without a display.
# Usage: arbeitsblatt_test.sh PROGRAM [SANITIZED]
set -u
programm=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
bereinigt=${2:-0} # a memory limit would stop the sanitizers themselves
fehler=0

for werkzeug in pdftotext:poppler-utils pdfinfo:poppler-utils pdftoppm:poppler-utils pdffonts:poppler-utils \
    zbarimg:zbar-tools fc-match:fontconfig python3:python3; do
    if ! command -v "${werkzeug%%:*}" >/dev/null; then
        echo "FEHLER: ${werkzeug%%:*} fehlt (Paket ${werkzeug#*:}, make test-deps)"
        exit 1
    fi
done

# No display, and a platform that would need one: the sheet is drawn offscreen anyway.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
ablage=$(mktemp -d)
. "$(dirname "$0")/schriftcache.sh"
chmod 700 "$ablage"
export XDG_RUNTIME_DIR=$ablage
montiert=()
aufraeumen() {
    for punkt in "${montiert[@]}"; do umount "$punkt" 2>/dev/null; done
    rm -rf "$ablage"
}
trap aufraeumen EXIT

ok() { echo "ok     $1"; }
falsch() {
    echo "FEHLER $1"
    fehler=1
}
erwarte() { if eval "$2"; then ok "$1"; else falsch "$1"; fi; }

# The form of a tree's text on the sheet; a line ending in "," goes on in the next. The
# form feed pdftotext puts between pages is no part of a line. The drawings' numbers are
# text too, each a number alone: of the comma-joined texts (kommaform) the trees' are the
# only ones, and a tree's text is the line after its task's heading.
baumform='^-?[0-9]+(,(-?[0-9]+|#))*$'
kommaform='^-?[0-9]+(,(-?[0-9]+|#))+$'
zusammen() { tr -d '\f' | sed -e ':a' -e '/,$/N; s/,\n/,/; ta'; }
baeume_in() { awk 'vorige ~ /^Aufgabe [0-9]+$/ { print } { vorige = $0 }' "$1" | grep -E "$baumform"; }
# The five lines after a tree's text under its heading: in the key, its answers.
antworten_zu() {
    awk -v baum="$2" 'n > 0 { print; n-- } vorige ~ /^Aufgabe [0-9]+$/ && $0 == baum { n = 5 } { vorige = $0 }' "$1"
}

# blatt NAME ARGUMENTS...: makes the sheet, which must succeed silently; its text in
# NAME.txt, the task pages' in NAME.aufgaben, the key's in NAME.loesungen (lines joined).
blatt() {
    local name=$1
    shift
    local status=0
    "$programm" --worksheet "$ablage/$name.pdf" "$@" >"$ablage/$name.aus" 2>"$ablage/$name.err" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$ablage/$name.aus" ] || [ -s "$ablage/$name.err" ]; then
        falsch "$name: status $status, stdout $(cat "$ablage/$name.aus"), stderr $(cat "$ablage/$name.err")"
        return 1
    fi
    # A reader that has to mend the file says so on stderr.
    if ! pdftotext "$ablage/$name.pdf" "$ablage/$name.txt" 2>"$ablage/$name.pdferr" || [ -s "$ablage/$name.pdferr" ]; then
        falsch "$name: pdftotext: $(cat "$ablage/$name.pdferr")"
        return 1
    fi
    zusammen <"$ablage/$name.txt" >"$ablage/$name.zeilen"
    sed -n '/^Lösungen$/q;p' "$ablage/$name.zeilen" >"$ablage/$name.aufgaben"
    sed -n '/^Lösungen$/,$p' "$ablage/$name.zeilen" >"$ablage/$name.loesungen"
}

# pruefe_blatt NAME SEED TASKS VON BIS: what a sheet must hold.
pruefe_blatt() {
    local name=$1 saat=$2 anzahl=$3 von=$4 bis=$5
    local aufgaben=$ablage/$name.aufgaben loesungen=$ablage/$name.loesungen
    erwarte "$name: A4" 'pdfinfo "$ablage/$name.pdf" | grep -q "^Page size: *595 x 842 pts (A4)"'
    erwarte "$name: keine Saat und kein Befehl auf den Aufgabenseiten" '! grep -qE "Saat|astorama|--seed" "$aufgaben"'
    erwarte "$name: eine Zeile für Name und Datum" 'grep -q "^Name: ___" "$aufgaben" && grep -q "Datum: ___" "$aufgaben"'
    erwarte "$name: die Saat steht in den Lösungen" 'grep -qx "Saat: $saat – .*" "$loesungen"'
    erwarte "$name: wie man es wieder macht" \
        'tr "\n" " " <"$loesungen" | grep -qF "Dieselben Blätter und Lösungen noch einmal: astorama --worksheet BLATT.pdf --key LOESUNG.pdf --seed $saat --tasks $anzahl --nodes $von-$bis"'
    erwarte "$name: „Lösungen“ beginnt eine Zeile" 'grep -q "^Lösungen" "$loesungen"'

    local -a baeume
    mapfile -t baeume < <(baeume_in "$aufgaben")
    erwarte "$name: $anzahl Bäume auf den Aufgabenseiten" '[ "${#baeume[@]}" -eq "$anzahl" ]'
    erwarte "$name: kein anderer Text mit Kommas als die Bäume" \
        '[ "$(grep -E "$kommaform" "$aufgaben")" = "$(printf "%s\n" "${baeume[@]}" | grep -E "$kommaform")" ]'
    erwarte "$name: jeder Baum ein anderer" '[ "$(printf "%s\n" "${baeume[@]}" | sort -u | wc -l)" -eq "$anzahl" ]'
    erwarte "$name: der Schlüssel hat dieselben Bäume in derselben Folge" \
        '[ "$(baeume_in "$loesungen")" = "$(printf "%s\n" "${baeume[@]}")" ]'
    erwarte "$name: keine Antwort auf den Aufgabenseiten" '! grep -qE "^(JA|NEIN), ist|^Höhe: " "$aufgaben"'

    local baum antworten knoten nummer=0
    for baum in "${baeume[@]}"; do
        nummer=$((nummer + 1))
        antworten=$("$programm" --print -- "$baum" | tail -n 5)
        # The five lines after the tree's line in the key are --print's answers.
        erwarte "$name: Aufgabe $nummer, der Schlüssel antwortet wie --print" \
            '[ "$(antworten_zu "$loesungen" "$baum")" = "$antworten" ]'
        knoten=$(sed -n 's/^Knotenanzahl: //p' <<<"$antworten")
        erwarte "$name: Aufgabe $nummer hat $von bis $bis Knoten ($knoten)" '[ "$knoten" -ge "$von" ] && [ "$knoten" -le "$bis" ]'
        erwarte "$name: Aufgabe $nummer mit Überschrift vor dem Baum" \
            '[ "$(grep -B1 -xF -- "$baum" "$aufgaben" | head -n 1)" = "Aufgabe $nummer" ]'
    done

    # Page by page: no task and no step of the key cut by a page break (a large tree's second
    # step may begin the next page), the key on pages of its own, the task pages and the key's
    # each counted from 1 in their footers.
    local seiten seite text schluessel=0 aufgabenseiten
    seiten=$(pdfinfo "$ablage/$name.pdf" | sed -n 's/^Pages: *//p')
    aufgabenseiten=$(pdftotext "$ablage/$name.pdf" - | grep -cE "^Seite [0-9]+ von [0-9]+$")
    erwarte "$name: Seite 1 zählt die Aufgabenseiten ($aufgabenseiten)" \
        'pdftotext -f 1 -l 1 "$ablage/$name.pdf" - | grep -qx "Seite 1 von $aufgabenseiten"'
    erwarte "$name: die Lösungen zählen ihre Seiten" \
        'pdftotext -f $((aufgabenseiten + 1)) -l $((aufgabenseiten + 1)) "$ablage/$name.pdf" - | grep -qx "Lösungen – Seite 1 von $((seiten - aufgabenseiten))"'
    for seite in $(seq "$seiten"); do
        text=$(pdftotext -f "$seite" -l "$seite" "$ablage/$name.pdf" - | zusammen)
        local koepfe fragen schritte saetze
        koepfe=$(grep -c '^Aufgabe [0-9]*$' <<<"$text")
        fragen=$(grep -c '^e) Ist dieser Baum ein AVL-Baum?$' <<<"$text")
        schritte=$(grep -cE '^(Suchbaum|AVL-Baum): der letzte Schritt der Erklärung$' <<<"$text")
        saetze=$(grep -c 'Antwort:' <<<"$text")
        # Task pages count among themselves, the key's pages among the key's; no seed there.
        if [ "$seite" -le "$aufgabenseiten" ]; then
            fuss="Seite $seite von $aufgabenseiten"
        else
            fuss="Lösungen – Seite $((seite - aufgabenseiten)) von $((seiten - aufgabenseiten))"
        fi
        erwarte "$name: Seite $seite, ihr Fuß ($fuss)" 'grep -qx "$fuss" <<<"$text"'
        [ "$(head -n 1 <<<"$text")" = "Lösungen" ] && schluessel=1
        if [ "$schluessel" = 1 ]; then
            erwarte "$name: Seite $seite, jeder Schritt ganz ($schritte)" '[ "$saetze" -eq "$schritte" ] && [ "$fragen" -eq 0 ]'
        else
            erwarte "$name: Seite $seite, Aufgaben ganz ($koepfe)" '[ "$koepfe" -eq "$fragen" ] && [ "$schritte" -eq 0 ]'
        fi
    done
    # Each entry of the key: its heading, then its two steps.
    erwarte "$name: im Schlüssel zu jeder Aufgabe beide Schritte" \
        '[ "$(grep -E "^(Aufgabe [0-9]+|(Suchbaum|AVL-Baum): der letzte Schritt der Erklärung)$" "$loesungen" | sed -E "s/^Aufgabe .*/A/; s/^Such.*/S/; s/^AVL.*/V/" | paste -sd "")" = "$(printf "ASV%.0s" $(seq "$anzahl"))" ]'
}

if blatt fest --seed 4711 --tasks 3 --nodes 4-8; then
    pruefe_blatt fest 4711 3 4 8
    blatt fest2 --seed 4711 --tasks 3 --nodes 4-8 &&
        erwarte "dieselbe Saat, derselbe Text" 'cmp -s "$ablage/fest.txt" "$ablage/fest2.txt"'
    blatt andere --seed 4712 --tasks 3 --nodes 4-8 &&
        erwarte "andere Saat, andere Bäume" \
            '[ -z "$(comm -12 <(baeume_in "$ablage/fest.aufgaben" | sort) <(baeume_in "$ablage/andere.aufgaben" | sort))" ]'
    blatt mehr --seed 4711 --tasks 4 --nodes 4-8 &&
        erwarte "die Aufgaben sind ein Teil der Saat, nicht der Anzahl" \
            '[ "$(baeume_in "$ablage/mehr.aufgaben" | head -n 3)" = "$(baeume_in "$ablage/fest.aufgaben")" ]'
fi

# Without settings: a drawn seed of 64 bits (below 10^10 once in 2^30 runs), four tasks,
# five to nine nodes; that seed makes the same sheet again.
if blatt vorgabe; then
    saat=$(sed -n 's/^Saat: \([0-9]*\) – 4 Aufgaben mit 5 bis 9 Knoten$/\1/p' "$ablage/vorgabe.loesungen")
    erwarte "ohne Angaben: eine Saat aus 64 Bit ($saat)" '[[ $saat =~ ^[1-9][0-9]{10,19}$ ]]'
    pruefe_blatt vorgabe "$saat" 4 5 9
    blatt wieder --seed "$saat" && erwarte "die gedruckte Saat macht das Blatt wieder" 'cmp -s "$ablage/vorgabe.txt" "$ablage/wieder.txt"'
fi

# The largest trees: their texts break after a comma and still read back whole.
blatt gross --seed 1 --tasks 3 --nodes 40-40 && pruefe_blatt gross 1 3 40 40
erwarte "große Bäume: Zeilen enden auf „,“" 'grep -qE "^-?[0-9]+(,(-?[0-9]+|#))*,$" "$ablage/gross.txt"'
blatt klein --seed 0 --tasks 1 --nodes 1-1 && pruefe_blatt klein 0 1 1 1
blatt groesste --seed 18446744073709551615 --tasks 1 && pruefe_blatt groesste 18446744073709551615 1 5 9
# Without a runtime folder, too, nothing but the sheet (Qt would say it misses one).
XDG_RUNTIME_DIR= blatt ohne_laufzeitordner --seed 5 --tasks 1
blatt viele --seed 99 --tasks 50 --nodes 2-12 && pruefe_blatt viele 99 50 2 12

# Drawings to be read at 100 %: each number of a drawing is text of its own, on a task page
# a drawing's numbers are its tree's values; their digits are at least 2.5 mm high there and
# 2 mm in the key, and two numbers of a row at least a digit's width apart. The digits'
# height comes from the boxes pdftotext gives and the outlines of the font fontconfig takes
# for Arial, which the sheet must embed (below).
schriftdatei=$(fc-match -f '%{file}' Arial)
lesbar() {
    local name=$1 auch=$2
    shift 2
    blatt "$name" "$@" || return
    if python3 "$(dirname "$0")/blattzahlen.py" "$ablage/$name.pdf" "$schriftdatei" 2.5 2 >"$ablage/$name.zahlen" &&
        { [ -z "$auch" ] || grep -qE "$auch" "$ablage/$name.zahlen"; }; then
        ok "$name: $(tail -n 1 "$ablage/$name.zahlen")"
    else
        falsch "$name: $*"
        grep -E "FEHLER|kleinste" "$ablage/$name.zahlen" | head -n 5 | sed 's/^/  /'
    fi
}
lesbar lesbar_vorgabe "" --seed 2026
# Task 11 is a tree of 8 nodes and height 7, its numbers on 7 rows.
lesbar lesbar_tief ", Aufgabe 11: .* 8 Zahlen$" --seed 9 --tasks 12 --nodes 1-40
lesbar lesbar_40 "" --seed 1 --tasks 6 --nodes 40-40
lesbar lesbar_30_40 "" --seed 3 --tasks 8 --nodes 30-40
lesbar lesbar_folgen "" --seed 7 --tasks 4 --questions preorder,inorder,rekonstruktion,suchbaum

# The fonts: each embedded as a subset with its map to Unicode; the numbers' font is the
# face fontconfig gives for Arial, the same with the tests' private font cache.
schriften() { pdffonts "$1" | tail -n +3 | awk '{ print $1, $(NF - 4), $(NF - 3), $(NF - 2) }'; }
erwarte "Schriften eingebettet, als Teilmenge, mit Unicode" \
    '[ -n "$(schriften "$ablage/lesbar_vorgabe.pdf")" ] && ! schriften "$ablage/lesbar_vorgabe.pdf" | grep -vqE "^[A-Z]{6}\+[^ ]+ yes yes yes$"'
erwarte "die Schrift der Zahlen ist die für Arial ($(fc-match -f '%{postscriptname}' Arial))" \
    'schriften "$ablage/lesbar_vorgabe.pdf" | grep -qE "^[A-Z]{6}\+$(fc-match -f "%{postscriptname}" Arial) "'
(
    eigener_schriftcache "$ablage"
    "$programm" --worksheet "$ablage/eigener_cache.pdf" --seed 2026 && [ "$(fc-match -f '%{file}' Arial)" = "$schriftdatei" ]
) && erwarte "mit eigenem Schriftcache dieselben Schriften" \
    '[ "$(schriften "$ablage/eigener_cache.pdf" | cut -c8-)" = "$(schriften "$ablage/lesbar_vorgabe.pdf" | cut -c8-)" ]' ||
    falsch "mit eigenem Schriftcache: kein Blatt oder eine andere Schrift für Arial"

# Small files, for mail and a school's printer (the time and size as a figure: bench_blatt).
blatt gross50 --seed 1 --tasks 50 --nodes 30-40 &&
    erwarte "50 Aufgaben mit 30 bis 40 Knoten: unter 2 MB ($(stat -c %s "$ablage/gross50.pdf") Bytes)" \
        '[ "$(stat -c %s "$ablage/gross50.pdf")" -lt 2000000 ]'
erwarte "die Vorgabe, 4 Aufgaben: unter 200 KB ($(stat -c %s "$ablage/lesbar_vorgabe.pdf") Bytes)" \
    '[ "$(stat -c %s "$ablage/lesbar_vorgabe.pdf")" -lt 200000 ]'

# Names without ambiguity: in the key, a node whose value stands more than once in its tree
# is named with its place in pre-order, "86 (2. Knoten)", wherever a sentence names a node
# (as "Knoten 86", "Wurzel 86", "Kind von 86"); never by its value alone. Prints how many
# such names the key has, and the names by value alone, one a line.
namen_im_schluessel() {
    awk -v form="$baumform" '
        function pruefe(   n, i, v, zaehl, rest, treffer) {
            if (baum == "") return
            n = split(baum, werte, ",")
            delete zaehl
            for (i = 1; i <= n; i++) if (werte[i] != "#") zaehl[werte[i]]++
            for (v in zaehl) {
                if (zaehl[v] < 2) continue
                rest = text
                while (match(rest, "(Knoten|Wurzel|Kind von) " v "([^0-9]|$)")) {
                    treffer = substr(rest, RSTART, RLENGTH + 16)
                    if (treffer ~ ("^(Knoten|Wurzel|Kind von) " v " \\([0-9]+\\. Knoten\\)")) benannt++
                    else print "nur der Wert: " treffer
                    rest = substr(rest, RSTART + RLENGTH)
                }
            }
        }
        /^Aufgabe [0-9]+$/ { pruefe(); baum = ""; text = ""; next }
        $0 ~ form && baum == "" { baum = $0; next }
        { text = text " " $0 }
        END { pruefe(); print benannt + 0 }
    ' "$1"
}
# pruefe_namen NAME LEAST: no name by value alone, at least LEAST names with their place.
pruefe_namen() {
    local name=$1 wenigste=$2 ausgabe
    ausgabe=$(namen_im_schluessel "$ablage/$name.loesungen")
    erwarte "$name: kein wiederholter Wert im Schlüssel nur mit seinem Wert genannt" \
        '[ "$(grep -c "^nur der Wert" <<<"$ausgabe")" -eq 0 ] || { grep "^nur der Wert" <<<"$ausgabe"; false; }'
    erwarte "$name: wiederholte Werte mit ihrer Stelle genannt ($(tail -n 1 <<<"$ausgabe"))" \
        '[ "$(tail -n 1 <<<"$ausgabe")" -ge "$wenigste" ]'
}
# Seed 4 has a tree 86,86,… whose root breaks both rules; on seed 99's sheet no fault's
# sentence names a repeated value.
blatt wiederholt --seed 4 --tasks 12 && pruefe_namen wiederholt 4
[ -e "$ablage/viele.loesungen" ] && pruefe_namen viele 0

# A class set with its key apart: the sheets name neither seed nor command nor hold the key;
# each variant starts a page under its number, with trees of its own; the key names the seed
# and the command, and gives each variant's answers, in order, as --print does.
klasse=$ablage/klasse
if "$programm" --worksheet "$klasse.pdf" --key "$klasse-loesung.pdf" --seed 31 --tasks 2 --class 3 2>"$klasse.err"; then
    pdftotext "$klasse.pdf" - | zusammen >"$klasse.txt"
    pdftotext "$klasse-loesung.pdf" - | zusammen >"$klasse-loesung.txt"
    erwarte "Klassensatz: keine Saat, kein Befehl, keine Lösung auf den Blättern" \
        '! grep -qE "Saat|astorama|Lösungen|^(JA|NEIN), ist|^Höhe: " "$klasse.txt"'
    erwarte "Klassensatz: keine Saat in den Eigenschaften der Blätter" '! pdfinfo "$klasse.pdf" | grep -q Saat'
    erwarte "Klassensatz: drei Varianten in ihrer Folge" \
        '[ "$(grep -x "Variante [0-9] von 3" "$klasse.txt" | uniq | paste -sd,)" = "Variante 1 von 3,Variante 2 von 3,Variante 3 von 3" ]'
    for k in 1 2 3; do
        seite=$(for s in $(seq "$(pdfinfo "$klasse.pdf" | sed -n 's/^Pages: *//p')"); do
            pdftotext -f "$s" -l "$s" "$klasse.pdf" - | grep -qx "Variante $k von 3 – Seite 1 von [0-9]*" && echo "$s"
        done | head -n 1)
        erwarte "Klassensatz: Variante $k beginnt eine Seite mit Titel und Namenszeile" \
            '[ -n "$seite" ] && [ "$(pdftotext -f "$seite" -l "$seite" "$klasse.pdf" - | grep -v "^$" | head -n 3 | paste -sd "|")" = "Arbeitsblatt: Binäre Bäume|Variante $k von 3|Name: ______________________________" ]'
    done
    mapfile -t baeume < <(baeume_in "$klasse.txt")
    erwarte "Klassensatz: 6 Bäume, keiner zweimal" '[ "${#baeume[@]}" -eq 6 ] && [ "$(printf "%s\n" "${baeume[@]}" | sort -u | wc -l)" -eq 6 ]'
    erwarte "Klassensatz: der Schlüssel hat dieselben Bäume in derselben Folge" \
        '[ "$(baeume_in "$klasse-loesung.txt")" = "$(printf "%s\n" "${baeume[@]}")" ]'
    erwarte "Klassensatz: die Lösungen nennen Saat und Befehl" \
        'grep -qx "Saat: 31 – 2 Aufgaben mit 5 bis 9 Knoten, 3 Varianten" "$klasse-loesung.txt" && tr "\n" " " <"$klasse-loesung.txt" | grep -qF -- "--seed 31 --tasks 2 --nodes 5-9 --class 3"'
    erwarte "Klassensatz: die Lösungen unter jeder Variante" \
        '[ "$(grep -x "Variante [0-9] von 3" "$klasse-loesung.txt" | paste -sd,)" = "Variante 1 von 3,Variante 2 von 3,Variante 3 von 3" ]'
    for baum in "${baeume[@]}"; do
        erwarte "Klassensatz: $baum, der Schlüssel antwortet wie --print" \
            '[ "$(antworten_zu "$klasse-loesung.txt" "$baum")" = "$("$programm" --print -- "$baum" | tail -n 5)" ]'
    done
    # The first variant is the sheet of the seed itself.
    blatt einzeln --seed 31 --tasks 2 &&
        erwarte "Klassensatz: Variante 1 ist das Blatt der Saat" \
            '[ "$(baeume_in "$ablage/einzeln.aufgaben")" = "$(printf "%s\n" "${baeume[@]:0:2}")" ]'
else
    falsch "Klassensatz: $(cat "$klasse.err")"
fi

# The link to practise at home, on every variant's first page as text and as a QR code that
# decodes, from the page as printed at 150 dpi, to exactly that text: the page given (its
# fragment dropped) with a practice seed of its own, not the sheet's, which would make the
# key, and the sheet's tasks. The
# key's command keeps the link; a long address breaks over lines (lines joined) and still reads back.
# adresse_der_seite PDF PAGE: the address as the page's text gives it, its lines joined.
adresse_der_seite() {
    pdftotext -f "$2" -l "$2" "$1" - | sed -n '/^Üben zu Hause, für alle dieselben Aufgaben:/,/^$/p' |
        sed '1s/^[^:]*: *//' | tr -d '\n'
}
# qr_der_seite PDF PAGE: what zbarimg reads from the page's QR code (its D-Bus notes aside).
qr_der_seite() {
    pdftoppm -r 150 -png -f "$2" -l "$2" "$1" "$ablage/qr"
    zbarimg -q --raw "$ablage"/qr-*.png 2>/dev/null
    rm -f "$ablage"/qr-*.png
}
pruefe_link() {
    local name=$1 seite=$2 varianten=$3
    shift 3
    local pdf=$ablage/$name.pdf status=0 s gefunden=0 text qr q="'"
    "$programm" --worksheet "$pdf" --key "$ablage/$name-loesung.pdf" --seed 31 --tasks 2 --link "$seite" "$@" \
        2>"$ablage/$name.err" || status=$?
    if [ "$status" -ne 0 ]; then
        falsch "$name: status $status, $(cat "$ablage/$name.err")"
        return
    fi
    for s in $(seq "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"); do
        pdftotext -f "$s" -l "$s" "$pdf" - | grep -qE "^(Variante [0-9]+ von [0-9]+ – )?Seite 1 von" || continue
        gefunden=$((gefunden + 1))
        text=$(adresse_der_seite "$pdf" "$s")
        qr=$(qr_der_seite "$pdf" "$s")
        erwarte "$name: Seite $s, die Adresse als Text ($text)" \
            '[[ $text == "${seite%%#*}?saat="[0-9]*"&fragen=hoehe,knotenanzahl,blattanzahl,suchbaum,avl&knoten=5-9" ]] && [[ $text != *"saat=31&"* ]]'
        erwarte "$name: Seite $s, der QR-Code gibt genau diese Adresse ($qr)" '[ -n "$qr" ] && [ "$qr" = "$text" ]'
        erwarte "$name: Seite $s, dieselbe Übung für die ganze Klasse" '[ "$text" = "$(adresse_der_seite "$pdf" 1)" ]'
    done
    erwarte "$name: auf jeder Variante ($gefunden von $varianten)" '[ "$gefunden" -eq "$varianten" ]'
    erwarte "$name: die Lösungen machen es mit dem Link wieder" \
        'pdftotext "$ablage/$name-loesung.pdf" - | tr -d "\n" | grep -qF -e "--link $seite" -e "--link$seite" -e "--link $q$seite$q" -e "--link$q$seite$q"'
    erwarte "$name: andere Seiten ohne Adresse" \
        '[ "$(pdftotext "$pdf" - | grep -c "^Üben zu Hause")" -eq "$varianten" ]'
}
pruefe_link link https://schule.example/astorama/ 3 --class 3
pruefe_link link_lang "https://schule.example/astorama/$(printf 'x%.0s' $(seq 120))/index.html#alt" 1
blatt ohne_link --seed 31 --tasks 2 &&
    erwarte "ohne --link keine Adresse" '! grep -qE "Üben zu Hause|saat=|https?:" "$ablage/ohne_link.txt"'

# Bad settings: the message, the status, and the folder left as it was.
abbild() { (cd "$1" && find . -mindepth 1 -printf '%y %m %p\n' | sort && find . -type f -exec sha256sum {} + | sort); }
ordner=$ablage/ziel
mkdir "$ordner"
head -c 3000 /dev/urandom >"$ordner/alt.pdf"
chmod 444 "$ordner/alt.pdf"
hilfe='„astorama --help“ zeigt die möglichen Optionen\.'
knotenform='erwartet VON-BIS, zwei ganze Zahlen von 1 bis 40, etwa 5-9\.'
nicht_gespeichert() { printf 'astorama: „%s“ wurde nicht gespeichert\\. %s' "$1" "$2"; }

# zeile NAME HINDRANCE STATUS MESSAGE ARGUMENTS...: MESSAGE an extended regular expression
# for the whole of stderr; HINDRANCE runs in the program's shell before it starts.
zeile() {
    local name=$1 hemmnis=$2 status_erwartet=$3 muster=$4
    shift 4
    local vorher nachher status=0 err
    vorher=$(abbild "$ordner")
    err=$( (
        [ -n "$hemmnis" ] && eigener_schriftcache "$ablage"
        eval "$hemmnis"
        exec timeout 60 "$programm" "$@"
    ) 2>&1 >/dev/null) || status=$?
    nachher=$(abbild "$ordner")
    if [ "$status" -ne "$status_erwartet" ] || ! [[ $err =~ ^${muster}$ ]] || [ "$vorher" != "$nachher" ]; then
        falsch "$name: status $status (erwartet $status_erwartet)"
        sed 's/^/  stderr: /' <<<"$err"
        diff <(echo "$vorher") <(echo "$nachher") | sed 's/^/  Ordner: /'
    else
        ok "$name"
    fi
}
# The orders and the rebuilding: the key gives, for each tree, the answer lines of --explain;
# a rebuilding task names two orders on its page and not its tree, which the key gives and
# which the two orders rebuild.
if blatt folgen --seed 7 --tasks 4 --questions preorder,inorder,postorder,levelorder,rekonstruktion; then
    baeume=$(baeume_in "$ablage/folgen.loesungen")
    erwarte "Folgen: vier Bäume im Schlüssel" '[ "$(wc -l <<<"$baeume")" -eq 4 ]'
    nummer=0
    while read -r baum; do
        nummer=$((nummer + 1))
        if [ $((nummer % 2)) -eq 1 ]; then
            for frage in preorder inorder postorder levelorder; do
                soll=$("$programm" --explain "$frage" -- "$baum" | tail -n 1)
                erwarte "Folgen: $frage von $baum im Schlüssel" 'grep -qxF -- "$soll" "$ablage/folgen.loesungen"'
            done
        else
            erwarte "Folgen: $baum nicht auf den Aufgabenseiten" '! grep -qxF -- "$baum" "$ablage/folgen.aufgaben"'
            inorder=$("$programm" --explain inorder -- "$baum" | tail -n 1)
            erwarte "Folgen: InOrder von $baum auf den Aufgabenseiten" 'grep -qxF -- "$inorder" "$ablage/folgen.aufgaben"'
        fi
    done <<<"$baeume"
    erwarte "Folgen: die Wiederholung nennt --questions" 'grep -q -- "--questions" "$ablage/folgen.loesungen"'
fi
neu=$ordner/neu.pdf
zeile "--tasks 0" "" 2 "astorama: Ungültige Anzahl der Aufgaben „0“: erwartet eine ganze Zahl von 1 bis 50\.
$hilfe" --worksheet "$neu" --tasks 0
zeile "--questions unbekannt" "" 2 "astorama: Unbekannte Frage „baum“ in --questions: erwartet .* oder rekonstruktion, durch Kommas getrennt\.
$hilfe" --worksheet "$neu" --questions inorder,baum
zeile "--tasks 51" "" 2 "astorama: Ungültige Anzahl der Aufgaben „51“: erwartet eine ganze Zahl von 1 bis 50\.
$hilfe" --worksheet "$neu" --tasks 51
zeile "--tasks vier" "" 2 "astorama: Ungültige Anzahl der Aufgaben „vier“: erwartet eine ganze Zahl von 1 bis 50\.
$hilfe" --worksheet "$neu" --tasks vier
zeile "--nodes 9-3" "" 2 "astorama: Ungültige Knotenzahl „9-3“: VON ist größer als BIS\.
$hilfe" --worksheet "$neu" --nodes 9-3
zeile "--nodes 0-4" "" 2 "astorama: Ungültige Knotenzahl „0-4“: jeder Baum hat 1 bis 40 Knoten\.
$hilfe" --worksheet "$neu" --nodes 0-4
zeile "--nodes 5-41" "" 2 "astorama: Ungültige Knotenzahl „5-41“: jeder Baum hat 1 bis 40 Knoten\.
$hilfe" --worksheet "$neu" --nodes 5-41
zeile "--nodes 7" "" 2 "astorama: Ungültige Knotenzahl „7“: $knotenform
$hilfe" --worksheet "$neu" --nodes 7
zeile "--nodes=5-x" "" 2 "astorama: Ungültige Knotenzahl „5-x“: $knotenform
$hilfe" --worksheet "$neu" --nodes=5-x
zeile "--seed abc" "" 2 "astorama: Ungültige Saat „abc“: erwartet eine ganze Zahl von 0 bis 18446744073709551615\.
$hilfe" --worksheet "$neu" --seed abc
zeile "--seed -5" "" 2 "astorama: Ungültige Saat „-5“: erwartet eine ganze Zahl von 0 bis 18446744073709551615\.
$hilfe" --worksheet "$neu" --seed -5
zeile "--seed ohne Wert" "" 2 "astorama: Nach '--seed' fehlt der Wert\.
$hilfe" --worksheet "$neu" --seed
zeile "--class 0" "" 2 "astorama: Ungültige Anzahl der Varianten „0“: erwartet eine ganze Zahl von 1 bis 40\.
$hilfe" --worksheet "$neu" --class 0
zeile "--class 41" "" 2 "astorama: Ungültige Anzahl der Varianten „41“: erwartet eine ganze Zahl von 1 bis 40\.
$hilfe" --worksheet "$neu" --class 41
zeile "--key gleich dem Blatt" "" 2 "astorama: --key und --worksheet nennen dieselbe Datei „$ordner/\./neu\.pdf“: die Lösungen brauchen eine eigene\.
$hilfe" --worksheet "$neu" --key "$ordner/./neu.pdf"
zeile "--key ohne .pdf" "" 2 "astorama: Unbekanntes Dateiformat „$ordner/loesung\.txt“: die Lösungen müssen auf \.pdf enden\.
$hilfe" --worksheet "$neu" --key "$ordner/loesung.txt"
zeile "--key ohne --worksheet" "" 2 "astorama: --key gilt nur mit --worksheet\.
$hilfe" --key "$ordner/l.pdf"
# The same file by other spellings: relative and absolute, through a linked folder, a link
# to the sheet not yet there, a hard link.
ln -s "$ordner" "$ablage/verweis"
ln -s neu.pdf "$ordner/zeiger.pdf"
ln "$ordner/alt.pdf" "$ordner/hart.pdf"
dieselbe() { printf 'astorama: --key und --worksheet nennen dieselbe Datei „%s“: die Lösungen brauchen eine eigene\.\n%s' "$1" "$hilfe"; }
zeile "--key relativ, das Blatt absolut" 'cd "$ordner"' 2 "$(dieselbe neu\\.pdf)" --worksheet "$neu" --key neu.pdf
zeile "--key durch einen verlinkten Ordner" "" 2 "$(dieselbe "$ablage/verweis/neu\\.pdf")" \
    --worksheet "$neu" --key "$ablage/verweis/neu.pdf"
zeile "--key eine Verknüpfung auf das Blatt" "" 2 "$(dieselbe "$ordner/zeiger\\.pdf")" \
    --worksheet "$neu" --key "$ordner/zeiger.pdf"
zeile "--key eine harte Verknüpfung" "" 2 "$(dieselbe "$ordner/hart\\.pdf")" \
    --worksheet "$ordner/alt.pdf" --key "$ordner/hart.pdf"
# --link: an http(s) address with a host, printable ASCII, not too long for its QR code.
beispiel=', etwa https://schule\.example/astorama/\.'
keine_adresse() {
    printf 'astorama: Ungültige Adresse „%s“ für --link: erwartet eine Adresse mit http:// oder https:// und einem Rechner%s\n%s' \
        "$1" "$beispiel" "$hilfe"
}
unlesbar="astorama: Die Adresse für --link enthält Leerzeichen, Steuerzeichen oder Zeichen außerhalb von ASCII: erwartet eine Adresse, wie sie der Browser kopiert \(ein Leerzeichen als %20, ein ä als %C3%A4\)$beispiel
$hilfe"
zeile "--link ftp" "" 2 "$(keine_adresse ftp://schule\\.example/)" --worksheet "$neu" --link ftp://schule.example/
zeile "--link ohne Schema" "" 2 "$(keine_adresse schule\\.de)" --worksheet "$neu" --link schule.de
zeile "--link leer" "" 2 "$(keine_adresse "")" --worksheet "$neu" --link ""
zeile "--link ohne Rechner" "" 2 "$(keine_adresse https:///astorama/)" --worksheet "$neu" --link https:///astorama/
zeile "--link mit Leerzeichen" "" 2 "$unlesbar" --worksheet "$neu" --link "https://schule.example/mein astorama/"
zeile "--link mit Steuerzeichen" "" 2 "$unlesbar" --worksheet "$neu" --link $'https://schule.example/\e[31m'
zeile "--link mit Zeilenende" "" 2 "$unlesbar" --worksheet "$neu" --link $'https://schule.example/\n'
zeile "--link zu lang" "" 2 "astorama: Die Adresse für --link ist 201 Zeichen lang, höchstens 200 passen in einen QR-Code, den ein Handy vom Papier liest\.
$hilfe" --worksheet "$neu" --link "https://schule.example/$(printf 'a%.0s' $(seq 178))"
zeile "--link mit --tactile" "" 2 "astorama: --link und --tactile gehen nicht zusammen: einen QR-Code kann man nicht ertasten\.
$hilfe" --worksheet "$neu" --key "$ordner/l.pdf" --tactile --link https://schule.example/
zeile "--link ohne --worksheet" "" 2 "astorama: --link gilt nur mit --worksheet\.
$hilfe" --print --link https://schule.example/ 1,2
zeile "--class ohne --worksheet" "" 2 "astorama: --class gilt nur mit --worksheet\.
$hilfe" --print --class 3 1,2
zeile "--seed ohne --worksheet" "" 2 "astorama: --seed gilt nur mit --worksheet\.
$hilfe" --seed 5
zeile "--nodes mit --print" "" 2 "astorama: --nodes gilt nur mit --worksheet\.
$hilfe" --print --nodes 3-5 1,2
zeile "--worksheet mit --print" "" 2 "astorama: --worksheet und --print gehen nicht zusammen\.
$hilfe" --worksheet "$neu" --print 1,2
zeile "--worksheet mit --export" "" 2 "astorama: --worksheet und --export gehen nicht zusammen\.
$hilfe" --worksheet "$neu" --export "$ordner/a.png" 1,2
zeile "--worksheet mit --explain" "" 2 "astorama: --worksheet und --explain gehen nicht zusammen\.
$hilfe" --worksheet "$neu" --explain hoehe 1,2
zeile "--worksheet mit --size" "" 2 "astorama: --size gilt nur mit --export\.
$hilfe" --worksheet "$neu" --size 10x10
zeile "--worksheet mit TEXT" "" 2 "astorama: Unbekanntes Argument „1,2“: ein Arbeitsblatt braucht keinen TEXT, seine Bäume kommen aus der Saat\.
$hilfe" --worksheet "$neu" 1,2
zeile "--worksheet ohne .pdf" "" 1 \
    "astorama: Unbekanntes Dateiformat „$ordner/neu.png“: das Arbeitsblatt muss auf \.pdf enden\." \
    --worksheet "$ordner/neu.png"
zeile "Ordner fehlt" "" 1 "$(nicht_gespeichert "$ordner/fehlt/neu.pdf" 'Der Ordner existiert nicht\.')" \
    --worksheet "$ordner/fehlt/neu.pdf" --seed 3
zeile "schreibgeschützte Datei" "" 1 "$(nicht_gespeichert "$ordner/alt.pdf" 'Die Datei ist schreibgeschützt\.')" \
    --worksheet "$ordner/alt.pdf" --seed 3
mkdir "$ordner/ordner.pdf"
zeile "Ordner statt Datei" "" 1 "$(nicht_gespeichert "$ordner/ordner.pdf" 'Es ist ein Ordner\.')" \
    --worksheet "$ordner/ordner.pdf" --seed 3
zeile "Name kein UTF-8" "" 1 \
    "$(nicht_gespeichert "$ordner/�.pdf" 'Der Dateiname ist kein gültiges UTF-8 und ließe sich nur unter einem anderen Namen anlegen\.')" \
    --worksheet "$ordner/"$'\xff.pdf' --seed 3
zeile "Größenlimit" "ulimit -f 8" 1 "$(nicht_gespeichert "$neu" 'Die Datei wäre größer, als das System erlaubt\.')" \
    --worksheet "$neu" --seed 3

# Too little memory, wherever it runs out (building the explanations, painting, ending the
# PDF): the sheet is made whole, or it is refused with the message and nothing written; never
# an abort. The smallest limit is too little here, the largest enough.
grosses_blatt=(--seed 1 --tasks 50 --nodes 40-40)
speicher_zu_knapp="$(nicht_gespeichert "$ordner/alt.pdf" 'Für dieses Arbeitsblatt reicht der Speicher nicht\.')"
chmod 644 "$ordner/alt.pdf"
if [ "$bereinigt" != 1 ]; then
    for grenze in 80000 120000 200000 600000; do
        vorher=$(abbild "$ordner")
        status=0
        err=$( (
            eigener_schriftcache "$ablage"
            ulimit -v "$grenze"
            exec timeout 60 "$programm" --worksheet "$ordner/alt.pdf" "${grosses_blatt[@]}"
        ) 2>&1 >/dev/null) || status=$?
        # At least a page for every two tasks, and the key.
        seiten=$(pdfinfo "$ordner/alt.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
        if [ "$status" = 0 ] && [ -z "$err" ] && [ "${seiten:-0}" -gt 25 ]; then
            ergebnis=gelungen
            head -c 3000 /dev/urandom >"$ordner/alt.pdf"
        elif [ "$status" = 1 ] && [[ $err =~ ^${speicher_zu_knapp}$ ]] && [ "$vorher" = "$(abbild "$ordner")" ]; then
            ergebnis=abgelehnt
        else
            ergebnis="status $status, stderr $err"
        fi
        if { [ "$grenze" = 80000 ] && [ "$ergebnis" != abgelehnt ]; } ||
            { [ "$grenze" = 600000 ] && [ "$ergebnis" != gelungen ]; } ||
            { [ "$ergebnis" != gelungen ] && [ "$ergebnis" != abgelehnt ]; }; then
            falsch "Speicherlimit $grenze KB: $ergebnis"
        else
            ok "Speicherlimit $grenze KB: $ergebnis"
        fi
    done
fi

# SIGTERM, SIGHUP and SIGINT while the sheet is written: the new file is removed, the old one
# stays, the status is the signal's. The program is stopped the moment its new file is
# there; a run that has ended by then is tried again.
# A stop arrives after kill returns: waits until the program stands (or has ended), so that
# what is seen of its files then stays as seen.
angehalten() {
    local zustand
    while zustand=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) && [ "${zustand:0:1}" != T ] && [ "${zustand:0:1}" != Z ]; do :; done
}
signalzeile() {
    local signal=$1 status_erwartet=$2 vorher versuch pid neu getroffen status
    vorher=$(abbild "$ordner")
    for versuch in 1 2 3 4 5; do
        env --default-signal="$signal" "$programm" --worksheet "$ordner/alt.pdf" "${grosses_blatt[@]}" 2>/dev/null &
        pid=$!
        getroffen=0
        while [ "$getroffen" = 0 ] && kill -0 "$pid" 2>/dev/null; do
            for neu in "$ordner"/.astorama-*; do
                [ -e "$neu" ] || continue
                kill -STOP "$pid"
                angehalten "$pid"
                [ -e "$neu" ] && getroffen=1
                kill -"$signal" "$pid"
                kill -CONT "$pid"
                break
            done
        done
        status=0
        { wait "$pid"; } 2>/dev/null || status=$?
        [ "$getroffen" = 1 ] && break
        head -c 3000 /dev/urandom >"$ordner/alt.pdf" # the sheet was written whole
        vorher=$(abbild "$ordner")
    done
    if [ "$getroffen" != 1 ]; then
        falsch "$signal beim Schreiben: die neue Datei nie gesehen"
    elif [ "$status" != "$status_erwartet" ] || [ "$vorher" != "$(abbild "$ordner")" ]; then
        falsch "$signal beim Schreiben: status $status (erwartet $status_erwartet)"
        diff <(echo "$vorher") <(abbild "$ordner") | sed 's/^/  Ordner: /'
    else
        ok "$signal beim Schreiben"
    fi
}
signalzeile TERM 143
signalzeile HUP 129
signalzeile INT 130

# A full disk: as root on a small tmpfs filled to its last block.
if [ "$(id -u)" -eq 0 ] && mkdir "$ablage/voll" && mount -t tmpfs -o size=256k tmpfs "$ablage/voll" 2>/dev/null; then
    montiert+=("$ablage/voll")
    ordner=$ablage/voll
    head -c 3000 /dev/urandom >"$ordner/alt.pdf"
    cat /dev/zero >"$ordner/fueller" 2>/dev/null
    platz='Auf dem Datenträger ist kein Platz mehr\.'
    zeile "volle Platte, neue Datei" "" 1 "$(nicht_gespeichert "$ordner/neu.pdf" "$platz")" \
        --worksheet "$ordner/neu.pdf" --seed 3
    zeile "volle Platte, über alte Datei" "" 1 "$(nicht_gespeichert "$ordner/alt.pdf" "$platz")" \
        --worksheet "$ordner/alt.pdf" --seed 3
    # Room for half of the sheet only: the write fails midway.
    rm "$ordner/fueller"
    "$programm" --worksheet "$ablage/halb.pdf" --seed 3
    frei=$(df --output=avail -B1 "$ordner" | tail -n 1)
    head -c $((frei - $(stat -c %s "$ablage/halb.pdf") / 2)) /dev/zero >"$ordner/fueller"
    zeile "halbvolle Platte, über alte Datei" "" 1 "$(nicht_gespeichert "$ordner/alt.pdf" "$platz")" \
        --worksheet "$ordner/alt.pdf" --seed 3
else
    echo "übersprungen: volle Platte (braucht root und tmpfs)"
fi
exit "$fehler"
