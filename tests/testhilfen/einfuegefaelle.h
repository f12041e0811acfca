#pragma once

#include <optional>
#include <string>
#include <vector>

#include "baeume.h"
#include "tabellen.h"

// Texts pasted into the input line of "Neu von PreOrder", the same rows for the rule
// itself, the window's line and the page's (tests/web/seite_test.mjs holds them again).
namespace einfuegen {

using testhilfen::PrintTo;

struct Fall {
    const char* name;
    std::string vorher;                 // the line before the caret; empty: the default, all selected
    std::string ablage;                 // the clipboard's text
    std::optional<std::string> nachher; // nullopt: refused, the line stays as it was
    std::string dahinter = {};          // what the line holds behind the caret
};

// What a refused paste shows.
inline const std::string Hinweis = "Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen.";

inline std::string Mal(int anzahl, const std::string& text)
{
    std::string ergebnis;
    for (int i = 0; i < anzahl; ++i) ergebnis += text;
    return ergebnis;
}

inline std::vector<Fall> Faelle()
{
    const std::string kette = baeume::Linkskette(); // 255 characters
    const std::string baum = "\U0001F333";
    // 126 ones and 32767: 257 characters; cut to 255 it would end in 327, another tree.
    const std::string zuLang = Mal(126, "1,") + "32767";
    return {
        {"Zeilenvorschub", "", "5,3\n", "5,3"},
        {"Wagenruecklauf", "", "5,3\r", "5,3"},
        {"WindowsZeilenende", "", "5,3\r\n", "5,3"},
        {"Zeilentrenner", "", "5,3\u2028", "5,3"},
        {"Absatztrenner", "", "5,3\u2029", "5,3"},
        {"UmbrocheneZeile", "", "5,3,\n1", "5,3,1"},
        {"MittenInDerZeile", "5,", "1\r\n,\u2028", "5,1,3", "3"},
        // Not cut at a NUL into another tree; the reader refuses it.
        {"NulBleibt", "", std::string("5,3\0,1", 6), std::string("5,3\0,1", 6)},
        {"JedeArtUmbruch", "", "1,\r\n2,\u20283,\u20294\r5\n", "1,2,3,45"},
        {"Genau255", "", kette, kette},
        {"Genau255MitUmbruch", "", kette + "\r\n", kette},
        {"EinsZuViel", "", kette + "1", std::nullopt},
        {"ZuLangGekuerztEinAndererBaum", "", zuLang, std::nullopt},
        {"HinterDemGetipptenGenau255", std::string(250, '#'), "1,2,3", std::string(250, '#') + "1,2,3"},
        {"HinterDemGetipptenZuLang", std::string(250, '#'), "1,2,3,4", std::nullopt},
        {"EmojiBisZurGrenze", "", Mal(255, baum), Mal(255, baum)},
        {"EmojiEinsZuViel", "", Mal(256, baum), std::nullopt},
        {"Emoji200", "", Mal(200, baum), Mal(200, baum)},
        // Longer than any line, and long once its line breaks are gone.
        {"RiesigeAblage", "", std::string(2'000'000, '1'), std::nullopt},
        {"LauterUmbrueche", "", Mal(300'000, "\r\n") + "5", "5"},
        {"EmojiHinter65535Umbruechen", "", std::string(65'535, '\n') + baum + "5", baum + "5"},
    };
}

} // namespace einfuegen
