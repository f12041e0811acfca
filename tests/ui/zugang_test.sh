#!/bin/bash
# The real program as a screen reader meets it, through AT-SPI in a real X server: the
# drawing is an image described by its tree, an answer box names its question, the
# explanation's drawing tells its step, its nodes and the practice's are walked by keys, and an error
# box reads exactly its message.
# Skipped (77) without the accessibility bus.
set -u

programm=$1
lesen=$(dirname "$0")/zugang_lesen.py
hoeren=$(dirname "$0")/zugang_hoeren.py
for werkzeug in dbus-launch /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null || { echo "SKIP: $werkzeug fehlt"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || { echo "SKIP: python3-gi mit Atspi fehlt"; exit 77; }

vor_dem_start() {
    eval "$(dbus-launch --sh-syntax)"
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    sleep 0.5
}
bei_fehler() {
    [ -s "$ablage/baum.txt" ] && sed 's/^/  gelesen: /' "$ablage/baum.txt" >&2
}
beim_aufraeumen() {
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
}
export ASTORAMA_UEBEN_SAAT=2 # the practice window's first task
. "$(dirname "$0")/xserver.sh"

# Reads what the screen reader finds until it shows the line, at most 5 s.
erwarte() {
    for _ in $(seq 25); do
        timeout 10 /usr/bin/python3 "$lesen" Astorama >"$ablage/baum.txt" 2>"$ablage/lesen.log"
        grep -qxF -- "$1" "$ablage/baum.txt" && return 0
        sleep 0.2
    done
    cat "$ablage/lesen.log" >&2
    fehler "nicht gelesen: $1"
}
# Reads the object with the focus until it is the one expected, at most 5 s.
erwarte_fokus() {
    for _ in $(seq 25); do
        timeout 10 /usr/bin/python3 "$lesen" Astorama fokus >"$ablage/fokus.txt" 2>"$ablage/lesen.log"
        grep -qxF -- "$1" "$ablage/fokus.txt" && return 0
        sleep 0.2
    done
    sed 's/^/  Fokus: /' "$ablage/fokus.txt" >&2
    fehler "nicht im Fokus: $1"
}
# Presses keys while listening to the focus events; the last one must name the object.
hoere_fokus() {
    local erwartet=$1
    shift
    timeout 15 /usr/bin/python3 "$lesen" Astorama ereignisse 3 >"$ablage/ereignisse.txt" 2>"$ablage/lesen.log" &
    local hoerer=$!
    for _ in $(seq 25); do grep -q hört "$ablage/ereignisse.txt" && break; sleep 0.1; done
    taste "$@"
    wait "$hoerer"
    [ "$(tail -n 1 "$ablage/ereignisse.txt")" = "$erwartet" ] && return 0
    sed 's/^/  Ereignis: /' "$ablage/ereignisse.txt" >&2
    fehler "kein Fokusereignis: $erwartet"
}
# Presses the keys while listening; the screen reader must hear the line.
hoere_bei() {
    local zeile=$1
    shift
    timeout 10 /usr/bin/python3 "$hoeren" Astorama 4 "$zeile" >"$ablage/gehoert.txt" 2>&1 &
    local hoerer=$!
    sleep 1
    timeout 5 xdotool key "$@" || fehler "xdotool key $*"
    wait "$hoerer"
    grep -qxF -- "$zeile" "$ablage/gehoert.txt" && return 0
    sed 's/^/  gehört: /' "$ablage/gehoert.txt" >&2
    fehler "nicht gehört: $zeile"
}
taste() {
    timeout 5 xdotool windowfocus --sync "$fenster" || fehler "could not focus the window"
    timeout 5 xdotool key "$@" || fehler "xdotool key $*"
}
# Presses the keys in the window that has the focus now, one by one.
druecke() {
    for k in "$@"; do
        timeout 5 xdotool key "$k" || fehler "xdotool key $k"
        sleep 0.1
    done
}
# Shift+Tab until the focus is on a drawing's node, at most 8 times.
zur_zeichnung() {
    for _ in $(seq 8); do
        druecke shift+Tab
        timeout 10 /usr/bin/python3 "$lesen" Astorama fokus >"$ablage/fokus.txt" 2>"$ablage/lesen.log"
        grep -q "^table cell | " "$ablage/fokus.txt" && return 0
    done
    fehler "keine Zeichnung im Fokus"
}

erwarte "    tree | Strukturierte Ausgabe in Paintbox: | Kein Baum."

# "Neu von PreOrder" with the default text.
oeffne_eingabe
timeout 5 xdotool key Return || fehler "xdotool key Return"
erwarte "    tree | Strukturierte Ausgabe in Paintbox: | Baum mit 9 Knoten, Höhe 4. Wurzel 5. 5 hat links 3 und rechts 8. 3 hat links 1 und rechts 4. 1 hat nur rechts 2. 2 ist ein Blatt. 4 ist ein Blatt. 8 hat links 7 und rechts 9. 7 hat nur links 6. 6 ist ein Blatt. 9 ist ein Blatt."

# "Teste", "Höhe": the box shows the bare answer and tells its question.
taste alt+d
sleep 0.3
for k in Right Return; do timeout 5 xdotool key "$k"; sleep 0.3; done
erwarte "alert | astorama | Höhe: 4"
erwarte "  label | 4 | "
timeout 5 xdotool key Return || fehler "xdotool key Return"

# The drawing walked by its keys: Tab brings the focus to the root's item, the arrows and
# L/R move it, and the screen reader follows to each node's words (Qt 6.4 reports a tree
# item as a table cell, as in its own tree views).
taste Tab
erwarte_fokus "table cell | 5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4"
taste Down
erwarte_fokus "table cell | 3, links von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3"
taste Right Right
erwarte_fokus "table cell | 2, rechts von 1, Ebene 4, Blatt"
taste Home r l
erwarte_fokus "table cell | 7, links von 8, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2"
taste Left Left
erwarte_fokus "table cell | 5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4"
# A screen reader speaks on the focus event, not on a state it would have to poll.
hoere_fokus "table cell | 8, rechts von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3" r
taste shift+Tab

# "Erklären", "Höhe": the explanation is a window of its own, its drawing an image that
# tells the step's marks in the core's words, its sentence a label, and a step moved by the
# arrow key is told anew.
taste alt+e
sleep 0.3
timeout 5 xdotool key h || fehler "xdotool key h"
satz="Der Aufruf Hoehe(5) beginnt; die Höhe h dieses Teilbaums ist die größere der Höhen seiner beiden Teilbäume plus 1."
erwarte "frame | Erklärung: Höhe | "
erwarte "      tree | Zeichnung | Ring um 5; offen: 5."
erwarte "  label | Knoten 5: $satz | "
for _ in 1 2; do timeout 5 xdotool key Right; sleep 0.2; done
erwarte "      tree | Zeichnung | Ring um 1; offen: 5, 3, 1."
erwarte "  label | Knoten 1: ${satz//5/1} | "
# The keyboard starts on "Weiter"; a step moved by the arrow key is heard as it comes (the
# sentence's label tells its new text), while the focus stays on the button; at the last
# step the focus goes to "Anfang".
erwarte_fokus "push button | Weiter"
hoere_bei "object:property-change:accessible-name | label | Knoten 2: ${satz//5/2}" Right
erwarte_fokus "push button | Weiter"
timeout 5 xdotool key End || fehler "xdotool key End"
erwarte_fokus "push button | Anfang"
# Back at step 4 the drawing is walked by the same keys as the main window's, each node
# heard with the step's marks and notes; the arrows walk there and take no step.
druecke Home Right Right Right
zur_zeichnung
erwarte_fokus "table cell | 5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4; offener Aufruf"
druecke Down Down Down
erwarte_fokus "table cell | 2, rechts von 1, Ebene 4, Blatt; offener Aufruf; Knoten dieses Schritts"
druecke Left Left r
erwarte_fokus "table cell | 4, rechts von 3, Ebene 3, Blatt"
erwarte "  label | Knoten 2: ${satz//5/2} | "
druecke End
erwarte_fokus "table cell | 9, rechts von 8, Ebene 3, Blatt"
timeout 5 xdotool key Escape || fehler "xdotool key Escape"
sleep 0.3

# "Üben", "Neue Aufgabe" (seed 2 asks for the leaves): a frame of its own, its drawing an
# image told by its nodes, not by the counts asked for; the checker's sentence is read as
# the window shows it.
taste alt+udiaeresis
sleep 0.3
timeout 5 xdotool key n || fehler "xdotool key n"
erwarte "frame | Üben | "
erwarte "      tree | Zeichnung | Wurzel 29. 29 hat links 12 und rechts 46. 12 hat links 3 und rechts 22. 3 ist ein Blatt. 22 hat links 16 und rechts 26. 16 ist ein Blatt. 26 ist ein Blatt. 46 hat links 40 und rechts 68. 40 hat nur links 38. 38 ist ein Blatt. 68 hat links 65 und rechts 81. 65 ist ein Blatt. 81 ist ein Blatt."
erwarte "  label | Wie viele Blätter hat dieser Baum? | "
timeout 5 xdotool type 7 && timeout 5 xdotool key Return || fehler "xdotool type"
erwarte "  label | Der Baum hat 6 Blätter, nicht 7: Knoten 40 hat ein Kind und ist darum kein Blatt – ein Blatt hat keine Kinder. | "
# Seed 5 asks for the node out of order in 12,7,#,10,#,#,27,28,#,#,87: the drawing is
# walked with words that tell no count, and Space or Enter on a node answers with it.
druecke alt+a alt+a alt+a
erwarte "  label | Welcher Knoten verletzt die Ordnung? | "
zur_zeichnung
erwarte_fokus "table cell | 12, Wurzel, Ebene 1"
druecke Down Down
erwarte_fokus "table cell | 10, rechts von 7, Ebene 3, Blatt"
druecke space
erwarte "  label | Bei Knoten 10 stimmt die Ordnung; verletzt ist sie bei Knoten 27: der Wert 28 in seinem linken Teilbaum ist nicht kleiner als 27. | "
erwarte "  label | 0 von 2 richtig | "
druecke Home r
erwarte_fokus "table cell | 27, rechts von 12, Ebene 2"
druecke Return
erwarte "  label | Richtig! Bei Knoten 27 ist die Ordnung verletzt: der Wert 28 in seinem linken Teilbaum ist nicht kleiner als 27. | "
timeout 5 xdotool key Escape || fehler "xdotool key Escape"
sleep 0.3

# A long bad token: the error box reads the message itself, without break hints.
oeffne_eingabe
token="1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1"
timeout 5 xdotool key ctrl+a && timeout 5 xdotool type "5,$token" && timeout 5 xdotool key Return \
    || fehler "xdotool type"
erwarte "  label | '$token' ist kein gültiger Integerwert. | "
grep -q $'\u200b' "$ablage/baum.txt" && fehler "break hints in what is read"
echo "gelesen wie gezeigt"
