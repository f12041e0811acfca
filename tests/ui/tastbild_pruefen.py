"""Judges a tactile SVG as a swell-paper printer and a reader would: every text braille and
reading back to the tree's values in pre-order, lines at least 1 mm wide, nodes as
circles at least 10 mm across with their braille dots inside, at least 5 mm between any
two nodes' circles, everything on the page. Usage: tastbild_pruefen.py BILD.svg WERT,WERT,...  (the values in pre-order)"""
import itertools
import math
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
ZIFFERN = "⠚⠁⠃⠉⠙⠑⠋⠛⠓⠊"


def lies_braille(text):
    negativ = text.startswith("⠤")
    rest = text[1:] if negativ else text
    if not rest.startswith("⠼") or len(rest) < 2 or any(z not in ZIFFERN for z in rest[1:]):
        raise ValueError(f"keine Zahl in Braille: {text!r}")
    wert = int("".join(str(ZIFFERN.index(z)) for z in rest[1:]))
    return -wert if negativ else wert


def main():
    wurzel = ET.parse(sys.argv[1]).getroot()
    erwartet = [int(w) for w in sys.argv[2].split(",") if w]
    fehler = []
    breite = float(wurzel.get("width").removesuffix("mm"))
    hoehe = float(wurzel.get("height").removesuffix("mm"))
    if wurzel.get("viewBox").split() != ["0", "0", wurzel.get("width")[:-2], wurzel.get("height")[:-2]]:
        fehler.append("die Einheit ist nicht der Millimeter")
    texte = [t.text or "" for t in wurzel.iter(NS + "text")]
    for element in wurzel.iter():
        if element.tag in (NS + "title", NS + "desc"):
            fehler.append(f"Text außer Braille: {element.tag}")
    try:
        werte = [lies_braille(t) for t in texte]
        if werte != erwartet:
            fehler.append(f"Werte {werte}, erwartet {erwartet}")
    except ValueError as grund:
        fehler.append(str(grund))
    striche = [g for g in wurzel.iter(NS + "g") if g.get("stroke")]
    for gruppe in striche:
        if float(gruppe.get("stroke-width")) < 1.0:
            fehler.append(f"Linie {gruppe.get('stroke-width')} mm")
    kreise = [(float(c.get("cx")), float(c.get("cy")), float(c.get("r")))
              for g in striche for c in g.iter(NS + "circle")]
    if len(kreise) != len(erwartet):
        fehler.append(f"{len(kreise)} Kreise für {len(erwartet)} Knoten")
    for x, y, r in kreise:
        if 2 * r < 10:
            fehler.append(f"Kreis bei {x},{y} nur {2 * r} mm")
        if x - r < 0 or y - r < 0 or x + r > breite or y + r > hoehe:
            fehler.append(f"Kreis bei {x},{y} nicht auf dem Blatt")
    for (x1, y1, r1), (x2, y2, r2) in itertools.combinations(kreise, 2):
        if math.hypot(x1 - x2, y1 - y2) - r1 - r2 < 5:
            fehler.append(f"Kreise bei {x1},{y1} und {x2},{y2} näher als 5 mm")
    # The raised dots stand inside their node's circle, clear of its line.
    punkte = [(float(c.get("cx")), float(c.get("cy")), float(c.get("r")))
              for g in wurzel.iter(NS + "g") if g.get("fill") == "black" and not g.get("font-family")
              for c in g.iter(NS + "circle")]
    if not punkte and erwartet:
        fehler.append("keine Braillepunkte")
    for px, py, pr in punkte:
        if not any(math.hypot(px - x, py - y) + pr <= r - 1 for x, y, r in kreise):
            fehler.append(f"Braillepunkt bei {px},{py} nicht im Kreis seines Knotens")
    for zeile in fehler:
        print(zeile)
    print(f"{breite:g}x{hoehe:g}")
    return 1 if fehler else 0


sys.exit(main())
