#pragma once

#include <cstddef>
#include <string>

// What a front end provides to the commands. All texts are UTF-8. Each interface is
// copied or moved only as a whole, never through its base.

// The input dialog: caption, prompt, one editable line with an initial text, OK and "Abbruch".
class Eingabedialog {
public:
    virtual ~Eingabedialog() = default;
    // Shows the dialog; the front end answers with TBaumBefehle::NeuBeenden, at once or later.
    virtual void Frage(
        const std::string& titel,
        const std::string& aufforderung,
        const std::string& vorgabe,
        std::size_t maxZeichen) = 0;

protected:
    Eingabedialog() = default;
    Eingabedialog(const Eingabedialog&) = default;
    Eingabedialog(Eingabedialog&&) = default;
    Eingabedialog& operator=(const Eingabedialog&) = default;
    Eingabedialog& operator=(Eingabedialog&&) = default;
};

// The simple message box of an answer: the text and one button "OK".
class Meldungsbox {
public:
    virtual ~Meldungsbox() = default;
    virtual void ZeigeMeldung(const std::string& text) = 0; // shows text until the user confirms
    // An answer: the box shows text; beschreibung („Höhe: 4“) is what a screen reader
    // says the box is about. A box that cannot tell it shows the text alone.
    virtual void ZeigeAntwort(const std::string& text, const std::string& beschreibung)
    {
        static_cast<void>(beschreibung);
        ZeigeMeldung(text);
    }

protected:
    Meldungsbox() = default;
    Meldungsbox(const Meldungsbox&) = default;
    Meldungsbox(Meldungsbox&&) = default;
    Meldungsbox& operator=(const Meldungsbox&) = default;
    Meldungsbox& operator=(Meldungsbox&&) = default;
};

// The error box that the default error display shows.
class Fehlerbox {
public:
    virtual ~Fehlerbox() = default;
    virtual void ZeigeFehler(const std::string& satz) = 0; // shows the finished sentence as it is

protected:
    Fehlerbox() = default;
    Fehlerbox(const Fehlerbox&) = default;
    Fehlerbox(Fehlerbox&&) = default;
    Fehlerbox& operator=(const Fehlerbox&) = default;
    Fehlerbox& operator=(Fehlerbox&&) = default;
};
