// The main window's paint box: the C++ layer draws in the box's own 193 × 145 pixels; the
// canvas holds as many device pixels as the box covers on the screen, so it is drawn anew,
// never stretched, whenever the window's scale, the pixel ratio or the colours change.
// Without side effects; the page sets it up with richteMalboxEin.

const SCHRIFT = '13px "Liberation Sans", Arial, sans-serif';

let box;
let maler;
let boxBreite;
let boxHoehe;
let hintergrund = "";
let textfarbe = "";
let oberlaenge;
let zeilenhoehe;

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

// The walk's folding (erkunden.js), by node: the nodes a closed one hides are left out,
// and a closed node has a "+" below its value (clear of the focus ring), where its
// children would stand.
let verborgen = [];
let zu = [];

// Only stored: the next drawing (the ring's, which follows every key) shows it.
export function zeigeFaltung(verborgene, geschlossene) {
    verborgen = verborgene;
    zu = geschlossene;
}

function malZu(werte) {
    zu.forEach((geschlossen, k) => {
        const wert = werte[k];
        if (!geschlossen || verborgen[k] || !wert) return;
        const x = wert.x + Math.round((breiteVon(wert.text) - breiteVon("+")) / 2);
        malText({ x, y: wert.y + zeilenhoehe + 3, text: "+" });
    });
}

// The C++ layer draws each node in pre-order: the line to it from its parent, its value,
// then a search's frame around the value, if any. So a line just before a value leads to
// that value's node, and any other line belongs to the value before it.
function malZeichnung() {
    malLeer();
    let knoten = -1;
    zeichnung.forEach((teil, i) => {
        if (teil.art === "text") ++knoten;
        const zuKnoten = teil.art === "linie" && zeichnung[i + 1]?.art === "text" ? knoten + 1 : knoten;
        if (!verborgen[zuKnoten]) (teil.art === "linie" ? malLinie : malText)(teil);
    });
    malZu(zeichnung.filter((t) => t.art === "text"));
    malRing();
}

// After a change of scale, pixel ratio or colours.
export function malNeu() {
    richteMalerEin();
    malZeichnung();
}

export function zeigeRing(knoten) {
    ring = knoten;
    malZeichnung();
}

// leinwand: the box's canvas; testlauf: the tests read the drawing as astoramaZeichnung.
// Returns the C++ layer's drawing functions.
export function richteMalboxEin(leinwand, testlauf) {
    box = leinwand;
    boxBreite = box.width;
    boxHoehe = box.height;
    maler = box.getContext("2d");
    // The font's measures need no layout; the canvas is sized once the window is placed.
    maler.font = SCHRIFT;
    const masse = maler.measureText("0");
    oberlaenge = Math.round(masse.fontBoundingBoxAscent);
    zeilenhoehe = oberlaenge + Math.round(masse.fontBoundingBoxDescent);
    if (testlauf) globalThis.astoramaZeichnung = zeichnung;
    return {
        breite: () => boxBreite,
        hoehe: () => boxHoehe,
        leeren() {
            malLeer();
            zeichnung.length = 0;
            verborgen = [];
            zu = [];
        },
        linie(x1, y1, x2, y2) {
            const teil = { art: "linie", x1, y1, x2, y2 };
            malLinie(teil);
            zeichnung.push(teil);
        },
        text(x, y, inhalt) {
            const teil = { art: "text", x, y, text: inhalt };
            malText(teil);
            zeichnung.push(teil);
        },
        textbreite: (inhalt) => Math.round(breiteVon(inhalt)),
        texthoehe: () => zeilenhoehe,
    };
}
