// The page's boundary to the C++ layer (web/seite.cpp): every function it exports, in one
// table, and the names of the codes that cross it. Without side effects, so that node can
// test it against seite.cpp.

// name → [result, argument types] as cwrap takes them: "string" goes as UTF-8 and comes
// back as a JS string, "number" is an int (or, for eingabezeile, an address in the heap);
// null: nothing comes back.
const FUNKTIONEN = {
    // The window: "Neu von PreOrder", the answers, the input line, the drawing in words.
    neu: [null, []],
    neuBeenden: [null, ["string", "number"]],
    beantworte: [null, ["number"]],
    schliesse: [null, []],
    fragetext: ["string", ["number"]],
    fragen: ["string", []],
    hinweisZuLang: ["string", ["number"]],
    zeichnungsbeschreibung: ["string", []],
    zeichenansage: ["string", []],
    zeichnungen: ["number", []],
    // The drawing and the explanation's and the practice's pictures (BILD) walked node by node.
    baumknoten: ["string", ["number"]],
    erkunde: ["number", ["number", "number", "number", "string"]],
    erkundeSchalter: ["number", ["number", "number", "number", "string"]],
    verborgene: ["string", ["string"]],
    standort: ["string", ["number", "number"]],
    bleibt: ["number", ["number"]],
    bildRing: ["number", ["number", "number", "number"]],
    eingabestueck: [null, ["string", "number", "number"]],
    eingabezeile: ["number", ["number"]],
    eingabebytes: ["number", []],
    zufallsbaum: ["string", ["string", "number", "number", "number", "number", "number"]],
    // "Bearbeiten": the operations, their value, the two switches, undo and redo.
    bearbeite: [null, ["number"]],
    wertBeenden: [null, ["string", "number"]],
    setzeSchalter: [null, ["number", "number"]],
    rueckgaengig: [null, []],
    wiederholen: [null, []],
    bearbeitenFrei: ["number", []],
    // The explanation.
    ErklaereJson: ["string", ["number"]],
    ErklaereAufgabeJson: ["string", ["number"]],
    ZeichneErklaerSchritt: ["number", ["number"]],
    ErklaerStapel: ["string", ["number"]],
    ErklaerStapeltitel: ["string", ["number"]],
    // The explanation's player.
    ErklaerBeginne: ["number", ["number"]],
    ErklaerSpur: ["string", []],
    ErklaerGeheZu: [null, ["number"]],
    ErklaerDruecke: [null, ["number"]],
    ErklaerFrei: ["number", ["number"]],
    ErklaerKnopftext: ["string", ["number"]],
    ErklaerHinweis: ["string", ["number"]],
    ErklaerFokusersatz: ["number", ["number"]],
    ErklaerBildschritt: ["number", []],
    ErklaerZaehler: ["string", []],
    ErklaerSatz: ["string", []],
    ErklaerBeschreibung: ["string", []],
    ErklaerSpielt: ["number", []],
    ErklaerTakt: [null, []],
    ErklaerTaktdauer: ["number", []],
    ErklaerSetzeTakt: [null, ["number"]],
    ErklaerTaktwahl: ["number", ["number"]],
    ErklaerTaktname: ["string", ["number"]],
    ErklaerZoome: [null, ["number"]],
    ErklaerPasseEin: [null, ["number", "number"]],
    ErklaerGanzerBaum: [null, ["number", "number"]],
    ErklaerZoom: ["number", []],
    ErklaerGroesse: ["number", ["number"]],
    ErklaerStrichbreite: ["number", ["number"]],
    ErklaerStrichmuster: ["string", ["number"]],
    ErklaerDoppelabstand: ["number", []],
    ErklaerFuellanteil: ["number", []],
    ErklaerSichtziel: ["number", ["number", "number", "number", "number", "number"]],
    ErklaerMitdenken: [null, ["number"]],
    ErklaerFragt: ["number", []],
    ErklaerWahl: ["string", ["number"]],
    ErklaerAntworte: ["string", ["string"]],
    ErklaerBilanz: ["string", []],
    ZeichneErklaerLegende: [null, []],
    ZeichneErklaerBild: ["number", []],
    ErklaerLegendentext: ["string", []],
    ErklaerBeginneAenderung: ["number", []],
    // The practice.
    uebungBeginneZufaellig: [null, ["number", "number"]],
    uebungBeginneAusAdresse: ["number", ["string"]],
    uebungAdresse: ["string", ["string"]],
    uebungNeueAufgabe: [null, []],
    uebungZeichne: ["number", ["number"]],
    uebungAntwortart: ["number", []],
    uebungMaxZeichen: ["number", []],
    uebungKnotenantwort: ["string", ["number"]],
    uebungJaNeinAntwort: ["string", ["number"]],
    uebungFragetext: ["string", []],
    uebungText: ["string", []],
    uebungBeschreibung: ["string", []],
    uebungSaat: ["string", []],
    uebungKnoten: ["string", []],
    uebungKnotenBei: ["number", ["number", "number"]],
    uebungAntworte: [null, ["string", "number"]],
    uebungRueckmeldung: ["string", []],
    uebungErklaerFrage: ["number", []],
    uebungErklaerSchritt: ["number", []],
    uebungErklaerName: ["string", []],
    uebungWahl: ["string", []],
    ErklaerBeginneAufgabe: ["number", ["number"]],
    uebungPunkte: ["string", []],
    uebungSetzeEinstellungen: [null, ["number", "number", "number", "number", "number", "number"]],
    uebungEinstellungen: ["string", []],
    uebungKorrekturen: ["string", ["number", "number", "number", "number", "number"]],
    uebungFragenname: ["string", ["number"]],
    uebungFehlername: ["string", ["number"]],
    maxZufallsKnoten: ["number", []],
};

// The codes, as seite.cpp numbers them: the drawing surface a drawing goes to
// (Module.seite.flaeche), how a practice task is answered (TAntwortart), the pictures
// walked node by node, the keys that walk them (TErkundung), the operations of
// "Bearbeiten" (TOperation) and what bearbeitenFrei's bits allow.
const CODES = {
    FLAECHE: { erklaerung: 0, aufgabe: 1, legende: 2 },
    ANTWORTART: { zahl: 0, jaNein: 1, knoten: 2, text: 3, wahl: 4 },
    BILD: { zeichnung: 0, erklaerung: 1, aufgabe: 2 },
    ERKUNDUNG: {
        naechster: 0,
        voriger: 1,
        erstesKind: 2,
        eltern: 3,
        wurzel: 4,
        letzter: 5,
        linkesKind: 6,
        rechtesKind: 7,
    },
    // The explanation's buttons as its player counts them (TKnopf), "Ganzer Baum" after
    // them; what an open question asks for; the line kinds (TLinie).
    KNOPF: { anfang: 0, zurueck: 1, weiter: 2, ende: 3, abspielen: 4, ganzerBaum: 5 },
    FRAGT: { nicht: 0, zahl: 1, wahl: 2 },
    LINIE: { duenn: 0, dick: 1, gestrichelt: 2, gepunktet: 3, doppelt: 4 },
    OPERATION: { suchen: 0, einfuegen: 1, loeschen: 2 },
    FREI: { rueckgaengig: 1, wiederholen: 2, aenderung: 4 },
};

// The input line's rule on roh with at most grenze characters: the line as the C++ layer
// keeps it, or null when it refuses the text. A long paste goes over in pieces that never
// part a surrogate pair, each with its length in bytes, since a NUL in it does not end it;
// a lone surrogate becomes U+FFFD first, as TextEncoder counts it. The answer is read by
// its length for the same reason.
const STUECK = 65536;
const kodierer = new TextEncoder();
const dekodierer = new TextDecoder();
function eingabezeileGeprueft(kern, roh, grenze) {
    const text = roh.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
    for (let von = 0; von < text.length;) {
        let bis = Math.min(von + STUECK, text.length);
        if (bis < text.length && /[\uD800-\uDBFF]/.test(text[bis - 1])) --bis;
        const stueck = text.slice(von, bis);
        kern.eingabestueck(stueck, kodierer.encode(stueck).length, grenze);
        von = bis;
    }
    const zeile = kern.eingabezeile(grenze);
    return zeile === 0 ? null : dekodierer.decode(kern.heap().subarray(zeile, zeile + kern.eingabebytes()));
}

// The table, for the tests: { name: [result, argument types] }.
export function kernfunktionen() {
    return structuredClone(FUNKTIONEN);
}

// The C++ layer's functions by their names, bound to the module, with the codes' names,
// the module's heap (for texts read by their length) and the input line's rule.
export function verbindeKern(modul) {
    const kern = Object.fromEntries(
        Object.entries(FUNKTIONEN).map(([name, [ergebnis, argumente]]) => [
            name,
            modul.cwrap(name, ergebnis, argumente),
        ]),
    );
    kern.heap = () => modul.HEAPU8;
    kern.eingabezeileGeprueft = (roh, grenze) => eingabezeileGeprueft(kern, roh, grenze);
    return Object.freeze({ ...kern, ...CODES });
}
