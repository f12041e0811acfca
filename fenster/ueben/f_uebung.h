#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "ueben/pruefung.h"
#include "ueben/sitzung.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QValidator;
class TAufgabenfeld;
class TF_Erklaerung;

// The practice window: a random tree, one question and the answer's widget, the checker's
// sentence and the session's score. What is right, what is said and what counts is
// TUebung's; the window only shows it. Closing it keeps the session for the program's run.
class TF_Uebung : public QWidget {
    Q_OBJECT

public:
    explicit TF_Uebung(std::uint64_t startsaat, QWidget* parent = nullptr);

    // Draws the next task, shows it and brings the window to the front.
    void NeueAufgabe();

    // The settings dialog over ueber; on OK the next task follows them.
    void ZeigeEinstellungen(QWidget* ueber);

    const TUebung& Uebung() const { return FUebung; }

    // The window is this large at first.
    static constexpr QSize Fenstergroesse{640, 520};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ErzeugeSteuerelemente();
    void ErzeugeZeichnung();
    void ErzeugeAntwortfelder();
    void ErzeugeAnzeigen();
    void OrdneSteuerelementeAn();
    void ZeigeAufgabe();
    QWidget* ZeigeAntwortfeld(const TAufgabe& aufgabe);
    void PasseZoomAn();
    void Pruefen();
    void AntworteJa();
    void AntworteNein();
    void Antworte(const std::string& antwort);
    void ZeigeErklaerung();

    TUebung FUebung;

    QScrollArea* SB_Aufgabe = nullptr;
    TAufgabenfeld* PB_Aufgabe = nullptr;
    QLabel* LB_Frage = nullptr;
    QLineEdit* ED_Antwort = nullptr;
    QPushButton* BT_Ja = nullptr;
    QPushButton* BT_Nein = nullptr;
    QComboBox* CB_Knoten = nullptr;
    QPushButton* BT_Pruefen = nullptr;
    QLabel* LB_Rueckmeldung = nullptr;
    QPushButton* BT_Erklaerung = nullptr;
    QLabel* LB_Punkte = nullptr;
    QLabel* LB_Saat = nullptr;
    QPushButton* BT_NeueAufgabe = nullptr;
    TF_Erklaerung* F_Erklaerung = nullptr; // the task's own, made when first shown
    QValidator* FTextPruefer = nullptr;    // the answer line: the input line's rule
};

// The environment's name that fixes a session's start seed.
inline constexpr const char* SaatVariable = "ASTORAMA_UEBEN_SAAT";

// A session's start seed: ASTORAMA_UEBEN_SAAT when it holds a seed, else a random one; a
// value that is no seed is said on stderr (an empty one counts as none).
std::uint64_t UebungsStartsaat();
