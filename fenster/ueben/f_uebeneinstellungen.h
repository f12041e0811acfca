#pragma once

#include <QDialog>

#include "ueben/sitzung.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The settings of the tasks to come: the trees' size and kind, and the question. It only
// edits them; TUebung::SetzeEinstellungen holds them as Begrenze leaves them, and what that
// corrects the dialog says as the fields change (Korrekturen).
class TF_UebenEinstellungen : public QDialog {
    Q_OBJECT

public:
    TF_UebenEinstellungen(const TUebungsEinstellungen& werte, QWidget* parent = nullptr);

    TUebungsEinstellungen Werte() const;

private:
    void ErzeugeFelder(const TUebungsEinstellungen& werte);
    void OrdneFelderAn();
    void ZeigeKorrekturen();

    QSpinBox* SE_KnotenVon = nullptr;
    QSpinBox* SE_KnotenBis = nullptr;
    QSpinBox* SE_HoeheMax = nullptr;
    QCheckBox* CB_Suchbaum = nullptr;
    QComboBox* CB_Fehler = nullptr;
    QComboBox* CB_Frage = nullptr;
    QLabel* LB_Korrektur = nullptr; // what the core will correct, said before OK
    QPushButton* BT_OK = nullptr;
};
