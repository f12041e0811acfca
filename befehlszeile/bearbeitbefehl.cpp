#include "befehlszeile/bearbeitbefehl.h"

#include <exception>
#include <memory>
#include <string>

#include "bearbeiten/bearbeitung.h"
#include "befehle/fehler.h"
#include "befehlszeile/ausgeben.h"
#include "tree/preorder.h"

int Bearbeite(const TBefehlszeile& befehl)
{
    try {
        std::string text = befehl.text.toStdString();
        const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(text);
        TAuftrag auftrag;
        auftrag.operation = OperationAusName(befehl.operation.toStdString()).value();
        auftrag.avl = befehl.avl;
        auftrag.vorgaenger = befehl.vorgaenger;
        const TBearbeitung ergebnis = Bearbeite(auftrag, befehl.wert.toStdString(), baum.get());
        if (ergebnis.ablehnung) {
            MeldeFehler(QString::fromStdString(*ergebnis.ablehnung));
            return 1;
        }
        return GibAus(QString::fromStdString(ergebnis.antwort + '\n'));
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
}
