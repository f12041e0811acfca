#!/bin/bash
# Installs the .deb on a fresh minimal Debian 12 (debootstrap --variant=minbase, no
# recommended packages), writes a worksheet and starts the program there: does the package
# bring all it needs?
#
#   tests/paket/sauberes_system.sh PAKET.deb
#
# The root is a new folder under /tmp, removed at the end unless ASTORAMA_BEHALTEN=1;
# with ASTORAMA_BILDSCHIRMFOTO=FILE.png the window is photographed there.
# Exit status 77 means "could not try": not root, no debootstrap, no way to the mirror,
# or the base system did not come together; a failure of the package itself is 1.
set -euo pipefail

UEBERSPRUNGEN=77
paket=$(realpath "${1:?usage: $0 PAKET.deb}")

if [ "$(id -u)" != 0 ]; then echo "skipped: chroot needs root"; exit $UEBERSPRUNGEN; fi
if ! command -v debootstrap >/dev/null; then echo "skipped: debootstrap is not installed"; exit $UEBERSPRUNGEN; fi

# The mirror this machine's apt uses, in either source format.
spiegel=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n1 || true)
if [ -z "$spiegel" ] && [ -f /etc/apt/sources.list ]; then
    spiegel=$(awk '$1 == "deb" && $2 !~ /security/ { print ($2 ~ /^\[/ ? $3 : $2); exit }' /etc/apt/sources.list)
fi
spiegel=${spiegel:-http://deb.debian.org/debian}
rechner=$(printf '%s\n' "$spiegel" | sed -E 's|^[a-z]+://([^/:]+).*|\1|')
port=80
[[ $spiegel == https:* ]] && port=443
if ! timeout 10 bash -c "exec 3<>/dev/tcp/$rechner/$port" 2>/dev/null; then
    echo "skipped: $rechner cannot be reached"; exit $UEBERSPRUNGEN
fi

wurzel=$(mktemp -d /tmp/astorama-sauber.XXXXXX)
eingehaengt=()
programm=""
xvfb=""
aufraeumen() {
    kill $programm $xvfb 2>/dev/null || true
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do umount "${eingehaengt[i]}" 2>/dev/null || true; done
    if [ "${ASTORAMA_BEHALTEN:-0}" != 1 ]; then rm -rf --one-file-system "$wurzel"; fi
}
trap aufraeumen EXIT

im_system() { chroot "$wurzel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== debootstrap bookworm from $spiegel into $wurzel"
start=$SECONDS
chmod 755 "$wurzel"   # apt's download user must reach the lists inside
if ! debootstrap --variant=minbase bookworm "$wurzel" "$spiegel" >"$wurzel.debootstrap.log" 2>&1; then
    tail -n 30 "$wurzel.debootstrap.log"; rm -f "$wurzel.debootstrap.log"
    echo "skipped: debootstrap failed"; exit $UEBERSPRUNGEN
fi
rm -f "$wurzel.debootstrap.log"
echo "   $((SECONDS - start)) s"
mount -t proc proc "$wurzel/proc" || { echo "skipped: cannot mount /proc in the root"; exit $UEBERSPRUNGEN; }
eingehaengt+=("$wurzel/proc")

echo "== apt-get install --no-install-recommends $(basename "$paket")"
start=$SECONDS
cp "$paket" "$wurzel/tmp/"
im_system apt-get update -q >/dev/null || { echo "skipped: apt-get update failed"; exit $UEBERSPRUNGEN; }
im_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$paket")" >"$wurzel/tmp/apt.log" 2>&1 || { tail -n 30 "$wurzel/tmp/apt.log"; exit 1; }
echo "   $((SECONDS - start)) s, $(im_system dpkg-query -W -f='.\n' | wc -l) packages"

fehler=0
pruefe() {   # pruefe WHAT EXPECTED-PATTERN ACTUAL
    if [[ $3 =~ $2 ]]; then echo "ok:     $1: $3"; else echo "FAILED: $1: $3 (expected $2)"; fehler=1; fi
}

echo "== the program"
pruefe "astorama --version" '^Astorama [0-9]' "$(im_system astorama --version 2>&1 || true)"
pruefe "Qt's German texts" 'qtbase_de\.qm' "$(im_system sh -c 'ls /usr/share/qt6/translations/qtbase_de.qm' 2>&1 || true)"
install -d -m 700 "$wurzel/run/user/0"
# A worksheet needs no display, only what the package brought: Qt's PDF writer and fonts.
status=0
im_system env XDG_RUNTIME_DIR=/run/user/0 astorama --worksheet /tmp/blatt.pdf --seed 7 >"$wurzel/tmp/blatt.log" 2>&1 \
    || status=$?
pruefe "astorama --worksheet, exit status" '^0$' "$status"
[ "$status" = 0 ] || cat "$wurzel/tmp/blatt.log"
pruefe "the worksheet is a PDF" '^%PDF-' "$(head -c 8 "$wurzel/tmp/blatt.pdf" 2>&1 || true)"
if command -v pdftotext >/dev/null; then   # read on this machine: the root has no reader
    text=$(pdftotext "$wurzel/tmp/blatt.pdf" - 2>&1 | tr '\n' ' ')
    pruefe "the worksheet's text: the key, then its seed" '^ja$' "$([[ $text =~ Lösungen.*Saat:\ 7\  ]] && echo ja || echo "nein: ${text:0:200}")"
fi
# The window without a display: still running after five seconds means it came up.
status=0
im_system env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/user/0 timeout 5 astorama \
    >"$wurzel/tmp/offscreen.log" 2>&1 || status=$?
pruefe "window (offscreen), exit status of timeout" '^124$' "$status"
[ "$status" = 124 ] || cat "$wurzel/tmp/offscreen.log"

# The real window through the X11 plugin, on an Xvfb of this machine whose socket the
# root borrows: the root itself needs no X server.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$wurzel/tmp/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$wurzel/tmp/display" ] && break; sleep 0.05; done
    anzeige=":$(tr -d '[:space:]' <"$wurzel/tmp/display")"
    install -d -m 1777 "$wurzel/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$wurzel/tmp/.X11-unix"
    eingehaengt+=("$wurzel/tmp/.X11-unix")
    im_system env DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/run/user/0 astorama \
        >"$wurzel/tmp/xcb.log" 2>&1 &
    programm=$!
    fenster=$(DISPLAY=$anzeige timeout 10 xdotool search --sync --onlyvisible --name '^Astorama$' 2>/dev/null | head -n 1 || true)
    pruefe "window in X11" '^[0-9]+$' "${fenster:-none within 10 s}"
    if [ -n "$fenster" ]; then
        if command -v xprop >/dev/null; then
            pruefe "WM_CLASS" '"astorama", "Astorama"' "$(DISPLAY=$anzeige xprop -id "$fenster" WM_CLASS 2>&1)"
        fi
        if [ -n "${ASTORAMA_BILDSCHIRMFOTO:-}" ] && command -v import >/dev/null; then
            sleep 1
            DISPLAY=$anzeige import -window "$fenster" "$ASTORAMA_BILDSCHIRMFOTO" && echo "   picture: $ASTORAMA_BILDSCHIRMFOTO"
        fi
    else
        cat "$wurzel/tmp/xcb.log"
    fi
    kill "$programm" "$xvfb" 2>/dev/null || true
    wait "$programm" "$xvfb" 2>/dev/null || true
    programm="" xvfb=""
else
    echo "   (no Xvfb and xdotool here: the X11 window is not tried)"
fi

echo "== fonts"
pruefe "sans-serif" '^DejaVu Sans$' "$(im_system fc-match -f '%{family[0]}' sans-serif)"
# fontconfig's spacing: unset or 0 is proportional, 90 dual width, 100 monospaced.
pruefe "sans-serif is proportional (spacing)" '^(0)?$' "$(im_system fc-match -f '%{spacing}' sans-serif)"
pruefe "Arial" '^Liberation Sans$' "$(im_system fc-match -f '%{family[0]}' Arial)"
pruefe "Courier New" '^Liberation Mono$' "$(im_system fc-match -f '%{family[0]}' 'Courier New')"
echo "   installed faces: $(im_system fc-list : family | sort -u | paste -sd ';' -)"

exit $fehler
