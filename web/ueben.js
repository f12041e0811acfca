// Practice: the panel F_Uebung with a random task, and its settings F_UebenEinstellungen.
// Loaded only when the menu "Üben" is first used, so the page starts without it. The
// session, the tasks, the checking, the feedback, the score and the settings' limits are
// the C++ layer's (TUebung); this module shows them and hands the answers over.

// The panels' markup: fixed, no text of the user's in it.
const MARKUP = `
<dialog id="F_Uebung" aria-labelledby="F_Uebung_Titel">
  <div class="uebfenster">
    <div class="titel uebtitel">
      <span id="F_Uebung_Titel">Üben</span>
      <button type="button" id="F_Uebung_Schliessen" aria-label="Schließen" title="Schließen (Esc)">✕</button>
    </div>
    <div id="F_Uebung_Bild" class="erklaerbild uebbild">
      <div id="F_Uebung_Platz" class="erklaerplatz">
        <canvas id="PB_Aufgabe" role="img" aria-label="Zeichnung" aria-describedby="PB_Aufgabe_Beschreibung"
                width="0" height="0"></canvas>
      </div>
    </div>
    <div hidden><p id="PB_Aufgabe_Beschreibung"></p></div>
    <p id="LB_Frage"></p>
    <form id="F_Uebung_Form" class="uebantwort">
      <input id="ED_Antwort" type="text" spellcheck="false" autocomplete="off" autocapitalize="off"
             aria-labelledby="LB_Frage" aria-describedby="ED_Antwort_Hinweis">
      <select id="CB_Knoten" aria-labelledby="LB_Frage"></select>
      <button type="submit" id="BT_Pruefen" aria-keyshortcuts="Alt+P" data-kuerzel="p"><u>P</u>rüfen</button>
      <button type="button" id="BT_Ja" aria-keyshortcuts="Alt+J" data-kuerzel="j"><u>J</u>A</button>
      <button type="button" id="BT_Nein" aria-keyshortcuts="Alt+N" data-kuerzel="n"><u>N</u>EIN</button>
    </form>
    <div id="ED_Antwort_Hinweis" class="hinweis"></div>
    <p id="LB_Rueckmeldung" role="alert"></p>
    <div class="uebunten">
      <span id="LB_Punkte"></span>
      <span id="LB_Saat"></span>
      <span class="uebknoepfe">
        <button type="button" id="BT_Erklaerung" aria-keyshortcuts="Alt+E" data-kuerzel="e" disabled><u>E</u>rklärung zeigen</button>
        <button type="button" id="BT_NeueAufgabe" aria-keyshortcuts="Alt+A" data-kuerzel="a">Neue <u>A</u>ufgabe</button>
      </span>
    </div>
  </div>
</dialog>
<dialog id="F_UebenEinstellungen" aria-labelledby="F_UebenEinstellungen_Titel">
  <form id="F_UebenEinstellungen_Form" class="dialog" novalidate>
    <div id="F_UebenEinstellungen_Titel" class="titel">Einstellungen zum Üben</div>
    <div class="uebfelder">
      <label for="SE_KnotenVon">Knoten von</label>
      <input id="SE_KnotenVon" type="number" min="1" step="1" inputmode="numeric">
      <label for="SE_KnotenBis">bis</label>
      <input id="SE_KnotenBis" type="number" min="1" step="1" inputmode="numeric">
      <label for="SE_HoeheMax">Größte Höhe</label>
      <input id="SE_HoeheMax" type="number" min="1" step="1" inputmode="numeric">
      <span></span>
      <label class="uebhaken"><input id="CB_Suchbaum" type="checkbox"> Suchbaum</label>
      <label for="CB_Fehler">Fehler</label>
      <select id="CB_Fehler"></select>
      <label for="CB_Frage">Frage</label>
      <select id="CB_Frage"></select>
    </div>
    <div class="knoepfe">
      <button type="submit" id="F_UebenEinstellungen_OK">OK</button>
      <button type="button" id="F_UebenEinstellungen_Abbruch">Abbruch</button>
    </div>
  </form>
</dialog>`;

// How a task is answered, as the C++ layer counts it (TAntwortart).
const ZAHL = 0;
const JA_NEIN = 1;
const KNOTEN = 2;

// The session's fixed start seed for tests (?test&saat=N, decimal as SaatText writes it),
// or null: the core then draws one from the random device's 64 bits.
function festeSaat(testlauf) {
    const fest = new URLSearchParams(location.search).get("saat");
    return testlauf ? fest : null;
}

// erstelleUebung({ modul, seite, erklaerung, eingabezeile, hinweisZuLang, testlauf }): modul
// is the C++ module, seite its Module.seite (the task's surface goes there), erklaerung the
// explanation window, eingabezeile and hinweisZuLang the input line's rule.
export function erstelleUebung({ modul, seite, erklaerung, eingabezeile, hinweisZuLang, testlauf }) {
    const vorlage = document.createElement("template");
    vorlage.innerHTML = MARKUP;
    // Before the explanation, which opens over the panel.
    document.getElementById("F_Erklaerung").before(vorlage.content);

    const element = (id) => document.getElementById(id);
    const fenster = element("F_Uebung");
    const bild = element("F_Uebung_Bild");
    const platz = element("F_Uebung_Platz");
    const leinwand = element("PB_Aufgabe");
    const frage = element("LB_Frage");
    const form = element("F_Uebung_Form");
    const antwort = element("ED_Antwort");
    const hinweis = element("ED_Antwort_Hinweis");
    const knotenwahl = element("CB_Knoten");
    const pruefen = element("BT_Pruefen");
    const ja = element("BT_Ja");
    const nein = element("BT_Nein");
    const rueckmeldung = element("LB_Rueckmeldung");
    const punkte = element("LB_Punkte");
    const saat = element("LB_Saat");
    const zurErklaerung = element("BT_Erklaerung");
    const neueAufgabeKnopf = element("BT_NeueAufgabe");
    const dialog = element("F_UebenEinstellungen");
    const felder = {
        von: element("SE_KnotenVon"),
        bis: element("SE_KnotenBis"),
        hoehe: element("SE_HoeheMax"),
        suchbaum: element("CB_Suchbaum"),
        fehler: element("CB_Fehler"),
        frage: element("CB_Frage"),
    };

    const kern = {
        beginne: modul.cwrap("uebungBeginne", "number", ["string"]),
        beginneZufaellig: modul.cwrap("uebungBeginneZufaellig", null, ["number", "number"]),
        neueAufgabe: modul.cwrap("uebungNeueAufgabe", null, []),
        zeichne: modul.cwrap("uebungZeichne", "number", []),
        antwortart: modul.cwrap("uebungAntwortart", "number", []),
        maxZeichen: modul.cwrap("uebungMaxZeichen", "number", []),
        knotenantwort: modul.cwrap("uebungKnotenantwort", "string", ["number"]),
        jaNeinAntwort: modul.cwrap("uebungJaNeinAntwort", "string", ["number"]),
        fragetext: modul.cwrap("uebungFragetext", "string", []),
        text: modul.cwrap("uebungText", "string", []),
        beschreibung: modul.cwrap("uebungBeschreibung", "string", []),
        saat: modul.cwrap("uebungSaat", "string", []),
        knoten: modul.cwrap("uebungKnoten", "string", []),
        knotenBei: modul.cwrap("uebungKnotenBei", "number", ["number", "number"]),
        antworte: modul.cwrap("uebungAntworte", null, ["string", "number"]),
        rueckmeldung: modul.cwrap("uebungRueckmeldung", "string", []),
        erklaerFrage: modul.cwrap("uebungErklaerFrage", "number", []),
        erklaerSchritt: modul.cwrap("uebungErklaerSchritt", "number", []),
        punkte: modul.cwrap("uebungPunkte", "string", []),
        setzeEinstellungen: modul.cwrap("uebungSetzeEinstellungen", null, Array(6).fill("number")),
        einstellungen: modul.cwrap("uebungEinstellungen", "string", []),
        fragenname: modul.cwrap("uebungFragenname", "string", ["number"]),
        fehlername: modul.cwrap("uebungFehlername", "string", ["number"]),
        maxKnoten: modul.cwrap("maxZufallsKnoten", "number", []),
    };
    const kodierer = new TextEncoder();

    const flaeche = erklaerung.neueFlaeche(bild, platz, leinwand);
    seite.aufgabe = flaeche;
    // A fixed seed that is no number gives way to a random one.
    const fest = festeSaat(testlauf);
    if (fest === null || !kern.beginne(fest)) kern.beginneZufaellig(...crypto.getRandomValues(new Uint32Array(2)));

    // --- The task --------------------------------------------------------------------------

    let art = -1;
    let fokusDavor = null;
    let alterWert = ""; // the answer line's last text the rule took
    let maxZeichen = 0;

    function zeichne() {
        if (fenster.open && art !== -1) kern.zeichne();
    }

    function zeigePunkte() {
        punkte.textContent = kern.punkte();
    }

    function neueAufgabe() {
        kern.neueAufgabe();
        art = kern.antwortart();
        maxZeichen = kern.maxZeichen();
        frage.textContent = kern.fragetext();
        element("PB_Aufgabe_Beschreibung").textContent = kern.beschreibung();
        saat.textContent = `Saat: ${kern.saat()}`;
        rueckmeldung.textContent = "";
        hinweis.textContent = "";
        antwort.value = "";
        alterWert = "";
        zurErklaerung.disabled = kern.erklaerFrage() === -1;
        const mitZeile = art !== JA_NEIN && art !== KNOTEN;
        antwort.hidden = !mitZeile;
        antwort.inputMode = art === ZAHL ? "numeric" : "text";
        knotenwahl.hidden = art !== KNOTEN;
        pruefen.hidden = art === JA_NEIN;
        ja.hidden = nein.hidden = art !== JA_NEIN;
        const leer = document.createElement("option");
        leer.value = "";
        knotenwahl.replaceChildren(
            leer,
            ...kern
                .knoten()
                .split("\n")
                .map((wert, k) => {
                    const option = document.createElement("option");
                    option.value = String(k);
                    option.textContent = wert;
                    return option;
                }),
        );
        zeigePunkte();
        bild.scrollTo(0, 0);
        flaeche.einpassen = true;
        flaeche.male(zeichne);
        const erstes = mitZeile ? antwort : art === KNOTEN ? knotenwahl : ja;
        erstes.focus();
    }

    function oeffne() {
        if (!fenster.open) {
            const aktiv = document.activeElement;
            fokusDavor = aktiv instanceof HTMLElement && !fenster.contains(aktiv) ? aktiv : null;
            fenster.show();
        }
        neueAufgabe();
    }

    function schliesse() {
        if (fenster.open) fenster.close();
    }

    fenster.addEventListener("close", () => {
        if (fenster.contains(document.activeElement) || document.activeElement === document.body) {
            if (fokusDavor?.isConnected) fokusDavor.focus();
        }
        fokusDavor = null;
    });

    // --- Answers ---------------------------------------------------------------------------

    function antworte(text) {
        kern.antworte(text, kodierer.encode(text).length);
        // Emptied first, so that the same sentence twice is heard twice.
        rueckmeldung.textContent = "";
        rueckmeldung.textContent = kern.rueckmeldung();
        zeigePunkte();
        zurErklaerung.disabled = kern.erklaerFrage() === -1;
    }

    // The answer line follows the input line's rule, as the input dialog's does.
    antwort.addEventListener("input", () => {
        const wert = eingabezeile(antwort.value, maxZeichen);
        if (wert === null) {
            antwort.value = alterWert;
            hinweis.textContent = hinweisZuLang(maxZeichen);
            return;
        }
        if (wert !== antwort.value) antwort.value = wert;
        alterWert = wert;
        hinweis.textContent = "";
    });

    form.addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        if (art !== KNOTEN) antworte(antwort.value);
        else antworte(knotenwahl.value === "" ? "" : kern.knotenantwort(Number(knotenwahl.value)));
    });
    ja.addEventListener("click", () => antworte(kern.jaNeinAntwort(1)));
    nein.addEventListener("click", () => antworte(kern.jaNeinAntwort(0)));

    // A click on a node chooses it.
    leinwand.addEventListener("click", (ereignis) => {
        if (art !== KNOTEN) return;
        const rahmen = platz.getBoundingClientRect();
        const x = Math.floor((ereignis.clientX - rahmen.left) / flaeche.massstab);
        const y = Math.floor((ereignis.clientY - rahmen.top) / flaeche.massstab);
        const knoten = kern.knotenBei(x, y);
        if (knoten === -1) return;
        knotenwahl.value = String(knoten);
        knotenwahl.focus();
    });

    zurErklaerung.addEventListener("click", () => {
        const welche = kern.erklaerFrage();
        if (welche !== -1) erklaerung.oeffne(welche, { schritt: kern.erklaerSchritt(), aufgabe: true });
    });
    neueAufgabeKnopf.addEventListener("click", neueAufgabe);
    element("F_Uebung_Schliessen").addEventListener("click", schliesse);

    // Escape closes the panel; Alt with a button's letter presses it, before the menus see it.
    fenster.addEventListener("keydown", (ereignis) => {
        if (ereignis.key === "Escape" && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey) {
            ereignis.preventDefault();
            schliesse();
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

    // Scrolling, resizing or new colours show the picture anew.
    const zeichneNeu = () => {
        if (flaeche.veraltet()) zeichne();
    };
    bild.addEventListener("scroll", zeichneNeu, { passive: true });
    new ResizeObserver(zeichneNeu).observe(bild);
    flaeche.beiFarbwechsel = zeichne;

    // --- Settings --------------------------------------------------------------------------

    const maxKnoten = kern.maxKnoten();
    for (const feld of [felder.von, felder.bis, felder.hoehe]) feld.max = String(maxKnoten);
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
    felder.fehler.replaceChildren(...namen(kern.fehlername, 0));
    felder.frage.replaceChildren(...namen(kern.fragenname, -1));

    let einstellungenVorher = null;
    function zeigeEinstellungen() {
        const [von, bis, hoehe, suchbaum, fehler, welche] = kern.einstellungen().split(",").map(Number);
        felder.von.value = String(von);
        felder.bis.value = String(bis);
        felder.hoehe.value = String(hoehe);
        felder.suchbaum.checked = suchbaum === 1;
        felder.fehler.value = String(fehler);
        felder.frage.value = String(welche);
        einstellungenVorher = [von, bis, hoehe];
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

    // What is no number keeps what was held; the limits are Begrenze's.
    const zahl = (feld, vorher) => {
        const wert = Number.parseInt(feld.value, 10);
        return Number.isFinite(wert) ? wert : vorher;
    };
    element("F_UebenEinstellungen_Form").addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        const [von, bis, hoehe] = einstellungenVorher;
        kern.setzeEinstellungen(
            zahl(felder.von, von),
            zahl(felder.bis, bis),
            zahl(felder.hoehe, hoehe),
            felder.suchbaum.checked ? 1 : 0,
            Number(felder.fehler.value),
            Number(felder.frage.value),
        );
        dialog.close();
    });
    element("F_UebenEinstellungen_Abbruch").addEventListener("click", () => dialog.close());

    return {
        // "Neue Aufgabe": opens the panel if need be, with the next task.
        neueAufgabe: oeffne,
        einstellungen: zeigeEinstellungen,
        schliesse() {
            schliesse();
            if (dialog.open) dialog.close();
        },
        // For tests: the task's tree text and what its canvas holds.
        ...(testlauf ? { text: () => kern.text(), flaeche } : {}),
    };
}
