#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/anordnung.h"
#include "zufallsbaum.h"

namespace {

// About the front end's 13 px numbers: 7 px per character (an UTF-8 sequence counts once).
TTextmass Mass()
{
    return {
        [](const std::string& text) {
            int zeichen = 0;
            for (const char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
            return 7 * zeichen;
        },
        13};
}

bool Ueberlappen(const TRechteck& a, const TRechteck& b)
{
    if (a.breite == 0 || b.breite == 0) return false;
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

bool Enthaelt(const TAnordnung& anordnung, const TRechteck& r)
{
    return r.x >= 0 && r.y >= 0 && r.x + r.breite <= anordnung.breite && r.y + r.hoehe <= anordnung.hoehe;
}

// Whether the segment runs through the rectangle for more than a point (Liang-Barsky).
bool Schneidet(const TKante& kante, const TRechteck& r)
{
    if (r.breite == 0) return false;
    const double dx = kante.x2 - kante.x1;
    const double dy = kante.y2 - kante.y1;
    // Per side: how the segment moves against it, and how far inside its start lies.
    const std::array<std::pair<double, double>, 4> seiten = {
        std::pair(-dx, static_cast<double>(kante.x1 - r.x)),
        std::pair(dx, static_cast<double>(r.x + r.breite - kante.x1)),
        std::pair(-dy, static_cast<double>(kante.y1 - r.y)),
        std::pair(dy, static_cast<double>(r.y + r.hoehe - kante.y1))};
    double von = 0;
    double bis = 1;
    for (const auto& [p, q] : seiten) {
        if (p == 0) {
            if (q < 0) return false;
        } else if (p < 0) {
            von = std::max(von, q / p);
        } else {
            bis = std::min(bis, q / p);
        }
    }
    return von < bis;
}

// Frame and note of a node lie in the drawing, the note beside the frame and its ring,
// away from the parent, its foot level with the frame's; the parent stands over the
// middle of two children, a lone child beyond the parent's frame.
void PruefePlatz(const TErklaerung& erklaerung, const TAnordnung& anordnung, std::size_t i, const std::string& text)
{
    const TKnotenPlatz& platz = anordnung.plaetze[i];
    ASSERT_TRUE(Enthaelt(anordnung, platz.rahmen)) << text << " node " << i;
    if (platz.notiz.breite > 0) {
        ASSERT_TRUE(Enthaelt(anordnung, platz.notiz)) << text << " node " << i;
        ASSERT_EQ(platz.notiz.y + platz.notiz.hoehe, platz.rahmen.y + platz.rahmen.hoehe) << text;
        const TRechteck ring = Fokusring(platz.rahmen);
        const bool linkesKind = std::any_of(erklaerung.knoten.begin(), erklaerung.knoten.end(), [&](const auto& e) {
            return e.links == static_cast<int>(i);
        });
        if (linkesKind) {
            ASSERT_LT(platz.notiz.x + platz.notiz.breite, ring.x) << text << " node " << i;
        } else {
            ASSERT_GT(platz.notiz.x, ring.x + ring.breite) << text << " node " << i;
        }
    }
    const TErklaerKnoten& k = erklaerung.knoten[i];
    const auto mitte = [&](int kind) { return anordnung.plaetze[static_cast<std::size_t>(kind)].mitteX; };
    if (k.links >= 0 && k.rechts >= 0) {
        ASSERT_LE(std::abs(2 * platz.mitteX - mitte(k.links) - mitte(k.rechts)), 2) << text << " node " << i;
    } else if (k.links >= 0) {
        ASSERT_LT(mitte(k.links), platz.rahmen.x) << text << " node " << i;
    } else if (k.rechts >= 0) {
        ASSERT_GT(mitte(k.rechts), platz.rahmen.x + platz.rahmen.breite) << text << " node " << i;
    }
    for (const int kind : {k.links, k.rechts}) {
        if (kind >= 0) {
            const TKnotenPlatz& unten = anordnung.plaetze[static_cast<std::size_t>(kind)];
            ASSERT_GT(unten.rahmen.y, platz.notiz.y + platz.notiz.hoehe) << text;
        }
    }
}

// Every note of every step fits its room.
void PruefeNotizraum(const TErklaerung& erklaerung, const TAnordnung& anordnung, const std::string& text)
{
    for (const TSchritt& schritt : erklaerung.schritte) {
        for (const auto& [k, notiz] : schritt.notizen) {
            const TRechteck& raum = anordnung.plaetze[static_cast<std::size_t>(k)].notiz;
            int zeilen = 0;
            for (std::size_t anfang = 0, ende = 0; ende != std::string::npos; anfang = ende + 1, ++zeilen) {
                ende = notiz.find('\n', anfang);
                ASSERT_LE(Mass().breite(notiz.substr(anfang, ende - anfang)), raum.breite) << text << " " << notiz;
            }
            ASSERT_LE(zeilen * anordnung.zeilenhoehe, raum.hoehe) << text << " " << notiz;
        }
    }
}

// Every edge, with the ring at either end or at none, runs from its parent's frame to its
// child's and through no note and no other frame.
void PruefeKanten(
    const TErklaerung& erklaerung,
    const TAnordnung& anordnung,
    const std::vector<TRechteck>& flaechen,
    const std::string& text)
{
    for (std::size_t e = 0; e < erklaerung.knoten.size(); ++e) {
        for (const int kind : {erklaerung.knoten[e].links, erklaerung.knoten[e].rechts}) {
            if (kind < 0) continue;
            const auto k = static_cast<std::size_t>(kind);
            for (const std::optional<int> fokus :
                 {std::optional<int>(), std::optional<int>(e), std::optional<int>(kind)}) {
                const TKante kante = Kante(anordnung, static_cast<int>(e), kind, fokus);
                for (std::size_t b = 0; b < flaechen.size(); ++b) {
                    if (b == 2 * e || b == 2 * k) continue;
                    ASSERT_FALSE(Schneidet(kante, flaechen[b]))
                        << text << " edge to " << kind << " and frame/note " << b;
                }
                // The drawn ring, where either end has it, is not run through.
                if (fokus)
                    ASSERT_FALSE(
                        Schneidet(kante, Fokusring(anordnung.plaetze.at(static_cast<std::size_t>(*fokus)).rahmen)))
                        << text;
            }
        }
    }
}

// Every rule of the layout, for one explanation; the message names the tree.
void PruefeAnordnung(const TErklaerung& erklaerung, const TAnordnung& anordnung, const std::string& text)
{
    ASSERT_EQ(anordnung.plaetze.size(), erklaerung.knoten.size()) << text;
    std::vector<TRechteck> flaechen;
    for (std::size_t i = 0; i < erklaerung.knoten.size(); ++i) {
        PruefePlatz(erklaerung, anordnung, i, text);
        flaechen.push_back(anordnung.plaetze[i].rahmen);
        flaechen.push_back(anordnung.plaetze[i].notiz);
    }
    PruefeNotizraum(erklaerung, anordnung, text);
    for (std::size_t a = 0; a < flaechen.size(); ++a) {
        for (std::size_t b = a + 1; b < flaechen.size(); ++b) {
            ASSERT_FALSE(Ueberlappen(flaechen[a], flaechen[b])) << text << " frames/notes " << a << " and " << b;
        }
    }
    PruefeKanten(erklaerung, anordnung, flaechen, text);
    // The ring around any node, should it be the step's, lies in the drawing and over no
    // other frame and no note, its own included.
    for (std::size_t i = 0; i < erklaerung.knoten.size(); ++i) {
        const TRechteck ring = Fokusring(anordnung.plaetze[i].rahmen);
        ASSERT_TRUE(Enthaelt(anordnung, ring)) << text << " ring " << i;
        for (std::size_t b = 0; b < flaechen.size(); ++b) {
            if (b == 2 * i) continue; // its own frame, which it surrounds
            ASSERT_FALSE(Ueberlappen(ring, flaechen[b])) << text << " ring " << i << " and frame/note " << b;
        }
    }
}

TEST(Anordnung, ZufallsbaeumeOhneUeberlappung)
{
    Zufallsbaum zufall(4711);
    std::vector<std::string> texte = {
        baeume::Linkskette(), baeume::VollerBaum(), baeume::Standardtext, "10,5,#,#,15,20,#,#,12,#,#"};
    for (int i = 0; i < 150; ++i) texte.push_back(zufall.Text(128));
    for (const std::string& text : texte) {
        ASSERT_LE(text.size(), 255U);
        const auto baum = baeume::Lies(text);
        for (const TFrage frage : AlleFragen()) {
            const TErklaerung erklaerung = Erklaere(frage, baum.get());
            PruefeAnordnung(erklaerung, OrdneAn(erklaerung, Mass()), text);
        }
    }
}

TEST(Anordnung, NotizRaumFuerDieBreitesteNotiz)
{
    const auto baum = baeume::Lies("10,5,#,#,15,20,#,#,12,#,#");
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
    // "min rechts 12 > 10" is the root's wider line; node 3 is never examined, only once
    // shown as the maximum that breaks the order; node 4 is never the focus of a step.
    EXPECT_EQ(anordnung.plaetze[0].notiz.breite, 7 * 18);
    EXPECT_EQ(anordnung.plaetze[0].notiz.hoehe, 2 * 13);
    EXPECT_EQ(anordnung.plaetze[3].notiz.breite, 7 * 16);
    EXPECT_EQ(anordnung.plaetze[3].notiz.hoehe, 13);
    EXPECT_EQ(anordnung.plaetze[3].rahmen.breite, 2 * 7 + 2 * RahmenRandX);
    EXPECT_EQ(anordnung.zeilenhoehe, 13);
}

TEST(Anordnung, LeererBaum)
{
    const TAnordnung anordnung = OrdneAn(Erklaere(TFrage::Hoehe, nullptr), Mass());
    EXPECT_TRUE(anordnung.plaetze.empty());
    EXPECT_GT(anordnung.breite, 0);
    EXPECT_GT(anordnung.hoehe, 0);
}

} // namespace
