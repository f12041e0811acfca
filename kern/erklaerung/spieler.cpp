#include "erklaerung/spieler.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string_view OhneRaender(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

std::optional<long long> AlsZahl(std::string_view text)
{
    text = OhneRaender(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return zahl;
}

std::string Gross(std::string_view text)
{
    std::string gross(text);
    for (char& zeichen : gross) {
        if (zeichen >= 'a' && zeichen <= 'z') zeichen = static_cast<char>(zeichen - 'a' + 'A');
    }
    return gross;
}

// The node's ring and, where it has one, its note's room: what must stay in view.
TRechteck Sichtbereich(const TKnotenPlatz& platz)
{
    const TRechteck ring = Fokusring(platz.rahmen);
    if (platz.notiz.breite <= 0) return ring;
    const int links = std::min(ring.x, platz.notiz.x);
    const int oben = std::min(ring.y, platz.notiz.y);
    const int rechts = std::max(ring.x + ring.breite, platz.notiz.x + platz.notiz.breite);
    const int unten = std::max(ring.y + ring.hoehe, platz.notiz.y + platz.notiz.hoehe);
    return {links, oben, rechts - links, unten - oben};
}

double Passend(int breite, int hoehe, int sichtBreite, int sichtHoehe)
{
    const double frei = std::min(
        static_cast<double>(sichtBreite - 2 * Sichtrand) / breite,
        static_cast<double>(sichtHoehe - 2 * Sichtrand) / hoehe);
    return frei;
}

// The scroll position that puts mitte in the middle of a view of laenge, within the drawing.
int Mittig(int mitte, int laenge, int gesamt)
{
    return std::clamp(mitte - laenge / 2, 0, std::max(0, gesamt - laenge));
}

} // namespace

std::string Knopfhinweis(TKnopf knopf)
{
    switch (knopf) {
    case TKnopf::Anfang:
        return "Anfang (Pos1)";
    case TKnopf::Zurueck:
        return "Zurück (←)";
    case TKnopf::Weiter:
        return "Weiter (→)";
    case TKnopf::Ende:
        return "Ende (Ende)";
    case TKnopf::Abspielen:
        return "Abspielen oder anhalten (Leertaste)";
    }
    return {};
}

double GroessererZoom(double zoom)
{
    const auto* groesser =
        std::find_if(Zoomstufen.begin(), Zoomstufen.end(), [&](double stufe) { return stufe > zoom * 1.001; });
    return groesser != Zoomstufen.end() ? *groesser : Zoomstufen.back();
}

double KleinererZoom(double zoom)
{
    const auto kleiner =
        std::find_if(Zoomstufen.rbegin(), Zoomstufen.rend(), [&](double stufe) { return stufe < zoom * 0.999; });
    return kleiner != Zoomstufen.rend() ? *kleiner : std::min(zoom, Zoomstufen.front());
}

double Startzoom(int breite, int hoehe, int sichtBreite, int sichtHoehe)
{
    if (breite <= 0 || hoehe <= 0) return 1;
    return std::clamp(Passend(breite, hoehe, sichtBreite, sichtHoehe), 1.0, GroesserStart);
}

double GanzerBaumZoom(int breite, int hoehe, int sichtBreite, int sichtHoehe)
{
    if (breite <= 0 || hoehe <= 0) return 1;
    return std::clamp(Passend(breite, hoehe, sichtBreite, sichtHoehe), KleinsterZoom, GroesserStart);
}

std::optional<TPunkt> Sichtziel(const TRechteck& sicht, const TRechteck& ziel, int breite, int hoehe)
{
    const bool drin = ziel.x - Sichtrand >= sicht.x && ziel.y - Sichtrand >= sicht.y
        && ziel.x + ziel.breite + Sichtrand <= sicht.x + sicht.breite
        && ziel.y + ziel.hoehe + Sichtrand <= sicht.y + sicht.hoehe;
    if (drin) return std::nullopt;
    const TPunkt neu{
        Mittig(ziel.x + ziel.breite / 2, sicht.breite, breite), Mittig(ziel.y + ziel.hoehe / 2, sicht.hoehe, hoehe)};
    if (neu == TPunkt{sicht.x, sicht.y}) return std::nullopt;
    return neu;
}

std::string Taktname(int takt)
{
    const int zehntel = (takt + 50) / 100;
    std::string name = std::to_string(zehntel / 10);
    if (zehntel % 10 != 0) name += "," + std::to_string(zehntel % 10);
    return name + " s";
}

void TSpieler::Beginne(const TErklaerung& erklaerung, const TAnordnung& anordnung)
{
    FSchritte.assign(std::max<std::size_t>(1, erklaerung.schritte.size()), TEintrag{});
    for (std::size_t k = 0; k < erklaerung.schritte.size(); ++k) {
        const TSchritt& schritt = erklaerung.schritte[k];
        FSchritte[k].vorhersage = schritt.vorhersage;
        if (schritt.fokus && *schritt.fokus >= 0 && static_cast<std::size_t>(*schritt.fokus) < anordnung.plaetze.size())
            FSchritte[k].sichtbar = Sichtbereich(anordnung.plaetze[static_cast<std::size_t>(*schritt.fokus)]);
    }
    FBreite = anordnung.breite;
    FHoehe = anordnung.hoehe;
    FSpielt = false;
    Gehe(0, true);
}

std::size_t TSpieler::Bildschritt() const
{
    return FFrageOffen && FSchritt > 0 ? FSchritt - 1 : FSchritt;
}

std::string TSpieler::Zaehler() const
{
    return "Schritt " + std::to_string(FSchritt + 1) + " von " + std::to_string(Schrittzahl());
}

void TSpieler::Gehe(std::size_t schritt, bool fragen)
{
    FSchritt = std::min(schritt, Schrittzahl() - 1);
    const TEintrag& eintrag = FSchritte[FSchritt];
    FFrageOffen = fragen && FMitdenken && eintrag.vorhersage && !eintrag.antwort;
    if (FFrageOffen) FSpielt = false;
}

void TSpieler::GeheZu(std::size_t schritt)
{
    Gehe(schritt, false);
}

void TSpieler::Druecke(TKnopf knopf)
{
    if (!Frei(knopf)) return;
    if (knopf != TKnopf::Abspielen) FSpielt = false;
    switch (knopf) {
    case TKnopf::Anfang:
        Gehe(0, true);
        break;
    case TKnopf::Zurueck:
        Gehe(FSchritt - 1, false);
        break;
    case TKnopf::Weiter:
        Gehe(FSchritt + 1, true);
        break;
    case TKnopf::Ende:
        Gehe(Schrittzahl() - 1, false);
        break;
    case TKnopf::Abspielen:
        if (!FSpielt && AmEnde()) Gehe(0, false); // from the end it plays again
        FSpielt = !FSpielt;
        break;
    }
}

bool TSpieler::Frei(TKnopf knopf) const
{
    switch (knopf) {
    case TKnopf::Anfang:
    case TKnopf::Zurueck:
        return FSchritt > 0;
    case TKnopf::Weiter:
        return !AmEnde() && !FFrageOffen;
    case TKnopf::Ende:
        return !AmEnde();
    case TKnopf::Abspielen:
        return Schrittzahl() > 1 && !FFrageOffen;
    }
    return false;
}

std::string TSpieler::Knopftext(TKnopf knopf) const
{
    switch (knopf) {
    case TKnopf::Anfang:
        return "Anfang";
    case TKnopf::Zurueck:
        return "Zurück";
    case TKnopf::Weiter:
        return "Weiter";
    case TKnopf::Ende:
        return "Ende";
    case TKnopf::Abspielen:
        return FSpielt ? "Anhalten" : "Abspielen";
    }
    return {};
}

std::optional<TKnopf> TSpieler::Fokusersatz(TKnopf knopf) const
{
    if (Frei(knopf)) return knopf;
    // Forward buttons give way to the start, backward ones to going on.
    using enum TKnopf;
    const bool vorwaerts = knopf == Weiter || knopf == Ende || knopf == Abspielen;
    const std::array<TKnopf, 5> vorwahl = vorwaerts ? std::array{Anfang, Zurueck, Weiter, Ende, Abspielen}
                                                    : std::array{Weiter, Ende, Zurueck, Anfang, Abspielen};
    for (const TKnopf anderer : vorwahl) {
        if (Frei(anderer)) return anderer;
    }
    return std::nullopt;
}

void TSpieler::Takt()
{
    if (!FSpielt) return;
    Gehe(FSchritt + 1, true);
    if (AmEnde()) FSpielt = false;
}

void TSpieler::SetzeTakt(int millisekunden)
{
    FTakt = std::clamp(millisekunden, Abspieltakte.front(), Abspieltakte.back());
}

void TSpieler::Zoome(int richtung)
{
    FZoom = richtung > 0 ? GroessererZoom(FZoom) : richtung < 0 ? KleinererZoom(FZoom) : 1;
}

void TSpieler::PasseEin(int sichtBreite, int sichtHoehe)
{
    FZoom = Startzoom(FBreite, FHoehe, sichtBreite, sichtHoehe);
}

void TSpieler::GanzerBaum(int sichtBreite, int sichtHoehe)
{
    FZoom = GanzerBaumZoom(FBreite, FHoehe, sichtBreite, sichtHoehe);
}

int TSpieler::Breite() const
{
    return static_cast<int>(std::ceil(std::max(1, FBreite) * FZoom));
}

int TSpieler::Hoehe() const
{
    return static_cast<int>(std::ceil(std::max(1, FHoehe) * FZoom));
}

std::optional<TPunkt> TSpieler::Sichtziel(const TRechteck& sicht) const
{
    const std::optional<TRechteck>& bereich = FSchritte[Bildschritt()].sichtbar;
    if (!bereich) return std::nullopt;
    const auto skaliert = [this](int wert) { return static_cast<int>(std::lround(wert * FZoom)); };
    const TRechteck ziel{
        skaliert(bereich->x), skaliert(bereich->y), skaliert(bereich->breite), skaliert(bereich->hoehe)};
    return ::Sichtziel(sicht, ziel, Breite(), Hoehe());
}

void TSpieler::SetzeMitdenken(bool an)
{
    FMitdenken = an;
    // Before the first step nothing is foreseen yet: it asks at once.
    if (FSchritt == 0) Gehe(0, true);
    if (!an) FFrageOffen = false;
}

const TVorhersage* TSpieler::Frage() const
{
    return FFrageOffen ? &*FSchritte[FSchritt].vorhersage : nullptr;
}

std::optional<std::string> TSpieler::Antworte(std::string_view antwort)
{
    const TVorhersage* frage = Frage();
    if (frage == nullptr) return std::nullopt;
    std::string gegeben = Gross(OhneRaender(antwort));
    bool richtig = false;
    if (!frage->wahl.empty()) {
        const auto gewaehlt = std::find_if(
            frage->wahl.begin(), frage->wahl.end(), [&](const std::string& w) { return Gross(w) == gegeben; });
        if (gewaehlt == frage->wahl.end()) return "Bitte eine der Antworten wählen.";
        gegeben = *gewaehlt;
        richtig = gegeben == frage->antwort;
    } else {
        const std::optional<long long> zahl = AlsZahl(gegeben);
        if (!zahl) return "Bitte eine ganze Zahl eingeben.";
        gegeben = std::to_string(*zahl);
        richtig = AlsZahl(frage->antwort) == zahl;
    }
    TEintrag& eintrag = FSchritte[FSchritt];
    eintrag.antwort = gegeben;
    eintrag.richtig = richtig;
    FFrageOffen = false;
    return std::nullopt;
}

std::string TSpieler::Urteil() const
{
    const TEintrag& eintrag = FSchritte[FSchritt];
    if (FFrageOffen || !eintrag.antwort || !eintrag.vorhersage) return {};
    if (eintrag.richtig) return "Richtig: " + eintrag.vorhersage->antwort + ".";
    return "Nicht ganz: " + eintrag.vorhersage->antwort + ", nicht " + *eintrag.antwort + ".";
}

std::string TSpieler::Bilanz() const
{
    const auto gegeben = std::count_if(FSchritte.begin(), FSchritte.end(), [](const TEintrag& e) { return e.antwort; });
    const auto richtig = std::count_if(FSchritte.begin(), FSchritte.end(), [](const TEintrag& e) { return e.richtig; });
    return std::to_string(richtig) + " von " + std::to_string(gegeben) + " vorhergesagt";
}

std::string Anzeigesatz(const TSpieler& spieler, const TErklaerung& erklaerung)
{
    if (const TVorhersage* frage = spieler.Frage()) return frage->frage;
    if (spieler.Schritt() >= erklaerung.schritte.size()) return {};
    const std::string& satz = erklaerung.schritte[spieler.Schritt()].satz;
    const std::string urteil = spieler.Urteil();
    return urteil.empty() ? satz : urteil + " " + satz;
}

std::string Anzeigebeschreibung(const TSpieler& spieler, const TErklaerung& erklaerung)
{
    if (spieler.NurBaum()) return "Noch ohne Markierungen.";
    if (spieler.Bildschritt() >= erklaerung.schritte.size()) return {};
    return Bildbeschreibung(erklaerung, spieler.Bildschritt());
}
