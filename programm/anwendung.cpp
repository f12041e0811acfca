#include "programm/anwendung.h"

#include <clocale>
#include <cstring>

#include <langinfo.h>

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

void NimmUtf8Zeichen()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C.utf8");
}
