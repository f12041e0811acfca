#include <cstdio>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTranslator>

#include "ui/anwendung.h"
#include "ui/befehlszeile.h"
#include "ui/kontraststil.h"
#include "ui/tf_baum.h"

namespace {

// Answers what needs no window; returns the exit status, or -1 when the window or the
// export is to follow. The window system is not touched here.
int OhneFenster(const TBefehlszeile& befehl)
{
    switch (befehl.art) {
    case TBefehlszeile::Art::Fenster:
    case TBefehlszeile::Art::Exportiere:
        return -1;
    case TBefehlszeile::Art::Hilfe:
    case TBefehlszeile::Art::Version:
        std::fputs(befehl.ausgabe.toUtf8().constData(), stdout);
        return 0;
    case TBefehlszeile::Art::Fehler:
        std::fputs(befehl.ausgabe.toUtf8().constData(), stderr);
        return befehl.status;
    case TBefehlszeile::Art::Drucke:
        return Drucke(befehl);
    }
    return 2;
}

// The export draws without a window, and needs no display unless a platform is named.
int ExportiereOhneFenster(
    int& argc, char** argv, const QStringList& argumente, const TBefehlszeile& befehl, QTranslator& qtTexte)
{
    const bool plattformGenannt = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || argumente.contains(QStringLiteral("-platform")) || argumente.contains(QStringLiteral("--platform"));
    if (!plattformGenannt) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication anwendung(argc, argv);
    LadeQtTexte(qtTexte);
    return Exportiere(befehl);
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
    RichteAnwendungEin();

    QTranslator qtTexte;
    TBefehlszeile befehl;
    QStringList argumente;
    {
        const QCoreApplication kern(argc, argv);
        LadeQtTexte(qtTexte);
        argumente = QCoreApplication::arguments();
        befehl = LiesBefehlszeile(argumente);
        if (const int status = OhneFenster(befehl); status >= 0) return status;
    }
    if (befehl.art == TBefehlszeile::Art::Exportiere)
        return ExportiereOhneFenster(argc, argv, argumente, befehl, qtTexte);

    QApplication anwendung(argc, argv);
    LadeQtTexte(qtTexte);
    RichteKontrastEin();
    // Docks group the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.astorama.Astorama"));
    QApplication::setWindowIcon(Programmsymbol());

    TF_Baum F_Baum;
    F_Baum.show();
    return QApplication::exec();
}
