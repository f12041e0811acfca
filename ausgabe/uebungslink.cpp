#include "ausgabe/uebungslink.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFontMetricsF>
#include <QPainterPath>

#include <qrencode.h>

#include "ausgabe/schriften.h"

namespace {

constexpr qreal EinheitenJeMm = 96 / 25.4;
constexpr std::size_t Ruhezone = 4; // the light modules a reader needs round the code
constexpr qreal KleinsteSeiteMm = 26;
constexpr qreal KleinstesModulMm = 0.5;

struct TQrFreigabe {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

QFont Adressschrift()
{
    QFont schrift = Memoschrift();
    schrift.setPixelSize(12);
    return schrift;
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

qreal QrSeite(const std::string& text)
{
    const std::size_t module = QrModule(text).size();
    if (module == 0) return 0;
    const qreal mit = static_cast<qreal>(module + 2 * Ruhezone);
    return std::max(KleinsteSeiteMm, mit * KleinstesModulMm) * EinheitenJeMm;
}

void MaleQrCode(QPainter& maler, QPointF linksOben, const std::string& text)
{
    const std::vector<std::vector<bool>> module = QrModule(text);
    if (module.empty()) return;
    const qreal modul = QrSeite(text) / static_cast<qreal>(module.size() + 2 * Ruhezone);
    // One path of the dark runs, so that no renderer shows seams between neighbouring modules.
    QPainterPath dunkel;
    dunkel.setFillRule(Qt::WindingFill);
    for (std::size_t zeile = 0; zeile < module.size(); ++zeile) {
        for (std::size_t spalte = 0; spalte < module.size();) {
            std::size_t ende = spalte;
            while (ende < module.size() && module[zeile][ende]) ++ende;
            if (ende > spalte) {
                dunkel.addRect(
                    static_cast<qreal>(spalte + Ruhezone) * modul,
                    static_cast<qreal>(zeile + Ruhezone) * modul,
                    static_cast<qreal>(ende - spalte) * modul,
                    modul);
            }
            spalte = std::max(ende, spalte + 1);
        }
    }
    maler.save();
    maler.translate(linksOben);
    maler.fillPath(dunkel, Qt::black);
    maler.restore();
}

QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite)
{
    const QFontMetricsF masse(schrift);
    QStringList zeilen;
    for (const QChar zeichen : text) {
        if (zeilen.isEmpty() || masse.horizontalAdvance(zeilen.back() + zeichen) > breite) zeilen << QString();
        zeilen.back() += zeichen;
    }
    return zeilen;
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
    // The address after what it is for where it fits, else below it.
    const qreal einzug = textmasse.horizontalAdvance(was);
    const QString ganz = QString::fromStdString(adresse);
    const bool daneben = einzug + adressmasse.horizontalAdvance(ganz) <= breite;
    const QStringList zeilen = daneben ? QStringList{ganz} : ZeichenweiseUmbrochen(ganz, adressschrift, breite);
    const qreal zeilenhoehe = std::max(textmasse.lineSpacing(), adressmasse.lineSpacing());
    const qreal grundlinie = std::max(textmasse.ascent(), adressmasse.ascent());
    if (maler != nullptr) {
        maler->setPen(Qt::black);
        maler->setFont(schrift);
        maler->drawText(QPointF(oben.x(), oben.y() + grundlinie), was);
        maler->setFont(adressschrift);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const qreal y = oben.y() + grundlinie + static_cast<qreal>(daneben ? i : i + 1) * zeilenhoehe;
            maler->drawText(QPointF(oben.x() + (daneben ? einzug : 0), y), zeilen[i]);
        }
    }
    return static_cast<qreal>(daneben ? 1 : zeilen.size() + 1) * zeilenhoehe;
}
