#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fragen/fragen.h"
#include "ueben/sitzung.h"

// A practice that an address opens on the page, so that a class can share it: the first
// task's seed, the tasks asked and the trees' settings. The same give the same tasks in
// the window, on the page and from a worksheet's link.
struct TUebungslink {
    std::uint64_t saat = 0;
    // The tasks drawn from, as the address names them; empty for "Gemischt".
    std::vector<TUebungsfrage> fragen = {};
    // The trees' size and kind; those a practice starts with unless the address names others.
    TZufallsEinstellungen baum = {};

    bool operator==(const TUebungslink&) const = default;
};

// The address of that practice on the page at basis (the page's own address, as
// "https://schule.example/astorama/"): basis without its fragment, then "?saat=N" ("&saat=N"
// after a query of its own) and, for tasks named, "&fragen=hoehe,ordnungsknoten" by their
// keys (Uebungsschluessel); then the trees' settings that differ from a practice's first:
// "&knoten=10-20", "&hoehe=6", "&suchbaum=nein", "&fehler=ordnung" or "balance".
std::string Uebungsadresse(std::string_view basis, const TUebungslink& link);

// The practice an address asks for: "saat=N" in its query, or in its fragment when the
// query has none ("#saat=N"), read by SaatAusText, and "fragen=" and the trees' settings
// beside it in the same part; other parameters are left alone. None when the seed is
// missing, bad or given twice, when a task's key is unknown, repeated or missing between
// commas, or when a tree's setting is given twice or not as Uebungsadresse writes it.
std::optional<TUebungslink> UebungslinkAusAdresse(std::string_view adresse);

// The link to the practice as it stands: the current task's seed (the next one's before
// the first task), the settings' tasks and its trees' settings.
TUebungslink LinkZu(const TUebung& uebung);

// The settings einstellungen with the link's tasks (one is asked, several are drawn from,
// none is "Gemischt") and its trees' settings.
TUebungsEinstellungen MitLink(TUebungsEinstellungen einstellungen, const TUebungslink& link);
