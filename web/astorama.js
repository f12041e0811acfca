// The page's start: the window with its menus, dialogs, paint box and memo, put together
// from their modules. What the commands do is decided in the C++ layer (astorama-kern);
// the page only shows it. Its one action is the call of starte at the end.
import { richteDialogeEin } from "./dialoge.js";
import { erstelleErkundung } from "./erkunden.js";
import { faktor, richteFensterEin } from "./fenster.js";
import { malNeu, richteMalboxEin, zeigeFaltung, zeigeRing } from "./malbox.js";
import { memoLaenge, memoZeile, mitStapel, ohneStelle, richteMemoEin, stelleZurueck } from "./memo.js";
import { richteMenuesEin } from "./menues.js";
import { pflegeDienst } from "./neufassung.js";
import { verbindeKern } from "./schnittstelle.js";

// The C++ layer is loaded when the page starts, so that a failed load can be told; the
// one-file edition puts the module inline instead of this line.
const ladeKern = async () => (await import("./astorama-kern.js")).default;

// A part of the page that only some uses need, loaded on its first use and once: laden
// imports its module (the one-file edition has it inline), einrichten makes the part of
// it. Returns the function that gives the promise of the part; after a failed load the
// next use tries again.
function beiBedarf(laden, einrichten) {
    let teil = null;
    return () => {
        teil ??= laden()
            .then(einrichten)
            .catch((fehler) => {
                teil = null;
                throw fehler;
            });
        return teil;
    };
}

const element = (id) => document.getElementById(id);

// Texts go to the C++ layer with their length in bytes.
const kodierer = new TextEncoder();

// The tests' hooks (the drawing's record, the ready mark, the start time) exist only
// when the address asks for them with ?test; the page as served never does.
let testlauf = false;
let fenster;
let memo;
// What the C++ layer calls (seiteFuerKern), and its functions: the boundary's one table
// (schnittstelle), and the same as the window uses them (kern).
let seite;
let schnittstelle;
let kern;
// The drawing's tree of nodes (erkunden.js), made once the C++ layer is there; the
// explanation's window and the practice, once loaded.
let erkundung;
let erklaerung;
let uebung;
let ladeErklaerung;
let ueben;

// The canvas's description follows the drawing, and each new drawing is announced once;
// the words are the C++ layer's, and change only with a drawing.
let gezeichnet = 0;

function beschreibeZeichnung() {
    const zeichnungen = kern.zeichnungen();
    if (zeichnungen === gezeichnet) return;
    gezeichnet = zeichnungen;
    element("PB_Baum_Beschreibung").textContent = kern.zeichnungsbeschreibung();
    element("Ansage").textContent = kern.zeichenansage();
    erkundung?.neuerBaum();
}

// After the input dialog: the C++ layer takes the text (null: "Abbruch") once the dialog
// is closed, as the tree's text or as the value for "Bearbeiten".
function beendeEingabe(text, fuerWert, schliesse) {
    ohneStelle(() => {
        schliesse();
        const beenden = fuerWert ? kern.wertBeenden : kern.neuBeenden;
        mitStapel(() => beenden(text, text === null ? 0 : kodierer.encode(text).length));
    });
    passeBearbeitenAn();
    stelleZurueck();
    erklaerung?.baumGeaendert();
}

// The paint box, the memo, the dialogs and the explanation's drawing surfaces: 0 the
// explanation's, 1 the practice task's (set by ueben.js), 2 the explanation's legend.
function seiteFuerKern() {
    // The input line's rule is the C++ layer's; null: the line refuses the text.
    const regeln = {
        eingabezeile: (...angaben) => kern.eingabezeile(...angaben),
        hinweisZuLang: (grenze) => kern.hinweisZuLang(grenze),
    };
    return {
        ...richteMalboxEin(element("PB_Baum"), testlauf),
        memoLaenge,
        memoZeile,
        ...richteDialogeEin(regeln, beendeEingabe),
        erklaerung: null,
        aufgabe: null,
        flaeche: (ziel) =>
            ({ [kern.FLAECHE.aufgabe]: seite.aufgabe, [kern.FLAECHE.legende]: erklaerung?.legende })[ziel] ??
            erklaerung?.flaeche,
    };
}

// What the history and the last change allow, as the C++ layer says (bits: undo, redo,
// explain the change).
function passeBearbeitenAn() {
    const frei = kern.bearbeitenFrei();
    element("BeRueckgaengig").setAttribute("aria-disabled", String((frei & kern.FREI.rueckgaengig) === 0));
    element("BeWiederholen").setAttribute("aria-disabled", String((frei & kern.FREI.wiederholen) === 0));
    element("ErAenderung").setAttribute("aria-disabled", String((frei & kern.FREI.aenderung) === 0));
}

// "Als AVL-Baum" and "Löschen mit Vorgänger" tick and untick; the C++ layer reads both.
function schalte(eintrag) {
    eintrag.setAttribute("aria-checked", String(eintrag.getAttribute("aria-checked") !== "true"));
    const an = (id) => (element(id).getAttribute("aria-checked") === "true" ? 1 : 0);
    kern.setzeSchalter(an("BeAVL"), an("BeVorgaenger"));
}

// "Rückgängig" and "Wiederholen": the tree before or after, listed and drawn anew.
function geheImVerlauf(zurueck) {
    mitStapel(() => (zurueck ? kern.rueckgaengig() : kern.wiederholen()));
    passeBearbeitenAn();
    erklaerung?.baumGeaendert();
}

// The parts loaded on first use: the explanation's window (erklaerung.js) and the practice
// (ueben.js, loaded when the menu "Üben" is first used, so that the page starts without
// it; it draws with the explanation's module, which comes with it).
function richteTeileEin() {
    // Their pictures are walked as the drawing is, by the same module.
    const erkunde = (bild) => (optionen) =>
        erstelleErkundung({ ...optionen, kern: schnittstelle, bild: schnittstelle.BILD[bild] });
    ladeErklaerung = beiBedarf(
        () => import("./erklaerung.js"),
        ({ erstelleErklaerung }) => {
            erklaerung = erstelleErklaerung(testlauf, erkunde("erklaerung"));
            seite.erklaerung = erklaerung.flaeche;
            erklaerung.verbinde(schnittstelle);
            if (testlauf) globalThis.astoramaErklaerung = erklaerung;
            return erklaerung;
        },
    );
    const ladeUebung = beiBedarf(
        () => Promise.all([import("./ueben.js"), ladeErklaerung()]),
        ([{ erstelleUebung }, erklaerung]) =>
            erstelleUebung({
                kern: schnittstelle,
                seite,
                erklaerung,
                eingabezeile: kern.eingabezeile,
                hinweisZuLang: kern.hinweisZuLang,
                erkunde: erkunde("aufgabe"),
                testlauf,
            }),
    );
    ueben = () => {
        uebung = ladeUebung();
        return uebung;
    };
    if (testlauf) globalThis.astoramaUebung = () => uebung;
}

// An address that names a seed (?saat=N, #saat=N) opens its practice at its task, shared
// by a class, also when a link's fragment is given to the page already open; whether it
// asks for one is the core's rule. Other addresses do not load the module for it.
function oeffneUebungAusAdresse() {
    if (/saat=/.test(location.href))
        ueben().then(
            (u) => u.oeffneAusAdresse(),
            () => {},
        );
}

// A menu's item chosen: what it does.
function fuehreAus(eintrag) {
    if (eintrag.getAttribute("role") === "menuitemcheckbox") schalte(eintrag);
    else if (eintrag.id === "MI_Neu") mitStapel(() => kern.neu());
    else if (eintrag.dataset.bearbeite !== undefined)
        mitStapel(() => kern.bearbeite(kern.OPERATION[eintrag.dataset.bearbeite]));
    else if (eintrag.id === "BeRueckgaengig" || eintrag.id === "BeWiederholen")
        geheImVerlauf(eintrag.id === "BeRueckgaengig");
    else if (eintrag.id === "ErAenderung") ladeErklaerung().then((e) => e.oeffneAenderung());
    else if (eintrag.id === "MI_Beenden") beenden();
    else if (eintrag.dataset.erklaere !== undefined)
        ladeErklaerung().then((e) => e.oeffne(Number(eintrag.dataset.erklaere)));
    else if (eintrag.dataset.ueben !== undefined)
        ueben()
            .then((u) => u[eintrag.dataset.ueben]())
            .catch(() => {});
    else mitStapel(() => kern.beantworte(Number(eintrag.dataset.frage)));
}

function beenden() {
    kern.schliesse();
    erklaerung?.schliesse();
    uebung?.then(
        (u) => u.schliesse(),
        () => {},
    );
    fenster.remove();
    const ende = element("Ende");
    ende.hidden = false;
    ende.tabIndex = -1;
    ende.focus();
}

// Ctrl+Z undoes a change of the tree, Ctrl+Y and Ctrl+Shift+Z redo it, also in the memo,
// as in the desktop's window.
function verlaufstaste(ereignis) {
    if (!fenster.isConnected || document.querySelector("dialog:modal")) return;
    if (!(ereignis.ctrlKey || ereignis.metaKey) || ereignis.altKey) return;
    const taste = ereignis.key.toLowerCase();
    const zurueck = taste === "z" && !ereignis.shiftKey;
    if (!zurueck && taste !== "y" && !(taste === "z" && ereignis.shiftKey)) return;
    ereignis.preventDefault();
    const eintrag = element(zurueck ? "BeRueckgaengig" : "BeWiederholen");
    if (eintrag.getAttribute("aria-disabled") !== "true") geheImVerlauf(zurueck);
}

// The C++ layer's functions, from the boundary's one table; the explanation and the
// practice are given the same. The drawing's tree of nodes comes with them.
function verbindeMitKern(modul) {
    schnittstelle = verbindeKern(modul);
    kern = { ...schnittstelle, eingabezeile: schnittstelle.eingabezeileGeprueft };
    // Before the first drawing: the empty canvas, not announced.
    element("PB_Baum_Beschreibung").textContent = kern.zeichnungsbeschreibung();
    erkundung = erstelleErkundung({
        kern: schnittstelle,
        baum: element("PB_Baum"),
        ansage: element("Ansage"),
        zeigeRing,
        zeigeFaltung,
    });
}

// What the window does not need to start comes once it has started and the page is idle:
// the service worker (installed or served, the page's files are kept for starts without
// a network; the one file, which has no manifest, needs none of that), then the
// explanation's module, so that its first use does not wait for it.
function spaeterLaden() {
    const wennFrei = (arbeit) => (globalThis.requestIdleCallback ?? setTimeout)(arbeit);
    wennFrei(() => {
        if ("serviceWorker" in navigator && document.querySelector("link[rel=manifest]"))
            pflegeDienst(element("Ansage")).catch(() => {});
        wennFrei(() => ladeErklaerung().catch(() => {}));
    });
}

// The menus, the keys and the window's place, once the C++ layer is there.
function richteFensterEinMitKern() {
    richteMenuesEin({
        fenster,
        leiste: element("MM_Baum"),
        memo,
        fragen: JSON.parse(kern.fragen()),
        faktor,
        beimOeffnen: (kopf) => {
            if (kopf.id === "Ueben1") ueben().catch(() => {});
        },
        fuehreAus,
    });
    document.addEventListener("keydown", verlaufstaste);
    richteFensterEin(fenster, malNeu);
}

async function starte() {
    testlauf = new URLSearchParams(location.search).has("test");
    fenster = element("F_Baum");
    memo = element("M_Ausgabe");
    // Started at once, so that the module and its .wasm arrive while the window is set up
    // (the page's head asks for both early); seite is there by the time the module runs.
    const kernGeladen = ladeKern().then((AstoramaKern) => AstoramaKern({ seite }));
    seite = seiteFuerKern();
    richteMemoEin(memo, beschreibeZeichnung);
    // Without its module or its .wasm the page says so, in words for its user, rather than
    // showing menus that do nothing; what went wrong in detail goes to the console.
    let modul;
    try {
        modul = await kernGeladen;
    } catch (fehler) {
        fenster.remove();
        element("Ladefehler").hidden = false;
        console.error("Astorama: der Kern wurde nicht geladen:", fehler);
        return;
    }
    verbindeMitKern(modul);
    richteTeileEin();
    richteFensterEinMitKern();
    memo.focus();
    // The tests open the practice themselves, at the seed they give.
    if (!testlauf) {
        oeffneUebungAusAdresse();
        addEventListener("hashchange", oeffneUebungAusAdresse);
    }
    if (testlauf) {
        fenster.dataset.bereit = "ja";
        globalThis.astoramaBereit = performance.now();
    }
    spaeterLaden();
}

starte();
