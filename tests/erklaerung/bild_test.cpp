#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaeraufzeichner.h"
#include "erklaerung/bild.h"

namespace {

TTextmass Mass()
{
    return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
}

bool Innen(int x, int y, const TRechteck& r)
{
    return x >= r.x && x < r.x + r.breite && y >= r.y && y < r.y + r.hoehe;
}

using Stil = std::tuple<bool, TLinie, bool>; // round, line, filled

// One drawn step by itself: the size, an edge per child, a frame per node, each value
// once inside its frame, each line of each note as a note.
void PruefeZeichnung(
    const TErklaerung& erklaerung,
    const TAnordnung& anordnung,
    const TSchritt& schritt,
    const AufzeichnendeErklaerflaeche& flaeche)
{
    const std::size_t n = erklaerung.knoten.size();
    EXPECT_EQ(flaeche.protokoll.front(), 'E');
    EXPECT_EQ(flaeche.breite, anordnung.breite);
    EXPECT_EQ(flaeche.hoehe, anordnung.hoehe);
    EXPECT_EQ(flaeche.linien.size(), n == 0 ? 0 : n - 1);
    for (const auto& linie : flaeche.linien) EXPECT_EQ(linie.rolle, TRolle::Kante);
    EXPECT_EQ(flaeche.rahmen.size(), n);
    std::size_t werte = 0;
    std::size_t notizzeilen = 0;
    for (const auto& t : flaeche.texte) {
        if (t.rolle != TRolle::Text) {
            EXPECT_EQ(t.rolle, TRolle::Notiz);
            ++notizzeilen;
            continue;
        }
        if (werte < n) {
            EXPECT_EQ(t.text, std::to_string(erklaerung.knoten[werte].wert));
            EXPECT_TRUE(Innen(t.x, t.y, anordnung.plaetze[werte].rahmen)) << "value " << t.text;
        }
        ++werte;
    }
    EXPECT_EQ(werte, n);
    std::size_t erwartet = 0;
    for (const auto& [k, notiz] : schritt.notizen) erwartet += 1 + std::count(notiz.begin(), notiz.end(), '\n');
    EXPECT_EQ(notizzeilen, erwartet);
}

// Draws every step of these explanations and checks each drawing by itself; returns the
// frame styles each mark (and no mark, as -1) was drawn with.
std::map<int, std::set<Stil>> ZeichneAlle(const std::vector<std::pair<std::string, TFrage>>& faelle)
{
    std::map<int, std::set<Stil>> stile;
    for (const auto& [text, frage] : faelle) {
        const auto baum = baeume::Lies(text);
        const TErklaerung erklaerung = Erklaere(frage, baum.get());
        const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
        for (std::size_t s = 0; s < erklaerung.schritte.size(); ++s) {
            const TSchritt& schritt = erklaerung.schritte[s];
            AufzeichnendeErklaerflaeche flaeche;
            ZeichneSchritt(erklaerung, anordnung, s, flaeche);
            SCOPED_TRACE(text + " step " + std::to_string(s + 1));
            PruefeZeichnung(erklaerung, anordnung, schritt, flaeche);
            for (std::size_t i = 0; i < flaeche.rahmen.size(); ++i) {
                const auto& r = flaeche.rahmen[i];
                EXPECT_EQ(r.rechteck.x, anordnung.plaetze[i].rahmen.x);
                const auto marke = schritt.marken.find(static_cast<int>(i));
                const int schluessel = marke == schritt.marken.end() ? -1 : static_cast<int>(marke->second);
                stile[schluessel].insert({r.rund, r.art, r.gefuellt});
            }
        }
    }
    return stile;
}

TEST(Bild, MarkenNachFormUndLinieUnterscheidbar)
{
    const auto stile = ZeichneAlle(
        {{"10,5,#,#,15,20,#,#,12,#,#", TFrage::Suchbaum},
         {baeume::Standardtext, TFrage::Hoehe},
         {baeume::Standardtext, TFrage::Blattanzahl},
         {"1,2,3", TFrage::AVLBaum},
         {"", TFrage::Suchbaum}});
    // Every mark came up, each always drawn alike.
    ASSERT_EQ(stile.size(), 7U);
    std::set<std::pair<bool, TLinie>> formen;
    std::set<Stil> alle;
    for (const auto& [marke, stil] : stile) {
        ASSERT_EQ(stil.size(), 1U) << "mark " << marke;
        const auto [rund, linie, gefuellt] = *stil.begin();
        if (marke >= 0) formen.insert({rund, linie});
        alle.insert(*stil.begin());
    }
    EXPECT_EQ(formen.size(), 6U) << "two marks share shape and line";
    EXPECT_EQ(alle.size(), 7U) << "a mark looks like an unmarked node";
}

TEST(Bild, NotizzeilenUntereinanderImNotizraum)
{
    const auto baum = baeume::Lies("10,5,#,#,15,20,#,#,12,#,#");
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
    AufzeichnendeErklaerflaeche flaeche;
    ZeichneSchritt(erklaerung, anordnung, 0, flaeche);
    std::vector<AufzeichnendeErklaerflaeche::Textzug> notizen;
    for (const auto& t : flaeche.texte) {
        if (t.rolle == TRolle::Notiz) notizen.push_back(t);
    }
    ASSERT_EQ(notizen.size(), 2U);
    const TRechteck& raum = anordnung.plaetze[0].notiz;
    EXPECT_EQ(notizen[0].text, "max links 5 < 10");
    EXPECT_EQ(notizen[1].text, "min rechts 12 > 10");
    EXPECT_EQ(notizen[0].y, raum.y);
    EXPECT_EQ(notizen[1].y, raum.y + 13);
    EXPECT_TRUE(Innen(notizen[1].x, notizen[1].y, raum));
    // An edge starts below the note, never in it.
    for (const auto& linie : flaeche.linien) EXPECT_FALSE(Innen(linie.x1, linie.y1, raum));
    EXPECT_THROW(ZeichneSchritt(erklaerung, anordnung, 3, flaeche), std::out_of_range);
}

} // namespace
