#!/bin/bash
# Random input for the real program in a real X server: the input dialog with trees,
# garbage, long and Unicode texts; the five answers; typing and pasting into the memo
# and the dialog's line with and without a clipboard owner; resizing; context menus,
# copying and saving the drawing; the explanation window; practice and its settings.
# Fails when the program dies, writes a sanitizer report, keeps a dialog from showing
# or closing, or does not end with status 0 after Alt+D, B.
# MONKEY_SEKUNDEN (default 60) sets the length, MONKEY_SEED the seed: the same seed
# gives the same actions, so a failure can be repeated. MONKEY_BILD names a file for a
# picture of the screen at a failure; MONKEY_LAUT=1 prints every action.
set -u

programm=$1
sekunden=${MONKEY_SEKUNDEN:-60}
seed=${MONKEY_SEED:-1998}
[[ $sekunden =~ ^[0-9]+$ ]] || { echo "MONKEY_SEKUNDEN: not a number: $sekunden" >&2; exit 2; }
[[ $seed =~ ^[0-9]+$ ]] || { echo "MONKEY_SEED: not a number: $seed" >&2; exit 2; }
echo "seed $seed, $sekunden s"

protokoll=()
schritt=0
bei_fehler() {
    echo "seed $seed, step $schritt, ${SECONDS} s; repeat with MONKEY_SEED=$seed" >&2
    echo "last actions:" >&2
    local n=${#protokoll[@]} i
    for ((i = n > 20 ? n - 20 : 0; i < n; i++)); do echo "  ${protokoll[i]}" >&2; done
    if [ -n "${MONKEY_BILD:-}" ] && [ -n "${DISPLAY:-}" ]; then
        timeout 5 import -window root "$MONKEY_BILD" && echo "screen: $MONKEY_BILD" >&2
    fi
}

. "$(dirname "$0")/xserver.sh"
for werkzeug in xclip xprop; do
    command -v "$werkzeug" >/dev/null || fehler "$werkzeug needed"
done
echo "window $fenster on $DISPLAY"

# $RANDOM only ever in this shell: a subshell would draw from a fresh seed.
RANDOM=$seed
zufall() { zahl=$((RANDOM % $1)); }
waehle() { wahl=${*:RANDOM % $# + 1:1}; }
notiere() {
    protokoll+=("$schritt: $*")
    [ -n "${MONKEY_LAUT:-}" ] && echo "$schritt: $*"
}

# No X request may wait long, whatever state the program is in.
xdo() { timeout 5 xdotool "$@" >/dev/null 2>&1; }
# Characters outside the keymap need a remapped key each, which takes xdotool longer.
tippe() {
    local pause=4
    [[ $1 == *[![:ascii:]]* ]] && pause=12
    timeout $((5 + ${#1} / 15)) xdotool type --delay "$pause" -- "$1" >/dev/null 2>&1
}

# Ends the test if the program died or wrote a sanitizer report.
gesund() {
    programm_gesund && return 0
    local _
    for _ in $(seq 100); do   # a sanitizer ends the process once its report is written
        kill -0 "$prog" 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$prog" 2>/dev/null; then
        local status=0
        wait "$prog" || status=$?
        prog=""
        fehler "the program ended during the run (status $status)"
    fi
    fehler "sanitizer report"
}

# The program's visible windows besides the main window, as id:kind in $offen.
# Menus are the override-redirect ones; tooltips go by themselves and are left out.
andere_fenster() {
    offen=()
    local id typ
    for id in $(timeout 5 xdotool search --onlyvisible --maxdepth 1 --pid "$prog" 2>/dev/null); do
        [ "$id" = "$fenster" ] && continue
        typ=$(timeout 5 xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null)
        case $typ in
            *TOOLTIP*) ;;
            *DIALOG*) offen+=("$id:dialog") ;;
            *)
                if timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
                    offen+=("$id:menu")
                else
                    offen+=("$id:fenster")
                fi ;;
        esac
    done
}

# Waits up to $2 seconds for a window of kind $1 (dialog, menu); its id in $gefunden.
warte_auf() {
    local ende=$((SECONDS + $2)) f
    gefunden=""
    while :; do
        andere_fenster
        for f in "${offen[@]}"; do
            [ "${f#*:}" = "$1" ] && { gefunden=${f%%:*}; return 0; }
        done
        ((SECONDS < ende)) || return 1
        programm_gesund || return 1
        sleep 0.05
    done
}

# Waits up to $2 seconds for a dialog other than $1; its id in $gefunden.
warte_auf_box() {
    local ende=$((SECONDS + $2)) f
    gefunden=""
    while :; do
        andere_fenster
        for f in "${offen[@]}"; do
            [ "${f#*:}" = dialog ] && [ "${f%%:*}" != "$1" ] && { gefunden=${f%%:*}; return 0; }
        done
        ((SECONDS < ende)) || return 1
        programm_gesund || return 1
        sleep 0.05
    done
}

# Waits up to $1 seconds until no window besides the main one is open.
warte_bis_zu() {
    local ende=$((SECONDS + $1))
    while :; do
        andere_fenster
        [ ${#offen[@]} -eq 0 ] && return 0
        ((SECONDS < ende)) || return 1
        programm_gesund || return 1
        sleep 0.05
    done
}

# Before every step: nothing left open. Anything still there gets Escape; a window
# that does not go is a hang.
raeume_auf() {
    local runde id menue=0
    for runde in 1 2 3 4 5 6 7 8 9 10; do
        andere_fenster
        if [ ${#offen[@]} -eq 0 ]; then
            # A menu closed with Escape leaves the menu bar waiting for a letter.
            [ "$menue" -eq 1 ] && { xdo windowfocus --sync "$fenster"; xdo key Escape; }
            return 0
        fi
        notiere "left open: ${offen[*]}, Escape"
        id=${offen[0]%%:*}
        case ${offen[0]} in
            *:menu) menue=1 ;;
            *) xdo windowfocus --sync "$id" ;;   # no window manager hands the focus on
        esac
        xdo key Escape
        sleep 0.3
        gesund
    done
    fehler "windows ${offen[*]} stay open after Escape ten times"
}

# Clipboard and selection owners: an xclip in the foreground per selection.
declare -A besitzer=([clipboard]="" [primary]="")
beende_besitzer() {
    local pid=${besitzer[$1]}
    besitzer[$1]=""
    [ -n "$pid" ] || return 0
    # Only a job still running is ours; the number of one that ended may be reused.
    if [[ " $(jobs -p | tr '\n' ' ') " == *" $pid "* ]]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
}
# besitze SELECTION TEXT [TARGET]
besitze() {
    beende_besitzer "$1"
    printf '%s' "$2" >"$ablage/$1.txt"
    xclip -quiet -selection "$1" ${3:+-t "$3"} -i "$ablage/$1.txt" >/dev/null 2>&1 &
    besitzer[$1]=$!
    sleep 0.15
}
# No owner at all: take the selection from whoever holds it (the program after a copy),
# then vanish.
leere() {
    besitze "$1" ""
    beende_besitzer "$1"
    sleep 0.05
}

# One value token, valid by the reader's rules, in $w; mostly within 16 bits.
wert() {
    zufall 40
    if ((zahl < 20)); then w=$((RANDOM % 100))
    elif ((zahl < 25)); then w=-$((RANDOM % 1000))
    elif ((zahl < 29)); then w=$((RANDOM - 16384))
    elif ((zahl < 32)); then printf -v w '$%X' "$RANDOM"
    elif ((zahl < 34)); then printf -v w '%s$%x' - $((RANDOM % 4096))
    elif ((zahl < 36)); then w=" $((RANDOM % 10))"   # leading blanks are allowed
    elif ((zahl < 38)); then w=+$((RANDOM % 50))
    elif ((zahl < 39)); then waehle 32767 -32768 '$7FFF' '-$8000' +0 -0 '$FFFFFFFF'; w=$wahl
    else waehle 32768 65535 65536 2147483647 -2147483648 '$7fffffff' '$80000000'; w=$wahl
    fi
}
baum_teil() {
    if (($1 > 8 || RANDOM % 3 == 0)); then
        zufall 8
        case $zahl in
            0) text+="#x," ;;
            *) text+="#," ;;
        esac
        return
    fi
    wert
    text+="$w,"
    baum_teil $(($1 + 1))
    baum_teil $(($1 + 1))
}
# A valid pre-order text of at most 255 characters in $text.
baumtext() {
    local i
    zufall 6
    text=""
    case $zahl in
        0) # a chain to the left, as deep as the limit allows
            for ((i = 0; i < 128; i++)); do text+="$((RANDOM % 10)),"; done ;;
        1) # a chain to the right
            for ((i = 0; i < 64; i++)); do text+="$((RANDOM % 10)),#,"; done ;;
        *) baum_teil 0 ;;
    esac
    text=${text%,}
    zufall 2
    ((zahl)) && while [[ $text == *,# ]]; do text=${text%,#}; done   # trailing # may go
    if ((${#text} > 255)); then
        text=${text:0:256}
        text=${text%,*}
    fi
}
muelltext() {
    local pool='0123456789,,,###$$+-  abcfxyzXYZ;:.!?"()[]{}<>\/|&%*=_~^@`'"'" n i
    zufall 60
    n=$((zahl + 1))
    text=""
    for ((i = 0; i < n; i++)); do text+=${pool:RANDOM % ${#pool}:1}; done
}
langtext() {
    local n lang=""
    zufall 300
    n=$((256 + zahl))
    zufall 2
    if ((zahl)); then
        while ((${#lang} < n)); do lang+="$((RANDOM % 10)),"; done
    else
        while ((${#lang} < n)); do muelltext; lang+=$text; done
    fi
    text=${lang:0:n}
}
unicodetext() {
    local teile=(ä ö ü Ä Ö Ü ß € µ é 'é' 😀 🌳 '👩‍💻' 中 文 ع ש '１' '٣' ' ' '−' '，' '＃' '€5' '5,ä,3' '😀,1' 1 2 , , '#')
    local n i
    zufall 20
    n=$((zahl + 1))
    text=""
    for ((i = 0; i < n; i++)); do waehle "${teile[@]}"; text+=$wahl; done
}
# Any of the texts above, for typing or pasting, in $text; its kind in $art.
irgendein_text() {
    zufall 5
    case $zahl in
        0) baumtext; art=baum ;;
        1) muelltext; art=muell ;;
        2) langtext; art=lang ;;
        3) unicodetext; art=unicode ;;
        4) baumtext; text="${text:0:40}"$'\n'"${text:40}"; art=zeilen ;;
    esac
}

# A clipboard state for the selection $1, described in $zustand.
setze_ablage() {
    zufall 10
    case $zahl in
        0 | 1 | 2) leere "$1"; zustand="$1 without owner" ;;
        3) besitze "$1" ""; zustand="$1 owner with empty text" ;;
        4) besitze "$1" "$(printf '%04096d' 0)x" image/png; zustand="$1 owner offering only image/png" ;;
        5) besitze "$1" "<b>5</b>,3" text/html; zustand="$1 owner offering only text/html" ;;
        6) text=""; while ((${#text} < 20000)); do text+="1,2,#,"; done
           besitze "$1" "$text"; zustand="$1 owner with 20000 characters" ;;
        *) irgendein_text; besitze "$1" "$text"; zustand="$1 owner with $art text (${#text} chars)" ;;
    esac
}

# Clicks item $2 of menu $1 (0 "Datei", 1 "Teste") with the mouse.
klicke_menue() {
    local x=26 WINDOW X Y WIDTH HEIGHT SCREEN
    (($1 == 1)) && x=71
    xdo mousemove --window "$fenster" "$x" 9 click 1
    warte_auf menu 5 || { gesund; fehler "no menu after clicking the menu bar at $x,9"; }
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$gefunden")"
    # Rows of 22 pixels; in "Datei" a separator of 2 lies before "Beenden".
    xdo mousemove "$((X + 30))" "$((Y + 11 + 22 * $2))" click 1
}

oeffne_dialog() {
    zufall 3
    case $zahl in
        0) xdo key alt+d; warte_auf menu 5; xdo key n; weg="Alt+D, N" ;;
        1) xdo key alt+d; warte_auf menu 5; xdo key Return; weg="Alt+D, Return" ;;
        2) klicke_menue 0 0; weg="mouse" ;;
    esac
    finde_fenster PreOrder-Eingabe
    dialog=$titelfenster
    [ -n "$dialog" ] || { gesund; fehler "no dialog 'PreOrder-Eingabe' within 8 s after $weg"; }
    xdo windowfocus --sync "$dialog"
}

# Pastes into the focused control in one of the ways a user does; for the middle
# click $1 $2 is the spot relative to window $3.
einfuegen() {
    local sel=clipboard weg
    zufall 4
    ((zahl == 3)) && sel=primary
    setze_ablage "$sel"
    zufall 3
    local rennen=$zahl   # 0: the owner vanishes while the paste asks for the text
    if [ "$sel" = primary ]; then
        weg="middle click"
        xdo mousemove --window "$3" "$1" "$2" click 2
    else
        waehle ctrl+v shift+Insert
        weg=$wahl
        xdo key "$wahl"
    fi
    if ((rennen == 0)) && [ -n "${besitzer[$sel]}" ]; then
        beende_besitzer "$sel"
        zustand+=", owner killed right after the paste"
    fi
    notiere "paste by $weg, $zustand"
}

aktion_dialog() {
    oeffne_dialog
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$dialog")"
    zufall 10
    case $zahl in
        0) notiere "dialog by $weg: default text" ;;
        1) notiere "dialog by $weg: emptied"; xdo key ctrl+a BackSpace ;;
        2 | 3 | 4 | 5)
            irgendein_text
            text=${text//$'\n'/ }   # a typed line break would be Return
            zufall 2
            if ((zahl)); then
                notiere "dialog by $weg: typed $art text: $text"
            else
                notiere "dialog by $weg: appended $art text: $text"
                xdo key End
            fi
            tippe "$text" ;;
        *)
            notiere "dialog by $weg: paste"
            zufall 2
            ((zahl)) && xdo key End
            einfuegen $((WIDTH / 2)) 42 "$dialog" ;;
    esac
    sleep 0.1
    gesund
    # The pointer may have left the dialog: give it the keyboard again.
    xdo windowfocus --sync "$dialog"
    zufall 4
    if ((zahl == 0)); then
        notiere "dialog: Escape"
        xdo key Escape
    else
        notiere "dialog: Return"
        xdo key Return
    fi
    local ende=$((SECONDS + 5))
    while andere_fenster && [[ " ${offen[*]} " == *" $dialog:dialog "* ]]; do
        ((SECONDS < ende)) || { gesund; fehler "the input dialog is still open 5 s after closing it"; }
        gesund
        sleep 0.05
    done
    # A text the reader refuses gets an error box at once; close it like a user.
    # One that comes later is left to the next step's clean-up.
    if warte_auf_box "$dialog" 1; then
        notiere "error box $gefunden: Return"
        xdo windowfocus --sync "$gefunden"
        xdo key Return
    fi
}

aktion_teste() {
    local posten=(Höhe Knotenanzahl Blattanzahl Suchbaum AVL-Baum) k i
    zufall 5
    k=$zahl
    zufall 3
    case $zahl in
        0) notiere "Teste, ${posten[k]} by Alt+D, Right, Down"
           xdo key alt+d; warte_auf menu 5; xdo key Right; sleep 0.1
           for ((i = 0; i < k; i++)); do xdo key Down; done
           xdo key Return ;;
        1) notiere "Teste, ${posten[k]} by mouse"
           klicke_menue 1 "$k" ;;
        2) notiere "Teste, ${posten[k]} by clicking Datei, Right, Down"
           xdo mousemove --window "$fenster" 26 9 click 1; warte_auf menu 5; xdo key Right; sleep 0.1
           for ((i = 0; i < k; i++)); do xdo key Down; done
           xdo key Return ;;
    esac
    warte_auf dialog 8 || { gesund; fehler "no answer box within 8 s for Teste, ${posten[k]}"; }
    xdo windowfocus --sync "$gefunden"
    xdo key Return
    warte_bis_zu 5 || { gesund; fehler "answer box does not close on Return"; }
}

# "Erklären" by Alt+E and a letter: the explanation window, stepped, played, zoomed and
# its drawing's menu opened by keys, then closed with Escape.
aktion_erklaeren() {
    local buchstaben=(h k b s a) namen=(Höhe Knotenanzahl Blattanzahl Suchbaum AVL-Baum) k n i erklaerung
    local tasten=(Right Right Right Left Home End space space ctrl+plus ctrl+minus ctrl+0 Tab shift+Tab Menu)
    zufall 5
    k=$zahl
    notiere "Erklären, ${namen[k]} by Alt+E, ${buchstaben[k]}"
    xdo key alt+e
    warte_auf menu 5 || { gesund; fehler "no menu Erklären within 5 s"; }
    xdo key "${buchstaben[k]}"
    warte_auf fenster 8 || { gesund; fehler "no explanation window within 8 s for ${namen[k]}"; }
    erklaerung=$gefunden
    xdo windowfocus --sync "$erklaerung"
    zufall 12
    n=$zahl
    for ((i = 0; i < n; i++)); do
        waehle "${tasten[@]}"
        notiere "explanation: key $wahl"
        xdo key "$wahl"
        [ "$wahl" = Menu ] && { sleep 0.2; xdo key Escape; }
    done
    gesund
    xdo windowfocus --sync "$erklaerung"
    xdo key Escape
    warte_bis_zu 5 || { gesund; fehler "explanation window does not close on Escape"; }
}

# "Üben" by Alt+Ü: a task answered with keys (digits, garbage, a tree text, JA/NEIN, a
# node by arrows), its explanation opened, new tasks drawn; or the settings filled in
# at random and taken or dropped. What stays open, the next step closes.
aktion_ueben() {
    local tasten=(Return alt+p alt+j alt+n alt+e alt+a Tab shift+Tab Left Right Home End Up Down BackSpace)
    local texte=(3 17 999 x "" " 4 " ja NEIN "5,3,#,#,8" "1,,2" "-" "12345") n i uebung einstellungen
    xdo key alt+udiaeresis
    warte_auf menu 5 || { gesund; fehler "no menu Üben within 5 s"; }
    zufall 4
    if ((zahl == 0)); then
        notiere "Üben, Einstellungen by Alt+Ü, E"
        xdo key e
        finde_fenster "Einstellungen zum Üben"
        einstellungen=$titelfenster
        [ -n "$einstellungen" ] || { gesund; fehler "no settings dialog within 8 s"; }
        xdo windowfocus --sync "$einstellungen"
        zufall 8
        n=$zahl
        for ((i = 0; i < n; i++)); do
            waehle Tab Tab Up Down ctrl+a space "$((RANDOM % 60))" -3 x
            notiere "settings: $wahl"
            case $wahl in
                [0-9]* | -* | x) tippe "$wahl" ;;
                *) xdo key "$wahl" ;;
            esac
        done
        waehle Return Escape
        notiere "settings: $wahl"
        xdo key "$wahl"
        return
    fi
    notiere "Üben, Neue Aufgabe by Alt+Ü, N"
    xdo key n
    finde_fenster Üben
    uebung=$titelfenster
    [ -n "$uebung" ] || { gesund; fehler "no window 'Üben' within 8 s"; }
    zufall 10
    n=$((zahl + 1))
    for ((i = 0; i < n; i++)); do
        xdo windowfocus --sync "$uebung"
        zufall 3
        if ((zahl == 0)); then
            waehle "${texte[@]}"
            notiere "task: type '$wahl', Return"
            tippe "$wahl"
            xdo key Return
        else
            waehle "${tasten[@]}"
            notiere "task: key $wahl"
            xdo key "$wahl"
        fi
        sleep 0.05
    done
    gesund
}

# The memo's place in the window, below a menu bar of about 19 pixels.
memo_punkt() { zufall 180; mx=$((222 + zahl)); zufall 130; my=$((56 + zahl)); }

aktion_memo_tippen() {
    memo_punkt
    zufall 2
    ((zahl)) && xdo mousemove --window "$fenster" "$mx" "$my" click 1
    local tasten=(Return BackSpace Delete Home End ctrl+Home ctrl+End Up Down Left Right
        Page_Up Page_Down shift+Left shift+End ctrl+a ctrl+z ctrl+shift+z ctrl+y Tab Insert)
    zufall 3
    if ((zahl)); then
        irgendein_text
        text=${text:0:120}
        notiere "memo: typed $art text: ${text//$'\n'/\\n}"
        tippe "$text"
    else
        local folge=() i
        zufall 6
        for ((i = 0; i <= zahl; i++)); do waehle "${tasten[@]}"; folge+=("$wahl"); done
        notiere "memo: keys ${folge[*]}"
        xdo key "${folge[@]}"
    fi
}

aktion_memo_einfuegen() {
    memo_punkt
    # The focus may have gone to the paint box with Ctrl+Tab; a click brings it back.
    zufall 3
    ((zahl)) && xdo mousemove --window "$fenster" "$mx" "$my" click 1
    notiere "memo: paste at $mx,$my"
    einfuegen "$mx" "$my" "$fenster"
}

# Makes the program the owner: a copy or cut in the memo, which also sets the selection.
aktion_kopieren() {
    zufall 3
    case $zahl in
        0) notiere "memo: select all, copy"; xdo key ctrl+a ctrl+c ;;
        1) notiere "memo: select some, copy"; xdo key ctrl+End shift+Up shift+Home ctrl+c ;;
        2) notiere "memo: select some, cut"; xdo key ctrl+End shift+Left shift+Left ctrl+x ;;
    esac
}

aktion_kontextmenue() {
    local wo x y
    zufall 3
    case $zahl in
        0) memo_punkt; wo=memo; x=$mx; y=$my ;;
        1) wo="paint box"; zufall 190; x=$((18 + zahl)); zufall 140; y=$((53 + zahl)) ;;
        2) wo="keyboard (Menu)"; x=""; y="" ;;
    esac
    if [ -n "$x" ]; then
        xdo mousemove --window "$fenster" "$x" "$y" click 3
    else
        xdo key Menu
    fi
    # Drawn before the waits, so that the seed alone fixes the actions that follow.
    local posten=0 i
    zufall 3
    if ((zahl)); then
        zufall 8   # the paint box has two items, the memo's menu more
        [ "$wo" = "paint box" ] && zahl=$((zahl % 2))
        posten=$((zahl + 1))
    fi
    waehle_dateiname
    if ! warte_auf menu 1; then
        notiere "context menu of $wo: none"
    elif ((posten == 0)); then
        notiere "context menu of $wo: Escape"
        xdo key Escape
    else
        # One of its items: "Einfügen" in the memo's, "Zeichnung speichern unter …" in
        # the paint box's.
        notiere "context menu of $wo: item $posten by keyboard"
        for ((i = 0; i < posten; i++)); do xdo key Down; done
        xdo key Return
        warte_auf_box "" 2 && speichern "$gefunden"
    fi
}

# A name for the save dialog in $datei: "" keeps its own, "-" cancels. Relative names
# land in the program's home in the scratch folder.
waehle_dateiname() {
    local lang
    printf -v lang '%0300d.png' 0
    waehle - - "" baum.svg baum.png bild bild.txt "ä ö 😀.svg" fehlt/ordner/baum.png "$lang" .
    datei=$wahl
}
speichern() {
    if [ "$(timeout 5 xdotool getwindowname "$1" 2>/dev/null)" != "Zeichnung speichern unter" ]; then
        notiere "box $1 after the context menu: left to the clean-up"
        return
    fi
    xdo windowfocus --sync "$1"
    if [ "$datei" = - ]; then
        notiere "save dialog: Escape"
        xdo key Escape
        return
    fi
    if [ -n "$datei" ]; then
        notiere "save dialog: name ${datei:0:60}, Return"
        xdo key ctrl+a
        tippe "$datei"
    else
        notiere "save dialog: its own name, Return"
    fi
    xdo key Return
    # A question to replace the file or an error box is left to the clean-up: Escape.
    sleep 0.3
}

aktion_groesse() {
    zufall 4
    if ((zahl)); then
        # Not below the size the controls need, so the memo stays where the clicks go.
        zufall 170; local b=$((430 + zahl))
        zufall 170; local h=$((230 + zahl))
        notiere "window size ${b}x$h"
        xdo windowsize "$fenster" "$b" "$h"
    else
        waehle 1x1 2x300 600x2 30x30 800x600
        notiere "window size $wahl and back to 429x230"
        xdo windowsize "$fenster" "${wahl%x*}" "${wahl#*x}"
        sleep 0.3
        xdo windowsize "$fenster" 429 230
    fi
    sleep 0.2
}

aktion_tasten() {
    # Keys that reach the main window; Alt+D is left to the other steps (D, B would quit).
    local tasten=(Escape F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 shift+F10 alt+t alt+n alt+b
        alt+Down ctrl+Tab shift+Tab ctrl+q ctrl+w ctrl+n ctrl+plus ctrl+minus alt+F4)
    waehle "${tasten[@]}"
    notiere "key $wahl"
    xdo key "$wahl"
}

# Every wait is bounded; should a step still not end, the watchdog ends the run well
# before the test's own time limit.
frist=$((sekunden + 60))
trap 'fehler "the steps did not end within $frist s"' USR1
{ trap 'kill $! 2>/dev/null; wait $! 2>/dev/null; exit 0' TERM; sleep "$frist" & wait $!; kill -USR1 $$; } >/dev/null 2>&1 &

ende=$((SECONDS + sekunden))
declare -A anzahl=()
while ((SECONDS < ende)); do
    schritt=$((schritt + 1))
    raeume_auf
    gesund
    xdo windowfocus --sync "$fenster" || { gesund; fehler "could not focus the window"; }
    zufall 100
    if ((zahl < 22)); then was=dialog
    elif ((zahl < 36)); then was=teste
    elif ((zahl < 42)); then was=erklaeren
    elif ((zahl < 48)); then was=ueben
    elif ((zahl < 60)); then was=memo_einfuegen
    elif ((zahl < 67)); then was=memo_tippen
    elif ((zahl < 72)); then was=kopieren
    elif ((zahl < 81)); then was=kontextmenue
    elif ((zahl < 89)); then was=groesse
    else was=tasten
    fi
    anzahl[$was]=$((${anzahl[$was]:-0} + 1))
    "aktion_$was"
    sleep 0.1
    gesund
done

schritte=$schritt
schritt=ende
raeume_auf
gesund
notiere "Alt+D, B"
status=0
beende_ueber_menue || status=$?
grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$ablage/programm.log" && fehler "sanitizer report"
[ "$status" -eq 0 ] || fehler "exit status $status after Alt+D, B"
zusammen=""
for was in "${!anzahl[@]}"; do zusammen+=" $was=${anzahl[$was]}"; done
echo "seed $seed: $schritte steps in $SECONDS s:${zusammen}; exit status 0"
