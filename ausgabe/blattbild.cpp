#include "ausgabe/blattbild.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>

#include "ausgabe/erklaerfarben.h"
#include "ausgabe/export.h"
#include "ausgabe/malererklaerflaeche.h"
#include "ausgabe/malerflaeche.h"
#include "ausgabe/schriften.h"
#include "erklaerung/bild.h"
#include "tree/masse.h"
#include "tree/preorder.h"

namespace {

constexpr qreal Aufloesung = 96;
// The rows of the paint box's layout stand as far apart as the default tree's in the window.
constexpr int Zeilenabstand = 36;
// Larger than this a small tree would only take room from the questions.
constexpr qreal BaumHoechstens = 1.25;
constexpr qreal SchrittHoechstens = 1;
// Wider than this no tree of a sheet is; a box that still crowds its rows is given up.
constexpr int Breitengrenze = 1 << 14;

// Where the paint box's layout writes each number in a box of a given size, and whether
// the numbers of each row keep a gap between them and stay inside the box.
class TVermessung : public Zeichenflaeche {
public:
    TVermessung(QSize groesse, const QFont& schrift) : FGroesse(groesse), FSchrift(schrift) {}

    int Width() const override { return FGroesse.width(); }
    int Height() const override { return FGroesse.height(); }
    void Refresh() override {}
    void MoveTo(int /*x*/, int /*y*/) override {}
    void LineTo(int /*x*/, int /*y*/) override {}
    void TextOut(int x, int y, const std::string& text) override
    {
        FZahlen.push_back({y, qreal(x), x + FBreiten.GenaueBreite(FSchrift, text)});
    }
    int TextWidth(const std::string& text) const override { return FBreiten.Breite(FSchrift, text); }
    int TextHeight(const std::string& /*text*/) const override { return Texthoehe(FSchrift); }

    bool Getrennt(qreal luecke)
    {
        std::sort(FZahlen.begin(), FZahlen.end());
        for (std::size_t i = 0; i < FZahlen.size(); ++i) {
            const TZahl& zahl = FZahlen[i];
            if (zahl.links < 0 || zahl.rechts > FGroesse.width()) return false;
            if (i > 0 && FZahlen[i - 1].oben == zahl.oben && zahl.links - FZahlen[i - 1].rechts < luecke) return false;
        }
        return true;
    }

private:
    struct TZahl {
        int oben;
        qreal links;
        qreal rechts;
        bool operator<(const TZahl& andere) const
        {
            return oben != andere.oben ? oben < andere.oben : links < andere.links;
        }
    };
    QSize FGroesse;
    QFont FSchrift;
    TTextbreiten FBreiten;
    std::vector<TZahl> FZahlen;
};

qreal Ziffernbreite()
{
    return QFontMetricsF(Zeichnungsschrift()).horizontalAdvance(QLatin1Char('0'));
}

bool Getrennt(const TBinBaum* baum, int breite)
{
    TVermessung vermessung(QSize(breite, std::max<int>(1, Hoehe(baum)) * Zeilenabstand), Zeichnungsschrift());
    ZeichneBaum(baum, vermessung);
    return vermessung.Getrennt(Ziffernbreite());
}

// The narrowest box in which the paint box's layout keeps a digit's width between the
// numbers of each row; none when no box of a sheet's width does.
std::optional<int> Mindestbreite(const TBinBaum* baum)
{
    if (!Getrennt(baum, Breitengrenze)) return std::nullopt;
    int zu_schmal = 0;
    int breit_genug = Breitengrenze;
    while (breit_genug - zu_schmal > 1) {
        const int mitte = (zu_schmal + breit_genug) / 2;
        (Getrennt(baum, mitte) ? breit_genug : zu_schmal) = mitte;
    }
    return breit_genug;
}

} // namespace

qreal MassFuerZiffern(qreal millimeter)
{
    // Measured large, where no hinting rounds the outlines to whole pixels.
    constexpr int Vergroesserung = 100;
    QFont gross = Zeichnungsschrift();
    const int pixel = gross.pixelSize();
    gross.setPixelSize(pixel * Vergroesserung);
    const QFontMetricsF masse(gross);
    qreal ziffer = std::numeric_limits<qreal>::max();
    for (char c = '0'; c <= '9'; ++c) {
        ziffer = std::min(ziffer, masse.tightBoundingRect(QString(QLatin1Char(c))).height());
    }
    return millimeter / (ziffer / Vergroesserung * 25.4 / Aufloesung);
}

TBlattbild TBlattbild::Baum(const std::string& text, qreal breite, qreal mindestens, qreal hoch)
{
    std::string rest = text;
    const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
    TBlattbild bild;
    const int hoehe = std::max<int>(1, Hoehe(baum.get()));
    if (const std::optional<int> noetig = Mindestbreite(baum.get()); noetig && *noetig * mindestens <= breite) {
        // The paint box's own drawing, spread over the whole width.
        bild.FText = text;
        const qreal unten = (hoehe - 1) * Zeilenabstand + Texthoehe(Zeichnungsschrift());
        bild.FMass = std::min({BaumHoechstens, breite / *noetig, std::max(mindestens, hoch / unten)});
        int box = static_cast<int>(breite / bild.FMass);
        if (!Getrennt(baum.get(), box)) box = *noetig;
        bild.FBox = QSizeF(box, hoehe * Zeilenabstand);
        return bild;
    }
    auto ohneMarken = std::make_shared<TErklaerung>();
    ohneMarken->knoten = Erklaere(TFrage::Hoehe, baum.get()).knoten;
    ohneMarken->schritte.resize(1);
    bild.FBild = ohneMarken;
    bild.FAnordnung = OrdneAn(*ohneMarken, Textmass(Zeichnungsschrift()));
    bild.FBox = QSizeF(bild.FAnordnung.breite, bild.FAnordnung.hoehe);
    bild.Skaliere(breite, mindestens, std::min(BaumHoechstens, std::max(mindestens, hoch / bild.FBox.height())));
    return bild;
}

TBlattbild TBlattbild::Schritt(const TErklaerung& schritt, qreal breite, qreal mindestens)
{
    TBlattbild bild;
    bild.FBild = std::make_shared<TErklaerung>(schritt);
    bild.FAnordnung = OrdneAn(schritt, Textmass(Zeichnungsschrift()));
    bild.FBox = QSizeF(bild.FAnordnung.breite, bild.FAnordnung.hoehe);
    bild.Skaliere(breite, mindestens, SchrittHoechstens);
    return bild;
}

void TBlattbild::Skaliere(qreal breite, qreal mindestens, qreal hoechstens)
{
    FMass = std::min(hoechstens, breite / std::max<qreal>(1, FBox.width()));
    FPasst = FMass >= mindestens;
}

QSizeF TBlattbild::Groesse() const
{
    if (FBild != nullptr) return FBox * FMass;
    // The paint box's layout: down to the foot of the deepest row's numbers.
    const qreal unten = FBox.height() - Zeilenabstand + Texthoehe(Zeichnungsschrift());
    return QSizeF(FBox.width(), unten) * FMass;
}

void TBlattbild::Male(QPainter& maler, QPointF oben) const
{
    maler.save();
    maler.translate(oben);
    maler.scale(FMass, FMass);
    maler.setRenderHint(QPainter::Antialiasing);
    if (FBild != nullptr) {
        TMalerErklaerflaeche flaeche(maler, Zeichnungsschrift(), Papierfarben());
        ZeichneSchritt(*FBild, FAnordnung, FBild->schritte.size() - 1, flaeche);
    } else {
        std::string rest = FText;
        const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
        TMalerFlaeche flaeche(maler, FBox.toSize(), Vektorstil(Papierstil()));
        ZeichneBaum(baum.get(), flaeche);
    }
    maler.restore();
}
