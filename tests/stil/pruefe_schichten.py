#!/usr/bin/env python3
"""Checks the includes of the program's C++ against schichten.txt: every file includes only
its own folder and the folders its folder's line allows; the table has no cycle; and no two
files include each other, directly or around (a.cpp and a.h are one unit)."""

import os
import re
import sys

WURZEL = sys.argv[1] if len(sys.argv) > 1 else "."
# Headers are named from the project's root or, for the core, from kern/.
SUCHPFADE = ["", "kern/"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def lies_tabelle():
    erlaubt = {}
    with open(os.path.join(WURZEL, "schichten.txt"), encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.split("#", 1)[0].strip()
            if not zeile:
                continue
            ordner, _, rest = zeile.partition(":")
            erlaubt[ordner.strip()] = set(rest.split())
    return erlaubt


def ordner_von(pfad, erlaubt):
    """The table's folder a file lies in: the longest one its path begins with."""
    passend = [o for o in erlaubt if pfad == o or pfad.startswith(o + "/")]
    return max(passend, key=len) if passend else None


# Not the program's code: the tests may include anything, and builds hold generated files.
AUSSEN = {"tests", "node_modules", "docs"}


def quellen():
    for anfang in sorted(os.listdir(WURZEL)):
        if anfang in AUSSEN or anfang.startswith((".", "build")):
            continue
        for ordner, unterordner, dateien in os.walk(os.path.join(WURZEL, anfang)):
            unterordner.sort()
            for name in sorted(dateien):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(ordner, name), WURZEL)


def aufloesen(name):
    for pfad in SUCHPFADE:
        if os.path.isfile(os.path.join(WURZEL, pfad + name)):
            return os.path.normpath(pfad + name)
    return None


def zyklus(kanten):
    """One cycle of the graph as a list of nodes, or None."""
    farbe = {}
    weg = []

    def besuche(knoten):
        farbe[knoten] = 1
        weg.append(knoten)
        for nach in sorted(kanten.get(knoten, ())):
            if farbe.get(nach) == 1:
                return weg[weg.index(nach):] + [nach]
            if nach not in farbe:
                gefunden = besuche(nach)
                if gefunden:
                    return gefunden
        weg.pop()
        farbe[knoten] = 2
        return None

    for knoten in sorted(kanten):
        if knoten not in farbe:
            gefunden = besuche(knoten)
            if gefunden:
                return gefunden
    return None


def main():
    erlaubt = lies_tabelle()
    fehler = []
    for ordner, ziele in erlaubt.items():
        for ziel in ziele - set(erlaubt):
            fehler.append(f"schichten.txt: {ordner} names {ziel}, which has no line of its own")
    kreis = zyklus(erlaubt)
    if kreis:
        fehler.append("schichten.txt has a cycle: " + " -> ".join(kreis))

    einheiten = {}
    for datei in quellen():
        ordner = ordner_von(datei, erlaubt)
        if ordner is None:
            fehler.append(f"{datei}: its folder has no line in schichten.txt")
            continue
        einheit = os.path.splitext(datei)[0]
        with open(os.path.join(WURZEL, datei), encoding="utf-8") as text:
            for name in INCLUDE.findall(text.read()):
                ziel = aufloesen(name)
                if ziel is None:
                    fehler.append(f'{datei}: "{name}" is no file of the project')
                    continue
                zielordner = ordner_von(ziel, erlaubt)
                if zielordner != ordner and zielordner not in erlaubt[ordner]:
                    fehler.append(f'{datei}: includes "{name}" ({zielordner}), which {ordner} may not')
                zieleinheit = os.path.splitext(ziel)[0]
                if zieleinheit != einheit:
                    einheiten.setdefault(einheit, set()).add(zieleinheit)
    kreis = zyklus(einheiten)
    if kreis:
        fehler.append("files include each other: " + " -> ".join(kreis))

    for zeile in fehler:
        print(zeile)
    if fehler:
        return 1
    print("every include as schichten.txt allows, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
