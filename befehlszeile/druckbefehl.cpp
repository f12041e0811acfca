#include "befehlszeile/druckbefehl.h"

#include <exception>
#include <memory>
#include <new>
#include <string>

#include "ausgabe/export.h"
#include "befehle/antworten.h"
#include "befehle/fehler.h"
#include "befehlszeile/ausgeben.h"
#include "befehlszeile/erklaerbefehl.h"
#include "befehlszeile/tastbefehl.h"
#include "tree/preorder.h"

int Drucke(const TBefehlszeile& befehl)
{
    try {
        return GibAus(QString::fromStdString(Antwortblatt(befehl.text.toStdString())));
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
}

namespace {

// The file's bytes in its format, empty when the memory for the drawing is not there.
QByteArray Zeichnungsdatei(const TBefehlszeile& befehl, const TIntBinBaum* baum)
{
    // Black on white for paper, whatever the desktop's colours.
    const TZeichenstil stil = Papierstil(befehl.durchsichtig);
    try {
        return FormatAus(befehl.datei) == TBildformat::Svg
            ? SkalierteZeichnungAlsSvg(baum, befehl.groesse, stil)
            : AlsPng(SkalierteZeichnungAlsBild(baum, befehl.groesse, stil, befehl.dpi));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

int Exportiere(const TBefehlszeile& befehl)
{
    if (!befehl.frage.isEmpty()) return ExportiereErklaerung(befehl);
    if (befehl.tastbar) return ExportiereTastbild(befehl);
    return SchreibeInDatei(befehl.datei, [&befehl] {
        std::string text = befehl.text.toStdString();
        const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(text);
        return Zeichnungsdatei(befehl, baum.get());
    });
}
