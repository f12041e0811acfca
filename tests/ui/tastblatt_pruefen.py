"""Judges a worksheet to feel as a swell-paper printer and a reader would, from the PDF
itself: the shapes of its pages (read from the content streams), the words and their boxes
(pdftotext -bbox). Every node is a circle of at least 10 mm drawn with a line of at least
1 mm, with one braille label inside, at least 5 mm from any other circle, braille dot or
print; the raised dots of every braille word spell it, and none stands alone; each task's
drawing reads back, in pre-order, to that task's tree of the print sheet made from the
same seed; every text in print is followed by braille lines that read back to it, the
questions are those of the print sheet, and each page has its number; every page is A4
the given way up.
Usage: tastblatt_pruefen.py TASTBLATT.pdf BLATT.txt hoch|quer
(BLATT.txt: pdftotext of the print sheet, its trees' lines joined.)"""
import itertools
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

MM = 25.4 / 72  # a point in millimetres
ZIFFERN = "⠚⠁⠃⠉⠙⠑⠋⠛⠓⠊"
BUCHSTABEN = dict(zip("⠁⠃⠉⠙⠑⠋⠛⠓⠊⠚⠅⠇⠍⠝⠕⠏⠟⠗⠎⠞⠥⠧⠺⠭⠽⠵⠜⠪⠳⠮", "abcdefghijklmnopqrstuvwxyzäöüß"))
ZEICHEN = {"⠄": ".", "⠂": ",", "⠆": ";", "⠒": ":", "⠢": "?", "⠖": "!", "⠦": "„", "⠴": "“", "⠤": "-"}
KLAMMER = "⠶"
GROSS = {"ä": "Ä", "ö": "Ö", "ü": "Ü"}
# The print that has no braille: the line for the name.
NUR_DRUCK = r"Name:"


def gross(b):
    return GROSS.get(b, b.upper())


def lies_wort(wort):
    """A braille word back to print: the German Basisschrift, cell by cell."""
    text, i, zahl, folge = "", 0, False, False
    while i < len(wort):
        z = wort[i]
        if z == "⠼":
            zahl = True
        elif zahl and z in ZIFFERN:
            text += str(ZIFFERN.index(z))
        elif z == "⠠":
            zahl = False
        elif z == "⠨":
            zahl = False
            i += 1
            text += gross(BUCHSTABEN[wort[i]])
        elif z == "⠘":
            zahl, folge = False, True
        elif z in BUCHSTABEN:
            zahl = False
            text += gross(BUCHSTABEN[z]) if folge else BUCHSTABEN[z]
        elif z == "⠤" and wort[i + 1:i + 2] == "⠤":
            text += "–"
            i += 1
        elif z == KLAMMER:
            zahl = folge = False
            text += ")" if text else "("
        elif z in ZEICHEN:
            zahl = folge = False
            text += ZEICHEN[z]
        else:
            raise ValueError(f"kein Zeichen der Basisschrift: {z!r} in {wort!r}")
        i += 1
    return text


def lies_braille(zeile):
    return " ".join(lies_wort(w) for w in zeile.split())


def lies_zahl(wort):
    negativ = wort.startswith("⠤")
    rest = wort[1:] if negativ else wort
    if not rest.startswith("⠼") or len(rest) < 2 or any(z not in ZIFFERN for z in rest[1:]):
        return None
    wert = int("".join(str(ZIFFERN.index(z)) for z in rest[1:]))
    return -wert if negativ else wert


def ist_braille(text):
    return all("\u2800" <= z <= "\u28ff" for z in text)


# ---- the shapes: paths of the content streams, with the line width they are stroked with

def mal(a, b):
    return [a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]]


def formen(inhalt, hoehe):
    """Stroked and filled paths of a page: (points in mm from the top left, width in mm or None)."""
    stapel, ctm, breite, punkte, zahlen, teile = [], [1, 0, 0, 1, 0, 0], 1.0, [], [], []
    for wort in re.findall(rb"[^\s\[\]<>()/]+|/[^\s\[\]<>()/]+|<[^>]*>|\[[^\]]*\]|\([^)]*\)", inhalt):
        w = wort.decode("latin1")
        try:
            zahlen.append(float(w))
            continue
        except ValueError:
            pass
        if w == "q":
            stapel.append((ctm, breite))
        elif w == "Q":
            ctm, breite = stapel.pop()
        elif w == "cm":
            ctm = mal(zahlen[-6:], ctm)
        elif w == "w":
            breite = zahlen[-1]
        elif w in ("m", "l", "c"):
            for x, y in zip(zahlen[0::2], zahlen[1::2]):
                punkte.append((ctm[0] * x + ctm[2] * y + ctm[4], ctm[1] * x + ctm[3] * y + ctm[5]))
        elif w in ("S", "s", "f", "f*", "B", "B*", "n"):
            skala = math.hypot(ctm[0], ctm[1])
            mm = [(x * MM, (hoehe - y) * MM) for x, y in punkte]
            if w != "n" and mm:
                teile.append((mm, breite * skala * MM if w in ("S", "s", "B", "B*") else None))
            punkte = []
        zahlen = [] if w not in ("h",) else zahlen
    return teile


def seiten_formen(pdf, hoehen):
    """The pages' content streams in the order they stand in the file, which is the pages'."""
    daten = open(pdf, "rb").read()
    inhalte = []
    for treffer in re.finditer(rb"/Filter /FlateDecode\s*>>\s*stream\r?\n", daten):
        try:
            text = zlib.decompressobj().decompress(daten[treffer.end():])
        except zlib.error:
            continue
        if re.search(rb" cm\n", text) and re.search(rb"( Tj\n| m\n)", text):
            inhalte.append(text)
    return [formen(inhalt, h) for inhalt, h in zip(inhalte, hoehen)]


def kreis(punkte):
    xs, ys = [p[0] for p in punkte], [p[1] for p in punkte]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, (max(xs) - min(xs)) / 2, (max(ys) - min(ys)) / 2


# ---- the words: pdftotext -bbox, grouped into lines

def seiten_woerter(pdf):
    xml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True).stdout
    wurzel = ET.fromstring(xml)
    seiten = []
    for seite in wurzel.iter("{http://www.w3.org/1999/xhtml}page"):
        woerter = [(float(w.get("xMin")) * MM, float(w.get("yMin")) * MM, float(w.get("xMax")) * MM,
                    float(w.get("yMax")) * MM, w.text or "") for w in seite.iter("{http://www.w3.org/1999/xhtml}word")]
        seiten.append((float(seite.get("width")), float(seite.get("height")), woerter))
    return seiten


def zeilen(woerter):
    """Words of one baseline, left to right: (y, [words])."""
    gruppen = []
    for w in sorted(woerter, key=lambda w: (round(w[1], 0), w[0])):
        if gruppen and abs(gruppen[-1][0] - w[1]) < 1 and ist_braille(w[4]) == ist_braille(gruppen[-1][1][0][4]):
            gruppen[-1][1].append(w)
        else:
            gruppen.append((w[1], [w]))
    return gruppen


def mitte(zeile):
    return sum(w[1] + w[3] for w in zeile) / 2 / len(zeile)


def preorder(knoten):
    """Pre-order of nodes given by (x, y, value): x the in-order column, y the depth."""
    if not knoten:
        return []
    wurzel = min(range(len(knoten)), key=lambda i: knoten[i][1])
    return [knoten[wurzel][2]] + preorder(knoten[:wurzel]) + preorder(knoten[wurzel + 1:])


def abstand(kreis_, kasten):
    """From a circle's edge to a box (mm); negative when they overlap."""
    x, y, r = kreis_
    dx = max(kasten[0] - x, 0, x - kasten[2])
    dy = max(kasten[1] - y, 0, y - kasten[3])
    return math.hypot(dx, dy) - r


ZELLE, PUNKTABSTAND = 6.2, 2.5


def pruefe_punkte(nummer, woerter, punkte, fehler):
    """The raised dots say what the braille text over them says, and no dot stands alone."""
    uebrig = set(range(len(punkte)))
    for x0, y0, x1, y1, text in woerter:
        if not ist_braille(text):
            continue
        mitte_x, mitte_y = (x0 + x1) / 2, (y0 + y1) / 2
        links = mitte_x - ((len(text) - 1) * ZELLE + PUNKTABSTAND) / 2
        zellen = [0] * len(text)
        for k, (px, py, _) in enumerate(punkte):
            if not (x0 - 1 < px < x1 + 1 and y0 < py < y1):
                continue
            zelle = math.floor((px - links + 1) / ZELLE)
            spalte = round((px - links - zelle * ZELLE) / PUNKTABSTAND)
            zeile = round((py - mitte_y) / PUNKTABSTAND) + 1
            if 0 <= zelle < len(text) and spalte in (0, 1) and zeile in (0, 1, 2):
                zellen[zelle] |= 1 << (spalte * 3 + zeile)
                uebrig.discard(k)
        gelesen = "".join(chr(0x2800 + z) for z in zellen)
        if gelesen != text:
            fehler.append(f"Seite {nummer}: die Punkte sagen {gelesen}, der Text {text}")
    if uebrig:
        fehler.append(f"Seite {nummer}: {len(uebrig)} Punkte ohne Braille darüber")


STATISTIK = {"Kreise": 0, "Braillepunkte": 0, "dünnste Linie": math.inf}


def pruefe_seite(nummer, seite, woerter, teile, fehler):
    """The page's geometry; returns its circles with their labels and its other lines."""
    kreise, punkte = [], []
    for pfad, breite in teile:
        cx, cy, rx, ry = kreis(pfad)
        if breite is not None:
            if breite < 1.0:
                fehler.append(f"Seite {nummer}: Linie {breite:.2f} mm")
            if len(pfad) == 13 and abs(rx - ry) < 0.01:
                kreise.append((cx, cy, rx))
        elif len(pfad) == 13:
            punkte.append((cx, cy, rx))
    knoten = []
    for x, y, r in kreise + punkte:
        if x - r < 0 or y - r < 0 or x + r > seite[0] or y + r > seite[1]:
            fehler.append(f"Seite {nummer}: Kreis bei {x:.1f},{y:.1f} nicht auf dem Blatt")
    for x, y, r in kreise:
        if 2 * r < 10:
            fehler.append(f"Seite {nummer}: Kreis bei {x:.1f},{y:.1f} nur {2 * r:.1f} mm")
        innen = [w for w in woerter if math.hypot((w[0] + w[2]) / 2 - x, 0) < 1 and w[1] < y < w[3]]
        werte = [lies_zahl(w[4]) for w in innen]
        if len(innen) != 1 or werte[0] is None:
            fehler.append(f"Seite {nummer}: im Kreis bei {x:.1f},{y:.1f} steht {[w[4] for w in innen]}")
            continue
        knoten.append((x, y, werte[0], innen[0]))
    for (x1, y1, r1), (x2, y2, r2) in itertools.combinations(kreise, 2):
        if math.hypot(x1 - x2, y1 - y2) - r1 - r2 < 5:
            fehler.append(f"Seite {nummer}: Kreise bei {x1:.1f},{y1:.1f} und {x2:.1f},{y2:.1f} näher als 5 mm")
    beschriftet = {id(k[3]) for k in knoten}
    for x, y, r in kreise:
        for px, py, pr in punkte:
            d = math.hypot(px - x, py - y)
            if d + pr > r - 1 and d - pr - r < 5:
                fehler.append(f"Seite {nummer}: Braillepunkt bei {px:.1f},{py:.1f} zu nah am Kreis bei {x:.1f},{y:.1f}")
        for w in woerter:
            if id(w) not in beschriftet and not ist_braille(w[4]) and abs(abstand((x, y, r), w[:4])) < 5:
                fehler.append(f"Seite {nummer}: „{w[4]}“ näher als 5 mm am Kreis bei {x:.1f},{y:.1f}")
    pruefe_punkte(nummer, woerter, punkte, fehler)
    frei = [w for w in woerter if id(w) not in beschriftet]
    STATISTIK["Kreise"] += len(kreise)
    STATISTIK["Braillepunkte"] += len(punkte)
    STATISTIK["dünnste Linie"] = min([STATISTIK["dünnste Linie"]] + [b for _, b in teile if b is not None])
    return knoten, frei


def main():
    pdf, blatt, lage = sys.argv[1], sys.argv[2], sys.argv[3]
    fehler = []
    seiten = seiten_woerter(pdf)
    alle_formen = seiten_formen(pdf, [h for _, h, _ in seiten])
    if len(alle_formen) != len(seiten):
        fehler.append(f"{len(alle_formen)} Inhalte für {len(seiten)} Seiten")
    soll = (842, 595) if lage == "quer" else (595, 842)
    texte, zeichnungen = [], []
    for nummer, ((breite, hoehe, woerter), teile) in enumerate(zip(seiten, alle_formen), 1):
        if (round(breite), round(hoehe)) != soll:
            fehler.append(f"Seite {nummer}: {breite:.0f} × {hoehe:.0f} pt, nicht A4 {lage}")
        knoten, frei = pruefe_seite(nummer, (breite * MM, hoehe * MM), woerter, teile, fehler)
        # Lines and drawings top-down: a drawing belongs to the heading above it.
        # By their middles; a line's print comes before its braille beside it.
        eintraege = [(mitte(z) - (0 if ist_braille(z[0][4]) else 2), "zeile", z) for _, z in zeilen(frei)]
        eintraege += [(k[1], "knoten", k) for k in knoten]
        for _, art, inhalt in sorted(eintraege, key=lambda e: e[0]):
            if art == "knoten":
                if zeichnungen:
                    zeichnungen[-1][1].append(inhalt[:3])
                else:
                    fehler.append(f"Seite {nummer}: ein Knoten vor jeder Aufgabe")
                continue
            text = " ".join(w[4] for w in inhalt)
            if ist_braille(text.replace(" ", "")):
                if not texte:
                    fehler.append(f"Seite {nummer}: Braille ohne Druck: {text}")
                    continue
                texte[-1][1].append(text)
                kopf = " ".join(texte[-1][0])
                if re.fullmatch(r"Aufgabe \d+", kopf) and len(texte[-1][1]) == 1:
                    zeichnungen.append((kopf, []))
            elif re.match(NUR_DRUCK, text):
                continue
            elif texte and not texte[-1][1]:
                texte[-1][0].append(text)
            else:
                texte.append(([text], []))
    for druck, braille in texte:
        erwartet = " ".join(druck).replace("#", "Raute")
        try:
            gelesen = lies_braille(" ".join(braille))
        except (ValueError, KeyError, IndexError) as grund:
            gelesen = f"(unlesbar: {grund})"
        if gelesen != erwartet:
            fehler.append(f"Braille liest „{gelesen}“, gedruckt „{erwartet}“")
    # Each page's number, counted within its variant.
    zahlen = [tuple(map(int, t.groups())) for t in (re.fullmatch(r"Seite (\d+) von (\d+)", " ".join(d)) for d, _ in texte) if t]
    erwartet = [(k, n) for n in [n for k, n in zahlen if k == 1] for k in range(1, n + 1)]
    if zahlen != erwartet or len(zahlen) != len(seiten):
        fehler.append(f"Seitenzahlen {zahlen} auf {len(seiten)} Seiten")
    # The print sheet's trees, in order, and its questions.
    gedruckt = open(blatt, encoding="utf-8").read().split("\n")
    # A tree's text stands on the line after its task's heading (its drawing's numbers are text too).
    baeume = [[int(w) for w in z.split(",") if w != "#"] for k, z in zip(gedruckt, gedruckt[1:])
              if re.fullmatch(r"Aufgabe \d+", k) and re.fullmatch(r"-?\d+(,(-?\d+|#))*", z)]
    # A task to rebuild a tree has a heading but no drawing.
    gelesen = [preorder(sorted(k, key=lambda k: k[0])) for _, k in zeichnungen if k]
    if gelesen != baeume:
        fehler.append(f"Zeichnungen in PreOrder {gelesen}, die Bäume des Blatts {baeume}")
    # pdftotext may read a page's questions out of order beside their boxes.
    fragen = sorted(z for z in gedruckt if re.match(r"[a-z]\) \S", z))
    gestellt = sorted(" ".join(d) for d, _ in texte if re.match(r"[a-z]\) ", " ".join(d)))
    if fragen != gestellt:
        fehler.append(f"Fragen {gestellt}, auf dem gedruckten Blatt {fragen}")
    for zeile in fehler:
        print(zeile)
    print(f"{len(seiten)} Seiten, {len(zeichnungen)} Zeichnungen, {len(texte)} Texte, {STATISTIK}")
    return 1 if fehler else 0


sys.exit(main())
