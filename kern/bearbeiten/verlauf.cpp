#include "bearbeiten/verlauf.h"

#include <utility>

TVerlauf::TVerlauf(std::string anfang)
{
    FEintraege.push_back({std::move(anfang), std::nullopt});
}

void TVerlauf::Neu(std::string text, std::optional<TErklaerung> erklaerung)
{
    if (!erklaerung && text == Aktuell().text) return;
    FEintraege.erase(FEintraege.begin() + static_cast<std::ptrdiff_t>(FStelle) + 1, FEintraege.end());
    FEintraege.push_back({std::move(text), std::move(erklaerung)});
    if (FEintraege.size() > MaxEintraege) FEintraege.erase(FEintraege.begin());
    FStelle = FEintraege.size() - 1;
}

const TVerlauf::TEintrag* TVerlauf::Zurueck()
{
    if (!KannZurueck()) return nullptr;
    return &FEintraege[--FStelle];
}

const TVerlauf::TEintrag* TVerlauf::Vor()
{
    if (!KannVor()) return nullptr;
    return &FEintraege[++FStelle];
}
