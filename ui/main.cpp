#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include "ui/anwendung.h"
#include "ui/befehlszeile.h"
#include "ui/tf_baum.h"

namespace {

// Answers --help, --version and unknown arguments without touching the window system;
// returns the exit status, or -1 when the window is to open.
int BeantworteBefehlszeile(int& argc, char* argv[], QTranslator& uebersetzung)
{
    const QCoreApplication kern(argc, argv);
    LadeQtTexte(uebersetzung);
    const TBefehlszeile befehl = LiesBefehlszeile(QCoreApplication::arguments());
    switch (befehl.art) {
    case TBefehlszeile::Art::Fenster:
        return -1;
    case TBefehlszeile::Art::Hilfe:
    case TBefehlszeile::Art::Version:
        std::fputs(befehl.ausgabe.toLocal8Bit().constData(), stdout);
        return 0;
    case TBefehlszeile::Art::Fehler:
        std::fputs(befehl.ausgabe.toLocal8Bit().constData(), stderr);
        return 2;
    }
    return 2;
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
    if (const int status = BeantworteBefehlszeile(argc, argv, qtTexte); status >= 0) return status;

    QApplication anwendung(argc, argv);
    LadeQtTexte(qtTexte);
    // Docks group the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.astorama.Astorama"));
    QApplication::setWindowIcon(Programmsymbol());

    TF_Baum F_Baum;
    F_Baum.show();
    return QApplication::exec();
}
