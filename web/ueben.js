// Practice: the panel F_Uebung with a random task, and its settings F_UebenEinstellungen.
// Loaded only when the menu "Üben" is first used, so the page starts without it. The
// session, the tasks, the checking, the feedback, the score and the settings' limits are
// the C++ layer's (TUebung); this module shows them and hands the answers over.

// The session's fixed start seed for tests (?test&saat=N, decimal as SaatText writes it),
// or null: the core then draws one from the random device's 64 bits.
function festeSaat(testlauf) {
    const fest = new URLSearchParams(location.search).get("saat");
    return testlauf ? fest : null;
}

// erstelleUebung({ kern, seite, erklaerung, eingabezeile, hinweisZuLang, testlauf }): kern
// is the C++ layer's functions as schnittstelle.js binds them, seite its Module.seite (the
// task's surface goes there), erklaerung the explanation window, eingabezeile and
// hinweisZuLang the input line's rule.
export function erstelleUebung({ kern: k, seite, erklaerung, eingabezeile, hinweisZuLang, testlauf }) {
    // How a task is answered, as the C++ layer counts it.
    const { zahl: ZAHL, jaNein: JA_NEIN, knoten: KNOTEN } = k.ANTWORTART;
    // The panels from index.html's template, before the explanation, which opens over them.
    document.getElementById("F_Erklaerung").before(document.getElementById("V_Uebung").content.cloneNode(true));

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
        beginne: k.uebungBeginne,
        beginneZufaellig: k.uebungBeginneZufaellig,
        neueAufgabe: k.uebungNeueAufgabe,
        zeichne: k.uebungZeichne,
        knotenNachPfeil: k.uebungKnotenNachPfeil,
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
        punkte: k.uebungPunkte,
        setzeEinstellungen: k.uebungSetzeEinstellungen,
        einstellungen: k.uebungEinstellungen,
        korrekturen: k.uebungKorrekturen,
        fragenname: k.uebungFragenname,
        fehlername: k.uebungFehlername,
        maxKnoten: k.maxZufallsKnoten,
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

    // The chosen node, -1 for none.
    const gewaehlt = () => (art === KNOTEN && knotenwahl.value !== "" ? Number(knotenwahl.value) : -1);

    function zeichne() {
        if (fenster.open && art !== -1) kern.zeichne(gewaehlt());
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
        // Where a node is asked, the picture takes the arrow keys.
        if (art === KNOTEN) leinwand.tabIndex = 0;
        else leinwand.removeAttribute("tabindex");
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
        zeichne();
        knotenwahl.focus();
    });
    knotenwahl.addEventListener("change", zeichne);

    // The arrow keys move the choice through the picture, as the core says (TPfeil).
    const { links, rechts, hoch, runter } = k.PFEIL;
    const PFEILE = { ArrowLeft: links, ArrowRight: rechts, ArrowUp: hoch, ArrowDown: runter };
    leinwand.addEventListener("keydown", (ereignis) => {
        if (art !== KNOTEN || ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
        const anzahl = knotenwahl.options.length - 1;
        let knoten;
        if (ereignis.key in PFEILE) knoten = kern.knotenNachPfeil(gewaehlt(), PFEILE[ereignis.key]);
        else if (ereignis.key === "Home") knoten = 0;
        else if (ereignis.key === "End") knoten = anzahl - 1;
        else return;
        ereignis.preventDefault();
        if (knoten < 0) return;
        knotenwahl.value = String(knoten);
        zeichne();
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
        zeigeKorrekturen();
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
    const baumwerte = () => {
        const [von, bis, hoehe] = einstellungenVorher;
        return [
            zahl(felder.von, von),
            zahl(felder.bis, bis),
            zahl(felder.hoehe, hoehe),
            felder.suchbaum.checked ? 1 : 0,
            Number(felder.fehler.value),
        ];
    };
    // What the core will correct is said before OK, as the fields change.
    const korrektur = element("LB_Korrektur");
    function zeigeKorrekturen() {
        const text = kern.korrekturen(...baumwerte());
        if (korrektur.textContent !== text) korrektur.textContent = text;
    }
    for (const feld of Object.values(felder)) feld.addEventListener("input", zeigeKorrekturen);
    felder.suchbaum.addEventListener("change", zeigeKorrekturen);
    felder.fehler.addEventListener("change", zeigeKorrekturen);
    element("F_UebenEinstellungen_Form").addEventListener("submit", (ereignis) => {
        ereignis.preventDefault();
        kern.setzeEinstellungen(...baumwerte(), Number(felder.frage.value));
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
