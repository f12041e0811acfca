// The explanation window F_Erklaerung: one question's steps on the current tree. The
// steps, their layout and their drawing come from the C++ layer; this module shows them,
// steps through them and draws on the canvas what the layer asks for.

// The codes of the C++ layer, as schnittstelle.js names them; set by verbinde().
const KNOPF = {};
const FRAGT = {};
const LINIE = {};
const SCHRIFT = '13px "Liberation Sans", Arial, sans-serif';

// Line kinds: width in CSS pixels and dash pattern; "doppelt" is two thin lines, the
// second this far beside the first; a filled frame's tint. All the core's (liesStriche).
const LINIEN = {
    duenn: { breite: 1, muster: [] },
    dick: { breite: 1, muster: [] },
    gestrichelt: { breite: 1, muster: [] },
    gepunktet: { breite: 1, muster: [] },
    doppelt: { breite: 1, muster: [] },
};
const STRICH = { doppelabstand: 0, fuellanteil: 0 };

// Reads the line kinds' pens from the core, by the codes of its TLinie.
function liesStriche(kern) {
    for (const [art, code] of Object.entries(LINIE)) {
        const text = kern.ErklaerStrichmuster(code);
        LINIEN[art] = {
            breite: kern.ErklaerStrichbreite(code),
            muster: text === "" ? [] : text.split(",").map(Number),
        };
    }
    STRICH.doppelabstand = kern.ErklaerDoppelabstand();
    STRICH.fuellanteil = kern.ErklaerFuellanteil();
}

// A surface's state (f): its canvas's painter, the picture and the part in view, the
// colours read so far, and the public object the C++ layer draws on (f.flaeche).

// A probe in the picture resolves custom properties, system colours included.
function farbe(f, rolle) {
    let wert = f.farben.get(rolle);
    if (wert === undefined) {
        f.probe.style.color = `var(--erklaer-${rolle})`;
        wert = getComputedStyle(f.probe).color;
        f.farben.set(rolle, wert);
    }
    return wert;
}

function striche(f, art, rolle) {
    const linie = LINIEN[art] ?? LINIEN.duenn;
    f.maler.strokeStyle = farbe(f, rolle);
    f.maler.lineWidth = linie.breite;
    f.maler.setLineDash(linie.muster);
    // An odd width runs through the pixel centres: sharp, not two half-covered pixels.
    return linie.breite % 2 === 1 ? 0.5 : 0;
}

function strecke(maler, x1, y1, x2, y2, versatz) {
    maler.beginPath();
    maler.moveTo(x1 + versatz, y1 + versatz);
    maler.lineTo(x2 + versatz, y2 + versatz);
    maler.stroke();
}

function umriss(maler, x, y, b, h, rund) {
    maler.beginPath();
    if (rund) maler.roundRect(x, y, b, h, Math.min(b, h) / 2);
    else maler.rect(x, y, b, h);
}

// The picture's size for the layout's at the zoom, and the canvas for the part in view.
// A new explanation's zoom is chosen first: a small tree is shown large, up to twice its
// size; a large one at its own size, scrolled.
function richteLeinwandEin(f, breite, hoehe) {
    const { bild, maler, leinwand } = f;
    if (f.flaeche.einpassen) {
        f.flaeche.einpassen = false;
        const rand = 24;
        const passt = Math.min((bild.clientWidth - rand) / breite, (bild.clientHeight - rand) / hoehe);
        f.massstab = Math.min(2, Math.max(1, Math.floor(passt * 4) / 4));
    }
    bereite(f, Math.ceil(breite * f.massstab), Math.ceil(hoehe * f.massstab));
    const rate = window.devicePixelRatio || 1;
    const neu = [Math.min(f.gross[0], bild.clientWidth), Math.min(f.gross[1], bild.clientHeight)];
    if (rate === f.pixelrate && neu[0] === f.sicht[0] && neu[1] === f.sicht[1]) return;
    f.pixelrate = rate;
    f.sicht = neu;
    leinwand.style.width = `${neu[0]}px`;
    leinwand.style.height = `${neu[1]}px`;
    // Resizing resets the painter.
    leinwand.width = Math.round(neu[0] * rate);
    leinwand.height = Math.round(neu[1] * rate);
    maler.font = SCHRIFT;
    maler.textBaseline = "alphabetic";
    maler.lineJoin = "round";
}

function leere(f, breite, hoehe) {
    richteLeinwandEin(f, breite, hoehe);
    const { maler, massstab, pixelrate, sicht } = f;
    const bei = [f.bild.scrollLeft, f.bild.scrollTop];
    f.gezeichnetBei = bei;
    const faktor = pixelrate * massstab;
    maler.setTransform(faktor, 0, 0, faktor, -bei[0] * pixelrate, -bei[1] * pixelrate);
    maler.setLineDash([]);
    maler.fillStyle = farbe(f, "grund");
    maler.fillRect(bei[0] / massstab, bei[1] / massstab, sicht[0] / massstab, sicht[1] / massstab);
    if (f.zeichnung) f.zeichnung.length = 0;
    f.zeichnung?.push({ art: "leere", breite, hoehe });
}

function linie(f, x1, y1, x2, y2, rolle, art) {
    const versatz = striche(f, art, rolle);
    strecke(f.maler, x1, y1, x2, y2, versatz);
    if (art === "doppelt") {
        // The second stroke beside the first, across the line's direction.
        const laenge = Math.hypot(x2 - x1, y2 - y1) || 1;
        const nx = ((y1 - y2) / laenge) * STRICH.doppelabstand;
        const ny = ((x2 - x1) / laenge) * STRICH.doppelabstand;
        strecke(f.maler, x1 + nx, y1 + ny, x2 + nx, y2 + ny, versatz);
    }
    f.zeichnung?.push({ art: "linie", x1, y1, x2, y2, rolle, linie: art });
}

function rahmen(f, x, y, b, h, rund, rolle, art, gefuellt) {
    const { maler } = f;
    if (gefuellt) {
        // A tint of the role under the value, which stays readable on it.
        maler.save();
        maler.globalAlpha = STRICH.fuellanteil;
        maler.fillStyle = farbe(f, rolle);
        umriss(maler, x, y, b, h, rund);
        maler.fill();
        maler.restore();
    }
    const versatz = striche(f, art, rolle);
    umriss(maler, x + versatz, y + versatz, b, h, rund);
    maler.stroke();
    const d = STRICH.doppelabstand;
    if (art === "doppelt" && b > 2 * d && h > 2 * d) {
        umriss(maler, x + d + versatz, y + d + versatz, b - 2 * d, h - 2 * d, rund);
        maler.stroke();
    }
    f.zeichnung?.push({ art: "rahmen", x, y, breite: b, hoehe: h, rund, rolle, linie: art, gefuellt });
}

// A note may have two lines.
function text(f, x, y, inhalt, rolle) {
    f.maler.fillStyle = farbe(f, rolle);
    inhalt.split("\n").forEach((zeile, i) => f.maler.fillText(zeile, x, y + i * f.zeilenhoehe + f.oberlaenge));
    f.zeichnung?.push({ art: "text", x, y, text: inhalt, rolle });
}

// The picture's size in CSS pixels.
function bereite(f, breite, hoehe) {
    if (breite === f.gross[0] && hoehe === f.gross[1]) return;
    f.gross = [breite, hoehe];
    f.platz.style.width = `${breite}px`;
    f.platz.style.height = `${hoehe}px`;
}

// Whether the picture has scrolled or resized since it was drawn.
function veraltet({ bild, gezeichnetBei, gross, sicht, pixelrate }) {
    return (
        bild.scrollLeft !== gezeichnetBei[0] ||
        bild.scrollTop !== gezeichnetBei[1] ||
        Math.min(gross[0], bild.clientWidth) !== sicht[0] ||
        Math.min(gross[1], bild.clientHeight) !== sicht[1] ||
        (window.devicePixelRatio || 1) !== pixelrate
    );
}

// A canvas surface for the C++ layer. The picture has the layout's size times the zoom
// (platz); the canvas covers only the part of it in view, at the device's pixel ratio, and
// draws the layout's coordinates zoomed and shifted by the scrolling. Each role's colour comes from the style
// (--erklaer-<rolle>), so a dark or a high-contrast scheme changes the drawing too.
function erstelleFlaeche(bild, platz, leinwand, testlauf) {
    const maler = leinwand.getContext("2d");
    maler.font = SCHRIFT;
    const masse = maler.measureText("0");
    const oberlaenge = Math.round(masse.fontBoundingBoxAscent);
    // sicht: the canvas's size in CSS pixels; gross: the picture's, the layout's zoomed;
    // gezeichnetBei: the scroll position of the last drawing; zeichnung: what the canvas
    // shows since its last erasing, for the tests only.
    const f = {
        bild,
        platz,
        leinwand,
        maler,
        oberlaenge,
        zeilenhoehe: oberlaenge + Math.round(masse.fontBoundingBoxDescent),
        pixelrate: 0,
        sicht: [0, 0],
        massstab: 1,
        gross: [0, 0],
        gezeichnetBei: [0, 0],
        farben: new Map(),
        zeichnung: testlauf ? [] : null,
        probe: document.createElement("span"),
    };
    f.probe.hidden = true;
    bild.append(f.probe);
    f.flaeche = flaecheVon(f);
    for (const frage of ["(prefers-color-scheme: dark)", "(forced-colors: active)", "(prefers-contrast: more)"]) {
        matchMedia(frage).addEventListener("change", () => {
            f.farben = new Map();
            f.flaeche.beiFarbwechsel?.();
        });
    }
    return f.flaeche;
}

// What the C++ layer and the page call on a surface.
function flaecheVon(f) {
    return {
        zeichnung: f.zeichnung,
        leere: (breite, hoehe) => leere(f, breite, hoehe),
        linie: (...angaben) => linie(f, ...angaben),
        rahmen: (...angaben) => rahmen(f, ...angaben),
        text: (...angaben) => text(f, ...angaben),
        // Rounded up: the layout keeps nodes and notes apart by these widths.
        textbreite: (inhalt) => Math.ceil(f.maler.measureText(inhalt).width),
        texthoehe: () => f.zeilenhoehe,
        // Set for a new explanation: the zoom is chosen to fit the view.
        einpassen: false,
        // The picture's size in CSS pixels, set before it is scrolled to the step's node.
        bereite: (breite, hoehe) => bereite(f, breite, hoehe),
        veraltet: () => veraltet(f),
        // Draws with zeichne, once more if the drawing scrolled or resized the picture.
        male(zeichne) {
            zeichne();
            if (veraltet(f)) zeichne();
        },
        get massstab() {
            return f.massstab;
        },
        // The zoom, as the core's player chose it.
        set massstab(wert) {
            f.massstab = wert;
        },
        farbe: (rolle) => farbe(f, rolle),
        // Called when the scheme's colours change.
        beiFarbwechsel: null,
    };
}

// The buttons in the order of the core's player (KNOPF.anfang to KNOPF.abspielen).
const KNOEPFE = ["B_Anfang", "B_Zurueck", "B_Weiter", "B_Ende", "B_Abspielen"];

// The core's player and what it says, from the C++ layer's functions as schnittstelle.js
// binds them.
function kernDerErklaerung(k) {
    return {
        beginne: k.ErklaerBeginne,
        beginneAufgabe: k.ErklaerBeginneAufgabe,
        beginneAenderung: k.ErklaerBeginneAenderung,
        spur: k.ErklaerSpur,
        zeichneBild: k.ZeichneErklaerBild,
        stapel: k.ErklaerStapel,
        stapeltitel: k.ErklaerStapeltitel,
        fragetext: k.fragetext,
        geheZu: k.ErklaerGeheZu,
        druecke: k.ErklaerDruecke,
        frei: k.ErklaerFrei,
        knopftext: k.ErklaerKnopftext,
        hinweis: k.ErklaerHinweis,
        fokusersatz: k.ErklaerFokusersatz,
        bildschritt: k.ErklaerBildschritt,
        zaehler: k.ErklaerZaehler,
        satz: k.ErklaerSatz,
        beschreibung: k.ErklaerBeschreibung,
        spielt: k.ErklaerSpielt,
        takt: k.ErklaerTakt,
        taktdauer: k.ErklaerTaktdauer,
        setzeTakt: k.ErklaerSetzeTakt,
        taktwahl: k.ErklaerTaktwahl,
        taktname: k.ErklaerTaktname,
        zoome: k.ErklaerZoome,
        passeEin: k.ErklaerPasseEin,
        ganzerBaum: k.ErklaerGanzerBaum,
        zoom: k.ErklaerZoom,
        groesse: k.ErklaerGroesse,
        sichtziel: k.ErklaerSichtziel,
        mitdenken: k.ErklaerMitdenken,
        fragt: k.ErklaerFragt,
        wahl: k.ErklaerWahl,
        antworte: k.ErklaerAntworte,
        bilanz: k.ErklaerBilanz,
        legendeZeichnen: k.ZeichneErklaerLegende,
        legendentext: k.ErklaerLegendentext,
        ring: (knoten, teil) => k.bildRing(k.BILD.erklaerung, knoten, teil),
        bleibt: k.bleibt,
    };
}

// The window's elements by their ids.
function elemente() {
    const element = (id) => document.getElementById(id);
    return {
        fenster: element("F_Erklaerung"),
        titel: element("F_Erklaerung_Titel"),
        bild: element("F_Erklaerung_Bild"),
        platz: element("F_Erklaerung_Platz"),
        leinwand: element("PB_Erklaerung"),
        satz: element("L_Satz"),
        stapel: element("M_Stapel"),
        stapeltitel: element("L_Stapel"),
        zaehler: element("L_Schritt"),
        knoepfe: KNOEPFE.map(element),
        ganzerBaum: element("B_GanzerBaum"),
        zeichenerklaerung: element("B_Zeichenerklaerung"),
        legende: element("F_Erklaerung_Legende"),
        legendenPlatz: element("F_Erklaerung_LegendePlatz"),
        legendenLeinwand: element("PB_Zeichenerklaerung"),
        tempo: element("CB_Tempo"),
        mitdenken: element("CB_Mitdenken"),
        frage: element("F_Erklaerung_Frage"),
        vorhersage: element("E_Vorhersage"),
        antworten: element("B_Antworten"),
        wahl: [element("B_Ja"), element("B_Nein")],
        bilanz: element("L_Bilanz"),
        schliessen: element("F_Erklaerung_Schliessen"),
    };
}

// Writes the list's lines, keeping those that stay: a step opens or closes a call or two.
function schreibeListe(liste, text) {
    const zeilen = text === "" ? [] : text.split("\n");
    while (liste.children.length > zeilen.length) liste.lastElementChild.remove();
    zeilen.forEach((zeile, i) => {
        let eintrag = liste.children[i];
        if (eintrag === undefined) eintrag = liste.appendChild(document.createElement("li"));
        if (eintrag.textContent !== zeile) eintrag.textContent = zeile;
    });
    liste.scrollTop = liste.scrollHeight;
}

const setzeText = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
};

// The step as the player says, and the ring of the node the keys stand on.
function zeichne(z) {
    z.kern.zeichneBild();
    if (z.ring < 0) return;
    const [x, y, b, h] = [0, 1, 2, 3].map((teil) => z.kern.ring(z.ring, teil));
    if (b > 0) z.flaeche.rahmen(x, y, b, h, true, "text", "dick", false);
}

// The picture at the player's zoom, scrolled to keep the step's node and note in view, drawn.
function maleBild(z) {
    const { kern, e, flaeche } = z;
    flaeche.massstab = kern.zoom();
    flaeche.bereite(kern.groesse(0), kern.groesse(1));
    const { bild } = e;
    const x = kern.sichtziel(bild.scrollLeft, bild.scrollTop, bild.clientWidth, bild.clientHeight, 0);
    if (x >= 0) {
        const y = kern.sichtziel(bild.scrollLeft, bild.scrollTop, bild.clientWidth, bild.clientHeight, 1);
        bild.scrollTo(x, y);
    }
    flaeche.male(() => zeichne(z));
}

// The question asked first, when Mitdenken asks one: a number typed, or a choice.
function zeigeFrage(kern, e, fehler) {
    const fragt = kern.fragt();
    e.frage.hidden = fragt === FRAGT.nicht;
    e.vorhersage.hidden = fragt !== FRAGT.zahl;
    e.antworten.hidden = fragt !== FRAGT.zahl;
    e.wahl.forEach((k, i) => {
        const text = fragt === FRAGT.wahl ? kern.wahl(i) : "";
        k.hidden = text === "";
        setzeText(k, text);
    });
    e.bilanz.hidden = !e.mitdenken.checked;
    if (e.mitdenken.checked) setzeText(e.bilanz, kern.bilanz());
    const satz = kern.satz();
    setzeText(e.satz, fehler && fragt !== FRAGT.nicht ? `${satz} ${fehler}` : satz);
    return fragt;
}

// The keyboard's place after a step: a question takes it to its answer; a button no longer
// free hands it on as the player says.
function setzeFokus(kern, e, fragt, fokusVorher) {
    const antwort = [e.vorhersage, e.antworten, ...e.wahl];
    if (fragt !== FRAGT.nicht) {
        if (!antwort.includes(fokusVorher)) (fragt === FRAGT.zahl ? e.vorhersage : e.wahl[0]).focus();
        return;
    }
    const knopf = e.knoepfe.indexOf(fokusVorher);
    if (knopf >= 0 && kern.frei(knopf)) return;
    if (knopf < 0 && !antwort.includes(fokusVorher)) return;
    const ersatz = kern.fokusersatz(knopf >= 0 ? knopf : KNOPF.weiter);
    (ersatz >= 0 ? e.knoepfe[ersatz] : e.satz).focus();
}

// The window's state (z): its elements (e), its surface, the player (kern) and what is
// shown: vonAufgabe, the practice task's tree is explained, not the window's;
// vonAenderung, the last change of the window's tree; vonOperation, the steps of the
// operation a practice task asked for.

// Shows what the player says, and plays as it says.
function zeige(z) {
    const { kern, e } = z;
    const fokusVorher = document.activeElement;
    maleBild(z);
    // The tree of nodes follows the step: the focus stays on its node while it is there.
    z.erkundung?.neuerBaum(kern.bleibt(z.erkundung.fokus()));
    const schritt = kern.bildschritt();
    setzeText(e.stapeltitel, kern.stapeltitel(schritt));
    schreibeListe(e.stapel, kern.stapel(schritt));
    setzeText(e.zaehler, kern.zaehler());
    e.leinwand.setAttribute("aria-description", kern.beschreibung());
    e.knoepfe.forEach((k, i) => k.setAttribute("aria-disabled", String(!kern.frei(i))));
    // Only the play button's text changes.
    setzeText(e.knoepfe[KNOPF.abspielen], kern.knopftext(KNOPF.abspielen));
    setzeFokus(kern, e, zeigeFrage(kern, e, z.fehler), fokusVorher);
    spiele(z);
}

function spiele(z) {
    const { kern } = z;
    if (kern.spielt() && z.takt === null) {
        z.takt = setInterval(() => {
            kern.takt();
            zeige(z);
        }, kern.taktdauer());
    } else if (!kern.spielt() && z.takt !== null) {
        clearInterval(z.takt);
        z.takt = null;
    }
}

function druecke(z, knopf) {
    if (!z.offen) return;
    z.fehler = "";
    z.kern.druecke(knopf);
    zeige(z);
}

function halteAn(z) {
    if (!z.kern?.spielt()) return;
    z.kern.druecke(KNOPF.abspielen);
    setzeText(z.e.knoepfe[KNOPF.abspielen], z.kern.knopftext(KNOPF.abspielen));
    spiele(z);
}

function antworte(z, text) {
    z.fehler = z.kern.antworte(text);
    if (z.fehler === "") z.e.vorhersage.value = "";
    zeige(z);
}

// The question's steps on the tree as it is now, from the first or from step ab.
function beginne(z, ab = 0) {
    const { kern, e } = z;
    halteAn(z);
    z.spur = null;
    z.fehler = "";
    if (z.vonOperation) z.offen = kern.beginneAufgabe(-1) > 0;
    else if (z.vonAenderung) z.offen = kern.beginneAenderung() > 0;
    else z.offen = (z.vonAufgabe ? kern.beginneAufgabe : kern.beginne)(z.frage) > 0;
    if (!z.offen) return;
    kern.passeEin(e.bild.clientWidth, e.bild.clientHeight);
    e.bild.scrollTo(0, 0);
    kern.geheZu(ab);
    zeige(z);
}

// welche: the question as the items of "Teste" count it; schritt: the step to show
// first; aufgabe: on the practice task's tree rather than the window's; operation: the name
// of the operation a practice task asked for, whose steps are shown instead.
function oeffne(z, welche, { schritt: ab = 0, aufgabe = false, aenderung = false, operation = "" } = {}) {
    const { e } = z;
    z.frage = welche;
    z.vonOperation = operation !== "";
    z.vonAufgabe = aufgabe || z.vonOperation;
    z.vonAenderung = aenderung;
    e.titel.textContent = `Erklärung: ${aenderung ? "Letzte Änderung" : operation || z.kern.fragetext(welche)}`;
    if (!e.fenster.open) {
        const aktiv = document.activeElement;
        z.fokusDavor = aktiv instanceof HTMLElement && !e.fenster.contains(aktiv) ? aktiv : null;
        e.fenster.show();
    }
    beginne(z, ab);
    const ersatz = z.kern.fokusersatz(KNOPF.weiter);
    (ersatz >= 0 ? e.knoepfe[ersatz] : e.satz).focus();
}

function schliesse(z) {
    halteAn(z);
    if (z.e.fenster.open) z.e.fenster.close();
}

function zoome(z, richtung) {
    if (!z.offen) return;
    if (richtung === KNOPF.ganzerBaum) z.kern.ganzerBaum(z.e.bild.clientWidth, z.e.bild.clientHeight);
    else z.kern.zoome(richtung);
    zeige(z);
}

// The legend's own canvas; drawn when shown, and anew when the scheme's colours change.
function erstelleLegende(z, testlauf) {
    const { e } = z;
    const legende = erstelleFlaeche(e.legende, e.legendenPlatz, e.legendenLeinwand, testlauf);
    z.legende = () => z.kern?.legendeZeichnen();
    legende.beiFarbwechsel = () => {
        if (!e.legende.hidden) z.legende();
    };
    return legende;
}

// When the window closes, the keyboard goes back to the main window, where it was.
function beimSchliessen(z) {
    const { e } = z;
    halteAn(z);
    if (e.fenster.contains(document.activeElement) || document.activeElement === document.body) {
        if (z.fokusDavor?.isConnected) z.fokusDavor.focus();
    }
    z.fokusDavor = null;
}

// The window. Give erklaerung.flaeche to the C++ module as Module.seite.erklaerung, then
// connect the module with verbinde(). testlauf: the canvas keeps a record of its drawing;
// erkunde(optionen): makes the picture's tree of nodes, as erkunden.js does the drawing's.
export function erstelleErklaerung(testlauf = false, erkunde = null) {
    const e = elemente();
    const flaeche = erstelleFlaeche(e.bild, e.platz, e.leinwand, testlauf);
    const z = { e, flaeche, kern: null, frage: -1, vonAufgabe: false, vonAenderung: false, spur: null };
    z.vonOperation = false;
    Object.assign(z, { takt: null, fehler: "", offen: false, fokusDavor: null, ring: -1 });
    z.erkundung = erkunde?.({
        baum: e.leinwand,
        ansage: document.getElementById("Ansage"),
        zeigeRing(knoten) {
            z.ring = knoten;
            if (z.offen && e.fenster.open) zeichne(z);
        },
    });
    const legende = erstelleLegende(z, testlauf);
    verdrahte({
        e,
        zustand: z,
        flaeche,
        druecke: (knopf) => druecke(z, knopf),
        antworte: (text) => antworte(z, text),
        zoome: (richtung) => zoome(z, richtung),
        schliesse: () => schliesse(z),
        zeige: () => zeige(z),
        spiele: () => spiele(z),
    });
    e.fenster.addEventListener("close", () => beimSchliessen(z));
    return schnittstelleDerErklaerung(z, legende, testlauf);
}

// What the page and the practice use of the window.
function schnittstelleDerErklaerung(z, legende, testlauf) {
    return {
        flaeche: z.flaeche,
        legende,
        // Connects the C++ layer: its functions as schnittstelle.js binds them.
        verbinde(k) {
            Object.assign(KNOPF, k.KNOPF);
            Object.assign(FRAGT, k.FRAGT);
            Object.assign(LINIE, k.LINIE);
            liesStriche(k);
            z.kern = kernDerErklaerung(k);
            richteEin(z.kern, z.e);
        },
        oeffne: (welche, wie) => oeffne(z, welche, wie),
        // The steps of the last change of the window's tree, each drawn on its own tree.
        oeffneAenderung: () => oeffne(z, -1, { aenderung: true }),
        // After "Neu von PreOrder" an open explanation starts over on the new tree; one of
        // a practice task stays with its task, one of a change with that change.
        baumGeaendert() {
            if (z.e.fenster.open && !z.vonAufgabe && !z.vonAenderung) beginne(z);
        },
        // A surface like the window's on another canvas (bild scrolls, platz is the
        // picture's room), for the practice task's tree.
        neueFlaeche: (anderesBild, anderePlatz, andereLeinwand) =>
            erstelleFlaeche(anderesBild, anderePlatz, andereLeinwand, testlauf),
        schliesse: () => schliesse(z),
        // For tests: the trace shown and the step drawn.
        get spur() {
            if (z.spur === null && z.offen) z.spur = JSON.parse(z.kern.spur());
            return z.spur;
        },
        get schritt() {
            return z.kern.bildschritt();
        },
    };
}

// The tooltips with their keys and the speeds, from the core.
function richteEin(kern, e) {
    e.legendenLeinwand.setAttribute("aria-description", kern.legendentext());
    e.knoepfe.forEach((k, i) => (k.title = kern.hinweis(i)));
    e.ganzerBaum.title = kern.hinweis(KNOPF.ganzerBaum);
    e.tempo.replaceChildren();
    for (let i = 0; kern.taktwahl(i) > 0; ++i) {
        const takt = kern.taktwahl(i);
        e.tempo.add(new Option(kern.taktname(takt), String(takt), false, takt === kern.taktdauer()));
    }
}

// The controls' clicks and changes.
function verdrahteKnoepfe({ e, zustand, druecke, antworte, zoome, schliesse, zeige, spiele }) {
    e.knoepfe.forEach((k, i) => k.addEventListener("click", () => druecke(i)));
    e.ganzerBaum.addEventListener("click", () => zoome(KNOPF.ganzerBaum));
    e.zeichenerklaerung.addEventListener("click", () => {
        const an = e.zeichenerklaerung.getAttribute("aria-pressed") !== "true";
        e.zeichenerklaerung.setAttribute("aria-pressed", String(an));
        e.legende.hidden = !an;
        if (an) zustand.legende();
    });
    e.schliessen.addEventListener("click", schliesse);
    e.tempo.addEventListener("change", () => {
        zustand.kern.setzeTakt(Number(e.tempo.value));
        // A new speed takes effect at once while playing.
        if (zustand.takt !== null) {
            clearInterval(zustand.takt);
            zustand.takt = null;
        }
        spiele();
    });
    e.mitdenken.addEventListener("change", () => {
        zustand.kern.mitdenken(e.mitdenken.checked ? 1 : 0);
        if (zustand.offen) zeige();
    });
    e.vorhersage.addEventListener("keydown", (ereignis) => {
        if (ereignis.key !== "Enter") return;
        ereignis.preventDefault();
        antworte(e.vorhersage.value);
    });
    e.antworten.addEventListener("click", () => antworte(e.vorhersage.value));
    for (const k of e.wahl) k.addEventListener("click", () => antworte(k.textContent));
}

// Whether a key belongs to the focused control rather than to stepping: Space and Enter
// press a focused button, a field keeps what it edits.
function gehoertDemFokus(ereignis) {
    const ziel = ereignis.target;
    if (ereignis.key === "Escape") return false;
    if (ziel instanceof HTMLInputElement && ziel.type !== "checkbox") return true;
    if (ziel instanceof HTMLSelectElement) return ereignis.key !== "ArrowLeft" && ereignis.key !== "ArrowRight";
    const knopf = ziel instanceof HTMLButtonElement || ziel instanceof HTMLInputElement;
    return knopf && (ereignis.key === " " || ereignis.key === "Enter");
}

// The keys: they step whatever in the window has the focus, except what gehoertDemFokus
// leaves to it; Ctrl with +, - and 0, or with the wheel, zooms.
function verdrahteTasten({ e, zustand, druecke, zoome, schliesse }) {
    const TASTEN = {
        ArrowLeft: () => druecke(KNOPF.zurueck),
        ArrowRight: () => druecke(KNOPF.weiter),
        Home: () => druecke(KNOPF.anfang),
        End: () => druecke(KNOPF.ende),
        " ": () => druecke(KNOPF.abspielen),
        g: () => zoome(KNOPF.ganzerBaum),
        G: () => zoome(KNOPF.ganzerBaum),
        Escape: schliesse,
    };
    const ZOOMTASTEN = { "+": 1, "=": 1, "-": -1, 0: 0 };
    e.fenster.addEventListener("keydown", (ereignis) => {
        // The picture's tree of nodes took the key: it walks there instead of stepping.
        if (ereignis.defaultPrevented) return;
        if (ereignis.ctrlKey || ereignis.metaKey) {
            const richtung = ZOOMTASTEN[ereignis.key];
            if (ereignis.altKey || richtung === undefined) return;
            ereignis.preventDefault();
            zoome(richtung);
            return;
        }
        if (ereignis.altKey || gehoertDemFokus(ereignis)) return;
        const aktion = TASTEN[ereignis.key];
        if (!aktion || !zustand.offen) return;
        ereignis.preventDefault();
        if (!ereignis.repeat || ereignis.key !== " ") aktion();
    });
    e.bild.addEventListener(
        "wheel",
        (ereignis) => {
            if (!ereignis.ctrlKey) return;
            ereignis.preventDefault();
            zoome(ereignis.deltaY < 0 ? 1 : -1);
        },
        { passive: false },
    );
}

// Scrolling or resizing shows another part of the picture; the title bar moves the window,
// as a desktop window's does.
function verdrahteBild({ e, zustand, flaeche }) {
    const zeichneNeu = () => {
        if (e.fenster.open && zustand.offen && flaeche.veraltet()) zeichne(zustand);
    };
    e.bild.addEventListener("scroll", zeichneNeu, { passive: true });
    flaeche.beiFarbwechsel = () => {
        if (e.fenster.open && zustand.offen) zeichne(zustand);
    };
    new ResizeObserver(zeichneNeu).observe(e.bild);

    const leiste = e.fenster.querySelector(".erklaertitel");
    leiste.addEventListener("pointerdown", (ereignis) => {
        if (ereignis.button !== 0 || ereignis.target.closest("button")) return;
        const rahmen = e.fenster.getBoundingClientRect();
        const dx = ereignis.clientX - rahmen.left;
        const dy = ereignis.clientY - rahmen.top;
        leiste.setPointerCapture(ereignis.pointerId);
        const ziehe = (bewegung) => {
            const links = Math.min(Math.max(bewegung.clientX - dx, 0), innerWidth - 48);
            const oben = Math.min(Math.max(bewegung.clientY - dy, 0), innerHeight - 48);
            e.fenster.style.inset = `${oben}px auto auto ${links}px`;
        };
        const lasse = () => {
            leiste.removeEventListener("pointermove", ziehe);
            leiste.removeEventListener("pointerup", lasse);
            leiste.removeEventListener("pointercancel", lasse);
        };
        leiste.addEventListener("pointermove", ziehe);
        leiste.addEventListener("pointerup", lasse);
        leiste.addEventListener("pointercancel", lasse);
    });
}

function verdrahte(steuerung) {
    verdrahteKnoepfe(steuerung);
    verdrahteTasten(steuerung);
    verdrahteBild(steuerung);
}
