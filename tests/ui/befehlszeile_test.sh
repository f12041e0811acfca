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
# --explain: each question on the default tree and on the worked example. Each row gives
# the number of steps, counted from the tree (two per node for the counts; one per node
# examined for the checks; one per node for pre-order, one more for level order, two for
# in- and post-order), and the answer line, which must be the one --print writes (the
# orders are not on the answer sheet).
beispiel='10,5,#,#,15,20,#,#,12,#,#'
while read -r frage text schritte antwort; do
    name="Erklärung $frage $text"
    aus=$(timeout 10 "$programm" --explain "$frage" "$text" 2>&1) || { echo "FEHLER $name: status $?"; fehler=1; continue; }
    zeilen=$(wc -l <<<"$aus")
    letzte=$(tail -n 1 <<<"$aus")
    schritt_n=$(sed -n "${schritte}p" <<<"$aus")
    if [ "$zeilen" -ne $((schritte + 1)) ] || [ "$letzte" != "$antwort" ] \
        || { [[ $frage != *order ]] && ! grep -qxF -- "$antwort" <<<"$(timeout 10 "$programm" --print "$text")"; } \
        || [[ $schritt_n != "Schritt $schritte/$schritte: "*"${antwort##*: }" ]] \
        || [ "$(grep -c '^Schritt [0-9]*/'"$schritte"': [^ ]' <<<"$aus")" -ne "$schritte" ]; then
        echo "FEHLER $name: $zeilen Zeilen (erwartet $((schritte + 1))), zuletzt „$letzte“"
        printf '%s\n' "$aus" | sed 's/^/  /'
        fehler=1
    else
        echo "ok     $name"
    fi
    # The trace: one JSON object with exactly the keys of the contract, FRAGE as given,
    # as many steps, the answer of the box, and the answer in the last sentence.
    if ! timeout 10 "$programm" --explain "$frage" --json "$text" | node -e '
        const [frage, schritte, antwort] = process.argv.slice(1);
        const spur = JSON.parse(require("fs").readFileSync(0, "utf8"));
        const gleich = (a, b) => JSON.stringify(a) === JSON.stringify(b);
        const fehlt = [];
        if (!gleich(Object.keys(spur), ["frage", "antwort", "knoten", "schritte"])) fehlt.push("Schlüssel");
        if (spur.frage !== frage) fehlt.push("frage");
        if (spur.antwort !== antwort.replace(/^.*: /, "")) fehlt.push("antwort");
        if (spur.schritte.length !== Number(schritte)) fehlt.push("Zahl der Schritte");
        const schluessel = ["fokus", "stapel", "satz", "marken", "notizen", "ergebnisse"];
        // A step the student can foresee carries its question too; a traversal its sequence,
        // a level order also its queue.
        const folge = { preorder: ["folge"], inorder: ["folge"], postorder: ["folge"], levelorder: ["folge", "warteschlange"] }[frage] ?? [];
        for (const s of spur.schritte) {
            const keys = Object.keys(s);
            if (!gleich(keys, [...schluessel, ...folge]) && !gleich(keys, [...schluessel, "vorhersage", ...folge])) fehlt.push("Schrittschlüssel");
        }
        // The sequence grows by the node of the step or not at all and ends as the order.
        if (folge.length) {
            let davor = [];
            for (const s of spur.schritte) {
                if (!gleich(s.folge, davor) && !gleich(s.folge, [...davor, s.fokus])) fehlt.push("folge");
                davor = s.folge;
            }
            const werte = davor.map((k) => spur.knoten[k].wert).join(", ");
            if (werte !== (spur.antwort === "leer" ? "" : spur.antwort)) fehlt.push("folge am Ende");
        }
        if (!spur.schritte.at(-1).satz.endsWith(spur.antwort)) fehlt.push("letzter Satz");
        for (const k of spur.knoten) if (!gleich(Object.keys(k), ["wert", "links", "rechts"])) fehlt.push("Knoten");
        if (fehlt.length) { console.error(fehlt.join(", ")); process.exit(1); }
    ' "$frage" "$schritte" "$antwort"; then
        echo "FEHLER $name --json"; fehler=1
    else
        echo "ok     $name --json"
    fi
done <<TABELLE
hoehe        $vorgabe   18 Höhe: 4
knotenanzahl $vorgabe   18 Knotenanzahl: 9
blattanzahl  $vorgabe   18 Blattanzahl: 4
suchbaum     $vorgabe    9 JA, ist ein Suchbaum
avl          $vorgabe    9 JA, ist ein AVL-Baum
hoehe        $beispiel  10 Höhe: 3
knotenanzahl $beispiel  10 Knotenanzahl: 5
blattanzahl  $beispiel  10 Blattanzahl: 3
suchbaum     $beispiel   3 NEIN, ist kein Suchbaum
avl          $beispiel   5 JA, ist ein AVL-Baum
preorder     $vorgabe    9 PreOrder: 5, 3, 1, 2, 4, 8, 7, 6, 9
inorder      $vorgabe   18 InOrder: 1, 2, 3, 4, 5, 6, 7, 8, 9
postorder    $vorgabe   18 PostOrder: 2, 1, 4, 3, 6, 7, 9, 8, 5
levelorder   $vorgabe   10 LevelOrder: 5, 3, 8, 1, 4, 7, 9, 2, 6
inorder      $beispiel  10 InOrder: 5, 10, 20, 15, 12
levelorder   $beispiel   6 LevelOrder: 10, 5, 15, 20, 12
TABELLE

# The worked example word for word: the root and 5 hold, 15 breaks the order.
pruefe_text "Erklärung Suchbaum des Beispiels" \
    "Schritt 1/3: Knoten 10: Das Maximum seines linken Teilbaums ist 5 (linkes Kind von 10), also kleiner als 10; das Minimum seines rechten Teilbaums ist 12 (rechtes Kind von 15), also größer als 10 – an diesem Knoten stimmt die Ordnung.
Schritt 2/3: Knoten 5: Beide Teilbäume sind leer – an diesem Knoten stimmt die Ordnung.
Schritt 3/3: Knoten 15: Das Maximum seines linken Teilbaums ist 20 (linkes Kind von 15), also nicht kleiner als 15 – an diesem Knoten ist die Ordnung verletzt. Antwort: NEIN, ist kein Suchbaum
NEIN, ist kein Suchbaum" --explain suchbaum "$beispiel"
pruefe "Erklärung InOrder falscher Wert" 1 stderr "^astorama: 'x' ist kein gültiger Integerwert\.$" --explain inorder 5,x
pruefe_text "Erklärung InOrder des leeren Baums" \
    $'Schritt 1/1: Der Baum ist leer, also wird nichts geschrieben. Antwort: leer\nInOrder: leer' --explain inorder ""
pruefe_text "Erklärung des leeren Baums" $'Schritt 1/1: Der Baum ist leer, also hat er 0 Blätter. Antwort: 0\nBlattanzahl: 0' \
    --explain blattanzahl ""
# UTF-8 on stdout whatever the locale ("≥" of a note), nothing after the object but its newline.
json=$(timeout 10 "$programm" --explain suchbaum --json "$beispiel" | od -An -c | tr -d ' \n')
[[ $json == '{'*'342211245'*'}\n' ]] || { echo "FEHLER --json: kein UTF-8-Objekt mit einem Zeilenende: $json"; fehler=1; }

# A step's picture: the last by default, any of 1..N, in the layout's size or the one asked.
pruefe "Schritt als PNG"      0 stdout '^$' --export "$ablage/e.png" --explain suchbaum "$beispiel"
pruefe "Schritt 3 als PNG"    0 stdout '^$' --export "$ablage/e3.png" --explain suchbaum --step 3 "$beispiel"
pruefe "Schritt 1 als PNG"    0 stdout '^$' --export "$ablage/e1.png" --explain suchbaum --step 1 "$beispiel"
cmp -s "$ablage/e.png" "$ablage/e3.png" || { echo "FEHLER Schritt: der letzte ist nicht die Vorgabe"; fehler=1; }
if cmp -s "$ablage/e1.png" "$ablage/e3.png" || ! file "$ablage/e1.png" | grep -q 'PNG image data'; then
    echo "FEHLER Schritt 1: $(file "$ablage/e1.png"), oder gleich Schritt 3"; fehler=1
fi
# Without --size as large as the layout needs: more than the tree export's default, and
# larger for a larger tree (the same question on both).
groesse_von() { file "$1" | sed -E 's/.*PNG image data, ([0-9]+) x ([0-9]+),.*/\1 \2/'; }
pruefe "Schritt des kleinen Baums" 0 stdout '^$' --export "$ablage/k.png" --explain hoehe "$beispiel"
read -r b0 h0 < <(groesse_von "$ablage/e.png")
read -r b1 h1 < <(groesse_von "$ablage/k.png")
pruefe "Schritt des großen Baums" 0 stdout '^$' --export "$ablage/g.png" --explain hoehe "$vorgabe"
read -r b2 h2 < <(groesse_von "$ablage/g.png")
if [ "$b0" -le 193 ] || [ "$b2" -le "$b1" ] || [ "$h2" -le "$h1" ]; then
    echo "FEHLER Schritt ohne --size: ${b0}x$h0, ${b1}x$h1 und ${b2}x$h2"; fehler=1
fi
pruefe "Schritt als SVG mit Größe" 0 stdout '^$' --export "$ablage/e.svg" --explain avl --step 2 --size 640x480 "$beispiel"
grep -q 'viewBox="0 0 640 480"' "$ablage/e.svg" && grep -q '>15</text>' "$ablage/e.svg" \
    || { echo "FEHLER Schritt als SVG: nicht 640x480 oder ohne den Wert 15"; fehler=1; }
pruefe "Schritt als PNG mit Größe" 0 stdout '^$' --export "$ablage/e5.png" --explain hoehe --size 50x700 "$beispiel"
[ "$(groesse_von "$ablage/e5.png")" = "50 700" ] || { echo "FEHLER Schritt 50x700: $(file "$ablage/e5.png")"; fehler=1; }
# A step outside 1..N, and what is no step at all: status 1, no file.
for schritt in 0 4 -1 99999999999999999999; do
    pruefe_ohne_datei "Schritt $schritt" "^astorama: „.*s\.png“ wurde nicht gespeichert\. Schritt $schritt gibt es nicht; die Erklärung hat die Schritte 1 bis 3\.$" \
        "$ablage/s.png" --export "$ablage/s.png" --explain suchbaum --step "$schritt" "$beispiel"
done
pruefe_ohne_datei "Schritt 2 des leeren Baums" '^astorama: .* Schritt 2 gibt es nicht; die Erklärung hat nur Schritt 1\.$' \
    "$ablage/s.png" --export "$ablage/s.png" --explain avl --step 2 ""
pruefe_ohne_datei "Schritt „zwei“" '^astorama: Ungültiger Schritt „zwei“: erwartet eine ganze Zahl ab 1\.$' \
    "$ablage/s.png" --export "$ablage/s.png" --explain avl --step zwei "$beispiel"
pruefe_ohne_datei "Schritt falscher Wert" "^astorama: '5 ' ist kein gültiger Integerwert\.$" "$ablage/s.png" \
    --export "$ablage/s.png" --explain hoehe "5 ,3"
pruefe_ohne_datei "Schritt unbekannte Endung" '^astorama: Unbekanntes Dateiformat' "$ablage/s.gif" \
    --export "$ablage/s.gif" --explain hoehe "$beispiel"
pruefe_ohne_datei "Schritt in einen fehlenden Ordner" 'wurde nicht gespeichert\. Der Ordner existiert nicht\.$' \
    "$ablage/fehlt/s.png" --export "$ablage/fehlt/s.png" --explain hoehe "$beispiel"
pruefe "Erklärung falscher Wert" 1 stderr "^astorama: ',3' ist kein gültiger Integerwert\.$" --explain hoehe "5,,3"
# A full stdout is an error, not a success.
for art in "" --json; do
    status=0
    timeout 10 "$programm" --explain knotenanzahl $art "$vorgabe" >/dev/full 2>"$ablage/voll" || status=$?
    if [ "$status" -ne 1 ] || ! grep -q 'Die Ausgabe ist unvollständig' "$ablage/voll"; then
        echo "FEHLER Erklärung $art nach /dev/full: status $status"; fehler=1
    else
        echo "ok     Erklärung $art nach /dev/full"
    fi
done
# Misuse: status 2, and no file.
while IFS='|' read -r name muster argumente; do
    eval "set -- $argumente"
    pruefe "$name" 2 stderr "$muster" "$@"
    if [ -e "$ablage/m.png" ]; then echo "FEHLER $name: Datei geschrieben"; fehler=1; rm -f "$ablage/m.png"; fi
done <<'TABELLE'
unbekannte FRAGE|^astorama: Unbekannte FRAGE „Suchbaum“: erwartet hoehe, knotenanzahl, blattanzahl, suchbaum, avl, preorder, inorder, postorder, levelorder, einfuegen, loeschen oder suchen\.$|--explain Suchbaum 5,3
unbekannte FRAGE beim Export|^astorama: Unbekannte FRAGE „anzahl“|--export "$ablage/m.png" --explain anzahl 5,3
FRAGE fehlt|^astorama: Nach '--explain' fehlt der Wert\.$|--explain
--json ohne --explain|^astorama: --json gilt nur mit --explain\.$|--json 5,3
--json mit --print|^astorama: --json gilt nur mit --explain\.$|--print --json 5,3
--json mit --export|^astorama: --json und --export gehen nicht zusammen\.$|--export "$ablage/m.png" --explain avl --json 5,3
--step ohne --export|^astorama: --step gilt nur mit --export und --explain\.$|--explain avl --step 1 5,3
--step ohne --explain|^astorama: --step gilt nur mit --export und --explain\.$|--export "$ablage/m.png" --step 1 5,3
--step allein|^astorama: --step gilt nur mit --export und --explain\.$|--step 1
--explain mit --print|^astorama: --print und --explain gehen nicht zusammen\.$|--print --explain hoehe 5,3
--size ohne --export|^astorama: --size gilt nur mit --export\.$|--explain hoehe --size 5x5 5,3
ohne TEXT|^astorama: Es braucht genau einen TEXT, den Baum\.$|--explain hoehe
zwei TEXTe|^astorama: Es braucht genau einen TEXT, den Baum\.$|--export "$ablage/m.png" --explain hoehe 5,3 7
TABELLE
# Search, insert and delete: the answer or the new tree on stdout and nothing on stderr; a
# refusal one German line on stderr, status 1, nothing on stdout; misuse status 2.
while IFS='|' read -r name status_erwartet muster argumente; do
    eval "set -- $argumente"
    aus=$(timeout 10 "$programm" "$@" 2>"$ablage/err") && status=0 || status=$?
    err=$(cat "$ablage/err")
    if [ "$status" -eq 0 ]; then text=$aus; andere=$err; else text=$err; andere=$aus; fi
    if [ "$status" -ne "$status_erwartet" ] || ! grep -qE -- "$muster" <<<"$text" || [ -n "$andere" ] \
        || { [ "$status" -eq 1 ] && [ "$(wc -l <<<"$text")" -ne 1 ]; }; then
        echo "FEHLER $name: status $status (erwartet $status_erwartet)"; printf '  stdout: %s\n  stderr: %s\n' "$aus" "$err"; fehler=1
    else
        echo "ok     $name"
    fi
done <<'TABELLE'
Suchen JA|0|^JA, 3 ist im Baum$|--search 3 5,3,#,#,8
Suchen NEIN|0|^NEIN, 7 ist nicht im Baum$|--search 7 5,3,#,#,8
Einfügen|0|^5,3,#,#,8,7$|--insert 7 5,3,#,#,8
Einfügen negativ|0|^5,-5$|--insert=-5 5
Einfügen in den leeren Baum|0|^7$|--insert 7 ""
AVL-Einfügen mit Doppelrotation|0|^20,10,#,#,30$|--insert 20 --avl 10,#,30
Löschen mit Nachfolger|0|^6,3,#,#,8,7,#,#,9$|--delete 5 5,3,#,#,8,7,6,#,#,#,9
Löschen mit Vorgänger|0|^3,#,8,7,6,#,#,#,9$|--delete 5 --predecessor 5,3,#,#,8,7,6,#,#,#,9
AVL-Löschen|0|^4,2,#,3,#,#,5$|--delete 1 --avl 2,1,#,#,4,3,#,#,5
Löschen der Wurzel|0|^#$|--delete 5 5
Einfügen kein Suchbaum|1|^astorama: Der Baum ist kein Suchbaum – |--insert 7 5,8
AVL-Einfügen kein AVL-Baum|1|^astorama: Der Baum ist kein AVL-Baum – |--insert 4 --avl 1,#,2,#,3
Einfügen schon da|1|^astorama: 3 ist schon im Baum – |--insert 3 5,3
Löschen nicht da|1|^astorama: 4 ist nicht im Baum – |--delete 4 5,3
Einfügen kein 16-Bit-Wert|1|^astorama: '32768' ist kein gültiger Integerwert\.$|--insert 32768 5
Einfügen falscher Baum|1|^astorama: ',3' ist kein gültiger Integerwert\.$|--insert 4 5,,3
Erklärung Einfügen|0|^Schritt 7/7: Linksrotation um 10: .*Der Baum danach: 20,10,#,#,30$|--explain einfuegen --value 20 --avl 10,#,30
Erklärung Suchen|0|^NEIN, 7 ist nicht im Baum$|--explain suchen --value 7 5,3
Erklärung Löschen als JSON|0|"aktion": "vorgaenger"|--explain loeschen --value 5 --predecessor --json 5,3,#,#,8
Erklärung abgelehnt|1|^astorama: 3 ist schon im Baum – |--explain einfuegen --value 3 5,3
Einfügen und Löschen|2|^astorama: --insert und --delete gehen nicht zusammen\.$|--insert 3 --delete 4 5
Einfügen und Drucke|2|^astorama: --insert und --print gehen nicht zusammen\.$|--insert 3 --print 5
Suchen mit Erklärung|2|^astorama: --search und --explain gehen nicht zusammen\.$|--search 3 --explain hoehe 5
--avl beim Suchen|2|^astorama: --avl gilt nur mit --insert, --delete|--search 3 --avl 5
--avl allein|2|^astorama: --avl gilt nur mit --insert, --delete|--avl 5
--predecessor beim Einfügen|2|^astorama: --predecessor gilt nur mit --delete|--insert 3 --predecessor 5
--value ohne Operation|2|^astorama: --value gilt nur mit --explain einfuegen|--explain hoehe --value 3 5
Operation ohne --value|2|^astorama: --explain loeschen braucht den Wert: --value V\.$|--explain loeschen 5
Einfügen ohne TEXT|2|^astorama: Es braucht genau einen TEXT, den Baum\.$|--insert 3
TABELLE
rm -f "$ablage/o.png"
pruefe "Schritt einer Operation" 0 stderr '^$' --export "$ablage/o.png" --explain einfuegen --value 20 --avl --step 6 10,#,30
file "$ablage/o.png" | grep -q 'PNG image data' || { echo "FEHLER Schritt einer Operation: kein PNG"; fehler=1; }
pruefe "Hilfe nennt --insert" 0 stdout '--insert <V> +Fügt V in den Suchbaum TEXT ein' --help
pruefe "Hilfe nennt --predecessor" 0 stdout '--predecessor +Löscht mit --delete einen Knoten' --help

# No window system, even when one that cannot be reached is named.
QT_QPA_PLATFORM=xcb pruefe "Erklärung mit QT_QPA_PLATFORM=xcb" 0 stdout '^NEIN, ist kein Suchbaum$' --explain suchbaum "$beispiel"
rm -f "$ablage/p.png"
QT_QPA_PLATFORM=xcb pruefe "Schritt mit -platform xcb" 0 stderr '^$' -platform xcb --export "$ablage/p.png" --explain suchbaum "$beispiel"
cmp -s "$ablage/p.png" "$ablage/e.png" || { echo "FEHLER Schritt mit -platform xcb: nicht die Zeichnung"; fehler=1; }
pruefe "Hilfe nennt --explain" 0 stdout '--explain <FRAGE> +Erklärt die Antwort auf FRAGE' --help

# Paper: a see-through PNG, a finer one with its resolution in the file, the SVG in millimetres.
pphys() { python3 -c 'import sys,struct; d=open(sys.argv[1],"rb").read(); i=d.find(b"pHYs"); print(*struct.unpack(">IIB", d[i+4:i+13]))' "$1"; }
pruefe "Hilfe nennt --transparent" 0 stdout '--transparent +Zeichnet für --export auf durchsichtigen' --help
pruefe "Hilfe nennt --dpi"         0 stdout '--dpi <DPI> +Auflösung des PNG für --export'              --help
pruefe "Hilfe nennt --worksheet"   0 stdout '--worksheet <BLATT> +Schreibt ohne Fenster ein Arbeitsblatt'      --help
pruefe "Hilfe nennt --nodes"       0 stdout '--nodes <A-B> +Knoten je Baum des Arbeitsblatts'              --help
pruefe "Export durchsichtig" 0 stdout '^$' --export "$ablage/d.png" --transparent "$vorgabe"
file "$ablage/d.png" | grep -q 'PNG image data, 193 x 145, 8-bit/color RGBA' || { echo "FEHLER Export durchsichtig: $(file "$ablage/d.png")"; fehler=1; }
for zeile in "96 193x145 193 x 145 3780" "300 193x145 603 x 453 11811" "300 800x600 2500 x 1875 11811" "2400 10x10 250 x 250 94488"; do
    read -r dpi groesse b _ h punkte <<<"$zeile"
    rm -f "$ablage/r.png"
    pruefe "Export --dpi $dpi --size $groesse" 0 stdout '^$' --export "$ablage/r.png" --dpi "$dpi" --size "$groesse" "$vorgabe"
    file "$ablage/r.png" | grep -q "PNG image data, $b x $h," || { echo "FEHLER Export --dpi $dpi: $(file "$ablage/r.png")"; fehler=1; }
    [ "$(pphys "$ablage/r.png")" = "$punkte $punkte 1" ] || { echo "FEHLER Export --dpi $dpi: pHYs $(pphys "$ablage/r.png")"; fehler=1; }
done
pruefe "Export SVG" 0 stdout '^$' --export "$ablage/klein.svg" "$vorgabe"
grep -q 'width="51.0646mm" height="38.3646mm"' "$ablage/klein.svg" || { echo "FEHLER Export SVG: keine Millimeter"; fehler=1; }
for dpi in 0 2401 abc 3.5 " 96" -1 ""; do
    pruefe_ohne_datei "Export --dpi „$dpi“" "^astorama: Ungültige Auflösung „$dpi“: erwartet eine ganze Zahl von 1 bis 2400\.$" \
        "$ablage/f6.png" --export "$ablage/f6.png" --dpi "$dpi" "$vorgabe"
done
pruefe_ohne_datei "Export zu viele Pixel" '^astorama: Zu groß: 10000x10000 bei 97 dpi wären 10104x10104 Pixel, erlaubt sind höchstens 100 Millionen\.$' \
    "$ablage/f8.png" --export "$ablage/f8.png" --dpi 97 --size 10000x10000 "$vorgabe"
pruefe "Auflösung für SVG"        2 stderr '^astorama: --dpi gilt nur für PNG\.$'         --export "$ablage/f7.svg" --dpi 300 "$vorgabe"
[ -e "$ablage/f7.svg" ] && { echo "FEHLER Auflösung für SVG: Datei geschrieben"; fehler=1; }
pruefe "Auflösung ohne Export"    2 stderr '^astorama: --dpi gilt nur mit --export\.$'       --dpi 300
pruefe "Auflösung mit Drucke"     2 stderr '^astorama: --dpi gilt nur mit --export\.$'       --print --dpi 300 "$vorgabe"
pruefe "Durchsichtig ohne Export" 2 stderr '^astorama: --transparent gilt nur mit --export\.$' --transparent
pruefe "Durchsichtig mit Drucke"  2 stderr '^astorama: --transparent gilt nur mit --export\.$' --print --transparent "$vorgabe"
exit "$fehler"
