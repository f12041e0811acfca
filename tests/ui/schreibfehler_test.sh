#!/bin/bash
# Writes that the system hinders, against the command line: each row names the hindrance,
# the expected exit status and the whole of stderr (one German line), and the folder of
# the target must afterwards be exactly as before: an old file byte for byte, no new
# file, no leftover.
# Usage: schreibfehler_test.sh PROGRAM [platte] [SANITIZED]
#   platte: the rows on a full or read-only tmpfs; they mount it, so they need root and
#           exit 77 (skipped) without.
set -u
programm=$1
gruppe=${2:-}
bereinigt=${3:-0} # a memory limit would stop the sanitizers themselves
fehler=0

export LC_ALL=C LANGUAGE=en QT_QPA_PLATFORM=offscreen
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

vorgabe='5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#'
# The default drawing is about 2.5 KB as PNG and 7 KB as SVG; at this size the PNG is
# about 74 KB. Qt's own save buffered writes below 16 KB, so both sides are rows.
gross=(--size 4000x4000)

# Type, mode, name and content of everything in the folder.
abbild() {
    (cd "$1" && find . -mindepth 1 -printf '%y %m %p -> %l\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

# zeile NAME HINDRANCE STATUS MESSAGE FOLDER ARGUMENTS...
# HINDRANCE is run in the program's shell before it starts (ulimit, a redirection);
# MESSAGE is an extended regular expression for the whole of stderr.
zeile() {
    local name=$1 hemmnis=$2 status_erwartet=$3 muster=$4 ordner=$5
    shift 5
    local vorher nachher aus err status=0
    vorher=$(abbild "$ordner")
    aus=$(mktemp) err=$(mktemp)
    (
        [ -n "$hemmnis" ] && eigener_schriftcache "$ablage"
        eval "$hemmnis"
        exec timeout 20 "$programm" "$@"
    ) >"$aus" 2>"$err" || status=$?
    nachher=$(abbild "$ordner")
    local text
    text=$(cat "$err")
    if [ "$status" -ne "$status_erwartet" ] || ! [[ $text =~ ^${muster}$ ]] || [ "$vorher" != "$nachher" ]; then
        echo "FEHLER $name: status $status (erwartet $status_erwartet)"
        sed 's/^/  stderr: /' "$err"
        diff <(echo "$vorher") <(echo "$nachher") | sed 's/^/  Ordner: /'
        fehler=1
    else
        echo "ok     $name"
    fi
    rm -f "$aus" "$err"
}

# Old content that no export can produce, so that a replaced file shows.
alte_datei() {
    head -c "${2:-3000}" /dev/urandom >"$1"
}

erwarte() {
    if eval "$2"; then echo "ok     $1"; else
        echo "FEHLER $1"
        fehler=1
    fi
}
ist_png() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '211PNG' ]; }

nicht_gespeichert() {
    printf 'astorama: „%s“ wurde nicht gespeichert\\. %s' "$1" "$2"
}

if [ "$gruppe" = platte ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "übersprungen: die Zeilen auf einer vollen Platte brauchen root"
        exit 77
    fi
    voll=$ablage/voll
    mkdir "$voll"
    if ! mount -t tmpfs -o size=64k tmpfs "$voll" 2>/dev/null; then
        echo "übersprungen: tmpfs lässt sich nicht einhängen"
        exit 77
    fi
    montiert+=("$voll")
    alte_datei "$voll/alt.png" 8000
    alte_datei "$voll/alt.svg" 8000
    cat /dev/zero >"$voll/fueller" 2>/dev/null # fills the disk to the last block
    platz='Auf dem Datenträger ist kein Platz mehr\.'
    zeile "volle Platte, über alte Datei, PNG unter 16 KB" "" 1 "$(nicht_gespeichert "$voll/alt.png" "$platz")" \
        "$voll" --export "$voll/alt.png" "$vorgabe"
    zeile "volle Platte, über alte Datei, SVG unter 16 KB" "" 1 "$(nicht_gespeichert "$voll/alt.svg" "$platz")" \
        "$voll" --export "$voll/alt.svg" "$vorgabe"
    zeile "volle Platte, über alte Datei, PNG über 16 KB" "" 1 "$(nicht_gespeichert "$voll/alt.png" "$platz")" \
        "$voll" --export "$voll/alt.png" "${gross[@]}" "$vorgabe"
    zeile "volle Platte, neue Datei, SVG unter 16 KB" "" 1 "$(nicht_gespeichert "$voll/neu.svg" "$platz")" \
        "$voll" --export "$voll/neu.svg" "$vorgabe"
    zeile "volle Platte, neue Datei, PNG über 16 KB" "" 1 "$(nicht_gespeichert "$voll/neu.png" "$platz")" \
        "$voll" --export "$voll/neu.png" "${gross[@]}" "$vorgabe"
    zeile "volle Platte, über alte Datei, Schritt als SVG" "" 1 "$(nicht_gespeichert "$voll/alt.svg" "$platz")" \
        "$voll" --export "$voll/alt.svg" --explain suchbaum --step 1 "$vorgabe"

    # Room for a part of the file only: the write fails midway.
    rm "$voll/fueller"
    head -c 40000 /dev/zero >"$voll/fueller"
    zeile "halbvolle Platte, über alte Datei, PNG über 16 KB" "" 1 "$(nicht_gespeichert "$voll/alt.png" "$platz")" \
        "$voll" --export "$voll/alt.png" "${gross[@]}" "$vorgabe"

    nurlesen=$ablage/nurlesen
    mkdir "$nurlesen"
    mount -t tmpfs -o size=64k tmpfs "$nurlesen" && montiert+=("$nurlesen")
    alte_datei "$nurlesen/alt.png"
    mount -o remount,ro "$nurlesen"
    schreibgeschuetzt='Der Datenträger ist schreibgeschützt\.'
    zeile "schreibgeschützter Datenträger, über alte Datei" "" 1 \
        "$(nicht_gespeichert "$nurlesen/alt.png" "$schreibgeschuetzt")" \
        "$nurlesen" --export "$nurlesen/alt.png" "$vorgabe"
    zeile "schreibgeschützter Datenträger, neue Datei" "" 1 \
        "$(nicht_gespeichert "$nurlesen/neu.svg" "$schreibgeschuetzt")" \
        "$nurlesen" --export "$nurlesen/neu.svg" "$vorgabe"

    # A file mounted over the target: the rename cannot replace it (EBUSY), nothing is left.
    belegt=$ablage/belegt
    mkdir "$belegt"
    alte_datei "$belegt/alt.png"
    alte_datei "$ablage/darueber"
    if mount --bind "$ablage/darueber" "$belegt/alt.png" 2>/dev/null; then
        montiert+=("$belegt/alt.png")
        zeile "eingehängte Datei als Ziel" "" 1 "$(nicht_gespeichert "$belegt/alt.png" 'Die Datei ist in Gebrauch\.')" \
            "$belegt" --export "$belegt/alt.png" "$vorgabe"
    else
        echo "übersprungen: eingehängte Datei (mount --bind geht nicht)"
    fi
    exit "$fehler"
fi

ordner=$ablage/ziel
mkdir "$ordner"
alte_datei "$ordner/alt.png"
alte_datei "$ordner/alt.svg"

# A file-size limit (in KB): the system would stop the program with SIGXFSZ.
limit='Die Datei wäre größer, als das System erlaubt\.'
zeile "Größenlimit, über alte Datei, PNG unter 16 KB" "ulimit -f 1" 1 \
    "$(nicht_gespeichert "$ordner/alt.png" "$limit")" "$ordner" --export "$ordner/alt.png" "$vorgabe"
zeile "Größenlimit, über alte Datei, SVG unter 16 KB" "ulimit -f 1" 1 \
    "$(nicht_gespeichert "$ordner/alt.svg" "$limit")" "$ordner" --export "$ordner/alt.svg" "$vorgabe"
zeile "Größenlimit, über alte Datei, PNG über 16 KB" "ulimit -f 32" 1 \
    "$(nicht_gespeichert "$ordner/alt.png" "$limit")" "$ordner" --export "$ordner/alt.png" "${gross[@]}" "$vorgabe"
zeile "Größenlimit, neue Datei, SVG unter 16 KB" "ulimit -f 1" 1 \
    "$(nicht_gespeichert "$ordner/neu.svg" "$limit")" "$ordner" --export "$ordner/neu.svg" "$vorgabe"
zeile "Größenlimit, neue Datei, PNG über 16 KB" "ulimit -f 32" 1 \
    "$(nicht_gespeichert "$ordner/neu.png" "$limit")" "$ordner" --export "$ordner/neu.png" "${gross[@]}" "$vorgabe"
zeile "Größenlimit, über alte Datei, Schritt als PNG" "ulimit -f 1" 1 \
    "$(nicht_gespeichert "$ordner/alt.png" "$limit")" "$ordner" --export "$ordner/alt.png" --explain hoehe "$vorgabe"
zeile "Größenlimit, neue Datei, Schritt als SVG" "ulimit -f 1" 1 \
    "$(nicht_gespeichert "$ordner/neu.svg" "$limit")" "$ordner" --export "$ordner/neu.svg" --explain avl "$vorgabe"

# The answers and the help: a full disk behind stdout, and a stdout the caller closed.
voll_aus='astorama: Die Ausgabe ist unvollständig\. Auf dem Datenträger ist kein Platz mehr\.'
zu='astorama: Die Standardausgabe ist geschlossen; nichts wurde ausgegeben\.'
zeile "--print nach /dev/full" "exec >/dev/full" 1 "$voll_aus" "$ordner" --print "$vorgabe"
zeile "--help nach /dev/full" "exec >/dev/full" 1 "$voll_aus" "$ordner" --help
zeile "--version nach /dev/full" "exec >/dev/full" 1 "$voll_aus" "$ordner" --version
zeile "--explain nach /dev/full" "exec >/dev/full" 1 "$voll_aus" "$ordner" --explain hoehe "$vorgabe"
zeile "--explain --json nach /dev/full" "exec >/dev/full" 1 "$voll_aus" "$ordner" --explain avl --json "$vorgabe"
zeile "--print, stdout geschlossen" "exec >&-" 1 "$zu" "$ordner" --print "$vorgabe"
zeile "--explain, stdout geschlossen" "exec >&-" 1 "$zu" "$ordner" --explain suchbaum "$vorgabe"
zeile "--help, stdout geschlossen" "exec >&-" 1 "$zu" "$ordner" --help
zeile "--version, stdout geschlossen" "exec >&-" 1 "$zu" "$ordner" --version
# Too little memory for 10000x10000 pixels, enough for the program and a small drawing.
if [ "$bereinigt" != 1 ]; then
    speicher="ulimit -v 250000"
    (eigener_schriftcache "$ablage" && eval "$speicher" && exec "$programm" --export "$ablage/klein.png" "$vorgabe")
    erwarte "Speicherlimit, kleine Zeichnung gelingt" 'ist_png "$ablage/klein.png"'
    zeile "Speicherlimit, große Zeichnung über alte Datei" "$speicher" 1 \
        "$(nicht_gespeichert "$ordner/alt.png" 'Für diese Zeichnung reicht der Speicher nicht\.')" \
        "$ordner" --export "$ordner/alt.png" --size 10000x10000 "$vorgabe"
    zeile "Speicherlimit, großer Schritt über alte Datei" "$speicher" 1 \
        "$(nicht_gespeichert "$ordner/alt.png" 'Für diese Zeichnung reicht der Speicher nicht\.')" \
        "$ordner" --export "$ordner/alt.png" --explain hoehe --size 10000x10000 "$vorgabe"
fi

# Targets that are not what a save may replace.
alte_datei "$ordner/nurlesen.png"
chmod 444 "$ordner/nurlesen.png"
zeile "schreibgeschützte Datei" "" 1 "$(nicht_gespeichert "$ordner/nurlesen.png" 'Die Datei ist schreibgeschützt\.')" \
    "$ordner" --export "$ordner/nurlesen.png" "$vorgabe"
zeile "Ordner ist eine Datei" "" 1 \
    "$(nicht_gespeichert "$ordner/alt.png/b.png" 'Ein Teil des Pfads ist eine Datei, kein Ordner\.')" \
    "$ordner" --export "$ordner/alt.png/b.png" "$vorgabe"
mkfifo "$ordner/fifo.png"
zeile "FIFO" "" 1 "$(nicht_gespeichert "$ordner/fifo.png" 'Es ist eine benannte Pipe \(FIFO\), keine gewöhnliche Datei\.')" \
    "$ordner" --export "$ordner/fifo.png" "$vorgabe"
if [ "$(id -u)" -eq 0 ] && mknod "$ordner/geraet.png" c 1 3 2>/dev/null; then
    zeile "Gerät" "" 1 "$(nicht_gespeichert "$ordner/geraet.png" 'Es ist ein Gerät, keine gewöhnliche Datei\.')" \
        "$ordner" --export "$ordner/geraet.png" "$vorgabe"
fi
ln -s fehlt/neu.png "$ordner/insnichts.png"
zeile "Verknüpfung in einen fehlenden Ordner" "" 1 "$(nicht_gespeichert "$ordner/insnichts.png" 'Der Ordner existiert nicht\.')" \
    "$ordner" --export "$ordner/insnichts.png" "$vorgabe"
lang=$(printf 'a%.0s' $(seq 300)).png
zeile "Name zu lang" "" 1 "$(nicht_gespeichert "$ordner/$lang" 'Der Name ist zu lang\.')" \
    "$ordner" --export "$ordner/$lang" "$vorgabe"
zeile "Name kein UTF-8" "" 1 \
    "$(nicht_gespeichert "$ordner/�.png" 'Der Dateiname ist kein gültiges UTF-8 und ließe sich nur unter einem anderen Namen anlegen\.')" \
    "$ordner" --export "$ordner/"$'\xff.png' "$vorgabe"
zeile "Name kein UTF-8, nach =" "" 1 \
    "$(nicht_gespeichert "$ordner/�.png" 'Der Dateiname ist kein gültiges UTF-8 und ließe sich nur unter einem anderen Namen anlegen\.')" \
    "$ordner" "--export=$ordner/"$'\xff.png' "$vorgabe"

# What a save does write: with stdout closed, the longest name, through a link, with the
# old file's mode.
gut=$ablage/gut
mkdir "$gut"
# The file must not take the closed stdout's place and receive the output.
(exec >&- && exec "$programm" --export "$gut/zu.png" "$vorgabe")
erwarte "stdout geschlossen, die Datei ist ein PNG" 'ist_png "$gut/zu.png"'
laengster=$(printf 'b%.0s' $(seq 251)).png # 255 bytes, the most a name may have
"$programm" --export "$gut/$laengster" "$vorgabe"
erwarte "der längste Name" 'ist_png "$gut/$laengster"'
alte_datei "$gut/echt.png"
ln -s echt.png "$gut/verweis.png"
"$programm" --export "$gut/verweis.png" "$vorgabe"
erwarte "über eine Verknüpfung" '[ -L "$gut/verweis.png" ] && ist_png "$gut/echt.png"'
ln -s leer.png "$gut/insleere.png"
"$programm" --export "$gut/insleere.png" "$vorgabe"
erwarte "über eine Verknüpfung ins Leere" '[ -L "$gut/insleere.png" ] && ist_png "$gut/leer.png"'
alte_datei "$gut/eigen.png"
chmod 640 "$gut/eigen.png"
"$programm" --export "$gut/eigen.png" "$vorgabe"
erwarte "die alten Rechte bleiben" 'ist_png "$gut/eigen.png" && [ "$(stat -c %a "$gut/eigen.png")" = 640 ]'
(umask 022 && exec "$programm" --export "$gut/neu.png" "$vorgabe")
erwarte "eine neue Datei nach der umask" '[ "$(stat -c %a "$gut/neu.png")" = 644 ]'
erwarte "nichts bleibt übrig" '[ "$(ls -A "$gut" | wc -l)" = 8 ]'
exit "$fehler"
