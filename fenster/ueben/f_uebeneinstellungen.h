#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>

#include "ueben/adresse.h"
#include "ueben/sitzung.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings of the tasks to come: the trees' size and kind, and the question. It only
// edits them; TUebung::SetzeEinstellungen holds them as Begrenze leaves them, and what that
// corrects the dialog says as the fields change (Korrekturen). The seed shown is saat; one
// typed in, or a shared practice's address, is read by the core's rules, and OK refuses
// what they do not read.
class TF_UebenEinstellungen : public QDialog {
    Q_OBJECT

public:
    TF_UebenEinstellungen(const TUebungsEinstellungen& werte, std::uint64_t saat, QWidget* parent = nullptr);

    TUebungsEinstellungen Werte() const;
    // The seed to go on from, when another than the one shown was typed or a shared
    // practice's address pasted; none when the field holds the seed shown or is empty.
    std::optional<std::uint64_t> NeueSaat() const;
    // The shared practice whose address was pasted into the seed field: its tasks and trees
    // come with its seed, over the fields'.
    std::optional<TUebungslink> Link() const;

    void accept() override;

private:
    void ErzeugeFelder(const TUebungsEinstellungen& werte);
    void ErzeugeSaatfeld(std::uint64_t saat);
    void OrdneFelderAn();
    void ZeigeKorrekturen();

    QSpinBox* SE_KnotenVon = nullptr;
    QSpinBox* SE_KnotenBis = nullptr;
    QSpinBox* SE_HoeheMax = nullptr;
    QCheckBox* CB_Suchbaum = nullptr;
    QComboBox* CB_Fehler = nullptr;
    QComboBox* CB_Frage = nullptr;
    QLineEdit* ED_Saat = nullptr;
    QString FGezeigteSaat;
    QLabel* LB_SaatFehler = nullptr; // why OK refused the seed typed
    QLabel* LB_Korrektur = nullptr;  // what the core will correct, said before OK
    QPushButton* BT_OK = nullptr;
};
