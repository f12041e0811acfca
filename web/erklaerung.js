// The explanation window F_Erklaerung: one question's steps on the current tree. The
// steps, their layout and their drawing come from the C++ layer; this module shows them,
// steps through them and draws on the canvas what the layer asks for.

const SCHRIFT = '13px "Liberation Sans", Arial, sans-serif';
const TAKT = 1000; // ms per step when playing

// Line kinds: width in CSS pixels and dash pattern; "doppelt" is two thin lines.
const LINIEN = {
    duenn: { breite: 1, muster: [] },
    dick: { breite: 3, muster: [] },
    gestrichelt: { breite: 2, muster: [6, 4] },
    gepunktet: { breite: 2, muster: [2, 3] },
    doppelt: { breite: 1, muster: [] },
};
const DOPPELABSTAND = 3;

// A canvas surface for the C++ layer. The picture has the layout's size times the zoom
// (platz); the canvas covers only the part of it in view, at the device's pixel ratio, and
// draws the layout's coordinates zoomed and shifted by the scrolling. Each role's colour comes from the style
// (--erklaer-<rolle>), so a dark or a high-contrast scheme changes the drawing too.
function erstelleFlaeche(bild, platz, leinwand, testlauf) {
    const maler = leinwand.getContext("2d");
    let pixelrate = 0;
    let sicht = [0, 0]; // the canvas's size in CSS pixels
    let massstab = 1;
    let gross = [0, 0]; // the picture's size in CSS pixels: the layout's, zoomed
    let gezeichnetBei = [0, 0]; // the scroll position of the last drawing
    let farben = new Map();
    // What the canvas shows since its last erasing, for the tests only.
    const zeichnung = testlauf ? [] : null;

    // A probe in the picture resolves custom properties, system colours included.
    const probe = document.createElement("span");
    probe.hidden = true;
    bild.append(probe);
    function farbe(rolle) {
        let wert = farben.get(rolle);
        if (wert === undefined) {
            probe.style.color = `var(--erklaer-${rolle})`;
            wert = getComputedStyle(probe).color;
            farben.set(rolle, wert);
        }
        return wert;
    }
    const flaeche = {};
    for (const frage of ["(prefers-color-scheme: dark)", "(forced-colors: active)", "(prefers-contrast: more)"]) {
        matchMedia(frage).addEventListener("change", () => {
            farben = new Map();
            flaeche.beiFarbwechsel?.();
        });
    }

    maler.font = SCHRIFT;
    const masse = maler.measureText("0");
    const oberlaenge = Math.round(masse.fontBoundingBoxAscent);
    const zeilenhoehe = oberlaenge + Math.round(masse.fontBoundingBoxDescent);

    function striche(art, rolle) {
        const linie = LINIEN[art] ?? LINIEN.duenn;
        maler.strokeStyle = farbe(rolle);
        maler.lineWidth = linie.breite;
        maler.setLineDash(linie.muster);
        // An odd width runs through the pixel centres: sharp, not two half-covered pixels.
        return linie.breite % 2 === 1 ? 0.5 : 0;
    }

    function strecke(x1, y1, x2, y2, versatz) {
        maler.beginPath();
        maler.moveTo(x1 + versatz, y1 + versatz);
        maler.lineTo(x2 + versatz, y2 + versatz);
        maler.stroke();
    }

    function umriss(x, y, b, h, rund) {
        maler.beginPath();
        if (rund) maler.roundRect(x, y, b, h, Math.min(b, h) / 2);
        else maler.rect(x, y, b, h);
    }

    // Copied with their accessors: the zoom is read and set through them.
    const glieder = {
        zeichnung,
        leere(breite, hoehe) {
            if (this.einpassen) {
                // A small tree is shown large, up to twice its size; a large one at its
                // own size, scrolled.
                this.einpassen = false;
                const rand = 24;
                const passt = Math.min((bild.clientWidth - rand) / breite, (bild.clientHeight - rand) / hoehe);
                massstab = Math.min(2, Math.max(1, Math.floor(passt * 4) / 4));
            }
            const neuGross = [Math.round(breite * massstab), Math.round(hoehe * massstab)];
            if (neuGross[0] !== gross[0] || neuGross[1] !== gross[1]) {
                gross = neuGross;
                platz.style.width = `${gross[0]}px`;
                platz.style.height = `${gross[1]}px`;
            }
            const rate = window.devicePixelRatio || 1;
            const neu = [Math.min(gross[0], bild.clientWidth), Math.min(gross[1], bild.clientHeight)];
            if (rate !== pixelrate || neu[0] !== sicht[0] || neu[1] !== sicht[1]) {
                pixelrate = rate;
                sicht = neu;
                leinwand.style.width = `${sicht[0]}px`;
                leinwand.style.height = `${sicht[1]}px`;
                // Resizing resets the painter.
                leinwand.width = Math.round(sicht[0] * pixelrate);
                leinwand.height = Math.round(sicht[1] * pixelrate);
                maler.font = SCHRIFT;
                maler.textBaseline = "alphabetic";
                maler.lineJoin = "round";
            }
            gezeichnetBei = [bild.scrollLeft, bild.scrollTop];
            const faktor = pixelrate * massstab;
            maler.setTransform(faktor, 0, 0, faktor, -gezeichnetBei[0] * pixelrate, -gezeichnetBei[1] * pixelrate);
            maler.setLineDash([]);
            maler.fillStyle = farbe("grund");
            maler.fillRect(
                gezeichnetBei[0] / massstab,
                gezeichnetBei[1] / massstab,
                sicht[0] / massstab,
                sicht[1] / massstab,
            );
            if (zeichnung) zeichnung.length = 0;
            zeichnung?.push({ art: "leere", breite, hoehe });
        },
        linie(x1, y1, x2, y2, rolle, art) {
            const versatz = striche(art, rolle);
            if (art === "doppelt") {
                // Two strokes beside the line, across its direction.
                const laenge = Math.hypot(x2 - x1, y2 - y1) || 1;
                const nx = ((y1 - y2) / laenge) * (DOPPELABSTAND / 2);
                const ny = ((x2 - x1) / laenge) * (DOPPELABSTAND / 2);
                strecke(x1 + nx, y1 + ny, x2 + nx, y2 + ny, 0);
                strecke(x1 - nx, y1 - ny, x2 - nx, y2 - ny, 0);
            } else {
                strecke(x1, y1, x2, y2, versatz);
            }
            zeichnung?.push({ art: "linie", x1, y1, x2, y2, rolle, linie: art });
        },
        rahmen(x, y, b, h, rund, rolle, art, gefuellt) {
            if (gefuellt) {
                // A tint of the role under the value, which stays readable on it.
                maler.save();
                maler.globalAlpha = 0.18;
                maler.fillStyle = farbe(rolle);
                umriss(x, y, b, h, rund);
                maler.fill();
                maler.restore();
            }
            const versatz = striche(art, rolle);
            umriss(x + versatz, y + versatz, b, h, rund);
            maler.stroke();
            if (art === "doppelt" && b > 2 * DOPPELABSTAND && h > 2 * DOPPELABSTAND) {
                const d = DOPPELABSTAND;
                umriss(x + d + versatz, y + d + versatz, b - 2 * d, h - 2 * d, rund);
                maler.stroke();
            }
            zeichnung?.push({ art: "rahmen", x, y, breite: b, hoehe: h, rund, rolle, linie: art, gefuellt });
        },
        // A note may have two lines.
        text(x, y, inhalt, rolle) {
            maler.fillStyle = farbe(rolle);
            inhalt.split("\n").forEach((zeile, i) => maler.fillText(zeile, x, y + i * zeilenhoehe + oberlaenge));
            zeichnung?.push({ art: "text", x, y, text: inhalt, rolle });
        },
        // Rounded up: the layout keeps nodes and notes apart by these widths.
        textbreite: (inhalt) => Math.ceil(maler.measureText(inhalt).width),
        texthoehe: () => zeilenhoehe,
        // Set for a new step: its node is brought into view, not so when the user scrolls.
        folge: false,
        // Set for a new explanation: the zoom is chosen to fit the view.
        einpassen: false,
        // The step's node stays in view: scrolls there, for the next drawing.
        zeige(x, y, b, h) {
            if (!this.folge) return;
            this.folge = false;
            [x, y, b, h] = [x, y, b, h].map((m) => m * massstab);
            const rand = 16;
            let [links, oben] = [bild.scrollLeft, bild.scrollTop];
            if (x - rand < links) links = x - rand;
            else if (x + b + rand > links + bild.clientWidth) links = x + b + rand - bild.clientWidth;
            if (y - rand < oben) oben = y - rand;
            else if (y + h + rand > oben + bild.clientHeight) oben = y + h + rand - bild.clientHeight;
            bild.scrollTo(links, oben);
        },
        // Whether the picture has scrolled or resized since it was drawn.
        veraltet: () =>
            bild.scrollLeft !== gezeichnetBei[0] ||
            bild.scrollTop !== gezeichnetBei[1] ||
            Math.min(gross[0], bild.clientWidth) !== sicht[0] ||
            Math.min(gross[1], bild.clientHeight) !== sicht[1] ||
            (window.devicePixelRatio || 1) !== pixelrate,
        // Draws with zeichne, once more if the drawing scrolled or resized the picture.
        male(zeichne) {
            zeichne();
            if (this.veraltet()) zeichne();
        },
        get massstab() {
            return massstab;
        },
        // The zoom, from half to four times the layout's size.
        set massstab(wert) {
            massstab = Math.min(4, Math.max(0.5, wert));
        },
        farbe,
        // Called when the scheme's colours change.
        beiFarbwechsel: null,
    };
    return Object.defineProperties(flaeche, Object.getOwnPropertyDescriptors(glieder));
}

// The window. Give erklaerung.flaeche to the C++ module as Module.seite.erklaerung, then
// connect the C++ layer's functions with verbinde(). testlauf: the canvas keeps a record of its drawing.
export function erstelleErklaerung(testlauf = false) {
    const element = (id) => document.getElementById(id);
    const fenster = element("F_Erklaerung");
    const titel = element("F_Erklaerung_Titel");
    const bild = element("F_Erklaerung_Bild");
    const platz = element("F_Erklaerung_Platz");
    const leinwand = element("PB_Erklaerung");
    const satz = element("L_Satz");
    const stapel = element("M_Stapel");
    const stapeltitel = element("L_Stapel");
    const zaehler = element("L_Schritt");
    const knopf = {
        anfang: element("B_Anfang"),
        zurueck: element("B_Zurueck"),
        weiter: element("B_Weiter"),
        ende: element("B_Ende"),
        abspielen: element("B_Abspielen"),
    };

    const flaeche = erstelleFlaeche(bild, platz, leinwand, testlauf);
    let kern = null;
    let frage = -1;
    // Whether the practice task's tree is explained, not the window's; whether the last
    // change of the window's tree is.
    let vonAufgabe = false;
    let vonAenderung = false;
    let spur = null;
    let schritt = 0;
    let takt = null;
    let fokusDavor = null;

    const letzter = () => spur.schritte.length - 1;

    function zeige(k) {
        schritt = Math.max(0, Math.min(k, letzter()));
        flaeche.folge = true;
        // Scrolled to the step's node: drawn once more where it now stands.
        flaeche.male(() => kern.zeichne(schritt));
        satz.textContent = spur.schritte[schritt].satz;
        // A step opens or closes a call or two: the lines that stay are kept.
        const titel = kern.stapeltitel(schritt);
        if (stapeltitel.textContent !== titel) stapeltitel.textContent = titel;
        const text = kern.stapel(schritt);
        const zeilen = text === "" ? [] : text.split("\n");
        while (stapel.children.length > zeilen.length) stapel.lastElementChild.remove();
        zeilen.forEach((zeile, i) => {
            let eintrag = stapel.children[i];
            if (eintrag === undefined) eintrag = stapel.appendChild(document.createElement("li"));
            if (eintrag.textContent !== zeile) eintrag.textContent = zeile;
        });
        stapel.scrollTop = stapel.scrollHeight;
        zaehler.textContent = `Schritt ${schritt + 1} von ${spur.schritte.length}`;
        for (const k of [knopf.anfang, knopf.zurueck]) k.setAttribute("aria-disabled", String(schritt === 0));
        for (const k of [knopf.weiter, knopf.ende]) k.setAttribute("aria-disabled", String(schritt === letzter()));
    }

    function halteAn() {
        if (takt === null) return;
        clearInterval(takt);
        takt = null;
        knopf.abspielen.textContent = "Abspielen";
    }

    function spieleAb() {
        if (takt !== null) return halteAn();
        if (schritt === letzter()) zeige(0);
        knopf.abspielen.textContent = "Anhalten";
        takt = setInterval(() => {
            zeige(schritt + 1);
            if (schritt === letzter()) halteAn();
        }, TAKT);
    }

    // By hand, the steps stop playing.
    const gehe = (wohin) => () => {
        halteAn();
        zeige(wohin());
    };
    const anfang = gehe(() => 0);
    const zurueck = gehe(() => schritt - 1);
    const weiter = gehe(() => schritt + 1);
    const ende = gehe(() => letzter());

    // The question's steps on the tree as it is now, from the first or from step ab.
    function beginne(ab = 0) {
        halteAn();
        if (vonAenderung) spur = JSON.parse(kern.erklaereAenderungJson());
        else spur = JSON.parse(vonAufgabe ? kern.erklaereAufgabeJson(frage) : kern.erklaereJson(frage));
        bild.scrollTo(0, 0);
        flaeche.einpassen = true;
        zeige(ab);
    }

    // welche: the question as the items of "Teste" count it; schritt: the step to show
    // first; aufgabe: on the practice task's tree rather than the window's.
    function oeffne(welche, { schritt: ab = 0, aufgabe = false, aenderung = false } = {}) {
        frage = welche;
        vonAufgabe = aufgabe;
        vonAenderung = aenderung;
        titel.textContent = aenderung ? "Erklärung: Letzte Änderung" : `Erklärung: ${kern.fragetext(frage)}`;
        if (!fenster.open) {
            const aktiv = document.activeElement;
            fokusDavor = aktiv instanceof HTMLElement && !fenster.contains(aktiv) ? aktiv : null;
            fenster.show();
        }
        beginne(ab);
        knopf.weiter.focus();
    }

    function schliesse() {
        halteAn();
        if (fenster.open) fenster.close();
    }

    knopf.anfang.addEventListener("click", anfang);
    knopf.zurueck.addEventListener("click", zurueck);
    knopf.weiter.addEventListener("click", weiter);
    knopf.ende.addEventListener("click", ende);
    knopf.abspielen.addEventListener("click", spieleAb);
    element("F_Erklaerung_Schliessen").addEventListener("click", schliesse);

    // Ctrl with +, - and 0, or with the wheel, zooms the picture; the step's node stays in view.
    const ZOOMSTUFE = 1.25;
    function zoome(faktor) {
        flaeche.massstab = faktor === 0 ? 1 : flaeche.massstab * faktor;
        if (spur === null) return;
        flaeche.folge = true;
        flaeche.male(() => kern.zeichne(schritt));
    }
    const ZOOMTASTEN = { "+": ZOOMSTUFE, "=": ZOOMSTUFE, "-": 1 / ZOOMSTUFE, 0: 0 };
    fenster.addEventListener("keydown", (ereignis) => {
        const faktor = ZOOMTASTEN[ereignis.key];
        if (!(ereignis.ctrlKey || ereignis.metaKey) || ereignis.altKey || faktor === undefined) return;
        ereignis.preventDefault();
        zoome(faktor);
    });
    bild.addEventListener(
        "wheel",
        (ereignis) => {
            if (!ereignis.ctrlKey) return;
            ereignis.preventDefault();
            zoome(ereignis.deltaY < 0 ? ZOOMSTUFE : 1 / ZOOMSTUFE);
        },
        { passive: false },
    );

    // The keys step whatever in the window has the focus: a focused button does not take
    // the arrows or the space bar.
    const TASTEN = {
        ArrowLeft: zurueck,
        ArrowRight: weiter,
        Home: anfang,
        End: ende,
        " ": spieleAb,
        Escape: schliesse,
    };
    fenster.addEventListener("keydown", (ereignis) => {
        if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
        const aktion = TASTEN[ereignis.key];
        if (!aktion || spur === null) return;
        ereignis.preventDefault();
        if (!ereignis.repeat || ereignis.key !== " ") aktion();
    });

    // Scrolling or resizing shows another part of the picture.
    const zeichneNeu = () => {
        if (fenster.open && spur !== null && flaeche.veraltet()) kern.zeichne(schritt);
    };
    bild.addEventListener("scroll", zeichneNeu, { passive: true });
    flaeche.beiFarbwechsel = () => {
        if (fenster.open && spur !== null) kern.zeichne(schritt);
    };
    new ResizeObserver(zeichneNeu).observe(bild);

    // The title bar moves the window, as a desktop window's does.
    const leiste = fenster.querySelector(".erklaertitel");
    leiste.addEventListener("pointerdown", (ereignis) => {
        if (ereignis.button !== 0 || ereignis.target.closest("button")) return;
        const rahmen = fenster.getBoundingClientRect();
        const dx = ereignis.clientX - rahmen.left;
        const dy = ereignis.clientY - rahmen.top;
        leiste.setPointerCapture(ereignis.pointerId);
        const ziehe = (bewegung) => {
            const links = Math.min(Math.max(bewegung.clientX - dx, 0), innerWidth - 48);
            const oben = Math.min(Math.max(bewegung.clientY - dy, 0), innerHeight - 48);
            fenster.style.inset = `${oben}px auto auto ${links}px`;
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

    fenster.addEventListener("close", () => {
        halteAn();
        // The keyboard goes back to the main window, where it was.
        if (fenster.contains(document.activeElement) || document.activeElement === document.body) {
            if (fokusDavor?.isConnected) fokusDavor.focus();
        }
        fokusDavor = null;
    });

    return {
        flaeche,
        // Connects the C++ layer: its functions as schnittstelle.js binds them.
        verbinde(k) {
            kern = {
                erklaereJson: k.ErklaereJson,
                erklaereAufgabeJson: k.ErklaereAufgabeJson,
                erklaereAenderungJson: k.ErklaereAenderungJson,
                zeichne: k.ZeichneErklaerSchritt,
                stapel: k.ErklaerStapel,
                stapeltitel: k.ErklaerStapeltitel,
                fragetext: k.fragetext,
            };
        },
        oeffne,
        // The steps of the last change of the window's tree, each drawn on its own tree.
        oeffneAenderung: () => oeffne(-1, { aenderung: true }),
        // After "Neu von PreOrder" an open explanation starts over on the new tree; one of
        // a practice task stays with its task, one of a change with that change.
        baumGeaendert() {
            if (fenster.open && !vonAufgabe && !vonAenderung) beginne();
        },
        // A surface like the window's on another canvas (bild scrolls, platz is the
        // picture's room), for the practice task's tree.
        neueFlaeche: (anderesBild, anderePlatz, andereLeinwand) =>
            erstelleFlaeche(anderesBild, anderePlatz, andereLeinwand, testlauf),
        schliesse,
        // For tests: the trace shown and what the canvas holds.
        get spur() {
            return spur;
        },
        get schritt() {
            return schritt;
        },
    };
}
