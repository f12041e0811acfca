#include "fenster/erklaerung/legendenfeld.h"

#include <QEvent>
#include <QPainter>

#include "ausgabe/erklaerfarben.h"
#include "ausgabe/malererklaerflaeche.h"
#include "erklaerung/bild.h"

TLegendenfeld::TLegendenfeld(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PB_Zeichenerklaerung"));
    setAccessibleName(QStringLiteral("Zeichenerklärung"));
    setAccessibleDescription(QString::fromStdString(Legendentext()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TLegendenfeld::sizeHint() const
{
    const TRechteck groesse = Legendengroesse(Textmass(font()));
    return {groesse.breite, groesse.hoehe};
}

void TLegendenfeld::paintEvent(QPaintEvent* /*event*/)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    TMalerErklaerflaeche flaeche(maler, font(), Erklaerfarben(palette()));
    ZeichneLegende(Textmass(font()), flaeche);
}

void TLegendenfeld::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
}
