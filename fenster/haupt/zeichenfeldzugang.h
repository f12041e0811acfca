#pragma once

#include <QAccessibleWidget>
#include <QString>

class TZeichenfeld;

// The paint box as a screen reader meets it: an image, described by the tree it shows.
// The description is the widget's accessibleDescription; the help text holds what was
// last announced about a new drawing.
class TZeichenfeldZugang : public QAccessibleWidget {
public:
    explicit TZeichenfeldZugang(QWidget* feld);
    QString text(QAccessible::Text art) const override;
};

// Makes every paint box report itself through TZeichenfeldZugang; once per application.
void RichteZeichenfeldZugangEin();

// Tells a screen reader what the paint box shows now and announces the new drawing.
void MeldeZeichnung(TZeichenfeld& feld, const QString& beschreibung, const QString& ansage);
