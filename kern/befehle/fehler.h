#pragma once

#include <exception>
#include <string>
#include <utility>

// The words of the errors a command can meet, for the window, the page and the command
// line alike: "'5 ' ist kein gültiger Integerwert.", "Text länger als 255 Zeichen.",
// "Kann Zeile nicht einfügen. Das Memo ist voll: …" (with what to do). The reader and the
// memo report values; the sentences are made here only.

// The sentence for an error: the reader's and the memo's in their wording, any other
// error its what(); always ending in one period.
std::string Fehlersatz(const std::exception& fehler);

// The sentence for an error that is no std::exception.
std::string UnbekannterFehlersatz();

// The message made a sentence: a period appended, unless it ends with one.
std::string Fehlersatz(const std::string& meldung);

// Runs befehl; an error that leaves it is handed to zeige as its sentence, since neither
// a toolkit's event loop nor the page's JavaScript can carry a C++ exception.
// Returns whether befehl ran through.
template <typename Befehl, typename Zeige> bool MitFehleranzeige(Befehl&& befehl, Zeige&& zeige)
{
    try {
        std::forward<Befehl>(befehl)();
        return true;
    } catch (const std::exception& fehler) {
        zeige(Fehlersatz(fehler));
    } catch (...) {
        zeige(UnbekannterFehlersatz());
    }
    return false;
}
