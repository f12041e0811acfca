// Writes the core's trace of every question on every tree of a table, one file each and
// byte for byte as --json prints it. These are the traces the command line and the page
// are compared with, so that no front end explains differently from the core.
//
// Usage: spurentabelle BAEUME ORDNER
//   BAEUME: one tree a line, its name, a space and its pre-order text (none: the empty tree).
//   ORDNER receives NAME_FRAGE.json for each of the five questions (hoehe, …, avl).
// Run on tests/erklaerung/spuren/baeume.txt into tests/erklaerung/spuren after a change
// of the steps; the test "spuren" says when the files there are out of date.

#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "erklaerung/schritte.h"
#include "erklaerung/spur.h"
#include "tree/preorder.h"

namespace {

// Writes the five traces of one tree into ordner; false when a file could not be written.
bool SchreibeSpuren(const std::string& ordner, const std::string& name, const TBinBaum* baum)
{
    for (const TFrage frage : AlleFragen()) {
        std::string datei = ordner;
        datei.append("/").append(name).append("_").append(Schluessel(frage)).append(".json");
        std::ofstream aus(datei, std::ios::binary);
        aus << AlsJson(Erklaere(frage, baum), Schluessel(frage)) << '\n';
        if (!aus.flush()) {
            std::cerr << datei << ": nicht geschrieben\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Aufruf: spurentabelle BAEUME ORDNER\n";
        return 2;
    }
    std::ifstream baeume(argv[1]);
    std::string zeile;
    int zeilen = 0;
    while (std::getline(baeume, zeile)) {
        if (zeile.empty()) continue;
        const std::size_t luecke = zeile.find(' ');
        const std::string name = zeile.substr(0, luecke);
        std::string text = luecke == std::string::npos ? std::string() : zeile.substr(luecke + 1);
        std::unique_ptr<TIntBinBaum> baum;
        try {
            baum = BaumAusPreOrder(text);
        } catch (const std::exception& fehler) {
            std::cerr << name << ": " << fehler.what() << '\n';
            return 1;
        }
        if (!SchreibeSpuren(argv[2], name, baum.get())) return 1;
        ++zeilen;
    }
    if (zeilen == 0) {
        std::cerr << argv[1] << ": nicht lesbar oder ohne Bäume\n";
        return 1;
    }
    return 0;
}
