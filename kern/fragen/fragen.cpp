#include "fragen/fragen.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string JaNein(bool ja, const std::string& was)
{
    return ja ? "JA, ist ein " + was : "NEIN, ist kein " + was;
}

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

// The rows' practice tasks, constant arrays the rows point to.
constexpr std::array<TUebungsform, 1> UebungenHoehe{
    {{TUebungsfrage::Hoehe, "Höhe", "Wie hoch ist dieser Baum?", TAntwortart::Zahl}}};
// Writing the tree back is explained by the count, whose recursion enters the nodes in
// pre-order.
constexpr std::array<TUebungsform, 2> UebungenKnotenanzahl{
    {{TUebungsfrage::Knotenanzahl, "Knotenanzahl", "Wie viele Knoten hat dieser Baum?", TAntwortart::Zahl},
     {TUebungsfrage::PreOrder, "PreOrder", "Schreibe den Baum in PreOrder.", TAntwortart::Text, "baumtext"}}};
constexpr std::array<TUebungsform, 1> UebungenBlattanzahl{
    {{TUebungsfrage::Blattanzahl, "Blattanzahl", "Wie viele Blätter hat dieser Baum?", TAntwortart::Zahl}}};
constexpr std::array<TUebungsform, 2> UebungenSuchbaum{
    {{TUebungsfrage::Suchbaum, "Suchbaum", "Ist dieser Baum ein Suchbaum?", TAntwortart::JaNein},
     {TUebungsfrage::Ordnungsknoten,
      "Ordnungsknoten",
      "Welcher Knoten verletzt die Ordnung?",
      TAntwortart::Knoten,
      "ordnungsknoten"}}};
constexpr std::array<TUebungsform, 1> UebungenAVLBaum{
    {{TUebungsfrage::AVLBaum, "AVL-Baum", "Ist dieser Baum ein AVL-Baum?", TAntwortart::JaNein}}};
constexpr std::array<TUebungsform, 1> UebungenPreOrder{
    {{TUebungsfrage::PreOrderFolge, "PreOrder-Folge", "Schreibe die PreOrder-Folge.", TAntwortart::Text}}};
constexpr std::array<TUebungsform, 2> UebungenInOrder{
    {{TUebungsfrage::InOrderFolge, "InOrder-Folge", "Schreibe die InOrder-Folge.", TAntwortart::Text},
     {TUebungsfrage::Rekonstruktion,
      "Baum aus zwei Folgen",
      "Baue den Baum aus zwei Folgen.",
      TAntwortart::Text,
      "rekonstruktion"}}};
constexpr std::array<TUebungsform, 1> UebungenPostOrder{
    {{TUebungsfrage::PostOrderFolge, "PostOrder-Folge", "Schreibe die PostOrder-Folge.", TAntwortart::Text}}};
constexpr std::array<TUebungsform, 1> UebungenLevelOrder{
    {{TUebungsfrage::LevelOrderFolge, "LevelOrder-Folge", "Schreibe die LevelOrder-Folge.", TAntwortart::Text}}};

// One function a row, in the order of TFrage.
TFragenzeile ZeileHoehe()
{
    return {
        .frage = TFrage::Hoehe,
        .menue = TMenue::Teste,
        .menuetext = "&Höhe",
        .objekt = "Hhe1",
        .erklaerobjekt = "ErHoehe",
        .schluessel = "hoehe",
        .routine = "Hoehe",
        .zahl = true,
        .antwort = [](const TBinBaum* b) { return Zahl(Hoehe(b)); },
        .beobachte = [](const TBinBaum* b, TMassBeobachter& m) { Hoehe(b, m); },
        .erklaerung =
            {.leer = "Der Baum ist leer, also ist seine Höhe 0.",
             .zeichen = "h",
             .beginn = "die Höhe h dieses Teilbaums ist die größere der Höhen seiner beiden Teilbäume plus 1.",
             .rechnung = [](int l, int r) { return "max(" + Zahl(l) + ", " + Zahl(r) + ") + 1"; },
             .laengsterPfad = true},
        .uebungen = UebungenHoehe};
}

TFragenzeile ZeileKnotenanzahl()
{
    return {
        .frage = TFrage::Knotenanzahl,
        .menue = TMenue::Teste,
        .menuetext = "&Knotenanzahl",
        .objekt = "Elementanzahl1",
        .erklaerobjekt = "ErKnotenanzahl",
        .schluessel = "knotenanzahl",
        .routine = "Knotenanzahl",
        .zahl = true,
        .antwort = [](const TBinBaum* b) { return Zahl(Knotenanzahl(b)); },
        .beobachte = [](const TBinBaum* b, TMassBeobachter& m) { Knotenanzahl(b, m); },
        .erklaerung =
            {.leer = "Der Baum ist leer, also hat er 0 Knoten.",
             .zeichen = "n",
             .beginn = "die Knotenzahl n dieses Teilbaums ist 1 für den Knoten selbst plus die Knotenzahlen seiner "
                       "beiden Teilbäume.",
             .rechnung = [](int l, int r) { return Zahl(l) + " + " + Zahl(r) + " + 1"; }},
        .uebungen = UebungenKnotenanzahl};
}

TFragenzeile ZeileBlattanzahl()
{
    return {
        .frage = TFrage::Blattanzahl,
        .menue = TMenue::Teste,
        .menuetext = "&Blattanzahl",
        .objekt = "Blattanzahl1",
        .erklaerobjekt = "ErBlattanzahl",
        .schluessel = "blattanzahl",
        .routine = "Blattanzahl",
        .zahl = true,
        .antwort = [](const TBinBaum* b) { return Zahl(Blattanzahl(b)); },
        .beobachte = [](const TBinBaum* b, TMassBeobachter& m) { Blattanzahl(b, m); },
        .erklaerung =
            {.leer = "Der Baum ist leer, also hat er 0 Blätter.",
             .zeichen = "b",
             .beginn = "der Knoten hat zwei Kinder, also zählt b die Blätter seiner beiden Teilbäume.",
             .beginnEinKind = "der Knoten hat ein Kind, also zählt b die Blätter dieses einen Teilbaums.",
             .beginnOhneKinder = "der Knoten hat keine Kinder.",
             .rechnung = [](int l, int r) { return Zahl(l) + " + " + Zahl(r); },
             .blaetter = true},
        .uebungen = UebungenBlattanzahl};
}

TFragenzeile ZeileSuchbaum()
{
    return {
        .frage = TFrage::Suchbaum,
        .menue = TMenue::Teste,
        .menuetext = "&Suchbaum",
        .objekt = "Suchbaum1",
        .erklaerobjekt = "ErSuchbaum",
        .schluessel = "suchbaum",
        .routine = "IstSuchbaum",
        .antwort = [](const TBinBaum* b) { return JaNein(IstSuchbaum(b), "Suchbaum"); },
        .beobachte = [](const TBinBaum* b, TMassBeobachter& m) { IstSuchbaum(b, m); },
        .erklaerung = {.leer = "Der Baum ist leer, also verletzt kein Knoten die Ordnung."},
        .uebungen = UebungenSuchbaum};
}

TFragenzeile ZeileAVLBaum()
{
    return {
        .frage = TFrage::AVLBaum,
        .menue = TMenue::Teste,
        .menuetext = "&AVL-Baum",
        .objekt = "AVLBaum1",
        .erklaerobjekt = "ErAVLBaum",
        .schluessel = "avl",
        .routine = "IstAVLBaum",
        .antwort = [](const TBinBaum* b) { return JaNein(IstAVLBaum(b), "AVL-Baum"); },
        .beobachte = [](const TBinBaum* b, TMassBeobachter& m) { IstAVLBaum(b, m); },
        .erklaerung = {.leer = "Der Baum ist leer, also ist kein Knoten unausgeglichen."},
        .uebungen = UebungenAVLBaum};
}

template <TOrdnung Ordnung> std::string Folge(const TBinBaum* baum)
{
    return Folgentext(Durchlauf(Ordnung, baum));
}

// The four traversals differ only in their order, names and practice.
template <TOrdnung ordnung>
TFragenzeile ZeileDurchlauf(TFrage frage, std::string_view menuetext, std::span<const TUebungsform> uebungen)
{
    static constexpr std::array<std::array<std::string_view, 3>, 4> namen{{
        {"DuPreOrder", "ErPreOrder", "preorder"},
        {"DuInOrder", "ErInOrder", "inorder"},
        {"DuPostOrder", "ErPostOrder", "postorder"},
        {"DuLevelOrder", "ErLevelOrder", "levelorder"},
    }};
    const auto& [objekt, erklaerobjekt, schluessel] = namen.at(static_cast<std::size_t>(ordnung));
    TFragenzeile zeile{
        .frage = frage,
        .menue = TMenue::Durchlaufen,
        .menuetext = menuetext,
        .objekt = objekt,
        .erklaerobjekt = erklaerobjekt,
        .schluessel = schluessel,
        .routine = Ordnungsname(ordnung),
        .antwort = Folge<ordnung>,
        .erklaerung = {.leer = "Der Baum ist leer, also wird nichts geschrieben."},
        .durchlauf = ordnung,
        .uebungen = uebungen};
    return zeile;
}

std::vector<TFragenzeile> ErzeugeTabelle()
{
    std::vector<TFragenzeile> zeilen{
        ZeileHoehe(), ZeileKnotenanzahl(), ZeileBlattanzahl(), ZeileSuchbaum(), ZeileAVLBaum()};
    zeilen.push_back(ZeileDurchlauf<TOrdnung::PreOrder>(TFrage::PreOrder, "&PreOrder", UebungenPreOrder));
    zeilen.push_back(ZeileDurchlauf<TOrdnung::InOrder>(TFrage::InOrder, "&InOrder", UebungenInOrder));
    zeilen.push_back(ZeileDurchlauf<TOrdnung::PostOrder>(TFrage::PostOrder, "P&ostOrder", UebungenPostOrder));
    zeilen.push_back(ZeileDurchlauf<TOrdnung::LevelOrder>(TFrage::LevelOrder, "L&evelOrder", UebungenLevelOrder));
    return zeilen;
}

// The words name the successor, as the operation takes it unless told otherwise.
// The operations' tasks: the key of each one's operation row and whether it rebalances; a
// tree written answers it, the rotation is chosen. A constant table: nothing to build.
constexpr std::array<TUebungsform, 5> OperationsTabelle{{
    {TUebungsfrage::Einfuegen,
     "Einfügen",
     "Füge … ein: schreibe den Baum danach in PreOrder.",
     TAntwortart::Text,
     "einfuegen",
     "einfuegen",
     false},
    {TUebungsfrage::Loeschen,
     "Löschen",
     "Lösche … (mit Nachfolger): schreibe den Baum danach in PreOrder.",
     TAntwortart::Text,
     "loeschen",
     "loeschen",
     false},
    {TUebungsfrage::AVLEinfuegen,
     "AVL-Einfügen",
     "Füge … ein (als AVL-Baum): schreibe den Baum danach in PreOrder.",
     TAntwortart::Text,
     "avl_einfuegen",
     "einfuegen",
     true},
    {TUebungsfrage::AVLLoeschen,
     "AVL-Löschen",
     "Lösche … (als AVL-Baum, mit Nachfolger): schreibe den Baum danach in PreOrder.",
     TAntwortart::Text,
     "avl_loeschen",
     "loeschen",
     true},
    {TUebungsfrage::Rotation,
     "Rotation",
     "Nach dem Einfügen von … (als AVL-Baum) ist ein Knoten unausgeglichen. Welche Rotation stellt die Balance her?",
     TAntwortart::Wahl,
     "rotation",
     "einfuegen",
     true},
}};

const std::vector<TFragenzeile>& Tabelle()
{
    static const std::vector<TFragenzeile> tabelle = [] {
        std::vector<TFragenzeile> zeilen = ErzeugeTabelle();
        // TFrage's value is its row's place; a row out of place would answer another question.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (static_cast<std::size_t>(zeilen[i].frage) != i) throw std::logic_error("Fragentabelle: Reihenfolge");
        }
        return zeilen;
    }();
    return tabelle;
}

} // namespace

std::vector<TFrage> AlleFragen()
{
    std::vector<TFrage> fragen;
    for (const TFragenzeile& zeile : Tabelle()) fragen.push_back(zeile.frage);
    return fragen;
}

std::span<const TFragenzeile> Fragentabelle()
{
    return Tabelle();
}

const TFragenzeile& Zeile(TFrage frage)
{
    return Tabelle().at(static_cast<std::size_t>(frage));
}

std::vector<const TFragenzeile*> Fragen(TMenue menue)
{
    std::vector<const TFragenzeile*> zeilen;
    for (const TFragenzeile& zeile : Tabelle()) {
        if (zeile.menue == menue) zeilen.push_back(&zeile);
    }
    return zeilen;
}

std::span<const TMenuezeile> Menuetabelle()
{
    static constexpr std::array<TMenuezeile, 3> menues{{
        {TMenue::Teste, "Teste", "Teste1"},
        {TMenue::Durchlaufen, "Durchlaufen", "Durchlaufen1"},
        {TMenue::Bearbeiten, "&Bearbeiten", "Bearbeiten1"},
    }};
    return menues;
}

std::string Menueeintrag(const TFragenzeile& zeile)
{
    return zeile.menue == TMenue::Teste ? OhneKuerzel(zeile.menuetext) : std::string(zeile.menuetext);
}

std::string_view Menueobjekt(TMenue menue)
{
    for (const TMenuezeile& zeile : Menuetabelle()) {
        if (zeile.menue == menue) return zeile.objekt;
    }
    return {};
}

std::string OhneKuerzel(std::string_view menuetext)
{
    std::string text(menuetext);
    if (const auto stelle = text.find('&'); stelle != std::string::npos) text.erase(stelle, 1);
    return text;
}

std::string Kuerzel(std::string_view menuetext)
{
    const auto stelle = menuetext.find('&');
    if (stelle == std::string_view::npos || stelle + 1 >= menuetext.size()) return {};
    const char taste = menuetext[stelle + 1];
    // Keys are letters of the ASCII range, so that every keyboard has them.
    if ((taste | 0x20) < 'a' || (taste | 0x20) > 'z') return {};
    return std::string(1, static_cast<char>(taste | 0x20));
}

std::string Name(TFrage frage)
{
    return OhneKuerzel(Zeile(frage).menuetext);
}

std::string_view Schluessel(TFrage frage)
{
    return Zeile(frage).schluessel;
}

std::optional<TFrage> FrageAusSchluessel(std::string_view schluessel)
{
    for (const TFragenzeile& zeile : Tabelle()) {
        if (!zeile.schluessel.empty() && zeile.schluessel == schluessel) return zeile.frage;
    }
    return std::nullopt;
}

std::string Schluesselliste(const std::vector<std::string_view>& weitere)
{
    std::vector<std::string_view> schluessel;
    for (const TFragenzeile& zeile : Tabelle()) {
        if (!zeile.schluessel.empty()) schluessel.push_back(zeile.schluessel);
    }
    schluessel.insert(schluessel.end(), weitere.begin(), weitere.end());
    std::string liste;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        if (i > 0) liste += i + 1 == schluessel.size() ? " oder " : ", ";
        liste += schluessel[i];
    }
    return liste;
}

std::string Antwort(TFrage frage, const TBinBaum* baum)
{
    return Zeile(frage).antwort(baum);
}

bool IstZahl(TFrage frage)
{
    return Zeile(frage).zahl;
}

std::string Kastentext(TFrage frage, const std::string& antwort)
{
    return Zeile(frage).durchlauf ? Antwortzeile(frage, antwort) : antwort;
}

std::string Antwortzeile(TFrage frage, const TBinBaum* baum)
{
    return Antwortzeile(frage, Antwort(frage, baum));
}

std::string Antwortzeile(TFrage frage, const std::string& antwort)
{
    return IstZahl(frage) || Zeile(frage).durchlauf ? Antwortbeschreibung(frage, antwort) : antwort;
}

std::string Antwortbeschreibung(TFrage frage, const TBinBaum* baum)
{
    return Antwortbeschreibung(frage, Antwort(frage, baum));
}

std::string Antwortbeschreibung(TFrage frage, const std::string& antwort)
{
    return Name(frage) + ": " + antwort;
}

const std::vector<TUebungsfrage>& AlleUebungsfragen()
{
    static const std::vector<TUebungsfrage> alle = [] {
        std::vector<TUebungsfrage> fragen;
        for (const TFragenzeile& zeile : Tabelle()) {
            for (const TUebungsform& form : zeile.uebungen) fragen.push_back(form.frage);
        }
        for (const TUebungsform& form : OperationsTabelle) fragen.push_back(form.frage);
        std::sort(fragen.begin(), fragen.end());
        return fragen;
    }();
    return alle;
}

std::span<const TUebungsform> Operationsuebungen()
{
    return OperationsTabelle;
}

bool IstOperationsuebung(TUebungsfrage frage)
{
    const auto& tabelle = OperationsTabelle;
    return std::any_of(tabelle.begin(), tabelle.end(), [frage](const TUebungsform& f) { return f.frage == frage; });
}

std::optional<TUebungsfrage> UebungAusBlattschluessel(std::string_view schluessel)
{
    for (const TUebungsform& form : OperationsTabelle) {
        if (form.art == TAntwortart::Text && form.schluessel == schluessel) return form.frage;
    }
    return std::nullopt;
}

std::vector<std::string_view> Blattschluessel()
{
    std::vector<std::string_view> schluessel;
    for (const TUebungsform& form : OperationsTabelle) {
        if (form.art == TAntwortart::Text) schluessel.push_back(form.schluessel);
    }
    return schluessel;
}

const std::vector<TUebungsfrage>& GemischteUebungsfragen()
{
    static const std::vector<TUebungsfrage> gemischt = [] {
        std::vector<TUebungsfrage> fragen;
        for (const TFragenzeile* zeile : Fragen(TMenue::Teste)) {
            for (const TUebungsform& form : zeile->uebungen) fragen.push_back(form.frage);
        }
        std::sort(fragen.begin(), fragen.end());
        return fragen;
    }();
    return gemischt;
}

const TFragenzeile& ZeileVon(TUebungsfrage frage)
{
    for (const TFragenzeile& zeile : Tabelle()) {
        for (const TUebungsform& form : zeile.uebungen) {
            if (form.frage == frage) return zeile;
        }
    }
    throw std::out_of_range("Keine Zeile übt diese Aufgabe.");
}

const TUebungsform& Uebungsform(TUebungsfrage frage)
{
    for (const TUebungsform& form : OperationsTabelle) {
        if (form.frage == frage) return form;
    }
    for (const TUebungsform& form : ZeileVon(frage).uebungen) {
        if (form.frage == frage) return form;
    }
    throw std::out_of_range("Keine Zeile übt diese Aufgabe.");
}

TUebungsfrage AlsUebungsfrage(TFrage frage)
{
    return Zeile(frage).uebungen.front().frage;
}

std::string Aufgabentext(TUebungsfrage frage)
{
    return std::string(Uebungsform(frage).aufgabe);
}

TAntwortart Antwortart(TUebungsfrage frage)
{
    return Uebungsform(frage).art;
}

std::string Uebungsname(std::optional<TUebungsfrage> frage)
{
    return frage ? std::string(Uebungsform(*frage).name) : "Gemischt";
}

std::string_view Uebungsschluessel(TUebungsfrage frage)
{
    const std::string_view eigener = Uebungsform(frage).schluessel;
    return eigener.empty() ? ZeileVon(frage).schluessel : eigener;
}

std::optional<TUebungsfrage> UebungsfrageAusSchluessel(std::string_view schluessel)
{
    for (const TUebungsfrage frage : AlleUebungsfragen()) {
        if (Uebungsschluessel(frage) == schluessel) return frage;
    }
    return std::nullopt;
}
