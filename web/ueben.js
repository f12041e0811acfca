// Practice: the panel F_Uebung with a random task, and its settings F_UebenEinstellungen.
// Loaded only when the menu "Üben" is first used, so the page starts without it. The
// session, the tasks, the checking, the feedback, the score and the settings' limits are
// the C++ layer's (TUebung); this module shows them and hands the answers over. The parts
// share one record u: the elements (u.e), the C++ layer (u.kern), the task's state.

// The panels' elements, from index.html's template, put before the explanation, which
// opens over them.
function elementeDerUebung() {
    document.getElementById("F_Erklaerung").before(document.getElementById("V_Uebung").content.cloneNode(true));
    const element = (id) => document.getElementById(id);
    return {
        fenster: element("F_Uebung"),
        bild: element("F_Uebung_Bild"),
        platz: element("F_Uebung_Platz"),
        leinwand: element("PB_Aufgabe"),
        beschreibung: element("PB_Aufgabe_Beschreibung"),
        frage: element("LB_Frage"),
        form: element("F_Uebung_Form"),
        antwort: element("ED_Antwort"),
        hinweis: element("ED_Antwort_Hinweis"),
        knotenwahl: element("CB_Knoten"),
        pruefen: element("BT_Pruefen"),
        ja: element("BT_Ja"),
        nein: element("BT_Nein"),
        wahl: element("W_Wahl"),
        rueckmeldung: element("LB_Rueckmeldung"),
        punkte: element("LB_Punkte"),
        saat: element("LB_Saat"),
        zurErklaerung: element("BT_Erklaerung"),
        neueAufgabe: element("BT_NeueAufgabe"),
        linkKopieren: element("BT_LinkKopieren"),
        linkMeldung: element("LB_Link"),
        linkFeld: element("ED_Link"),
        schliessen: element("F_Uebung_Schliessen"),
        dialog: element("F_UebenEinstellungen"),
        einstellungen: element("F_UebenEinstellungen_Form"),
        abbruch: element("F_UebenEinstellungen_Abbruch"),
        korrektur: element("LB_Korrektur"),
        felder: {
            von: element("SE_KnotenVon"),
            bis: element("SE_KnotenBis"),
            hoehe: element("SE_HoeheMax"),
            suchbaum: element("CB_Suchbaum"),
            fehler: element("CB_Fehler"),
            frage: element("CB_Frage"),
        },
    };
}

// The C++ layer's practice functions, by this module's names.
function uebungsKern(k) {
    return {
        beginneAusAdresse: k.uebungBeginneAusAdresse,
        adresse: k.uebungAdresse,
        beginneZufaellig: k.uebungBeginneZufaellig,
        neueAufgabe: k.uebungNeueAufgabe,
        zeichne: k.uebungZeichne,
        antwortart: k.uebungAntwortart,
        maxZeichen: k.uebungMaxZeichen,
        knotenantwort: k.uebungKnotenantwort,
        jaNeinAntwort: k.uebungJaNeinAntwort,
        fragetext: k.uebungFragetext,
        text: k.uebungText,
        beschreibung: k.uebungBeschreibung,
        saat: k.uebungSaat,
        knoten: k.uebungKnoten,
        knotenBei: k.uebungKnotenBei,
        antworte: k.uebungAntworte,
        rueckmeldung: k.uebungRueckmeldung,
        erklaerFrage: k.uebungErklaerFrage,
        erklaerSchritt: k.uebungErklaerSchritt,
        erklaerName: k.uebungErklaerName,
        wahl: k.uebungWahl,
        punkte: k.uebungPunkte,
        setzeEinstellungen: k.uebungSetzeEinstellungen,
        einstellungen: k.uebungEinstellungen,
        korrekturen: k.uebungKorrekturen,
        fragenname: k.uebungFragenname,
        fehlername: k.uebungFehlername,
        maxKnoten: k.maxZufallsKnoten,
        ring: (knoten, teil) => k.bildRing(k.BILD.aufgabe, knoten, teil),
    };
}

// --- The task ------------------------------------------------------------------------------

// The chosen node, -1 for none.
const gewaehlt = (u) => (u.art === u.ART.knoten && u.e.knotenwahl.value !== "" ? Number(u.e.knotenwahl.value) : -1);

// The task's tree, the chosen node in the ring of a step's own node, and the ring of the
// node the keys stand on.
function zeichne(u) {
    if (!u.e.fenster.open || u.art === -1) return;
    u.kern.zeichne(gewaehlt(u));
    if (u.ring < 0) return;
    const [x, y, b, h] = [0, 1, 2, 3].map((teil) => u.kern.ring(u.ring, teil));
    if (b > 0) u.flaeche.rahmen(x, y, b, h, true, "text", "dick", false);
}

function zeigePunkte(u) {
    u.e.punkte.textContent = u.kern.punkte();
}

// The node choice's list: an empty entry, then the nodes as the core names them.
function fuelleKnotenwahl(u) {
    const leer = document.createElement("option");
    leer.value = "";
    const knoten = u.kern
        .knoten()
        .split("\n")
        .map((wert, k) => {
            const option = document.createElement("option");
            option.value = String(k);
            option.textContent = wert;
            return option;
        });
    u.e.knotenwahl.replaceChildren(leer, ...knoten);
}

// A choice's buttons, BT_Wahl1 on, each answering with its text, as the core gives it.
function fuelleWahl(u) {
    const antworten = u.art === u.ART.wahl ? u.kern.wahl().split("\n") : [];
    const knoepfe = antworten.map((antwort, i) => {
        const knopf = document.createElement("button");
        knopf.type = "button";
        knopf.id = `BT_Wahl${i + 1}`;
        knopf.textContent = antwort;
        return knopf;
    });
    u.e.wahl.replaceChildren(...knoepfe);
    u.e.wahl.hidden = knoepfe.length === 0;
}

// Which controls the task's kind of answer shows; the first of them gets the focus.
function zeigeAntwortart(u) {
    const { e, ART } = u;
    fuelleWahl(u);
    const mitZeile = u.art === ART.zahl || u.art === ART.text;
    e.antwort.hidden = !mitZeile;
    e.antwort.inputMode = u.art === ART.zahl ? "numeric" : "text";
    e.knotenwahl.hidden = u.art !== ART.knoten;
    e.pruefen.hidden = u.art === ART.jaNein || u.art === ART.wahl;
    e.ja.hidden = e.nein.hidden = u.art !== ART.jaNein;
    if (u.art === ART.wahl) return e.wahl.firstElementChild;
    return mitZeile ? e.antwort : u.art === ART.knoten ? e.knotenwahl : e.ja;
}

function neueAufgabe(u) {
    const { e, kern } = u;
    kern.neueAufgabe();
    u.art = kern.antwortart();
    u.maxZeichen = kern.maxZeichen();
    e.frage.textContent = kern.fragetext();
    e.beschreibung.textContent = kern.beschreibung();
    e.saat.textContent = `Saat: ${kern.saat()}`;
    e.rueckmeldung.textContent = "";
    e.hinweis.textContent = "";
    e.linkMeldung.textContent = "";
    e.linkFeld.hidden = true;
    e.antwort.value = "";
    u.alterWert = "";
    e.zurErklaerung.disabled = kern.erklaerFrage() === -1;
    const erstes = zeigeAntwortart(u);
    fuelleKnotenwahl(u);
    zeigePunkte(u);
    e.bild.scrollTo(0, 0);
    u.flaeche.einpassen = true;
    u.flaeche.male(() => zeichne(u));
    u.erkundung?.neuerBaum(0);
    erstes.focus();
}

function oeffne(u) {
    if (!u.e.fenster.open) {
        const aktiv = document.activeElement;
        u.fokusDavor = aktiv instanceof HTMLElement && !u.e.fenster.contains(aktiv) ? aktiv : null;
        u.e.fenster.show();
    }
    neueAufgabe(u);
}

function schliesse(u) {
    if (u.e.fenster.open) u.e.fenster.close();
}

// "Link kopieren": the address that opens this practice at its task, as the core writes
// it, on this page (its address without query and fragment). Where the clipboard is
// refused, the address stands selected in a field, to be copied by hand.
async function kopiereLink(u) {
    const { e } = u;
    const adresse = u.kern.adresse(location.href.split(/[?#]/)[0]);
    // Emptied first, so that the same sentence twice is heard twice.
    e.linkMeldung.textContent = "";
    try {
        await navigator.clipboard.writeText(adresse);
        e.linkFeld.hidden = true;
        e.linkMeldung.textContent = "Link kopiert";
    } catch {
        e.linkFeld.value = adresse;
        e.linkFeld.hidden = false;
        e.linkFeld.focus();
        e.linkFeld.select();
        e.linkMeldung.textContent = "Der Link steht im Feld: kopieren mit Strg+C";
    }
}

// The panel's own buttons, closing, and drawing anew when the picture's view changes.
function richteFensterEin(u) {
    const { e, kern, flaeche } = u;
    e.fenster.addEventListener("close", () => {
        if (e.fenster.contains(document.activeElement) || document.activeElement === document.body) {
            if (u.fokusDavor?.isConnected) u.fokusDavor.focus();
        }
        u.fokusDavor = null;
    });
    e.zurErklaerung.addEventListener("click", () => {
        const welche = kern.erklaerFrage();
        // An operation's task opens the operation's own steps, named as the core names them.
        const operation = kern.erklaerName();
        if (welche !== -1) u.erklaerung.oeffne(welche, { schritt: kern.erklaerSchritt(), aufgabe: true, operation });
    });
    e.neueAufgabe.addEventListener("click", () => neueAufgabe(u));
    e.linkKopieren.addEventListener("click", () => kopiereLink(u));
    e.schliessen.addEventListener("click", () => schliesse(u));
    // Scrolling, resizing or new colours show the picture anew.
    const zeichneNeu = () => {
        if (flaeche.veraltet()) zeichne(u);
    };
    e.bild.addEventListener("scroll", zeichneNeu, { passive: true });
    new ResizeObserver(zeichneNeu).observe(e.bild);
    flaeche.beiFarbwechsel = () => zeichne(u);
}

// --- Answers -------------------------------------------------------------------------------

function antworte(u, text) {
    const { e, kern } = u;
    kern.antworte(text, u.kodierer.encode(text).length);
    // Emptied first, so that the same sentence twice is heard twice.
    e.rueckmeldung.textContent = "";
    e.rueckmeldung.textContent = kern.rueckmeldung();
    zeigePunkte(u);
    e.zurErklaerung.disabled = kern.erklaerFrage() === -1;
}

function richteAntwortenEin(u) {
    const { e, kern } = u;
    // The answer line follows the input line's rule, as the input dialog's does.
    e.antwort.addEventListener("input", () => {
        const wert = u.eingabezeile(e.antwort.value, u.maxZeichen);
        if (wert === null) {
            e.antwort.value = u.alterWert;
            e.hinweis.textContent = u.hinweisZuLang(u.maxZeichen);
            return;
        }
        if (wert !== e.antwort.value) e.antwort.value = wert;
        u.alterWert = wert;
        e.hinweis.textContent = "";
    });
    e.form.addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        if (u.art !== u.ART.knoten) antworte(u, e.antwort.value);
        else antworte(u, e.knotenwahl.value === "" ? "" : kern.knotenantwort(Number(e.knotenwahl.value)));
    });
    e.ja.addEventListener("click", () => antworte(u, kern.jaNeinAntwort(1)));
    e.wahl.addEventListener("click", (ereignis) => {
        const knopf = ereignis.target.closest("button");
        if (knopf !== null) antworte(u, knopf.textContent);
    });
    e.nein.addEventListener("click", () => antworte(u, kern.jaNeinAntwort(0)));
}

// The node choice: a click on a node chooses it, and Enter or Space on the node the keys
// stand on answers with it, as "Prüfen" does with the chosen one.
function richteKnotenwahlEin(u) {
    const { e, kern, flaeche } = u;
    e.leinwand.addEventListener("click", (ereignis) => {
        if (u.art !== u.ART.knoten) return;
        const rahmen = e.platz.getBoundingClientRect();
        const x = Math.floor((ereignis.clientX - rahmen.left) / flaeche.massstab);
        const y = Math.floor((ereignis.clientY - rahmen.top) / flaeche.massstab);
        const knoten = kern.knotenBei(x, y);
        if (knoten === -1) return;
        e.knotenwahl.value = String(knoten);
        zeichne(u);
        e.knotenwahl.focus();
    });
    e.knotenwahl.addEventListener("change", () => zeichne(u));
}

// The tree of the task's nodes, walked as the drawing's (erkunden.js).
function richteErkundungEin(u, erkunde) {
    u.erkundung = erkunde?.({
        baum: u.e.leinwand,
        ansage: document.getElementById("Ansage"),
        zeigeRing(knoten) {
            u.ring = knoten;
            zeichne(u);
        },
        waehle(knoten) {
            if (u.art !== u.ART.knoten) return false;
            u.e.knotenwahl.value = String(knoten);
            zeichne(u);
            antworte(u, u.kern.knotenantwort(knoten));
            return true;
        },
    });
}

// Escape closes the panel; Alt with a button's letter presses it, before the menus see it.
function richteTastenEin(u) {
    const { fenster } = u.e;
    fenster.addEventListener("keydown", (ereignis) => {
        if (ereignis.key === "Escape" && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey) {
            ereignis.preventDefault();
            schliesse(u);
            return;
        }
        if (!ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
        const knopf = [...fenster.querySelectorAll("button[data-kuerzel]")].find(
            (k) => k.dataset.kuerzel === ereignis.key.toLowerCase() && !k.hidden && !k.disabled,
        );
        if (!knopf) return;
        ereignis.preventDefault();
        ereignis.stopPropagation();
        knopf.focus();
        knopf.click();
    });
}

// --- Settings ------------------------------------------------------------------------------

// The fields' limits and the lists of faults and questions, as the core names them.
function fuelleEinstellungen(u) {
    const { felder } = u.e;
    const maxKnoten = String(u.kern.maxKnoten());
    for (const feld of [felder.von, felder.bis, felder.hoehe]) feld.max = maxKnoten;
    const wahl = (name, wert) => {
        const option = document.createElement("option");
        option.value = String(wert);
        option.textContent = name;
        return option;
    };
    const namen = (liste, von) => {
        const gefunden = [];
        for (let i = von; liste(i) !== ""; ++i) gefunden.push(wahl(liste(i), i));
        return gefunden;
    };
    felder.fehler.replaceChildren(...namen(u.kern.fehlername, 0));
    felder.frage.replaceChildren(...namen(u.kern.fragenname, -1));
}

// The fields' tree settings; what is no number keeps what was held (the limits are Begrenze's).
function baumwerte(u) {
    const { felder } = u.e;
    const zahl = (feld, vorher) => {
        const wert = Number.parseInt(feld.value, 10);
        return Number.isFinite(wert) ? wert : vorher;
    };
    const [von, bis, hoehe] = u.einstellungenVorher;
    return [
        zahl(felder.von, von),
        zahl(felder.bis, bis),
        zahl(felder.hoehe, hoehe),
        felder.suchbaum.checked ? 1 : 0,
        Number(felder.fehler.value),
    ];
}

// What the core will correct is said before OK, as the fields change.
function zeigeKorrekturen(u) {
    const text = u.kern.korrekturen(...baumwerte(u));
    if (u.e.korrektur.textContent !== text) u.e.korrektur.textContent = text;
}

function zeigeEinstellungen(u) {
    const { felder, dialog } = u.e;
    const [von, bis, hoehe, suchbaum, fehler, welche] = u.kern.einstellungen().split(",").map(Number);
    felder.von.value = String(von);
    felder.bis.value = String(bis);
    felder.hoehe.value = String(hoehe);
    felder.suchbaum.checked = suchbaum === 1;
    felder.fehler.value = String(fehler);
    felder.frage.value = String(welche);
    u.einstellungenVorher = [von, bis, hoehe];
    zeigeKorrekturen(u);
    // The focus goes back to where it was.
    const vorher = document.activeElement;
    dialog.addEventListener(
        "close",
        () => {
            if (vorher instanceof HTMLElement && vorher.isConnected && !document.querySelector("dialog:modal"))
                vorher.focus();
        },
        { once: true },
    );
    dialog.showModal();
    felder.von.focus();
}

function richteEinstellungenEin(u) {
    const { e } = u;
    fuelleEinstellungen(u);
    for (const feld of Object.values(e.felder)) feld.addEventListener("input", () => zeigeKorrekturen(u));
    e.felder.suchbaum.addEventListener("change", () => zeigeKorrekturen(u));
    e.felder.fehler.addEventListener("change", () => zeigeKorrekturen(u));
    e.einstellungen.addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        u.kern.setzeEinstellungen(...baumwerte(u), Number(e.felder.frage.value));
        e.dialog.close();
    });
    e.abbruch.addEventListener("click", () => e.dialog.close());
}

// erstelleUebung({ kern, seite, erklaerung, eingabezeile, hinweisZuLang, erkunde, testlauf }):
// kern is the C++ layer's functions as schnittstelle.js binds them, seite its Module.seite
// (the task's surface goes there), erklaerung the explanation window, eingabezeile and
// hinweisZuLang the input line's rule, erkunde(optionen) makes the picture's tree of nodes.
export function erstelleUebung({ kern: k, seite, erklaerung, eingabezeile, hinweisZuLang, erkunde, testlauf }) {
    const e = elementeDerUebung();
    const kern = uebungsKern(k);
    const flaeche = erklaerung.neueFlaeche(e.bild, e.platz, e.leinwand);
    seite.aufgabe = flaeche;
    // The practice the address asks for (?saat=N or #saat=N, by the core's rule), else one
    // from a seed of the random device's 64 bits; an address that asks for none is no fault.
    if (!kern.beginneAusAdresse(location.href)) kern.beginneZufaellig(...crypto.getRandomValues(new Uint32Array(2)));
    const u = {
        e,
        kern,
        flaeche,
        erklaerung,
        eingabezeile,
        hinweisZuLang,
        kodierer: new TextEncoder(),
        // How a task is answered, as the C++ layer counts it.
        ART: k.ANTWORTART,
        art: -1,
        ring: -1, // the node the keys stand on while the picture has the focus
        maxZeichen: 0,
        alterWert: "", // the answer line's last text the rule took
        fokusDavor: null,
        einstellungenVorher: null,
    };
    richteFensterEin(u);
    richteAntwortenEin(u);
    richteKnotenwahlEin(u);
    richteErkundungEin(u, erkunde);
    richteTastenEin(u);
    richteEinstellungenEin(u);
    return {
        // The practice the page's address asks for, opened at its first task, a session
        // anew; nothing for an address that asks for none.
        oeffneAusAdresse() {
            if (kern.beginneAusAdresse(location.href)) oeffne(u);
        },
        // "Neue Aufgabe": opens the panel if need be, with the next task.
        neueAufgabe: () => oeffne(u),
        einstellungen: () => zeigeEinstellungen(u),
        schliesse() {
            schliesse(u);
            if (e.dialog.open) e.dialog.close();
        },
        // For tests: the task's tree text and what its canvas holds.
        ...(testlauf ? { text: () => kern.text(), flaeche } : {}),
    };
}
