#pragma once

#include <memory>

#include <QImage>
#include <QMainWindow>

#include "ausgabe/malerflaeche.h"
#include "bearbeiten/bearbeitbefehle.h"
#include "befehle/baumbefehle.h"
#include "befehle/oberflaeche.h"
#include "fragen/fragen.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TF_Erklaerung;
class TF_Uebung;
class TMemoZeilen;
class TZeichenfeld;

// The program's one window: the paint box, the memo, the menus and the Qt side of the
// dialogs and boxes; the commands themselves are TBaumBefehle's.
class TF_Baum : public QMainWindow, private Eingabedialog, private Meldungsbox, private Fehlerbox {
    Q_OBJECT

public:
    explicit TF_Baum(QWidget* parent = nullptr);
    ~TF_Baum() override;

    // The current tree; nullptr is the empty tree.
    const TIntBinBaum* Baum() const { return FBefehle->Baum(); }

    // Text the input dialog always starts from.
    static const QString VorgabePreOrder;

protected:
    void closeEvent(QCloseEvent* event) override; // FormClose
    void showEvent(QShowEvent* event) override;

private slots:
    void MI_BeendenClick();
    void MI_NeuClick();
    void ZeichnungKopierenClick();
    void ZeichnungSpeichernClick();

private:
    void
    Frage(const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
        override;
    void ZeigeMeldung(const std::string& text) override;
    void ZeigeAntwort(const std::string& text, const std::string& beschreibung) override;
    void ZeigeFehler(const std::string& satz) override;

    void MeldeNeueZeichnung();
    void ErzeugeSteuerelemente();
    void RichteZugangEin();
    void ErzeugeMenue();
    void ErzeugeZeichnungsmenue();
    void ErzeugeFragenmenue(const TMenuezeile& menue);
    void ErzeugeErklaermenue();
    void ErzeugeUebenmenue();
    void ErzeugeBearbeitenmenue();
    void Bearbeite(TOperation operation);
    void GeheImVerlauf(bool zurueck);
    void NachBearbeitung(std::size_t gezeichnet); // the drawing announced, the commands adjusted
    void PasseBearbeitenAn();                     // what the history and the last change allow
    void ErklaereAenderung();
    TF_Uebung& Uebung(); // made at first use, then reused
    void Erklaere(TFrage frage);
    void PasseZeichnungsbefehleAn(); // the drawing's commands need a tree
    TZeichenstil Zeichnungsstil() const;
    QImage Zeichnungsbild() const; // the PNG's pixels of a copy or a file
    void Platziere();

    QMenu* MI_Datei = nullptr;
    QAction* MI_Neu = nullptr;
    QAction* MI_Trenner_Datei1 = nullptr;
    QAction* MI_Beenden = nullptr;
    QMenu* Bearbeiten1 = nullptr;
    QAction* BeAVL = nullptr;
    QAction* BeVorgaenger = nullptr;
    QAction* BeRueckgaengig = nullptr;
    QAction* BeWiederholen = nullptr;
    QMenu* Erklaeren1 = nullptr;
    QAction* ErAenderung = nullptr;
    TF_Erklaerung* F_Erklaerung = nullptr; // made at the first explanation, then reused
    QMenu* Ueben1 = nullptr;
    QAction* MI_NeueAufgabe = nullptr;
    QAction* MI_UebenEinstellungen = nullptr;
    TF_Uebung* F_Uebung = nullptr; // holds the session for the program's run
    QAction* MI_ZeichnungKopieren = nullptr;
    QAction* MI_ZeichnungSpeichern = nullptr;

    TZeichenfeld* PB_Baum = nullptr;
    QPlainTextEdit* M_Ausgabe = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    std::unique_ptr<TMemoZeilen> FMemoZeilen; // M_Ausgabe as the listing sees it
    std::unique_ptr<TBaumBefehle> FBefehle;
    std::unique_ptr<Eingabedialog> FWertdialog; // asks the value of "Bearbeiten"
    std::unique_ptr<TBearbeitBefehle> FBearbeiten;
    bool FPlatziert = false;
};
