#pragma once

#include <cstddef>
#include <vector>

#include <QWidget>

#include "befehle/antworten.h"
#include "tree/binbaum.h"

struct TErklaerung;
struct TSchritt;
struct TSchrittbild;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TErklaerfeld;

// The window that explains one answer step by step on the main window's tree (or, in
// the practice window's own, on the task's tree, which the main window's never
// replaces): the drawing, the step's sentence, the open calls and the buttons to step
// through. Every key that steps works wherever in the window the focus is.
class TF_Erklaerung : public QWidget {
    Q_OBJECT

public:
    explicit TF_Erklaerung(QWidget* parent = nullptr);

    // Explains frage on baum from step schritt (from 0; past the last, the last) and brings
    // the window to the front. The tree is read at once; the window keeps no pointer to it.
    void Erklaere(TFrage frage, const TBinBaum* baum, std::size_t schritt = 0);

    // The main window's tree was replaced: a shown explanation starts over on the new one.
    void NeuerBaum(const TBinBaum* baum);

    TFrage Frage() const { return FFrage; }

    // One step per interval while playing.
    static constexpr int Abspieltakt = 1000;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ErzeugeSteuerelemente();
    void ErzeugeZeichnung();
    void ErzeugeTexte();
    void ErzeugeKnoepfe();
    void OrdneSteuerelementeAn();
    void ErzeugeKuerzel();
    void ErzeugeZeichnungsmenue();
    void Beginne(TFrage frage, const TBinBaum* baum);
    bool Taste(const QKeyEvent& event);
    void GeheZu(std::size_t schritt);
    void ZeigeSchritt();
    void Zoome(int richtung);
    void ZeigeStapel(const TErklaerung& erklaerung, const TSchritt& schritt);
    void HalteFokusSichtbar();
    void Abspielen();
    void Anhalten();
    void SchalteAbspielen();
    void Takt();
    // The step shown, for paper.
    TSchrittbild Schrittbild() const;
    void Kopiere();
    void Speichere();

    std::size_t Schritt() const;
    std::size_t Schrittzahl() const;

    TFrage FFrage = TFrage::Hoehe;
    std::vector<int> FStapel; // the calls (or the queue) M_Stapel lists

    QScrollArea* SB_Erklaerung = nullptr;
    TErklaerfeld* PB_Erklaerung = nullptr;
    QLabel* L_Satz = nullptr;
    QLabel* L_Stapel = nullptr;
    QPlainTextEdit* M_Stapel = nullptr;
    QLabel* L_Schritt = nullptr;
    QPushButton* B_Anfang = nullptr;
    QPushButton* B_Zurueck = nullptr;
    QPushButton* B_Weiter = nullptr;
    QPushButton* B_Ende = nullptr;
    QPushButton* B_Abspielen = nullptr;
    QAction* MI_ErklaerungKopieren = nullptr;
    QAction* MI_ErklaerungSpeichern = nullptr;
    QTimer* T_Abspielen = nullptr;
};
