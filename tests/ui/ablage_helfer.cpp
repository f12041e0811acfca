// Puts a copy of the default tree's drawing on the clipboard of the platform it runs on,
// as the window's "Zeichnung kopieren" does, and writes what each type must deliver into
// the folder given; prints "bereit" then and keeps the clipboard until it is ended.
#include <cstdio>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTimer>

#include "ausgabe/export.h"
#include "baeume.h"

namespace {

bool Schreibe(const QString& name, const QByteArray& daten)
{
    QFile datei(name);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (QGuiApplication::arguments().size() != 2) return 2;
    const QDir ordner(QGuiApplication::arguments().at(1));
    // A compositor hands the clipboard only to a client with a window in focus.
    QRasterWindow fenster;
    fenster.resize(50, 50);
    fenster.show();
    const auto baum = baeume::Lies(baeume::Standardtext);
    const QByteArray png = AlsPng(ZeichnungAlsBild(baum.get(), Zeichnungsgroesse, Papierstil()));
    const QByteArray svg = ZeichnungAlsSvg(baum.get(), Zeichnungsgroesse, Papierstil());
    if (!Schreibe(ordner.filePath(QStringLiteral("erwartet.png")), png)) return 1;
    if (!Schreibe(ordner.filePath(QStringLiteral("erwartet.svg")), svg)) return 1;
    QTimer::singleShot(500, [&] {
        QGuiApplication::clipboard()->setMimeData(Zeichnungsablage(png, svg));
        std::puts("bereit");
        std::fflush(stdout);
    });
    QTimer::singleShot(30000, &anwendung, &QGuiApplication::quit);
    return QGuiApplication::exec();
}
