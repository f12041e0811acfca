#include "ausgabe/pdfschriften.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// Where each object begins, by its number (-1 for a free entry), and where the table is.
struct TVerweise {
    qsizetype tabelle = 0;
    std::vector<qsizetype> stellen;
    std::vector<QByteArray> eintraege; // as read, for the free ones
    qsizetype rest = 0;                // what follows the entries: the trailer
};

constexpr qsizetype Eintragslaenge = 20; // "0000000015 00000 n \n"

std::optional<TVerweise> LiesVerweise(const QByteArray& pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0) return std::nullopt;
    bool gelesen = false;
    TVerweise verweise;
    const QByteArray zahl = pdf.mid(start + 9).trimmed();
    verweise.tabelle = zahl.left(zahl.indexOf('\n')).trimmed().toLongLong(&gelesen);
    if (!gelesen || !pdf.mid(verweise.tabelle).startsWith("xref\n0 ")) return std::nullopt;
    const qsizetype kopfende = pdf.indexOf('\n', verweise.tabelle + 5);
    const qsizetype anzahl = pdf.mid(verweise.tabelle + 7, kopfende - verweise.tabelle - 7).toLongLong(&gelesen);
    if (!gelesen || kopfende < 0 || kopfende + 1 + anzahl * Eintragslaenge > pdf.size()) return std::nullopt;
    for (qsizetype i = 0; i < anzahl; ++i) {
        const QByteArray eintrag = pdf.mid(kopfende + 1 + i * Eintragslaenge, Eintragslaenge);
        const qsizetype stelle = eintrag.left(10).toLongLong(&gelesen);
        if (!gelesen || eintrag.size() != Eintragslaenge) return std::nullopt;
        verweise.stellen.push_back(eintrag.at(17) == 'n' ? stelle : -1);
        verweise.eintraege.push_back(eintrag);
    }
    verweise.rest = kopfende + 1 + anzahl * Eintragslaenge;
    return verweise;
}

// The name after key in an object's dictionary (up to its stream or its end), with where it begins.
std::optional<std::pair<qsizetype, QByteArray>> Name(const QByteArray& pdf, qsizetype objekt, const char* schluessel)
{
    qsizetype ende = pdf.indexOf("endobj", objekt);
    const qsizetype strom = pdf.indexOf("stream", objekt);
    if (strom >= 0 && (ende < 0 || strom < ende)) ende = strom;
    const qsizetype stelle = pdf.indexOf(schluessel, objekt);
    if (stelle < 0 || ende < 0 || stelle > ende) return std::nullopt;
    const qsizetype anfang = stelle + static_cast<qsizetype>(qstrlen(schluessel));
    qsizetype schluss = anfang;
    while (schluss < ende && !QByteArray(" \t\r\n/<>[]()").contains(pdf.at(schluss))) ++schluss;
    return std::pair{anfang, pdf.mid(anfang, schluss - anfang)};
}

bool IstTeilname(const QByteArray& name)
{
    return name.size() > 7 && name.at(6) == '+'
        && std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The PDF with what einsaetze holds put in before each of its places, the objects' places
// in the table moved to match.
QByteArray
Eingesetzt(const QByteArray& pdf, const TVerweise& verweise, const std::map<qsizetype, QByteArray>& einsaetze)
{
    const auto verschoben = [&einsaetze](qsizetype stelle) {
        qsizetype neu = stelle;
        for (const auto& [wo, was] : einsaetze) neu += wo < stelle ? was.size() : 0;
        return neu;
    };
    QByteArray neu;
    qsizetype bisher = 0;
    for (const auto& [wo, was] : einsaetze) {
        neu += pdf.mid(bisher, wo - bisher) + was;
        bisher = wo;
    }
    neu += pdf.mid(bisher, verweise.tabelle - bisher);
    neu += "xref\n0 " + QByteArray::number(qsizetype(verweise.stellen.size())) + '\n';
    for (std::size_t i = 0; i < verweise.stellen.size(); ++i) {
        const qsizetype stelle = verweise.stellen[i];
        neu += stelle < 0 ? verweise.eintraege[i]
                          : QByteArray::number(verschoben(stelle)).rightJustified(10, '0') + " 00000 n \n";
    }
    const QByteArray trailer = pdf.mid(verweise.rest);
    neu += trailer.left(trailer.lastIndexOf("startxref")) + "startxref\n"
        + QByteArray::number(verschoben(verweise.tabelle)) + "\n%%EOF\n";
    return neu;
}

} // namespace

QByteArray MitTeilschriftnamen(const QByteArray& pdf)
{
    const std::optional<TVerweise> verweise = LiesVerweise(pdf);
    if (!verweise) return pdf;
    std::map<QByteArray, QByteArray> getaggt; // the name without its tag, with it
    for (const qsizetype stelle : verweise->stellen) {
        if (stelle < 0) continue;
        const auto name = Name(pdf, stelle, "/FontName /");
        if (name && IstTeilname(name->second)) getaggt[name->second.mid(7)] = name->second;
    }
    std::map<qsizetype, QByteArray> einsaetze; // where a tag and its '+' go in
    for (const qsizetype stelle : verweise->stellen) {
        if (stelle < 0) continue;
        const auto name = Name(pdf, stelle, "/BaseFont /");
        if (name && getaggt.contains(name->second)) einsaetze[name->first] = getaggt[name->second].left(7);
    }
    return Eingesetzt(pdf, *verweise, einsaetze);
}
