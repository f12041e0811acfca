# Sourced by the scripts that drive the real program: a private Xvfb on a free
# display, the program started in it, and cleanup of both on exit.
# Sets $ablage (scratch folder, the program's home in $ablage/home), $fenster (the
# window "Astorama") and $prog.
# The program inherits the caller's environment. Background jobs the caller starts
# (clipboard owners) are ended on exit too; a caller's bei_fehler runs last on a failure,
# its vor_dem_start once the server is up, before the program starts, its beim_aufraeumen
# last on exit (for what it started that is no job of the shell).

ablage=$(mktemp -d)
chmod 700 "$ablage"
xvfb=""
prog=""
aufraeumen() {
    [ -n "$prog" ] && kill "$prog" 2>/dev/null
    local rest
    rest=$(jobs -p)
    [ -n "$rest" ] && kill $rest 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$ablage"
    if declare -F beim_aufraeumen >/dev/null; then beim_aufraeumen; fi
}
trap aufraeumen EXIT
fehler() {
    echo "FEHLER: $*" >&2
    [ -s "$ablage/programm.log" ] && sed 's/^/  programm: /' "$ablage/programm.log" >&2
    declare -F bei_fehler >/dev/null && bei_fehler
    exit 1
}

for werkzeug in Xvfb xdotool; do
    command -v "$werkzeug" >/dev/null || fehler "$werkzeug needed"
done

# Xvfb picks a free display itself and writes its number to fd 3. Without a reset when
# the last client leaves, what a caller sets on the root window stays for the program.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$ablage/display" 2>"$ablage/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$ablage/display" ] && break
    sleep 0.05
done
[ -s "$ablage/display" ] || fehler "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$ablage/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$ablage"
if declare -F vor_dem_start >/dev/null; then vor_dem_start; fi

# A home of its own in the scratch folder: a file the program saves goes there and
# nothing of the user's changes what it shows.
mkdir -p "$ablage/home"
HOME="$ablage/home" XDG_CONFIG_HOME="$ablage/home/.config" XDG_DATA_HOME="$ablage/home/.local/share" \
    XDG_CACHE_HOME="$ablage/home/.cache" "$programm" >"$ablage/programm.log" 2>&1 &
prog=$!

# The program's visible window titled exactly $1 as a window manager shows it (_NET_WM_NAME
# in UTF-8, which xdotool getwindowname reads raw, whatever this shell's locale), waited for
# up to $2 seconds (default 8); its id in $titelfenster, empty when there is none. Its
# WM_NAME, which older tools read (Latin-1 where the title allows), must spell the same
# title, or the test fails.
finde_fenster() {
    local titel=$1 versuche=$((${2:-8} * 10)) id muster
    titelfenster=""
    for (( ; versuche > 0; versuche--)); do
        for id in $(timeout 5 xdotool search --onlyvisible --pid "$prog" 2>/dev/null); do
            if [ "$(timeout 5 xdotool getwindowname "$id" 2>/dev/null)" = "$titel" ]; then
                titelfenster=$id
                break 2
            fi
        done
        sleep 0.1
    done
    [ -n "$titelfenster" ] || return 1
    # xdotool's --name matches WM_NAME, converted to UTF-8 from its encoding.
    muster="^$(sed 's/[][\.*^$(){}?+|]/\\&/g' <<<"$titel")\$"
    timeout 5 xdotool search --onlyvisible --name "$muster" 2>/dev/null | grep -qx "$titelfenster" ||
        fehler "the window '$titel' has another WM_NAME: $(timeout 5 xprop -id "$titelfenster" WM_NAME 2>/dev/null)"
}

finde_fenster Astorama 10 || fehler "no window 'Astorama' within 10 s"
fenster=$titelfenster

# Whether the program still runs and has written no sanitizer report.
programm_gesund() {
    [ -n "$prog" ] && kill -0 "$prog" 2>/dev/null || return 1
    ! grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:|AddressSanitizer:DEADLYSIGNAL' "$ablage/programm.log"
}

# Alt+D, N as a user opens "Neu von PreOrder"; returns once the input dialog shows.
oeffne_eingabe() {
    timeout 5 xdotool windowfocus --sync "$fenster" || fehler "could not focus the window"
    timeout 5 xdotool key --window "$fenster" alt+d || fehler "xdotool key alt+d"
    sleep 0.3
    timeout 5 xdotool key n || fehler "xdotool key n"
    finde_fenster PreOrder-Eingabe 10 || fehler "no input dialog"
    sleep 0.2
}

# Alt+D, B as a user quits; waits at most 5 s for the end and returns its status.
beende_ueber_menue() {
    timeout 5 xdotool windowfocus --sync "$fenster" || fehler "could not focus the window"
    timeout 5 xdotool key --window "$fenster" alt+d || fehler "xdotool key alt+d"
    sleep 0.3
    timeout 5 xdotool key b || fehler "xdotool key b"
    for _ in $(seq 100); do
        kill -0 "$prog" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$prog" 2>/dev/null && fehler "still running 5 s after Alt+D, B"
    local status=0
    wait "$prog" || status=$?
    prog=""
    return "$status"
}
