#!/usr/bin/env python3
"""The numbers of a worksheet's drawings, read back from the PDF's text as pdftotext -bbox
gives it: each number is text; on the task pages a drawing's numbers are its tree's values,
in the key a subset of them; a digit's height on paper (from the word's box and the font's
own outlines) at least the least height given for task pages and for the key; and between
two numbers of a row a gap of at least a digit's width; no text that reaches into a page's footer.

Usage: blattzahlen.py BLATT.pdf FONT.ttf TASKMM KEYMM
Prints one line per drawing and a summary; exit status 1 when a rule fails."""

import re
import struct
import subprocess
import sys
from collections import Counter
from html import unescape

PT_MM = 25.4 / 72
ZAHL = re.compile(r"^-?[0-9]+$")
KOPF = re.compile(r"^Aufgabe [0-9]+$")
TITEL = re.compile(r"^(Suchbaum|AVL-Baum): der letzte Schritt der Erklärung$")


def tabellen(daten):
    anzahl = struct.unpack(">H", daten[4:6])[0]
    ergebnis = {}
    for i in range(anzahl):
        tag, _, anfang, _ = struct.unpack(">4sIII", daten[12 + 16 * i : 28 + 16 * i])
        ergebnis[tag.decode("latin-1")] = anfang
    return ergebnis


def glyphe(daten, cmap, zeichen):
    """The glyph of a character by the cmap's Unicode subtable of format 4."""
    for i in range(struct.unpack(">H", daten[cmap + 2 : cmap + 4])[0]):
        plattform, kodierung, versatz = struct.unpack(">HHI", daten[cmap + 4 + 8 * i : cmap + 12 + 8 * i])
        tabelle = cmap + versatz
        if (plattform, kodierung) not in ((3, 1), (0, 3)) or struct.unpack(">H", daten[tabelle : tabelle + 2])[0] != 4:
            continue
        segmente = struct.unpack(">H", daten[tabelle + 6 : tabelle + 8])[0] // 2

        def feld(spalte, k):
            # endCode, then (after a reserved word) startCode, idDelta, idRangeOffset.
            stelle = tabelle + 14 + 2 * segmente * spalte + 2 * (spalte > 0) + 2 * k
            return struct.unpack(">H", daten[stelle : stelle + 2])[0]

        for k in range(segmente):
            ende, anfang, delta, bereich = feld(0, k), feld(1, k), feld(2, k), feld(3, k)
            if anfang <= zeichen <= ende:
                if bereich == 0:
                    return (zeichen + delta) & 0xFFFF
                stelle = tabelle + 16 + 6 * segmente + 2 * k + bereich + 2 * (zeichen - anfang)
                return struct.unpack(">H", daten[stelle : stelle + 2])[0]
    raise SystemExit(f"FEHLER keine Glyphe für {chr(zeichen)!r} in der Schrift")


def schriftmasse(pfad):
    """The font's line box (ascender - descender, as a PDF reader boxes a word), its
    smallest digit's outline height and a digit's advance, each in font units."""
    daten = open(pfad, "rb").read()
    t = tabellen(daten)
    kurz = struct.unpack(">h", daten[t["head"] + 50 : t["head"] + 52])[0] == 0
    aufstieg, abstieg = struct.unpack(">hh", daten[t["hhea"] + 4 : t["hhea"] + 8])
    metriken = struct.unpack(">H", daten[t["hhea"] + 34 : t["hhea"] + 36])[0]
    hoehen, breiten = [], []
    for ziffer in "0123456789":
        g = glyphe(daten, t["cmap"], ord(ziffer))
        if kurz:
            lage = t["glyf"] + 2 * struct.unpack(">H", daten[t["loca"] + 2 * g : t["loca"] + 2 * g + 2])[0]
        else:
            lage = t["glyf"] + struct.unpack(">I", daten[t["loca"] + 4 * g : t["loca"] + 4 * g + 4])[0]
        _, _, unten, _, oben = struct.unpack(">hhhhh", daten[lage : lage + 10])
        hoehen.append(oben - unten)
        metrik = t["hmtx"] + 4 * min(g, metriken - 1)
        breiten.append(struct.unpack(">H", daten[metrik : metrik + 2])[0])
    return aufstieg - abstieg, min(hoehen), max(breiten)


def seiten(pdf):
    xml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    for seite in re.findall(r"<page [^>]*>(.*?)</page>", xml, re.S):
        woerter = [
            (float(a), float(b), float(c), float(d), unescape(w))
            for a, b, c, d, w in re.findall(r'xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)<', seite)
        ]
        yield woerter


def zeilen(woerter):
    """The words by line: those of one top, in the order of the text."""
    ergebnis = {}
    for wort in woerter:
        ergebnis.setdefault(round(wort[1], 2), []).append(wort)
    return sorted(ergebnis.items())


def im_fuss(nummer, woerter):
    """A page's words that reach into its footer ("Seite 2 von 5" at its foot)."""
    fuss = [z for _, z in zeilen(woerter) if re.search(r"Seite [0-9]+ von [0-9]+$", " ".join(w[4] for w in z))]
    if not fuss:
        return [f"Seite {nummer}: kein Fuß"]
    oben = fuss[-1][0][1]
    return [f"Seite {nummer}: „{w[4]}“ reicht in den Fuß" for w in woerter if w[3] > oben + 0.01 and w[1] < oben - 0.01]


def zeichnungen(pdf, fehler):
    """Per drawing: whether it is the key's, its name, its tree's values and its number words."""
    stand = {"schluessel": False, "kopf": "", "werte": None}
    for nummer, woerter in enumerate(seiten(pdf), 1):
        stand["schluessel"] = stand["schluessel"] or bool(woerter and woerter[0][4] == "Lösungen")
        fehler.extend(im_fuss(nummer, woerter))
        yield from zeichnungen_der_seite(nummer, woerter, stand)


def zeichnungen_der_seite(nummer, woerter, stand):
    gruppen = []  # [top, left, name, values, number words, must have a drawing]
    nach_kopf = False
    for oben, zeile in zeilen(woerter):
        text = " ".join(w[4] for w in zeile)
        if nach_kopf:
            # The lines after a heading: the tree's text (a line ending in "," goes on in the
            # next), whose drawing follows on a task page.
            if nach_kopf is True:
                stand["werte"] = Counter()
                name = f"Seite {nummer}, {stand['kopf']}"
                gruppen.append([oben, 0, name, stand["werte"], [], not stand["schluessel"]])
            stand["werte"].update(v for v in text.split(",") if ZAHL.match(v))
            gruppen[-1][0] = oben
            nach_kopf = "weiter" if text.endswith(",") else False
        elif KOPF.match(text):
            stand["kopf"], nach_kopf = text, True
        elif "der letzte Schritt der Erklärung" in text:
            # A step's title, or two side by side: a drawing below each.
            for wort in zeile:
                if wort[4] in ("Suchbaum:", "AVL-Baum:"):
                    name = f"Seite {nummer}, {stand['kopf']}, {wort[4][:-1]}"
                    gruppen.append([oben, wort[0], name, stand["werte"], [], True])
        elif all(ZAHL.match(w[4]) for w in zeile):
            # A row of numbers: to the nearest drawing above it whose column it is in.
            for wort in zeile:
                passend = [g for g in gruppen if g[0] < oben and g[1] <= wort[0] + 0.5]
                if passend:
                    max(passend, key=lambda g: (g[0], g[1]))[4].append(wort)
    for _, _, name, werte, zahlen, gezeichnet in gruppen:
        # A task's tree is drawn (a rebuilding task's is not: its line holds no values).
        if zahlen or (gezeichnet and werte):
            yield stand["schluessel"], name, werte, zahlen


def main():
    pdf, schrift, aufgabe_mm, schluessel_mm = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    zeilenbox, ziffer, vorschub = schriftmasse(schrift)
    fehler = 0
    kleinste = {False: 1e9, True: 1e9}
    engste = 1e9
    seitenfehler = []
    for schluessel, name, werte, zahlen in zeichnungen(pdf, seitenfehler):
        if not zahlen:
            fehler = 1
            print(f"FEHLER {name}: keine Zahl als Text")
            continue
        # A word's box is the font's line box at its size.
        groesse = min(w[3] - w[1] for w in zahlen) / zeilenbox
        hoehe = groesse * ziffer * PT_MM
        breite = groesse * vorschub
        abstand = 1e9
        reihen = {}
        for wort in zahlen:
            reihen.setdefault(round(wort[1], 2), []).append(wort)
        for reihe in reihen.values():
            reihe.sort()
            for a, b in zip(reihe, reihe[1:]):
                abstand = min(abstand, (b[0] - a[2]) / breite)
        gefunden = Counter(w[4] for w in zahlen)
        soll = schluessel_mm if schluessel else aufgabe_mm
        probleme = []
        if hoehe < soll - 0.005:
            probleme.append(f"Ziffern {hoehe:.2f} mm < {soll} mm")
        if abstand < 0.999:
            probleme.append(f"Abstand {abstand:.2f} Ziffern")
        if werte is not None and (gefunden != werte if not schluessel else gefunden - werte):
            probleme.append(f"Zahlen {sorted(gefunden.elements())} statt {sorted(werte.elements())}")
        kleinste[schluessel] = min(kleinste[schluessel], hoehe)
        engste = min(engste, abstand)
        zeile = f"{name}: Ziffern {hoehe:.2f} mm, engster Abstand {abstand:.2f} Ziffern, {len(zahlen)} Zahlen"
        if probleme:
            fehler = 1
            print("FEHLER " + zeile + ": " + "; ".join(probleme))
        else:
            print("       " + zeile)
    for zeile in seitenfehler:
        fehler = 1
        print("FEHLER " + zeile)
    print(f"kleinste Ziffern: Aufgaben {kleinste[False]:.2f} mm, Lösungen {kleinste[True]:.2f} mm; engster Abstand {engste:.2f} Ziffern")
    sys.exit(fehler)


if __name__ == "__main__":
    main()
