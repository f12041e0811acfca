#include "programm/anwendung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void RichteAnwendungEin()
{
    // Also the title of the error box; the window sets its own caption.
    QCoreApplication::setApplicationName(QStringLiteral("Astorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ASTORAMA_VERSION));
    // The program speaks German whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void LadeQtTexte(QTranslator& uebersetzung)
{
    if (uebersetzung.isEmpty()) {
        (void)uebersetzung.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QCoreApplication::installTranslator(&uebersetzung);
}
