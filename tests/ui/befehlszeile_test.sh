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
exit "$fehler"
