#pragma once

class QTranslator;

// Name, version and German locale of the program; call before the application object.
void RichteAnwendungEin();

// Loads Qt's German translation of its own texts (context menus, dialog buttons, the help's
// headings) once and installs it in the current application object.
void LadeQtTexte(QTranslator& uebersetzung);

// Makes the C library's characters UTF-8 when the locale has other ones (none set, "C",
// "POSIX"): Qt hands a window's title to X as WM_NAME in that locale's characters, and would
// send its UTF-8 bytes as Latin-1 ("Einstellungen zum Ã\u009cben"). The rest of the locale stays
// the user's. Call after the application object, which sets the locale from the environment.
void NimmUtf8Zeichen();
