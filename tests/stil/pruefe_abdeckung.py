#!/usr/bin/env python3
"""Fails when a C++ file lies outside the folders the style tools check.

The format and lint tests and clang-tidy's HeaderFilterRegex name the folders they cover;
a folder added later would silently go unchecked. Usage:
    pruefe_abdeckung.py QUELLE CLANG_TIDY ORDNER...
"""
import os
import re
import sys

AUSGENOMMEN = {".git", "node_modules"}


def quellen(wurzel):
    for ordner, unterordner, dateien in os.walk(wurzel):
        unterordner[:] = [u for u in unterordner if u not in AUSGENOMMEN and not u.startswith("build")]
        for datei in dateien:
            if datei.endswith((".cpp", ".h")):
                yield os.path.join(ordner, datei)


def kopffilter(clang_tidy):
    with open(clang_tidy, encoding="utf-8") as datei:
        for zeile in datei:
            treffer = re.match(r"HeaderFilterRegex:\s*'(.*)'\s*$", zeile)
            if treffer:
                return re.compile(treffer.group(1))
    sys.exit(f"{clang_tidy}: no HeaderFilterRegex")


def main():
    wurzel, clang_tidy, *ordner = sys.argv[1:]
    wurzel = os.path.abspath(wurzel)
    filter_ = kopffilter(clang_tidy)
    fehler = []
    for pfad in sorted(quellen(wurzel)):
        relativ = os.path.relpath(pfad, wurzel)
        if relativ.split(os.sep)[0] not in ordner:
            fehler.append(f"{relativ}: its folder is not among the style tests' folders ({' '.join(ordner)})")
        if pfad.endswith(".h") and not filter_.search(pfad):
            fehler.append(f"{relativ}: clang-tidy's HeaderFilterRegex leaves it out")
    if not fehler:
        print("every C++ file is checked by format, lint and clang-tidy's header filter")
        return 0
    print("\n".join(fehler))
    return 1


if __name__ == "__main__":
    sys.exit(main())
