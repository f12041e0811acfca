// The page's window: menus, dialogs, the paint box and the memo. What the commands do
// is decided in the C++ layer (astorama-kern); this module only shows it.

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

// The tests' hooks (the drawing's record, the ready mark, the start time) exist only
// when the address asks for them with ?test; the page as served never does.
const testlauf = new URLSearchParams(location.search).has("test");

// Started at once, so that the module and its .wasm arrive while the window is set up
// (the page's head asks for both early); seite is there by the time the module runs.
const kernGeladen = ladeKern().then((AstoramaKern) => AstoramaKern({ seite }));

const fenster = element("F_Baum");
const leiste = element("MM_Baum");
const box = element("PB_Baum");
const memo = element("M_Ausgabe");

// --- Paint box -----------------------------------------------------------------------

// The commands draw in the box's own 193 × 145 pixels; the canvas holds as many device
// pixels as the box covers on the screen, so it is drawn anew, never stretched, whenever
// the window's scale, the pixel ratio or the colours change.
const SCHRIFT = '13px "Liberation Sans", Arial, sans-serif';
const boxBreite = box.width;
const boxHoehe = box.height;
const maler = box.getContext("2d");
let hintergrund = "";
let textfarbe = "";

function richteMalerEin() {
    const skala = (box.getBoundingClientRect().width / boxBreite) * (window.devicePixelRatio || 1);
    box.width = Math.round(boxBreite * skala);
    box.height = Math.round(boxHoehe * skala);
    maler.setTransform(box.width / boxBreite, 0, 0, box.height / boxHoehe, 0, 0);
    // The box's colours are the scheme's, or the system's under forced colours.
    const stil = getComputedStyle(box);
    hintergrund = stil.backgroundColor;
    textfarbe = stil.color;
    maler.font = SCHRIFT;
    maler.textBaseline = "alphabetic";
    maler.lineWidth = 1;
    maler.strokeStyle = textfarbe;
}
// The font's measures need no layout; the canvas is sized once the window is placed.
maler.font = SCHRIFT;
const masse = maler.measureText("0");
const oberlaenge = Math.round(masse.fontBoundingBoxAscent);
const zeilenhoehe = oberlaenge + Math.round(masse.fontBoundingBoxDescent);

// Widths by text: a drawing asks for each twice, and chains repeat the same numbers.
const breiten = new Map();
function breiteVon(inhalt) {
    let breite = breiten.get(inhalt);
    if (breite === undefined) {
        breite = maler.measureText(inhalt).width;
        breiten.set(inhalt, breite);
    }
    return breite;
}

// What the box shows since its last erasing: drawn again when the canvas is set up anew,
// and read by the tests.
const zeichnung = [];
if (testlauf) globalThis.astoramaZeichnung = zeichnung;

function malLeer() {
    maler.fillStyle = hintergrund;
    maler.fillRect(0, 0, boxBreite, boxHoehe);
}

// Through the pixel centres: a line of one pixel, not two half-covered ones.
function malLinie({ x1, y1, x2, y2 }) {
    maler.beginPath();
    maler.moveTo(x1 + 0.5, y1 + 0.5);
    maler.lineTo(x2 + 0.5, y2 + 0.5);
    maler.stroke();
}

// (x, y) is the text's top-left corner; the text covers what lies below it.
function malText({ x, y, text: inhalt }) {
    maler.fillStyle = hintergrund;
    maler.fillRect(x, y, breiteVon(inhalt), zeilenhoehe);
    maler.fillStyle = textfarbe;
    maler.fillText(inhalt, x, y + oberlaenge);
}

// The node the keys stand on while the drawing has the focus, -1 for none: ringed in the
// text's colour, clear of its value. The n-th value drawn is node n (pre-order).
let ring = -1;

function malRing() {
    const teil = zeichnung.filter((t) => t.art === "text")[ring];
    if (!teil) return;
    maler.strokeStyle = textfarbe;
    maler.lineWidth = 2;
    maler.strokeRect(teil.x - 4, teil.y - 2, breiteVon(teil.text) + 8, zeilenhoehe + 4);
}

function malZeichnung() {
    malLeer();
    for (const teil of zeichnung) (teil.art === "linie" ? malLinie : malText)(teil);
    malRing();
}

function malNeu() {
    richteMalerEin();
    malZeichnung();
}

function leeren() {
    malLeer();
    zeichnung.length = 0;
}

function linie(x1, y1, x2, y2) {
    const teil = { art: "linie", x1, y1, x2, y2 };
    malLinie(teil);
    zeichnung.push(teil);
}

function text(x, y, inhalt) {
    const teil = { art: "text", x, y, text: inhalt };
    malText(teil);
    zeichnung.push(teil);
}

// --- Memo ------------------------------------------------------------------------------

// The memo is an editable block of lines, in blocks of its own for each command, so that
// new lines cost the same however long the listing is: only the new block is laid out.
// Like a textarea it has a value, the text the C++ layer counts; it is kept here and read
// from the blocks again only once the user has typed into them.
const ZEILEN_JE_BLOCK = 1000;
let memoText = "";
let memoGetippt = false;

// A block out of view is laid out only once it comes into view (the style sheet's
// content-visibility), so that a command's many lines cost what its last ones cost: those
// are a block of their own, laid out at once, enough to fill the memo. Until then a block
// counts the height its lines would take, with about ZEICHEN_JE_ZEILE characters a line.
const ZEILEN_SICHTBAR = 32;
const ZEICHEN_JE_ZEILE = 23;

function memoBlock(zeilen, sichtbar) {
    const block = document.createElement("div");
    block.textContent = zeilen.join("\n");
    if (sichtbar) block.className = "zuletzt";
    // A block once shown keeps its own height out of view ("auto").
    let hoehe = 0;
    for (const zeile of zeilen) hoehe += Math.max(1, Math.ceil(zeile.length / ZEICHEN_JE_ZEILE));
    block.style.containIntrinsicBlockSize = `auto ${hoehe}lh`;
    return block;
}

// The blocks for these lines: an empty line never at a block's edge, where it would not
// show.
function memoBloecke(zeilen) {
    const bloecke = [];
    const ende = Math.max(0, zeilen.length - ZEILEN_SICHTBAR);
    let von = 0;
    while (von < zeilen.length) {
        let bis = Math.min(von + ZEILEN_JE_BLOCK, ende);
        while (bis < zeilen.length && bis > von && (zeilen[bis - 1] === "" || zeilen[bis] === "")) ++bis;
        if (bis <= von) bis = zeilen.length;
        bloecke.push(memoBlock(zeilen.slice(von, bis), bis === zeilen.length));
        von = bis;
    }
    memo.querySelector(":scope > .zuletzt")?.classList.remove("zuletzt");
    return bloecke;
}

function memoWert() {
    if (memoGetippt) {
        // innerText leaves out what is not laid out: for it, every block is.
        memo.classList.add("ganz");
        memoText = memo.innerText;
        memo.classList.remove("ganz");
        memoGetippt = false;
    }
    return memoText;
}

function setzeMemo(text) {
    memoText = String(text);
    memo.replaceChildren(...(memoText === "" ? [] : memoBloecke(memoText.split("\n"))));
    memoGetippt = false;
    stelleAnsEnde();
}

function haengeAnsMemo(zeilen) {
    const neu = zeilen.join("\n");
    const alt = memoWert();
    memo.append(...memoBloecke(zeilen));
    memoText = alt.length > 0 ? `${alt}\n${neu}` : neu;
}

Object.defineProperty(memo, "value", { get: memoWert, set: setzeMemo });
memo.addEventListener("input", () => {
    memoGetippt = true;
});

// The caret as a textarea keeps it: where it was when the memo lost the focus, and at the
// end after new lines; the focus brings it back there (a click then puts it where it hits).
let memoStelle = null;
// Setting the caret lays the page out: while the input dialog closes into new lines, it
// is set once they are in, not also for the focus the closing gives back.
let stelleSpaeter = false;

function stelleAnsEnde() {
    memoStelle = document.createRange();
    memoStelle.selectNodeContents(memo);
    memoStelle.collapse(false);
    if (document.activeElement === memo) setzeStelle();
}

function setzeStelle() {
    if (stelleSpaeter) return;
    const auswahl = getSelection();
    auswahl.removeAllRanges();
    auswahl.addRange(memoStelle);
}

memo.addEventListener("blur", () => {
    const auswahl = getSelection();
    if (auswahl.rangeCount > 0 && memo.contains(auswahl.anchorNode)) memoStelle = auswahl.getRangeAt(0).cloneRange();
});
memo.addEventListener("focus", () => {
    if (memoStelle && memo.contains(memoStelle.startContainer)) setzeStelle();
});

// The lines of one command go into the memo at once when it ends, and the memo then
// shows its end.
let stapel = null;

function mitStapel(befehl) {
    stapel = { zeilen: [], laenge: memoWert().length };
    try {
        befehl();
    } finally {
        const { zeilen } = stapel;
        stapel = null;
        if (zeilen.length > 0) {
            haengeAnsMemo(zeilen);
            stelleAnsEnde();
            memo.scrollTop = memo.scrollHeight;
        }
        beschreibeZeichnung();
    }
}

// laenge: the memo's length with this line, as the C++ layer counts it.
function memoZeile(zeile, laenge) {
    stapel.laenge = laenge;
    stapel.zeilen.push(zeile);
}

// --- The drawing in words ------------------------------------------------------------

// The canvas's description follows the drawing, and each new drawing is announced once;
// the words are the C++ layer's, and change only with a drawing.
const beschreibung = element("PB_Baum_Beschreibung");
const ansage = element("Ansage");
let gezeichnet = 0;
// The drawing's tree of nodes (erkunden.js), made once the C++ layer is there.
let erkundung = null;

function beschreibeZeichnung() {
    const zeichnungen = kern.zeichnungen();
    if (zeichnungen === gezeichnet) return;
    gezeichnet = zeichnungen;
    beschreibung.textContent = kern.zeichnungsbeschreibung();
    ansage.textContent = kern.zeichenansage();
    erkundung?.neuerBaum();
}

// --- Dialogs ---------------------------------------------------------------------------

// A modal box gives the focus back to where it was when it opened. The browser may have
// put it back already while a click's mouseup left the selection outside, where typing
// goes nowhere: so it is taken and given once more, unless another box is open by then.
function zeigeModal(dialog) {
    const vorher = document.activeElement;
    dialog.addEventListener(
        "close",
        () => {
            if (!(vorher instanceof HTMLElement) || !vorher.isConnected || document.querySelector("dialog:modal"))
                return;
            vorher.blur();
            vorher.focus();
        },
        { once: true },
    );
    dialog.showModal();
}

const eingabe = element("D_Eingabe");
const eingabeTitel = element("D_Eingabe_Titel");
const eingabeAufforderung = element("D_Eingabe_Aufforderung");
const eingabeZeile = element("D_Eingabe_Zeile");
const eingabeHinweis = element("D_Eingabe_Hinweis");
let eingabeOffen = false;
let eingabeFuerWert = false;
let maxZeichen = 0;
let alterWert = "";
let alteAuswahl = [0, 0];

function frage(titel, aufforderung, vorgabe, grenze) {
    eingabeTitel.textContent = titel;
    eingabeAufforderung.textContent = aufforderung;
    eingabeZeile.value = vorgabe;
    eingabeHinweis.textContent = "";
    alterWert = vorgabe;
    maxZeichen = grenze;
    eingabeOffen = true;
    zeigeModal(eingabe);
    eingabeZeile.focus();
    eingabeZeile.select();
}

eingabeZeile.addEventListener("beforeinput", () => {
    alteAuswahl = [eingabeZeile.selectionStart, eingabeZeile.selectionEnd];
});

// What the line holds and its limit are the C++ layer's rule; refused, the line keeps
// what it had and says why.
function verweigereEingabe() {
    eingabeZeile.value = alterWert;
    eingabeZeile.setSelectionRange(...alteAuswahl);
    eingabeHinweis.textContent = kern.hinweisZuLang(maxZeichen);
}

function nimmEingabe(wert) {
    alterWert = wert;
    eingabeHinweis.textContent = "";
}

eingabeZeile.addEventListener("input", () => {
    const wert = kern.eingabezeile(eingabeZeile.value, maxZeichen);
    if (wert === null) {
        verweigereEingabe();
        return;
    }
    if (wert !== eingabeZeile.value) eingabeZeile.value = wert;
    nimmEingabe(wert);
});

// A paste is ruled with the clipboard's own text: the browser would turn its line breaks
// into spaces, which the reader refuses.
eingabeZeile.addEventListener("paste", (ereignis) => {
    ereignis.preventDefault();
    const eingefuegt = ereignis.clipboardData.getData("text/plain");
    const { value: alt, selectionStart: von, selectionEnd: bis } = eingabeZeile;
    alteAuswahl = [von, bis];
    const vorne = alt.slice(0, von) + eingefuegt;
    const wert = kern.eingabezeile(vorne + alt.slice(bis), maxZeichen);
    if (wert === null) {
        verweigereEingabe();
        return;
    }
    const stelle = kern.eingabezeile(vorne, maxZeichen).length;
    eingabeZeile.value = wert;
    eingabeZeile.setSelectionRange(stelle, stelle);
    nimmEingabe(wert);
});

// The dialog closes first, so that an error box opens over the window, not over it.
function beendeEingabe(text) {
    if (!eingabeOffen) return;
    eingabeOffen = false;
    stelleSpaeter = true;
    try {
        if (eingabe.open) eingabe.close();
        const beenden = eingabeFuerWert ? kern.wertBeenden : kern.neuBeenden;
        mitStapel(() => beenden(text, text === null ? 0 : kodierer.encode(text).length));
    } finally {
        stelleSpaeter = false;
    }
    passeBearbeitenAn();
    if (document.activeElement === memo && memoStelle && memo.contains(memoStelle.startContainer)) setzeStelle();
    erklaerung?.baumGeaendert();
}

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

function zeigeBox(id, inhalt) {
    element(`${id}_Text`).textContent = inhalt;
    zeigeModal(element(id));
    element(`${id}_OK`).focus();
}

// An answer box shows the answer alone and is described by its question („Höhe: 4“).
function zeigeAntwort(inhalt, frage) {
    element("D_Meldung_Beschreibung").textContent = frage;
    element("D_Meldung").setAttribute("aria-describedby", "D_Meldung_Beschreibung");
    zeigeBox("D_Meldung", inhalt);
}

function zeigeMeldung(inhalt) {
    element("D_Meldung").setAttribute("aria-describedby", "D_Meldung_Text");
    zeigeBox("D_Meldung", inhalt);
}

// --- The C++ layer ---------------------------------------------------------------------

// Texts go to the C++ layer with their length in bytes.
const kodierer = new TextEncoder();

const seite = {
    breite: () => boxBreite,
    hoehe: () => boxHoehe,
    leeren,
    linie,
    text,
    textbreite: (inhalt) => Math.round(breiteVon(inhalt)),
    texthoehe: () => zeilenhoehe,
    memoLaenge: () => stapel.laenge,
    memoZeile,
    // The one input dialog asks for the tree or for the value of "Bearbeiten".
    frage: (...angaben) => {
        eingabeFuerWert = false;
        frage(...angaben);
    },
    wertfrage: (...angaben) => {
        eingabeFuerWert = true;
        frage(...angaben);
    },
    meldung: zeigeMeldung,
    antwort: zeigeAntwort,
    fehler: (satz) => zeigeBox("D_Fehler", satz),
    // The explanation's canvas, once its module is there; the C++ layer's drawing surfaces:
    // 0 the explanation's, 1 the practice task's (set by ueben.js), 2 the explanation's legend.
    erklaerung: null,
    aufgabe: null,
    flaeche: (ziel) =>
        ({ [schnittstelle.FLAECHE.aufgabe]: seite.aufgabe, [schnittstelle.FLAECHE.legende]: erklaerung?.legende })[
            ziel
        ] ?? erklaerung?.flaeche,
};

// Without its module or its .wasm the page says so, in words for its user, rather than
// showing menus that do nothing; what went wrong in detail goes to the console.
let modul;
let verbindeKern;
let erstelleErkundung;
try {
    [modul, { verbindeKern }, { erstelleErkundung }] = await Promise.all([
        kernGeladen,
        import("./schnittstelle.js"),
        import("./erkunden.js"),
    ]);
} catch (fehler) {
    fenster.remove();
    element("Ladefehler").hidden = false;
    console.error("Astorama: der Kern wurde nicht geladen:", fehler);
    throw fehler;
}
// The C++ layer's functions, from the boundary's one table; the explanation and the
// practice are given the same.
const schnittstelle = verbindeKern(modul);
const kern = { ...schnittstelle };
// Before the first drawing: the empty canvas, not announced.
beschreibung.textContent = kern.zeichnungsbeschreibung();
erkundung = erstelleErkundung({
    kern: schnittstelle,
    baum: box,
    ansage,
    zeigeRing: (knoten) => {
        ring = knoten;
        malZeichnung();
    },
});
// The input line's rule, across the boundary in pieces; null: the line refuses the text.
kern.eingabezeile = schnittstelle.eingabezeileGeprueft;

// The explanation's window, from its own module; null until that is loaded.
let erklaerung = null;
const ladeErklaerung = beiBedarf(
    () => import("./erklaerung.js"),
    ({ erstelleErklaerung }) => {
        erklaerung = erstelleErklaerung(testlauf);
        seite.erklaerung = erklaerung.flaeche;
        erklaerung.verbinde(schnittstelle);
        if (testlauf) globalThis.astoramaErklaerung = erklaerung;
        return erklaerung;
    },
);

// --- Practice --------------------------------------------------------------------------

// ueben.js is loaded when the menu "Üben" is first used, so that the page starts without
// it; it draws with the explanation's module, which comes with it.
let uebung = null;
const ladeUebung = beiBedarf(
    () => Promise.all([import("./ueben.js"), ladeErklaerung()]),
    ([{ erstelleUebung }, erklaerung]) =>
        erstelleUebung({
            kern: schnittstelle,
            seite,
            erklaerung,
            eingabezeile: kern.eingabezeile,
            hinweisZuLang: kern.hinweisZuLang,
            testlauf,
        }),
);
function ueben() {
    uebung = ladeUebung();
    return uebung;
}
if (testlauf) globalThis.astoramaUebung = () => uebung;

// --- Menus -----------------------------------------------------------------------------

// An item of a menu: its text with the access key after "&" underlined and kept for the keys.
function menueeintrag(id, text, daten) {
    const eintrag = document.createElement("div");
    Object.assign(eintrag, { id, tabIndex: -1 });
    eintrag.setAttribute("role", "menuitem");
    Object.assign(eintrag.dataset, daten);
    const stelle = text.indexOf("&");
    if (stelle < 0) eintrag.textContent = text;
    else {
        const taste = document.createElement("u");
        taste.textContent = text[stelle + 1];
        eintrag.append(text.slice(0, stelle), taste, text.slice(stelle + 2));
        eintrag.dataset.kuerzel = taste.textContent.toLowerCase();
    }
    return eintrag;
}

// The questions' items come from the core's table: each in its menu, and in "Erklären" those
// of one menu together; both before the items index.html writes into a list.
function erzeugeFragenmenues() {
    const vorne = (liste) => {
        const erstes = liste.firstElementChild;
        return (eintrag) => liste.insertBefore(eintrag, erstes);
    };
    const listen = new Map();
    const erklaeren = vorne(element("Erklaeren1_Liste"));
    let voriges = null;
    for (const zeile of JSON.parse(kern.fragen())) {
        const liste = element(`${zeile.menue}_Liste`);
        if (liste && !listen.has(liste)) listen.set(liste, vorne(liste));
        listen.get(liste)?.(menueeintrag(zeile.objekt, zeile.text, { frage: zeile.frage }));
        if (!zeile.erklaerobjekt) continue;
        if (voriges !== null && voriges !== zeile.menue) {
            const trenner = document.createElement("div");
            trenner.setAttribute("role", "separator");
            erklaeren(trenner);
        }
        voriges = zeile.menue;
        erklaeren(menueeintrag(zeile.erklaerobjekt, zeile.erklaertext, { erklaere: zeile.frage }));
    }
}
erzeugeFragenmenues();

const kopfeintraege = [...leiste.querySelectorAll(":scope > .menue > [role=menuitem]")];
// Kept, since after "Beenden" the menus are no longer in the document.
const menues = new Map(kopfeintraege.map((kopf) => [kopf, element(kopf.getAttribute("aria-controls"))]));
const menueVon = (kopf) => menues.get(kopf);
const eintraegeVon = (kopf) => [...menueVon(kopf).querySelectorAll("[role^=menuitem]")];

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

// Where the keyboard goes back to when the menu bar is left.
let fokusDavor = memo;
document.addEventListener("focusin", (ereignis) => {
    if (!leiste.contains(ereignis.target) && !ereignis.target.closest("dialog:modal")) fokusDavor = ereignis.target;
});

const offenerKopf = () => kopfeintraege.find((kopf) => kopf.getAttribute("aria-expanded") === "true");

function schliesseMenues() {
    for (const kopf of kopfeintraege) {
        kopf.setAttribute("aria-expanded", "false");
        menueVon(kopf).hidden = true;
    }
}

function fokussiereKopf(kopf) {
    for (const k of kopfeintraege) k.tabIndex = k === kopf ? 0 : -1;
    kopf.focus();
}

// wohin: "erster" or "letzter" item gets the focus, or none stays on the head.
function oeffneMenue(kopf, wohin) {
    schliesseMenues();
    kopf.setAttribute("aria-expanded", "true");
    menueVon(kopf).hidden = false;
    passeMenueEin(menueVon(kopf));
    if (kopf.id === "Ueben1") ueben().catch(() => {});
    const eintraege = eintraegeVon(kopf);
    if (wohin === "erster") eintraege[0].focus();
    else if (wohin === "letzter") eintraege[eintraege.length - 1].focus();
    else fokussiereKopf(kopf);
}

// A menu stays on the screen: moved left by what would run off its right edge (never past
// the left one), and scrolling where the room below its head is shorter than the menu.
// The style sheet places it by these properties, in the window's own (zoomed) pixels.
function passeMenueEin(liste) {
    // Heads wrapped to more than one row: the menu opens below them all, covering none.
    const kopfhoehe = kopfeintraege[0].getBoundingClientRect().height;
    leiste.classList.toggle("umbrochen", leiste.getBoundingClientRect().height > 1.5 * kopfhoehe);
    liste.style.removeProperty("--menue-links");
    liste.style.removeProperty("--menue-hoehe");
    // Where the heads take two rows, a menu opens below both and covers none of them.
    const unter = leiste.getBoundingClientRect().bottom - liste.parentElement.getBoundingClientRect().bottom;
    if (unter > 0.5) liste.style.setProperty("--menue-oben", `${unter / faktorJetzt}px`);
    else liste.style.removeProperty("--menue-oben");
    const r = liste.getBoundingClientRect();
    const ueber = Math.min(r.right - document.documentElement.clientWidth, r.left);
    if (ueber > 0) liste.style.setProperty("--menue-links", `${-ueber / faktorJetzt}px`);
    const raum = innerHeight - r.top;
    // At least two items (a quarter of a short menu), even where the room is less.
    const wenigstens = Math.min(r.height / 4, 2 * kopfhoehe);
    if (r.height > raum) liste.style.setProperty("--menue-hoehe", `${Math.max(raum, wenigstens) / faktorJetzt}px`);
}

function verlasseLeiste() {
    schliesseMenues();
    fokussiereKopf(kopfeintraege[0]);
    (fokusDavor?.isConnected ? fokusDavor : memo).focus();
}

function nachbar(liste, element, schritt) {
    return liste[(liste.indexOf(element) + schritt + liste.length) % liste.length];
}

function fuehreAus(eintrag) {
    if (eintrag.getAttribute("aria-disabled") === "true") return;
    verlasseLeiste();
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

// The head a mouse moved to while another menu was open: the click that follows keeps
// its menu open rather than closing it again. A touch has no such moving.
let kopfDurchZeigen = null;

for (const kopf of kopfeintraege) {
    kopf.addEventListener("click", () => {
        const durchZeigen = kopfDurchZeigen === kopf;
        kopfDurchZeigen = null;
        if (kopf.getAttribute("aria-expanded") === "true" && !durchZeigen) verlasseLeiste();
        else oeffneMenue(kopf);
    });
    kopf.addEventListener("pointerenter", (ereignis) => {
        if (ereignis.pointerType !== "mouse" || !offenerKopf() || offenerKopf() === kopf) return;
        kopfDurchZeigen = kopf;
        oeffneMenue(kopf);
    });
    kopf.addEventListener("pointerleave", () => {
        if (kopfDurchZeigen === kopf) kopfDurchZeigen = null;
    });
    kopf.addEventListener("keydown", (ereignis) => {
        const aktionen = {
            ArrowRight: () =>
                offenerKopf()
                    ? oeffneMenue(nachbar(kopfeintraege, kopf, 1), "erster")
                    : fokussiereKopf(nachbar(kopfeintraege, kopf, 1)),
            ArrowLeft: () =>
                offenerKopf()
                    ? oeffneMenue(nachbar(kopfeintraege, kopf, -1), "erster")
                    : fokussiereKopf(nachbar(kopfeintraege, kopf, -1)),
            ArrowDown: () => oeffneMenue(kopf, "erster"),
            ArrowUp: () => oeffneMenue(kopf, "letzter"),
            Enter: () => oeffneMenue(kopf, "erster"),
            " ": () => oeffneMenue(kopf, "erster"),
            Home: () => fokussiereKopf(kopfeintraege[0]),
            End: () => fokussiereKopf(kopfeintraege[kopfeintraege.length - 1]),
            Escape: () => verlasseLeiste(),
        };
        const kuerzel = kopfeintraege.find((k) => k.dataset.kuerzel === ereignis.key.toLowerCase());
        const aktion =
            aktionen[ereignis.key] ?? (kuerzel && !ereignis.altKey ? () => oeffneMenue(kuerzel, "erster") : null);
        if (ereignis.key === "Tab") schliesseMenues();
        if (!aktion) return;
        ereignis.preventDefault();
        aktion();
    });

    for (const eintrag of eintraegeVon(kopf)) {
        eintrag.addEventListener("click", () => fuehreAus(eintrag));
        eintrag.addEventListener("pointerenter", (ereignis) => {
            if (ereignis.pointerType === "mouse") eintrag.focus();
        });
        eintrag.addEventListener("keydown", (ereignis) => {
            const eintraege = eintraegeVon(kopf);
            const aktionen = {
                ArrowDown: () => nachbar(eintraege, eintrag, 1).focus(),
                ArrowUp: () => nachbar(eintraege, eintrag, -1).focus(),
                Home: () => eintraege[0].focus(),
                End: () => eintraege[eintraege.length - 1].focus(),
                ArrowRight: () => oeffneMenue(nachbar(kopfeintraege, kopf, 1), "erster"),
                ArrowLeft: () => oeffneMenue(nachbar(kopfeintraege, kopf, -1), "erster"),
                Enter: () => fuehreAus(eintrag),
                " ": () => fuehreAus(eintrag),
                Escape: () => {
                    schliesseMenues();
                    fokussiereKopf(kopf);
                },
                Tab: () => verlasseLeiste(),
            };
            const kuerzel = eintraege.find((e) => e.dataset.kuerzel === ereignis.key.toLowerCase());
            const aktion = aktionen[ereignis.key] ?? (kuerzel ? () => fuehreAus(kuerzel) : null);
            if (!aktion) return;
            ereignis.preventDefault();
            aktion();
        });
    }
}

// F10 and Alt with a head's letter enter the menu bar, as on the desktop.
document.addEventListener("keydown", (ereignis) => {
    if (!fenster.isConnected || document.querySelector("dialog:modal")) return;
    const kuerzel = kopfeintraege.find((k) => k.dataset.kuerzel === ereignis.key.toLowerCase());
    if (ereignis.key === "F10" && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey && !ereignis.shiftKey) {
        ereignis.preventDefault();
        if (leiste.contains(document.activeElement)) verlasseLeiste();
        else fokussiereKopf(kopfeintraege[0]);
    } else if (ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey && kuerzel) {
        ereignis.preventDefault();
        oeffneMenue(kuerzel, "erster");
    }
});

// Ctrl+Z undoes a change of the tree, Ctrl+Y and Ctrl+Shift+Z redo it, also in the memo,
// as in the desktop's window.
document.addEventListener("keydown", (ereignis) => {
    if (!fenster.isConnected || document.querySelector("dialog:modal")) return;
    if (!(ereignis.ctrlKey || ereignis.metaKey) || ereignis.altKey) return;
    const taste = ereignis.key.toLowerCase();
    const zurueck = taste === "z" && !ereignis.shiftKey;
    if (!zurueck && taste !== "y" && !(taste === "z" && ereignis.shiftKey)) return;
    ereignis.preventDefault();
    const eintrag = element(zurueck ? "BeRueckgaengig" : "BeWiederholen");
    if (eintrag.getAttribute("aria-disabled") !== "true") geheImVerlauf(zurueck);
});

// A click elsewhere closes an open menu.
document.addEventListener("pointerdown", (ereignis) => {
    if (fenster.isConnected && !leiste.contains(ereignis.target)) schliesseMenues();
});

// --- The window on the screen ------------------------------------------------------------

// The window keeps its natural size where that fits. With a mouse it grows by whole
// multiples once the screen has room for them, so its one-pixel lines stay whole; on a
// touch screen, where the page is the whole program, it fills the screen. Narrow screens
// stack the two boxes (the style sheet's rule); what is still too tall scrolls.
const wurzel = document.documentElement;

// The style sheet's margin around the window, in pixels at scale 1 (read there).
let rand = 8;

// At scale 1 the style sheet's own values hold, and nothing is set: the start then needs
// no second layout.
let faktorJetzt = 1;

function setzeFaktor(faktor) {
    faktorJetzt = faktor;
    if (faktor === 1) {
        wurzel.style.removeProperty("--faktor");
        wurzel.style.removeProperty("--frei");
        return;
    }
    wurzel.style.setProperty("--faktor", String(faktor));
    // Dialogs are scaled as the window is, and never wider than the screen.
    wurzel.style.setProperty("--frei", `${(innerWidth - 2 * rand) / faktor}px`);
}

function passeEin() {
    if (!fenster.isConnected) return;
    if (faktorJetzt !== 1) setzeFaktor(1);
    const { width, height } = fenster.getBoundingClientRect();
    rand = parseFloat(getComputedStyle(fenster).marginTop);
    const platz = Math.min(innerWidth / (width + 2 * rand), innerHeight / (height + 2 * rand));
    const grob = matchMedia("(pointer: coarse)").matches;
    const faktor = Math.max(1, grob ? Math.floor(platz * 100) / 100 : Math.floor(platz));
    if (faktor !== 1) setzeFaktor(faktor);
    malNeu();
}

// A change of pixel ratio (zoom, another screen) ends the query for the old one.
function beobachtePixelrate() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
        "change",
        () => {
            passeEin();
            beobachtePixelrate();
        },
        { once: true },
    );
}

addEventListener("resize", passeEin);
for (const abfrage of ["(prefers-color-scheme: dark)", "(forced-colors: active)", "(pointer: coarse)"]) {
    matchMedia(abfrage).addEventListener("change", passeEin);
}
beobachtePixelrate();
passeEin();

memo.focus();
if (testlauf) {
    fenster.dataset.bereit = "ja";
    globalThis.astoramaBereit = performance.now();
}

// What the window does not need to start comes once it has started and the page is idle:
// the service worker (installed or served, the page's files are kept for starts without
// a network; the one file, which has no manifest, needs none of that), then the
// explanation's module, so that its first use does not wait for it.
const wennFrei = (arbeit) => (globalThis.requestIdleCallback ?? setTimeout)(arbeit);
wennFrei(() => {
    if ("serviceWorker" in navigator && document.querySelector("link[rel=manifest]")) pflegeDienst().catch(() => {});
    wennFrei(() => ladeErklaerung().catch(() => {}));
});

// Each start asks the server for a new build (the worker script past the HTTP cache). Once
// the new worker holds all its files, the page says so; the visitor takes it at once by
// the notice's button, or at the next start after every tab of the page is closed.
async function pflegeDienst() {
    const dienste = navigator.serviceWorker;
    const anmeldung = await dienste.register("dienst.js", { updateViaCache: "none" });
    const bereit = (neu) => {
        if (neu.state === "installed" && dienste.controller) zeigeNeufassung(neu);
    };
    if (anmeldung.waiting) bereit(anmeldung.waiting);
    anmeldung.addEventListener("updatefound", () => {
        const neu = anmeldung.installing;
        neu?.addEventListener("statechange", () => bereit(neu));
    });
    await anmeldung.update();
}

function zeigeNeufassung(neu) {
    const hinweis = element("Neufassung");
    const knopf = document.createElement("button");
    knopf.type = "button";
    knopf.id = "B_Neufassung";
    knopf.textContent = "neu laden";
    knopf.addEventListener("click", () => {
        navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
        neu.postMessage("uebernimm");
    });
    hinweis.replaceChildren("Eine neue Fassung ist da – ", knopf);
    ansage.textContent = hinweis.textContent;
}
