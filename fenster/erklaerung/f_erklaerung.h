#pragma once

#include <cstddef>
#include <vector>

#include <QWidget>

#include "befehle/antworten.h"
#include "erklaerung/spieler.h"
#include "tree/binbaum.h"

struct TErklaerung;
struct TSchritt;
struct TSchrittbild;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TErklaerfeld;
class TLegendenfeld;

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

    // Shows erklaerung, made elsewhere, from step 0, as Erklaere does.
    void Zeige(TErklaerung erklaerung);

    // Shows erklaerung, made elsewhere, from step schritt as Erklaere does, titled
    // "Erklärung: name" (an operation's steps for a practice task).
    void Zeige(TErklaerung erklaerung, std::size_t schritt, const QString& name);

    // The steps of an operation on the main window's tree, each on its own tree, from the
    // first; the window keeps them when the tree is replaced.
    void ErklaereAenderung(const TErklaerung& erklaerung);

    // The main window's tree was replaced: a shown explanation of a question starts over
    // on the new one.
    void NeuerBaum(const TBinBaum* baum);

    TFrage Frage() const { return FFrage; }

    // The player the window shows, for the tests.
    const TSpieler& Spieler() const { return FSpieler; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ErzeugeSteuerelemente();
    void ErzeugeZeichnung();
    void ErzeugeTexte();
    void ErzeugeKnoepfe();
    void ErzeugeTempo();
    void ErzeugeMitdenken();
    void OrdneSteuerelementeAn();
    void OrdneTabreiheAn();
    void ErzeugeKuerzel();
    void ErzeugeZeichnungsmenue();
    void Beginne(TFrage frage, const TBinBaum* baum);
    void Beginne(TErklaerung erklaerung);
    void Oeffne(std::size_t schritt);
    bool Taste(const QKeyEvent& event);
    bool Eingabetaste(const QObject* objekt, const QKeyEvent& event) const;
    void Druecke(TKnopf knopf);
    void GeheZu(std::size_t schritt);
    void ZeigeSchritt();
    void ZeigeSatz();
    void ZeigeKnoepfe(QWidget* fokusVorher);
    void ZeigeFrage();
    void Zoome(int richtung);
    void GanzerBaum();
    void ZeigeZoom();
    void ZeigeStapel(const TErklaerung& erklaerung, const TSchritt& schritt);
    void HalteFokusSichtbar();
    void Anhalten();
    void Antworte(const QString& antwort);
    QPushButton* Knopf(TKnopf knopf) const;
    // The step shown, for paper.
    TSchrittbild Schrittbild() const;
    void Kopiere();
    void Speichere();

    TFrage FFrage = TFrage::Hoehe;
    bool FAenderung = false; // an operation's steps, not a question's
    TSpieler FSpieler;
    QString FFehler;          // why the last answer could not be read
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
    QPushButton* B_GanzerBaum = nullptr;
    QPushButton* B_Zeichenerklaerung = nullptr;
    TLegendenfeld* PB_Zeichenerklaerung = nullptr;
    QLabel* L_Tempo = nullptr;
    QComboBox* CB_Tempo = nullptr;
    QCheckBox* CB_Mitdenken = nullptr;
    QLineEdit* E_Vorhersage = nullptr;
    QPushButton* B_Antworten = nullptr;
    QPushButton* B_Ja = nullptr;
    QPushButton* B_Nein = nullptr;
    QLabel* L_Bilanz = nullptr;
    QAction* MI_ErklaerungKopieren = nullptr;
    QAction* MI_ErklaerungSpeichern = nullptr;
    QTimer* T_Abspielen = nullptr;
};
