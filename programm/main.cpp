#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTranslator>

#include "befehlszeile/ausgeben.h"
#include "befehlszeile/bearbeitbefehl.h"
#include "befehlszeile/befehlszeile.h"
#include "befehlszeile/blattbefehl.h"
#include "befehlszeile/druckbefehl.h"
#include "befehlszeile/erklaerbefehl.h"
#include "fenster/desktop/kontraststil.h"
#include "fenster/haupt/tf_baum.h"
#include "programm/anwendung.h"

namespace {

// Answers what needs no window; returns the exit status, or -1 when the window or the
// export is to follow. The window system is not touched here.
int OhneFenster(const TBefehlszeile& befehl)
{
    switch (befehl.art) {
    case TBefehlszeile::Art::Fenster:
    case TBefehlszeile::Art::Exportiere:
    case TBefehlszeile::Art::Arbeitsblatt:
        return -1;
    case TBefehlszeile::Art::Hilfe:
    case TBefehlszeile::Art::Version:
        return GibAus(befehl.ausgabe);
    case TBefehlszeile::Art::Fehler:
        std::fputs(befehl.ausgabe.toUtf8().constData(), stderr);
        return befehl.status;
    case TBefehlszeile::Art::Drucke:
        return Drucke(befehl);
    case TBefehlszeile::Art::Erklaere:
        return SchreibeErklaerung(befehl);
    case TBefehlszeile::Art::Bearbeite:
        return Bearbeite(befehl);
    }
    return 2;
}

// Qt's own notes (a runtime folder it misses, a glyph it could not load) are no business of a
// command line, whose stderr carries its German message alone; QT_LOGGING_RULES brings them back.
void OhneQtMeldungen(QtMsgType art, const QMessageLogContext& /*stelle*/, const QString& text)
{
    if (art == QtFatalMsg) std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
}

// The export and the worksheet draw without a window and so needs no display: always on the offscreen
// platform, whatever platform the environment or the arguments name, so that an
// unreachable one cannot stop it and every export looks the same. Qt's own arguments
// are not passed on; only argv[0] is.
int ExportiereOhneFenster(const char* programm, const TBefehlszeile& befehl, QTranslator& qtTexte)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) qInstallMessageHandler(OhneQtMeldungen);
    QByteArray name(programm);
    int argc = 1;
    std::array<char*, 2> argv{name.data(), nullptr};
    const QGuiApplication anwendung(argc, argv.data());
    LadeQtTexte(qtTexte);
    return befehl.art == TBefehlszeile::Art::Arbeitsblatt ? SchreibeArbeitsblatt(befehl) : Exportiere(befehl);
}

// A standard channel the caller closed gets a placeholder, so that no file the program
// opens takes its number and receives the output; stdout and stderr take /dev/null for
// reading only, so that writing to them still fails and is reported.
void BelegeGeschlosseneKanaele()
{
    for (const int kanal : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(kanal, F_GETFD) != -1 || errno != EBADF) continue;
        const int platzhalter = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (platzhalter >= 0 && platzhalter != kanal) {
            ::dup2(platzhalter, kanal);
            ::close(platzhalter);
        }
    }
}

QList<QByteArray> RoheArgumente(int argc, char** argv)
{
    QList<QByteArray> roh;
    for (int i = 0; i < argc; ++i) roh << QByteArray(argv[i]);
    return roh;
}

QIcon Programmsymbol()
{
    QIcon symbol;
    for (const int groesse : {16, 32, 48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/icons/astorama-%1.png").arg(groesse), QSize(groesse, groesse));
    }
    return symbol;
}

} // namespace

int main(int argc, char* argv[])
{
    BelegeGeschlosseneKanaele();
    RichteAnwendungEin();

    QTranslator qtTexte;
    TBefehlszeile befehl;
    {
        const QCoreApplication kern(argc, argv);
        LadeQtTexte(qtTexte);
        befehl = PruefeDateiname(LiesBefehlszeile(QCoreApplication::arguments()), RoheArgumente(argc, argv));
        if (const int status = OhneFenster(befehl); status >= 0) return status;
    }
    if (befehl.art == TBefehlszeile::Art::Exportiere || befehl.art == TBefehlszeile::Art::Arbeitsblatt)
        return ExportiereOhneFenster(argv[0], befehl, qtTexte);

    QApplication anwendung(argc, argv);
    NimmUtf8Zeichen();
    LadeQtTexte(qtTexte);
    RichteKontrastEin();
    // Docks group the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.astorama.Astorama"));
    QApplication::setWindowIcon(Programmsymbol());

    TF_Baum F_Baum;
    F_Baum.show();
    return QApplication::exec();
}
