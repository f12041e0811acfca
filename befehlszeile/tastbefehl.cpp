#include "befehlszeile/tastbefehl.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <QFileInfo>

#include "ausgabe/tastexport.h"
#include "befehle/fehler.h"
#include "befehlszeile/ausgeben.h"
#include "tree/preorder.h"

namespace {

QString Mass(double mm)
{
    return QString::number(static_cast<int>(mm + 0.999));
}

} // namespace

int ExportiereTastbild(const TBefehlszeile& befehl)
{
    std::unique_ptr<TIntBinBaum> baum;
    try {
        std::string text = befehl.text.toStdString();
        baum = BaumAusPreOrder(text);
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
    std::optional<TTastmass> seite;
    if (befehl.groesse.isValid()) seite = TTastmass{double(befehl.groesse.width()), double(befehl.groesse.height())};
    TTastmass benoetigt;
    const std::optional<TTastbild> bild = OrdneTastbildAn(baum.get(), seite, benoetigt);
    if (!bild) {
        MeldeFehler(QStringLiteral("„%1“ wurde nicht gespeichert. Der Baum braucht zum Ertasten %2 × %3 mm und passt "
                                   "nicht auf %4; mit --size %2x%3 bekommt er das Blatt, das er braucht.")
                        .arg(
                            befehl.datei,
                            Mass(benoetigt.breite),
                            Mass(benoetigt.hoehe),
                            seite ? QStringLiteral("%1 × %2 mm").arg(Mass(seite->breite), Mass(seite->hoehe))
                                  : QStringLiteral("A4")));
        return 1;
    }
    const bool pdf = QFileInfo(befehl.datei).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    return SchreibeInDatei(befehl.datei, [&] { return pdf ? TastbildAlsPdf(*bild) : TastbildAlsSvg(*bild); });
}
