#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fragen/fragen.h"
#include "ueben/sitzung.h"

// A practice that an address opens on the page, so that a class can share it: the first
// task's seed and the tasks asked. The same seed and tasks give the same tasks in the
// window, on the page and from a worksheet's link.
struct TUebungslink {
    std::uint64_t saat = 0;
    // The tasks drawn from, as the address names them; empty for "Gemischt".
    std::vector<TUebungsfrage> fragen = {};

    bool operator==(const TUebungslink&) const = default;
};

// The address of that practice on the page at basis (the page's own address, as
// "https://schule.example/astorama/"): basis without its fragment, then "?saat=N" ("&saat=N"
// after a query of its own) and, for tasks named, "&fragen=hoehe,ordnungsknoten" by their
// keys (Uebungsschluessel).
std::string Uebungsadresse(std::string_view basis, const TUebungslink& link);

// The practice an address asks for: "saat=N" in its query, or in its fragment when the
// query has none ("#saat=N"), read by SaatAusText, and "fragen=" beside it in the same
// part; other parameters are left alone. None when the seed is missing, bad or given twice,
// or when a task's key is unknown, repeated or missing between commas.
std::optional<TUebungslink> UebungslinkAusAdresse(std::string_view adresse);

// The link to the practice as it stands: the current task's seed (the next one's before
// the first task) and the settings' tasks; the tree's size and kind are not part of it.
TUebungslink LinkZu(const TUebung& uebung);

// The settings einstellungen with the link's tasks: one is asked, several are drawn from,
// none is "Gemischt".
TUebungsEinstellungen MitLink(TUebungsEinstellungen einstellungen, const TUebungslink& link);
