#pragma once

#include <QString>

class QLabel;
class QWidget;

// The explanation as a screen reader meets it: its window is a frame of its own (a plain
// QWidget window would be a mere filler), its drawing a tree of the nodes described by the
// step it shows, and each new step is announced, since the focus stays on the button that moved it.
// Once per application; windows of the same kind may join by their class name.
void RichteErklaerZugangEin();

// The drawing now shows a step, told by the core's description of its picture; the step's
// sentence is announced by MeldeSatz, so this one only describes.
void MeldeSchritt(QWidget& zeichnung, const QString& beschreibung);

// A screen reader reads out the label's new text: Qt has no live region of its own.
void MeldeSatz(QLabel& satz);
