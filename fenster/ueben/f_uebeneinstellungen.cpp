#include "fenster/ueben/f_uebeneinstellungen.h"

#include <array>

#include <QAccessible>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ausgabe/schriften.h"
#include "zufall/zufall.h"

namespace {

constexpr std::array<TFehlerart, 3> Fehlerarten{TFehlerart::Keiner, TFehlerart::Ordnung, TFehlerart::Balance};

QSpinBox* Zahlfeld(const char* name, int wert, QWidget* eltern)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(1, MaxZufallsKnoten);
    feld->setValue(wert);
    return feld;
}

} // namespace

TF_UebenEinstellungen::TF_UebenEinstellungen(const TUebungsEinstellungen& werte, std::uint64_t saat, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_UebenEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen zum Üben"));
    setFont(Fensterschrift());
    ErzeugeFelder(werte);
    ErzeugeSaatfeld(saat);
    OrdneFelderAn();
    ZeigeKorrekturen();
    for (QSpinBox* feld : {SE_KnotenVon, SE_KnotenBis, SE_HoeheMax})
        connect(feld, &QSpinBox::valueChanged, this, &TF_UebenEinstellungen::ZeigeKorrekturen);
    connect(CB_Suchbaum, &QCheckBox::toggled, this, &TF_UebenEinstellungen::ZeigeKorrekturen);
    connect(CB_Fehler, &QComboBox::currentIndexChanged, this, &TF_UebenEinstellungen::ZeigeKorrekturen);
    SE_KnotenVon->setFocus();
}

void TF_UebenEinstellungen::ErzeugeFelder(const TUebungsEinstellungen& werte)
{
    SE_KnotenVon = Zahlfeld("SE_KnotenVon", werte.baum.knotenVon, this);
    SE_KnotenBis = Zahlfeld("SE_KnotenBis", werte.baum.knotenBis, this);
    SE_HoeheMax = Zahlfeld("SE_HoeheMax", werte.baum.hoeheMax, this);

    CB_Suchbaum = new QCheckBox(QStringLiteral("Suchbaum"), this);
    CB_Suchbaum->setObjectName(QStringLiteral("CB_Suchbaum"));
    CB_Suchbaum->setChecked(werte.baum.suchbaum);

    CB_Fehler = new QComboBox(this);
    CB_Fehler->setObjectName(QStringLiteral("CB_Fehler"));
    for (const TFehlerart fehler : Fehlerarten) {
        CB_Fehler->addItem(QString::fromStdString(Fehlername(fehler)), static_cast<int>(fehler));
    }
    CB_Fehler->setCurrentIndex(CB_Fehler->findData(static_cast<int>(werte.baum.fehler)));

    CB_Frage = new QComboBox(this);
    CB_Frage->setObjectName(QStringLiteral("CB_Frage"));
    CB_Frage->addItem(QString::fromStdString(Uebungsname(std::nullopt)), -1);
    for (const TUebungsfrage frage : AlleUebungsfragen()) {
        CB_Frage->addItem(QString::fromStdString(Uebungsname(frage)), static_cast<int>(frage));
    }
    CB_Frage->setCurrentIndex(CB_Frage->findData(werte.frage ? static_cast<int>(*werte.frage) : -1));
}

void TF_UebenEinstellungen::ErzeugeSaatfeld(std::uint64_t saat)
{
    FGezeigteSaat = QString::fromStdString(SaatText(saat));
    ED_Saat = new QLineEdit(FGezeigteSaat, this);
    ED_Saat->setObjectName(QStringLiteral("ED_Saat"));
    ED_Saat->setAccessibleName(QStringLiteral("Saat"));
    ED_Saat->setToolTip(QStringLiteral("Eine Saat, oder der Link einer geteilten Übung"));
    // 2^64 - 1 has 20 digits; what is typed beyond is still shown and refused, not cut.
    ED_Saat->setMinimumWidth(ED_Saat->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 22);
    connect(ED_Saat, &QLineEdit::textEdited, this, [this] {
        LB_SaatFehler->hide();
        ED_Saat->setAccessibleDescription(QString());
    });

    LB_SaatFehler = new QLabel(this);
    LB_SaatFehler->setObjectName(QStringLiteral("LB_SaatFehler"));
    LB_SaatFehler->setTextFormat(Qt::PlainText);
    LB_SaatFehler->setWordWrap(true);
    LB_SaatFehler->hide();
}

void TF_UebenEinstellungen::OrdneFelderAn()
{
    auto* knoten = new QHBoxLayout;
    auto* bis = new QLabel(QStringLiteral("bis"), this);
    bis->setBuddy(SE_KnotenBis);
    knoten->addWidget(SE_KnotenVon);
    knoten->addWidget(bis);
    knoten->addWidget(SE_KnotenBis);
    knoten->addStretch(1);
    SE_KnotenBis->setAccessibleName(bis->text());

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Knoten von"), knoten);
    form->addRow(QStringLiteral("Größte Höhe"), SE_HoeheMax);
    form->addRow(QString(), CB_Suchbaum);
    form->addRow(QStringLiteral("Fehler"), CB_Fehler);
    form->addRow(QStringLiteral("Frage"), CB_Frage);
    auto* saat = new QLabel(QStringLiteral("&Saat"), this);
    saat->setBuddy(ED_Saat);
    form->addRow(saat, ED_Saat);
    form->addRow(QString(), LB_SaatFehler);
    // The first field of a row of two is named by the row's label.
    if (auto* von = qobject_cast<QLabel*>(form->labelForField(knoten))) von->setBuddy(SE_KnotenVon);
    SE_KnotenVon->setAccessibleName(QStringLiteral("Knoten von"));

    LB_Korrektur = new QLabel(this);
    LB_Korrektur->setObjectName(QStringLiteral("LB_Korrektur"));
    LB_Korrektur->setTextFormat(Qt::PlainText);
    LB_Korrektur->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BT_OK = knoepfe->button(QDialogButtonBox::Ok);
    BT_OK->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(form);
    haupt->addWidget(LB_Korrektur);
    haupt->addWidget(knoepfe);
}

TUebungsEinstellungen TF_UebenEinstellungen::Werte() const
{
    TUebungsEinstellungen werte;
    werte.baum.knotenVon = SE_KnotenVon->value();
    werte.baum.knotenBis = SE_KnotenBis->value();
    werte.baum.hoeheMax = SE_HoeheMax->value();
    werte.baum.suchbaum = CB_Suchbaum->isChecked();
    werte.baum.fehler = static_cast<TFehlerart>(CB_Fehler->currentData().toInt());
    const int frage = CB_Frage->currentData().toInt();
    if (frage >= 0) werte.frage = static_cast<TUebungsfrage>(frage);
    return werte;
}

std::optional<std::uint64_t> TF_UebenEinstellungen::NeueSaat() const
{
    const QString text = ED_Saat->text();
    if (text.isEmpty() || text == FGezeigteSaat) return std::nullopt;
    if (const std::optional<TUebungslink> link = Link()) return link->saat;
    return SaatAusText(text.toStdString());
}

std::optional<TUebungslink> TF_UebenEinstellungen::Link() const
{
    const std::string text = ED_Saat->text().toStdString();
    return SaatAusText(text) ? std::nullopt : UebungslinkAusAdresse(text);
}

// What the core reads neither as a seed nor as an address is refused where it was typed:
// nothing is taken.
void TF_UebenEinstellungen::accept()
{
    const QString text = ED_Saat->text();
    if (!text.isEmpty() && !SaatAusText(text.toStdString()) && !Link()) {
        LB_SaatFehler->setText(QString::fromStdString(Saatfehler(text.toStdString())));
        LB_SaatFehler->show();
        ED_Saat->setAccessibleDescription(LB_SaatFehler->text()); // heard where the focus is
        ED_Saat->setFocus();
        ED_Saat->selectAll();
        QAccessibleEvent alarm(LB_SaatFehler, QAccessible::Alert);
        QAccessible::updateAccessibility(&alarm);
        return;
    }
    QDialog::accept();
}

void TF_UebenEinstellungen::ZeigeKorrekturen()
{
    const QString text = QString::fromStdString(Korrekturen(Werte().baum));
    LB_Korrektur->setText(text);
    LB_Korrektur->setVisible(!text.isEmpty());
    // Heard with the button that takes the settings so.
    BT_OK->setAccessibleDescription(text);
}
