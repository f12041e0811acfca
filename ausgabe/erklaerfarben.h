#pragma once

#include <array>

#include <QColor>

#include "ausgabe/farbmischung.h" // Kontrast, Mische
#include "erklaerung/bild.h"

class QPalette;

// The explanation's colours, from a palette: its background and a colour for each role,
// every one at least 4.5:1 against that background, so marks stay readable under a dark
// or a high-contrast scheme as well as under the light one.
struct TErklaerfarben {
    QColor hintergrund;
    std::array<QColor, static_cast<std::size_t>(TRolle::Fokus) + 1> rollen;

    const QColor& Farbe(TRolle rolle) const { return rollen.at(static_cast<std::size_t>(rolle)); }
};

TErklaerfarben Erklaerfarben(const QPalette& palette);

// For a step that leaves the window (copied, saved, exported): dark on white whatever the
// desktop's scheme, as paper wants it.
TErklaerfarben Papierfarben();

// The least contrast each role keeps against the background.
inline constexpr double Mindestkontrast = 4.5;
