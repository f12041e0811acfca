#pragma once

class QTranslator;

// Name, version and German locale of the program; call before the application object.
void RichteAnwendungEin();

// Loads Qt's German translation of its own texts (context menus, dialog buttons, the help's
// headings) once and installs it in the current application object.
void LadeQtTexte(QTranslator& uebersetzung);
