#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "erklaeraufzeichner.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"

namespace {

TTextmass Mass()
{
    return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
}

using Form = std::tuple<bool, TRolle, TLinie, bool>; // round, role, line, filled

Form AlsForm(const AufzeichnendeErklaerflaeche::Rahmenzug& r)
{
    return {r.rund, r.rolle, r.art, r.gefuellt};
}

// The frame a node with marke gets in a step's drawing (a tree of one node).
Form FormImBild(TMarke marke)
{
    TErklaerung erklaerung;
    erklaerung.knoten = {{7, -1, -1}};
    erklaerung.schritte.resize(1);
    erklaerung.schritte[0].marken[0] = marke;
    AufzeichnendeErklaerflaeche flaeche;
    ZeichneSchritt(erklaerung, OrdneAn(erklaerung, Mass()), 0, flaeche);
    return AlsForm(flaeche.rahmen.at(0));
}

// Each mark stands in the legend in the very shape the drawing gives it, its meaning
// beside; the last row is the step's ring. Nothing leaves the legend's size.
TEST(Legende, FormenWieImBild)
{
    AufzeichnendeErklaerflaeche flaeche;
    ZeichneLegende(Mass(), flaeche);
    const TRechteck groesse = Legendengroesse(Mass());
    EXPECT_EQ(flaeche.breite, groesse.breite);
    EXPECT_EQ(flaeche.hoehe, groesse.hoehe);
    const auto& zeilen = Legendenzeilen();
    ASSERT_EQ(zeilen.size(), 7U);
    ASSERT_EQ(flaeche.rahmen.size(), zeilen.size() + 1); // the ring around its sample frame
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        ASSERT_TRUE(zeilen[i].marke.has_value());
        EXPECT_EQ(AlsForm(flaeche.rahmen[i]), FormImBild(*zeilen[i].marke)) << zeilen[i].bedeutung;
    }
    EXPECT_EQ(flaeche.rahmen.back().rolle, TRolle::Fokus);
    EXPECT_EQ(flaeche.rahmen.back().art, TLinie::Dick);
    for (const auto& r : flaeche.rahmen) {
        EXPECT_GE(r.rechteck.x, 0);
        EXPECT_LE(r.rechteck.x + r.rechteck.breite, groesse.breite);
        EXPECT_LE(r.rechteck.y + r.rechteck.hoehe, groesse.hoehe);
    }
    for (const auto& t : flaeche.texte) EXPECT_LE(t.x + Mass().breite(t.text), groesse.breite) << t.text;
}

TEST(Legende, InWorten)
{
    EXPECT_EQ(
        Legendentext(),
        "dicker Rahmen: offener Aufruf; gefüllter Rahmen: fertig; runder gefüllter Rahmen: Blatt; doppelter "
        "gefüllter Rahmen: längster Weg; gestrichelter Rahmen: Fehler; runder gepunkteter Rahmen: Ursache des "
        "Fehlers; dicker Ring: Knoten dieses Schritts.");
}

} // namespace
