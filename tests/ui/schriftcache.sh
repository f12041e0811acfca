# Sourced by the test scripts that start programs which may leave fontconfig's caches
# wrong: the program under limits of memory or file size (ulimit -v, ulimit -f), where
# fontconfig may fail to map its caches, scan the font folders anew with too little memory
# and write what it found (nothing) as a cache; or clients killed while they write one. As
# root that goes into the system's own caches and hides those fonts from every later program.
# eigener_schriftcache gives the shell it runs in a cache folder of its own, first in
# fontconfig's list, so that whatever such a run writes goes there and is thrown away; the
# system's caches are still read.
# Usage: eigener_schriftcache FOLDER   (a fresh folder each time, below a temporary one)
eigener_schriftcache() {
    local ordner
    ordner=$(mktemp -d "$1/schriften.XXXXXX")
    cat >"$ordner/fonts.conf" <<EOF_FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$ordner</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
EOF_FONTS
    export FONTCONFIG_FILE=$ordner/fonts.conf
}
