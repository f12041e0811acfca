#include "ausgabe/uebungslink.h"

#include <algorithm>
#include <memory>

#include <QFontMetricsF>
#include <QPainterPath>

#include <qrencode.h>

#include "ausgabe/schriften.h"

namespace {

constexpr qreal EinheitenJeMm = 96 / 25.4;
constexpr std::size_t Ruhezone = 4; // the light modules a reader needs round the code
constexpr qreal KleinsteSeiteMm = 22;
constexpr qreal KleinstesModulMm = 0.5;

struct TQrFreigabe {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

QFont Adressschrift()
{
    QFont schrift = Memoschrift();
    schrift.setPixelSize(11);
    return schrift;
}

// The side of a module of the code of so many modules across.
qreal Modul(std::size_t module)
{
    return std::max(KleinsteSeiteMm / static_cast<qreal>(module), KleinstesModulMm) * EinheitenJeMm;
}

// Where a line from anfang, at most platz wide, ends: after the last separator that
// leaves it at least half full, else where it is full.
qsizetype Zeilenende(const QString& text, qsizetype anfang, const QFontMetricsF& masse, qreal platz)
{
    qsizetype ende = anfang;
    while (ende < text.size() && masse.horizontalAdvance(text.mid(anfang, ende - anfang + 1)) <= platz) ++ende;
    if (ende == anfang) return std::min(text.size(), anfang + 1); // not one character fits: one anyway
    if (ende == text.size()) return ende;
    for (qsizetype i = ende; i > anfang; --i) {
        if (QStringView(u"/?&,=").contains(text[i - 1])
            && masse.horizontalAdvance(text.mid(anfang, i - anfang)) >= platz / 2) {
            return i;
        }
    }
    return ende;
}

} // namespace

std::vector<std::vector<bool>> QrModule(const std::string& text)
{
    if (text.empty()) return {};
    const std::unique_ptr<QRcode, TQrFreigabe> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
    if (!code) return {};
    const auto breite = static_cast<std::size_t>(code->width);
    std::vector<std::vector<bool>> module(breite, std::vector<bool>(breite));
    for (std::size_t zeile = 0; zeile < breite; ++zeile) {
        for (std::size_t spalte = 0; spalte < breite; ++spalte) {
            // The lowest bit of each byte is the module's colour, the others say what part it is.
            module[zeile][spalte] = (code->data[zeile * breite + spalte] & 1U) != 0;
        }
    }
    return module;
}

qreal QrPlatz(const std::string& text)
{
    const std::size_t module = QrModule(text).size();
    if (module == 0) return 0;
    return static_cast<qreal>(module + Ruhezone) * Modul(module);
}

void MaleQrCode(QPainter& maler, QPointF rechtsOben, const std::string& text)
{
    const std::vector<std::vector<bool>> module = QrModule(text);
    if (module.empty()) return;
    const qreal modul = Modul(module.size());
    // One path of the dark runs, so that no renderer shows seams between neighbouring modules.
    QPainterPath dunkel;
    dunkel.setFillRule(Qt::WindingFill);
    for (std::size_t zeile = 0; zeile < module.size(); ++zeile) {
        for (std::size_t spalte = 0; spalte < module.size();) {
            std::size_t ende = spalte;
            while (ende < module.size() && module[zeile][ende]) ++ende;
            if (ende > spalte) {
                dunkel.addRect(
                    static_cast<qreal>(spalte) * modul,
                    static_cast<qreal>(zeile) * modul,
                    static_cast<qreal>(ende - spalte) * modul,
                    modul);
            }
            spalte = std::max(ende, spalte + 1);
        }
    }
    maler.save();
    maler.translate(rechtsOben - QPointF(static_cast<qreal>(module.size()) * modul, 0));
    maler.fillPath(dunkel, Qt::black);
    maler.restore();
}

QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite, qreal erste)
{
    const QFontMetricsF masse(schrift);
    QStringList zeilen;
    for (qsizetype anfang = 0; anfang < text.size();) {
        const qsizetype ende = Zeilenende(text, anfang, masse, zeilen.isEmpty() ? erste : breite);
        zeilen << text.mid(anfang, ende - anfang);
        anfang = ende;
    }
    return zeilen;
}

QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite)
{
    return ZeichenweiseUmbrochen(text, schrift, breite, breite);
}

qreal MaleUebungslink(
    QPainter* maler,
    QPointF oben,
    qreal breite,
    const QFont& schrift,
    const std::string& zeile,
    const std::string& adresse)
{
    if (adresse.empty()) return 0;
    const QFontMetricsF textmasse(schrift);
    const QFont adressschrift = Adressschrift();
    const QFontMetricsF adressmasse(adressschrift);
    const QString was = QString::fromStdString(zeile) + u' ';
    const qreal einzug = textmasse.horizontalAdvance(was);
    const QStringList zeilen =
        ZeichenweiseUmbrochen(QString::fromStdString(adresse), adressschrift, breite, breite - einzug);
    const qreal grundlinie = std::max(textmasse.ascent(), adressmasse.ascent());
    const qreal erste = std::max(textmasse.lineSpacing(), adressmasse.lineSpacing());
    if (maler != nullptr) {
        maler->setPen(Qt::black);
        maler->setFont(schrift);
        maler->drawText(QPointF(oben.x(), oben.y() + grundlinie), was);
        maler->setFont(adressschrift);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const qreal y =
                oben.y() + grundlinie + (i == 0 ? 0 : erste + static_cast<qreal>(i - 1) * adressmasse.lineSpacing());
            maler->drawText(QPointF(oben.x() + (i == 0 ? einzug : 0), y), zeilen[i]);
        }
    }
    return erste + static_cast<qreal>(std::max<qsizetype>(0, zeilen.size() - 1)) * adressmasse.lineSpacing();
}
