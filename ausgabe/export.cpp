#include "ausgabe/export.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgGenerator>

#include "ausgabe/schriften.h"
#include "views/zeichnung.h"

std::optional<TBildformat> FormatAus(const QString& dateiname)
{
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == u"png") return TBildformat::Png;
    if (endung == u"svg") return TBildformat::Svg;
    return std::nullopt;
}

TZeichenstil Papierstil(bool durchsichtig)
{
    return {Zeichnungsschrift(), QColor(Qt::black), durchsichtig ? QColor(Qt::transparent) : QColor(Qt::white)};
}

namespace {

constexpr qreal Bildschirmdpi = 96;

// Dots per metre for a resolution in dots per inch.
int PunkteJeMeter(qreal dpi)
{
    return qRound(dpi / 0.0254);
}

// An image to paint on, filled with the background: with alpha only when it is see-through.
QImage LeeresBild(QSize pixel, const QColor& hintergrund)
{
    QImage bild(pixel, hintergrund.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!bild.isNull()) bild.fill(hintergrund);
    return bild;
}

// The drawing scaled into groesse (in the painter's units), the margins beside the
// layout's box in the background too.
void MaleSkaliert(QPainter& maler, const TBinBaum* baum, QSize groesse, const TZeichenstil& stil)
{
    const TMassstab massstab = MassstabFuer(groesse);
    if (stil.hintergrund.alpha() > 0) maler.fillRect(QRect(QPoint(0, 0), groesse), stil.hintergrund);
    maler.translate(massstab.versatz);
    maler.scale(massstab.faktor, massstab.faktor);
    TMalerFlaeche flaeche(maler, massstab.box, stil);
    ZeichneBaum(baum, flaeche);
}

// An SVG file of groesse pixels at 96 dpi, which QSvgGenerator writes as millimetres.
template <typename Male> QByteArray Svg(QSize groesse, const Male& male)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setResolution(int(Bildschirmdpi)); // a pixel of the box is a pixel on a 96-dpi screen
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(QStringLiteral("Astorama"));
    svg.setDescription(QStringLiteral("Binärbaum"));
    {
        QPainter maler(&svg);
        male(maler);
    }
    return daten;
}

} // namespace

TZeichenstil Vektorstil(TZeichenstil stil)
{
    stil.pixelmitte = false; // lines exactly on the layout's points
    return stil;
}

QImage ZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, qreal verhaeltnis)
{
    QImage bild = LeeresBild(groesse * verhaeltnis, stil.hintergrund);
    if (bild.isNull()) return bild; // no memory for the pixels: nothing to paint on
    bild.setDevicePixelRatio(verhaeltnis);
    bild.setDotsPerMeterX(PunkteJeMeter(Bildschirmdpi * verhaeltnis));
    bild.setDotsPerMeterY(PunkteJeMeter(Bildschirmdpi * verhaeltnis));
    QPainter maler(&bild);
    TMalerFlaeche flaeche(maler, groesse, stil);
    ZeichneBaum(baum, flaeche);
    return bild;
}

QByteArray ZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil)
{
    return Svg(groesse, [&](QPainter& maler) {
        TMalerFlaeche flaeche(maler, groesse, Vektorstil(stil));
        ZeichneBaum(baum, flaeche);
    });
}

TMassstab MassstabFuer(QSize groesse)
{
    const qreal breite = groesse.width();
    const qreal hoehe = groesse.height();
    TMassstab massstab;
    massstab.faktor = std::min(breite / Zeichnungsgroesse.width(), hoehe / Zeichnungsgroesse.height());
    // The side that sets the factor comes out at the paint box's exactly; the guard keeps
    // a rounding error from taking a pixel off it.
    massstab.box = QSize(
        std::max(1, int(std::floor(breite / massstab.faktor + 1e-6))),
        std::max(1, int(std::floor(hoehe / massstab.faktor + 1e-6))));
    massstab.versatz = QPointF(
        (breite - massstab.box.width() * massstab.faktor) / 2, (hoehe - massstab.box.height() * massstab.faktor) / 2);
    return massstab;
}

QSize PixelBei(QSize groesse, int dpi)
{
    const qreal aufloesung = dpi / Bildschirmdpi;
    return {std::max(1, qRound(groesse.width() * aufloesung)), std::max(1, qRound(groesse.height() * aufloesung))};
}

QImage SkalierteZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, int dpi)
{
    const qreal aufloesung = dpi / Bildschirmdpi;
    QImage bild = LeeresBild(PixelBei(groesse, dpi), stil.hintergrund);
    if (bild.isNull()) return bild;
    bild.setDotsPerMeterX(PunkteJeMeter(dpi));
    bild.setDotsPerMeterY(PunkteJeMeter(dpi));
    QPainter maler(&bild);
    maler.scale(aufloesung, aufloesung);
    // At the paint box's own scale the pixels are the box's; enlarged, the edges would show steps.
    if (!qFuzzyCompare(aufloesung * MassstabFuer(groesse).faktor, 1)) maler.setRenderHint(QPainter::Antialiasing);
    MaleSkaliert(maler, baum, groesse, stil);
    return bild;
}

QByteArray SkalierteZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil)
{
    return Svg(groesse, [&](QPainter& maler) { MaleSkaliert(maler, baum, groesse, Vektorstil(stil)); });
}

QMimeData* Zeichnungsablage(const QByteArray& png, const QByteArray& svg)
{
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("image/png"), png);
    daten->setData(QStringLiteral("image/svg+xml"), svg);
    return daten;
}

QByteArray AlsPng(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return {};
    return daten;
}

QString SpeicherReichtNicht(const QString& wofuer)
{
    return QStringLiteral("Für %1 reicht der Speicher nicht.").arg(wofuer);
}

QString Fehlergrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case EDQUOT:
        return QStringLiteral("Der erlaubte Speicherplatz ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre größer, als das System erlaubt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung zum Schreiben.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfads ist eine Datei, kein Ordner.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case EISDIR:
        return QStringLiteral("Es ist ein Ordner.");
    case ELOOP:
        return QStringLiteral("Der Pfad hat zu viele symbolische Verknüpfungen.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ENOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien offen.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei ist in Gebrauch.");
    default:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten (Fehlernummer %1).").arg(fehlernummer);
    }
}

namespace {

// Under a file-size limit the system stops the program with SIGXFSZ; ignored while a file
// is written, the write fails with EFBIG instead and is reported.
class TOhneDateigroessenSignal {
public:
    TOhneDateigroessenSignal()
    {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorieren, &FVorher);
    }
    ~TOhneDateigroessenSignal() { sigaction(SIGXFSZ, &FVorher, nullptr); }
    TOhneDateigroessenSignal(const TOhneDateigroessenSignal&) = delete;
    TOhneDateigroessenSignal& operator=(const TOhneDateigroessenSignal&) = delete;

private:
    struct sigaction FVorher {};
};

// The file a save replaces, when there is one.
struct TZiel {
    QByteArray pfad; // a link's target, so that the link stays a link
    bool vorhanden = false;
    struct stat angaben {};
};

QByteArray OrdnerVon(const QByteArray& pfad)
{
    const qsizetype schraegstrich = pfad.lastIndexOf('/');
    if (schraegstrich < 0) return QByteArrayLiteral(".");
    if (schraegstrich == 0) return QByteArrayLiteral("/");
    return pfad.left(schraegstrich);
}

// Where a link leads that points to nothing yet, so that the file is made there and the
// link stays: each link's text (relative to its own folder) followed to the first name that
// is no link. The name itself when it is none; the error number when the way is blocked.
std::variant<QByteArray, int> Linkende(QByteArray pfad)
{
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        std::array<char, PATH_MAX> text{};
        const ssize_t laenge = ::readlink(pfad.constData(), text.data(), text.size() - 1);
        if (laenge < 0) {
            if (errno == EINVAL || errno == ENOENT) return pfad;
            return errno;
        }
        const QByteArray ziel(text.data(), laenge);
        pfad = ziel.startsWith('/') ? ziel : OrdnerVon(pfad) + '/' + ziel;
    }
    return ELOOP;
}

// The file a save to pfad writes: an existing one's real path; otherwise where its links
// lead, in its folder's real path (the name made absolute where the folder is missing).
QByteArray Schreibziel(const QByteArray& pfad)
{
    std::array<char, PATH_MAX> echt{};
    if (::realpath(pfad.constData(), echt.data()) != nullptr) return echt.data();
    const std::variant<QByteArray, int> ende = Linkende(pfad);
    const QByteArray name = std::holds_alternative<QByteArray>(ende) ? std::get<QByteArray>(ende) : pfad;
    if (::realpath(OrdnerVon(name).constData(), echt.data()) == nullptr) {
        return QFile::encodeName(QFileInfo(QFile::decodeName(name)).absoluteFilePath());
    }
    return QByteArray(echt.data()) + '/' + name.mid(name.lastIndexOf('/') + 1);
}

// Returns why the target must not be replaced, or nothing.
std::optional<QString> PruefeZiel(TZiel& ziel)
{
    if (::stat(ziel.pfad.constData(), &ziel.angaben) != 0) {
        if (errno != ENOENT) return Fehlergrund(errno);
        // A missing folder is found when the new file is made in it.
        std::variant<QByteArray, int> ende = Linkende(ziel.pfad);
        if (const int* fehler = std::get_if<int>(&ende)) return Fehlergrund(*fehler);
        ziel.pfad = std::get<QByteArray>(std::move(ende));
        return std::nullopt;
    }
    ziel.vorhanden = true;
    const mode_t art = ziel.angaben.st_mode;
    if (S_ISDIR(art)) return Fehlergrund(EISDIR);
    if (S_ISFIFO(art)) return QStringLiteral("Es ist eine benannte Pipe (FIFO), keine gewöhnliche Datei.");
    if (S_ISCHR(art) || S_ISBLK(art)) return QStringLiteral("Es ist ein Gerät, keine gewöhnliche Datei.");
    if (S_ISSOCK(art)) return QStringLiteral("Es ist ein Socket, keine gewöhnliche Datei.");
    if (!S_ISREG(art)) return QStringLiteral("Es ist keine gewöhnliche Datei.");
    // Marked read-only by its owner: not replaced, not even by root.
    if ((art & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return QStringLiteral("Die Datei ist schreibgeschützt.");
    if (::access(ziel.pfad.constData(), W_OK) != 0) return Fehlergrund(errno);
    std::array<char, PATH_MAX> echt{};
    if (::realpath(ziel.pfad.constData(), echt.data()) != nullptr) ziel.pfad = echt.data();
    return std::nullopt;
}

// The new file's name while it exists, for a signal's handler.
std::array<char, PATH_MAX> GNeueDatei{};
volatile std::sig_atomic_t GNeueDa = 0;

extern "C" void RaeumeAufUndEnde(int signal)
{
    if (GNeueDa != 0) ::unlink(GNeueDatei.data());
    // Ends as the signal would have, with its usual status.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// While a save has its new file, SIGTERM, SIGHUP and SIGINT remove that file before they end
// the program as they would have; a signal the caller ignores stays ignored.
class TAufraeumenBeiSignal {
public:
    TAufraeumenBeiSignal()
    {
        struct sigaction aufraeumen {};
        aufraeumen.sa_handler = RaeumeAufUndEnde;
        sigemptyset(&aufraeumen.sa_mask);
        for (TVorher& vorher : FVorher) {
            sigaction(vorher.signal, nullptr, &vorher.handlung);
            if (vorher.handlung.sa_handler != SIG_IGN) sigaction(vorher.signal, &aufraeumen, nullptr);
        }
    }
    ~TAufraeumenBeiSignal()
    {
        GNeueDa = 0;
        for (const TVorher& vorher : FVorher) sigaction(vorher.signal, &vorher.handlung, nullptr);
    }
    TAufraeumenBeiSignal(const TAufraeumenBeiSignal&) = delete;
    TAufraeumenBeiSignal& operator=(const TAufraeumenBeiSignal&) = delete;

private:
    struct TVorher {
        int signal;
        struct sigaction handlung {};
    };
    std::array<TVorher, 3> FVorher{{{SIGTERM}, {SIGHUP}, {SIGINT}}};
};

// Holds the three signals back while a new file is made and its name noted, so that none
// comes between the two.
class TSignaleZurueck {
public:
    TSignaleZurueck()
    {
        sigset_t signale;
        sigemptyset(&signale);
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&signale, signal);
        pthread_sigmask(SIG_BLOCK, &signale, &FVorher);
    }
    ~TSignaleZurueck()
    {
        const int fehler = errno; // the caller reads the open's
        pthread_sigmask(SIG_SETMASK, &FVorher, nullptr);
        errno = fehler;
    }
    TSignaleZurueck(const TSignaleZurueck&) = delete;
    TSignaleZurueck& operator=(const TSignaleZurueck&) = delete;

private:
    sigset_t FVorher{};
};

// A new, empty file in the folder under a short name no one else uses, so that a target
// name near the length limit still has room; returns its descriptor or -1 with errno. Its
// name is noted for the handler of a signal.
int OeffneNeue(const QByteArray& ordner, QByteArray& name)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/.astorama-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const TSignaleZurueck zurueck;
        const int datei = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (datei >= 0 && std::size_t(name.size()) < GNeueDatei.size()) {
            std::copy_n(name.constData(), name.size() + 1, GNeueDatei.data());
            GNeueDa = 1;
        }
        if (datei >= 0 || errno != EEXIST) return datei;
    }
    return -1;
}

// Writes every byte and waits until the disk has them; returns 0 or the error number.
int SchreibeGanz(int datei, const QByteArray& daten)
{
    const char* zeiger = daten.constData();
    qsizetype rest = daten.size();
    while (rest > 0) {
        const ssize_t geschrieben = ::write(datei, zeiger, size_t(rest));
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben < 0) return errno;
        if (geschrieben == 0) return EIO;
        zeiger += geschrieben;
        rest -= geschrieben;
    }
    // Some file systems report a full disk only here.
    if (::fsync(datei) != 0 && errno != EINVAL) return errno;
    return 0;
}

} // namespace

std::optional<QString> SchreibeDatei(const QString& dateiname, const QByteArray& daten)
{
    if (daten.isEmpty()) return SpeicherReichtNicht();
    TZiel ziel{QFile::encodeName(dateiname)};
    if (std::optional<QString> grund = PruefeZiel(ziel)) return grund;

    const TOhneDateigroessenSignal ohneSignal;
    const TAufraeumenBeiSignal aufraeumen;
    QByteArray neu;
    const int datei = OeffneNeue(OrdnerVon(ziel.pfad), neu);
    if (datei < 0) return Fehlergrund(errno);
    if (ziel.vorhanden) {
        // The new file takes the old one's place, and its mode and owner (as far as allowed).
        static_cast<void>(::fchmod(datei, ziel.angaben.st_mode & 07777));
        [[maybe_unused]] const int eigentuemer = ::fchown(datei, ziel.angaben.st_uid, ziel.angaben.st_gid);
    }
    int fehler = SchreibeGanz(datei, daten);
    if (::close(datei) != 0 && errno != EINTR && fehler == 0) fehler = errno;
    if (fehler == 0 && ::rename(neu.constData(), ziel.pfad.constData()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(neu.constData());
        return Fehlergrund(fehler);
    }
    return std::nullopt;
}

bool DieselbeDatei(const QString& a, const QString& b)
{
    const QByteArray pfadA = QFile::encodeName(a);
    const QByteArray pfadB = QFile::encodeName(b);
    struct stat angabenA {};
    struct stat angabenB {};
    if (::stat(pfadA.constData(), &angabenA) == 0 && ::stat(pfadB.constData(), &angabenB) == 0) {
        return angabenA.st_dev == angabenB.st_dev && angabenA.st_ino == angabenB.st_ino;
    }
    return Schreibziel(pfadA) == Schreibziel(pfadB);
}
