// The main window's dialogs: the input line and the message, answer and error boxes.
// Without side effects; the page sets them up with richteDialogeEin.

const element = (id) => document.getElementById(id);

// A modal box gives the focus back to where it was when it opened. The browser may have
// put it back already while a click's mouseup left the selection outside, where typing
// goes nowhere: so it is taken and given once more, unless another box is open by then.
// A node of the drawing's tree that the box's command replaced gives way to the item the
// new tree has in the tab order.
export function zeigeModal(dialog) {
    const vorher = document.activeElement;
    const baum = vorher?.closest?.('[role="tree"]');
    dialog.addEventListener(
        "close",
        () => {
            const ziel = vorher?.isConnected ? vorher : baum?.querySelector('[role="treeitem"][tabindex="0"]');
            if (!(ziel instanceof HTMLElement) || document.querySelector("dialog:modal")) return;
            ziel.blur();
            ziel.focus();
        },
        { once: true },
    );
    dialog.showModal();
}

let eingabe;
let eingabeZeile;
let eingabeHinweis;
let regeln;
let beende;
let eingabeOffen = false;
let eingabeFuerWert = false;
let maxZeichen = 0;
let alterWert = "";
let alteAuswahl = [0, 0];

function frage(fuerWert, titel, aufforderung, vorgabe, grenze) {
    eingabeFuerWert = fuerWert;
    element("D_Eingabe_Titel").textContent = titel;
    element("D_Eingabe_Aufforderung").textContent = aufforderung;
    eingabeZeile.value = vorgabe;
    eingabeHinweis.textContent = "";
    alterWert = vorgabe;
    maxZeichen = grenze;
    eingabeOffen = true;
    zeigeModal(eingabe);
    eingabeZeile.focus();
    eingabeZeile.select();
}

// What the line holds and its limit are the C++ layer's rule; refused, the line keeps
// what it had and says why.
function verweigereEingabe() {
    eingabeZeile.value = alterWert;
    eingabeZeile.setSelectionRange(...alteAuswahl);
    eingabeHinweis.textContent = regeln.hinweisZuLang(maxZeichen);
}

function nimmEingabe(wert) {
    alterWert = wert;
    eingabeHinweis.textContent = "";
}

function geaendert() {
    const wert = regeln.eingabezeile(eingabeZeile.value, maxZeichen);
    if (wert === null) {
        verweigereEingabe();
        return;
    }
    if (wert !== eingabeZeile.value) eingabeZeile.value = wert;
    nimmEingabe(wert);
}

// A paste is ruled with the clipboard's own text: the browser would turn its line breaks
// into spaces, which the reader refuses.
function eingefuegt(ereignis) {
    ereignis.preventDefault();
    const text = ereignis.clipboardData.getData("text/plain");
    const { value: alt, selectionStart: von, selectionEnd: bis } = eingabeZeile;
    alteAuswahl = [von, bis];
    const vorne = alt.slice(0, von) + text;
    const wert = regeln.eingabezeile(vorne + alt.slice(bis), maxZeichen);
    if (wert === null) {
        verweigereEingabe();
        return;
    }
    const stelle = regeln.eingabezeile(vorne, maxZeichen).length;
    eingabeZeile.value = wert;
    eingabeZeile.setSelectionRange(stelle, stelle);
    nimmEingabe(wert);
}

// beende closes the dialog first (by its third argument), so that an error box opens over
// the window, not over it.
function beendeEingabe(text) {
    if (!eingabeOffen) return;
    eingabeOffen = false;
    beende(text, eingabeFuerWert, () => {
        if (eingabe.open) eingabe.close();
    });
}

function zeigeBox(id, inhalt) {
    element(`${id}_Text`).textContent = inhalt;
    zeigeModal(element(id));
    element(`${id}_OK`).focus();
}

// What the C++ layer calls to ask and to tell.
const dialoge = {
    // The one input dialog asks for the tree or for the value of "Bearbeiten".
    frage: (...angaben) => frage(false, ...angaben),
    wertfrage: (...angaben) => frage(true, ...angaben),
    meldung(inhalt) {
        element("D_Meldung").setAttribute("aria-describedby", "D_Meldung_Text");
        zeigeBox("D_Meldung", inhalt);
    },
    // An answer box shows the answer alone and is described by its question („Höhe: 4“).
    antwort(inhalt, frage) {
        element("D_Meldung_Beschreibung").textContent = frage;
        element("D_Meldung").setAttribute("aria-describedby", "D_Meldung_Beschreibung");
        zeigeBox("D_Meldung", inhalt);
    },
    fehler: (satz) => zeigeBox("D_Fehler", satz),
};

// regelnDerZeile: the input line's rule (eingabezeile(text, grenze), null where it refuses
// the text) and its message (hinweisZuLang(grenze)); beenden(text, fuerWert, schliesse):
// the line's text, null for "Abbruch", and whether wertfrage asked for it. Returns what the
// C++ layer calls.
export function richteDialogeEin(regelnDerZeile, beenden) {
    regeln = regelnDerZeile;
    beende = beenden;
    eingabe = element("D_Eingabe");
    eingabeZeile = element("D_Eingabe_Zeile");
    eingabeHinweis = element("D_Eingabe_Hinweis");
    eingabeZeile.addEventListener("beforeinput", () => {
        alteAuswahl = [eingabeZeile.selectionStart, eingabeZeile.selectionEnd];
    });
    eingabeZeile.addEventListener("input", geaendert);
    eingabeZeile.addEventListener("paste", eingefuegt);
    element("D_Eingabe_Form").addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        beendeEingabe(eingabeZeile.value);
    });
    element("D_Eingabe_Abbruch").addEventListener("click", () => beendeEingabe(null));
    eingabe.addEventListener("cancel", (ereignis) => {
        ereignis.preventDefault();
        beendeEingabe(null);
    });
    // However else it closes (Escape twice in a row, say), it is "Abbruch".
    eingabe.addEventListener("close", () => beendeEingabe(null));
    return dialoge;
}
