#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "aufzeichner.h"
#include "bearbeiten/bearbeitbefehle.h"
#include "bearbeiten/verlauf.h"
#include "tabellen.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// A front end whose dialogs answer with what the test gives them.
class Oberflaeche : public Eingabedialog, public Meldungsbox, public Fehlerbox {
public:
    std::vector<std::string> titel;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;

    void Frage(
        const std::string& t,
        const std::string& /*aufforderung*/,
        const std::string& /*vorgabe*/,
        std::size_t /*maxZeichen*/) override
    {
        titel.push_back(t);
    }
    void ZeigeMeldung(const std::string& text) override { meldungen.push_back(text); }
    void ZeigeFehler(const std::string& satz) override { fehler.push_back(satz); }
};

// A run of commands, each followed by what the window then shows: the tree's text, then
// Z when "Rückgängig" is enabled, W for "Wiederholen", E for "Letzte Änderung", and
// "abgelehnt" when the error box said why nothing changed.
struct TFolge {
    const char* name;
    std::vector<std::pair<std::string, std::string>> schritte;
};

const std::vector<TFolge> Folgen = {
    {"NeuEinfuegenZurueckVor",
     {{"neu 5", "5 Z--"},
      {"einfuegen 3", "5,3 Z-E"},
      {"einfuegen 8", "5,3,#,#,8 Z-E"},
      {"zurueck", "5,3 ZWE"},
      {"zurueck", "5 ZW-"},
      {"zurueck", "# -W-"},
      {"zurueck", "# -W-"},
      {"vor", "5 ZW-"},
      {"vor", "5,3 ZWE"},
      // A new change drops what could be redone.
      {"loeschen 5", "3 Z-E"},
      {"vor", "3 Z-E"},
      {"zurueck", "5,3 ZWE"}}},
    {"AbgelehntAendertNichts",
     {{"neu 5,3", "5,3 Z--"},
      {"einfuegen 3", "5,3 Z-- abgelehnt"},
      {"loeschen 9", "5,3 Z-- abgelehnt"},
      {"einfuegen x", "5,3 Z-- abgelehnt"},
      {"abbruch", "5,3 Z--"},
      {"suchen 3", "5,3 Z-E"},
      {"zurueck", "# -W-"}}},
    {"AVLUndVorgaengerSchalter",
     {{"neu 10,#,20", "10,#,20 Z--"},
      {"avl", "10,#,20 Z--"},
      {"einfuegen 30", "20,10,#,#,30 Z-E"},
      {"vorgaenger", "20,10,#,#,30 Z-E"},
      {"loeschen 20", "10,#,30 Z-E"},
      {"neu 10,#,30", "10,#,30 Z--"},
      {"neu 7", "7 Z--"},
      {"zurueck", "10,#,30 ZWE"}}},
};

class Bearbeitbefehle : public testing::TestWithParam<TFolge> {
protected:
    AufzeichnendeFlaeche box{193, 145};
    AufzeichnendesMemo memo;
    Oberflaeche oberflaeche;
    TBaumBefehle befehle{box, memo, oberflaeche, oberflaeche, oberflaeche};
    TBearbeitBefehle bearbeiten{befehle, oberflaeche, oberflaeche, oberflaeche};

    void Fuehre(const std::string& befehl)
    {
        const std::string wort = befehl.substr(0, befehl.find(' '));
        const std::string wert = befehl.find(' ') == std::string::npos ? "" : befehl.substr(befehl.find(' ') + 1);
        if (wort == "neu") {
            befehle.Neu();
            befehle.NeuBeenden(wert);
            bearbeiten.NeuerBaum();
        } else if (wort == "zurueck") {
            bearbeiten.Rueckgaengig();
        } else if (wort == "vor") {
            bearbeiten.Wiederholen();
        } else if (wort == "avl") {
            bearbeiten.FAVL = true;
        } else if (wort == "vorgaenger") {
            bearbeiten.FVorgaenger = true;
        } else if (wort == "abbruch") {
            bearbeiten.Frage(TOperation::Einfuegen);
            bearbeiten.WertBeenden(std::nullopt);
        } else {
            bearbeiten.Frage(OperationAusName(wort).value());
            bearbeiten.WertBeenden(wert);
        }
    }

    std::string Stand() const
    {
        return PreOrderText(befehle.Baum()) + " " + (bearbeiten.KannRueckgaengig() ? "Z" : "-")
            + (bearbeiten.KannWiederholen() ? "W" : "-") + (bearbeiten.LetzteAenderung() != nullptr ? "E" : "-");
    }
};

TEST_P(Bearbeitbefehle, FolgeDurchDenVerlauf)
{
    for (const auto& [befehl, erwartet] : GetParam().schritte) {
        const std::size_t fehler = oberflaeche.fehler.size();
        Fuehre(befehl);
        const std::string abgelehnt = oberflaeche.fehler.size() == fehler + 1 ? " abgelehnt" : "";
        EXPECT_EQ(Stand() + abgelehnt, erwartet) << "nach „" << befehl << "“";
        EXPECT_LE(oberflaeche.fehler.size(), fehler + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Folgen, Bearbeitbefehle, testing::ValuesIn(Folgen), testhilfen::Zeilenname);

TEST(Bearbeitbefehle, SuchenAntwortetImMeldungsfeld)
{
    AufzeichnendeFlaeche box{193, 145};
    AufzeichnendesMemo memo;
    Oberflaeche oberflaeche;
    TBaumBefehle befehle{box, memo, oberflaeche, oberflaeche, oberflaeche};
    TBearbeitBefehle bearbeiten{befehle, oberflaeche, oberflaeche, oberflaeche};
    befehle.NeuBeenden("5,3,#,#,8");
    const std::size_t zeilen = memo.zeilen.size();
    box.strecken.clear();
    bearbeiten.Frage(TOperation::Suchen);
    bearbeiten.WertBeenden("7");
    // Drawn again: the two edges, and a frame of four lines around 5 and 8, the path taken.
    EXPECT_EQ(box.strecken.size(), 2U + 2U * 4U);
    EXPECT_THAT(oberflaeche.titel, testing::ElementsAre("Suchen"));
    EXPECT_THAT(oberflaeche.meldungen, testing::ElementsAre("NEIN, 7 ist nicht im Baum"));
    EXPECT_EQ(memo.zeilen.size(), zeilen); // nothing listed: the tree stays
    bearbeiten.Frage(TOperation::Einfuegen);
    bearbeiten.WertBeenden("7");
    // The new tree is listed after the old, as after "Neu".
    EXPECT_THAT(memo.zeilen, testing::ElementsAre("  8", "5", "  3", "  8", "    7", "5", "  3"));
    ASSERT_NE(bearbeiten.LetzteAenderung(), nullptr);
    EXPECT_EQ(bearbeiten.LetzteAenderung()->schritte.back().aktion, "einfuegen");
}

} // namespace

// The history keeps the newest MaxEintraege trees; the oldest go first.
TEST(Verlauf, AeltesteGehenZuerst)
{
    TVerlauf verlauf("0");
    for (std::size_t i = 1; i <= TVerlauf::MaxEintraege + 4; ++i) verlauf.Neu(std::to_string(i));
    EXPECT_EQ(verlauf.Aktuell().text, std::to_string(TVerlauf::MaxEintraege + 4));
    std::size_t zurueck = 0;
    while (verlauf.Zurueck() != nullptr) ++zurueck;
    EXPECT_EQ(zurueck, TVerlauf::MaxEintraege - 1);
    EXPECT_EQ(verlauf.Aktuell().text, "5");
}
