#!/usr/bin/env python3
"""Writes the page's style or markup without comments and layout whitespace, as served.

    python3 web/verkleinere.py css|html QUELLE ZIEL

The page goes over the wire within a budget; the sources keep their comments and
indentation. Only what cannot change the meaning goes: in the style, comments and blanks
around braces, semicolons, commas and child combinators and after colons (never inside a string); in the
markup, comments and each line's indentation (a line break stays where one was, so words
stay apart), never inside pre, textarea, script or style.
"""
import re
import sys

# Read from the left: a comment, a string, or anything else up to the next of either.
STUECK = re.compile(r"""(/\*.*?\*/)|("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')|([^/"']+|/)""", re.S)
GESCHUETZT = re.compile(r"(<(pre|textarea|script|style)\b.*?</\2>)", re.S | re.I)


def blanklos(t):
    t = re.sub(r"\s+", " ", t)
    t = re.sub(r" ?([{};,>]) ?", r"\1", t)
    return t.replace(": ", ":")


def stil(text):
    aus = []
    for kommentar, zeichenkette, anderes in STUECK.findall(text):
        if kommentar:
            aus.append(" ")
        elif zeichenkette:
            aus.append(zeichenkette)
        else:
            aus.append(anderes)
    # Blanks go only between the strings, never in them.
    teile = re.split(r"""("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')""", "".join(aus))
    for i in range(0, len(teile), 2):
        teile[i] = blanklos(teile[i])
    return "".join(teile).replace(";}", "}").strip() + "\n"


def markup(text):
    teile = GESCHUETZT.split(text)
    aus = []
    for i, t in enumerate(teile):
        if i % 3 == 2:
            continue  # the tag name the pattern's group caught
        if i % 3 == 1:
            aus.append(t)
            continue
        t = re.sub(r"<!--.*?-->", "", t, flags=re.S)
        t = re.sub(r"\n[ \t]*", "\n", t)
        aus.append(re.sub(r"\n+", "\n", t))
    return "".join(aus)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("css", "html"):
        raise SystemExit("Aufruf: verkleinere.py css|html QUELLE ZIEL")
    with open(sys.argv[2], encoding="utf-8") as quelle:
        text = quelle.read()
    text = stil(text) if sys.argv[1] == "css" else markup(text)
    with open(sys.argv[3], "w", encoding="utf-8", newline="\n") as ziel:
        ziel.write(text)


if __name__ == "__main__":
    main()
