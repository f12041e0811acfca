// The main window's menu bar: the questions' items from the core's table, and the keys and
// the mouse as on the desktop. Without side effects; the page sets it up with richteMenuesEin.

const element = (id) => document.getElementById(id);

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

// The questions' items come from the core's table (fragen, its rows): each in its menu, and
// in "Erklären" those of one menu together; both before the items index.html writes into a
// list.
function erzeugeFragenmenues(fragen) {
    const vorne = (liste) => {
        const erstes = liste.firstElementChild;
        return (eintrag) => liste.insertBefore(eintrag, erstes);
    };
    const listen = new Map();
    const erklaeren = vorne(element("Erklaeren1_Liste"));
    let voriges = null;
    for (const zeile of fragen) {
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

let fenster;
let leiste;
let memo;
let kopfeintraege;
let menues;
let faktor;
let beimOeffnen;
let aktion;
// Where the keyboard goes back to when the menu bar is left.
let fokusDavor;

const menueVon = (kopf) => menues.get(kopf);
const eintraegeVon = (kopf) => [...menueVon(kopf).querySelectorAll("[role^=menuitem]")];
const nachbar = (liste, eintrag, schritt) => liste[(liste.indexOf(eintrag) + schritt + liste.length) % liste.length];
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
    beimOeffnen(kopf);
    const eintraege = eintraegeVon(kopf);
    if (wohin === "erster") eintraege[0].focus();
    else if (wohin === "letzter") eintraege[eintraege.length - 1].focus();
    else fokussiereKopf(kopf);
}

// A menu stays on the screen: moved left by what would run off its right edge (never past
// the left one), and scrolling where the room below its head is shorter than the menu.
// The style sheet places it by these properties, in the window's own (zoomed) pixels.
function passeMenueEin(liste) {
    const f = faktor();
    // Heads wrapped to more than one row: the menu opens below them all, covering none.
    const kopfhoehe = kopfeintraege[0].getBoundingClientRect().height;
    leiste.classList.toggle("umbrochen", leiste.getBoundingClientRect().height > 1.5 * kopfhoehe);
    liste.style.removeProperty("--menue-links");
    liste.style.removeProperty("--menue-hoehe");
    // Where the heads take two rows, a menu opens below both and covers none of them.
    const unter = leiste.getBoundingClientRect().bottom - liste.parentElement.getBoundingClientRect().bottom;
    if (unter > 0.5) liste.style.setProperty("--menue-oben", `${unter / f}px`);
    else liste.style.removeProperty("--menue-oben");
    const r = liste.getBoundingClientRect();
    const ueber = Math.min(r.right - document.documentElement.clientWidth, r.left);
    if (ueber > 0) liste.style.setProperty("--menue-links", `${-ueber / f}px`);
    const raum = innerHeight - r.top;
    // At least two items (a quarter of a short menu), even where the room is less.
    const wenigstens = Math.min(r.height / 4, 2 * kopfhoehe);
    if (r.height > raum) liste.style.setProperty("--menue-hoehe", `${Math.max(raum, wenigstens) / f}px`);
}

function verlasseLeiste() {
    schliesseMenues();
    fokussiereKopf(kopfeintraege[0]);
    (fokusDavor?.isConnected ? fokusDavor : memo).focus();
}

function fuehreAus(eintrag) {
    if (eintrag.getAttribute("aria-disabled") === "true") return;
    verlasseLeiste();
    aktion(eintrag);
}

function kopftaste(kopf, ereignis) {
    const seitwaerts = (schritt) => () =>
        offenerKopf()
            ? oeffneMenue(nachbar(kopfeintraege, kopf, schritt), "erster")
            : fokussiereKopf(nachbar(kopfeintraege, kopf, schritt));
    const aktionen = {
        ArrowRight: seitwaerts(1),
        ArrowLeft: seitwaerts(-1),
        ArrowDown: () => oeffneMenue(kopf, "erster"),
        ArrowUp: () => oeffneMenue(kopf, "letzter"),
        Enter: () => oeffneMenue(kopf, "erster"),
        " ": () => oeffneMenue(kopf, "erster"),
        Home: () => fokussiereKopf(kopfeintraege[0]),
        End: () => fokussiereKopf(kopfeintraege[kopfeintraege.length - 1]),
        Escape: () => verlasseLeiste(),
    };
    const kuerzel = kopfeintraege.find((k) => k.dataset.kuerzel === ereignis.key.toLowerCase());
    const taste = aktionen[ereignis.key] ?? (kuerzel && !ereignis.altKey ? () => oeffneMenue(kuerzel, "erster") : null);
    if (ereignis.key === "Tab") schliesseMenues();
    if (!taste) return;
    ereignis.preventDefault();
    taste();
}

function eintragstaste(kopf, eintrag, ereignis) {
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
    const taste = aktionen[ereignis.key] ?? (kuerzel ? () => fuehreAus(kuerzel) : null);
    if (!taste) return;
    ereignis.preventDefault();
    taste();
}

// The head a mouse moved to while another menu was open: the click that follows keeps
// its menu open rather than closing it again. A touch has no such moving.
let kopfDurchZeigen;

function verdrahteKopf(kopf) {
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
    kopf.addEventListener("keydown", (ereignis) => kopftaste(kopf, ereignis));
    for (const eintrag of eintraegeVon(kopf)) {
        eintrag.addEventListener("click", () => fuehreAus(eintrag));
        eintrag.addEventListener("pointerenter", (ereignis) => {
            if (ereignis.pointerType === "mouse") eintrag.focus();
        });
        eintrag.addEventListener("keydown", (ereignis) => eintragstaste(kopf, eintrag, ereignis));
    }
}

// F10 and Alt with a head's letter enter the menu bar, as on the desktop; a click elsewhere
// closes an open menu.
function verdrahteDokument() {
    document.addEventListener("focusin", (ereignis) => {
        if (!leiste.contains(ereignis.target) && !ereignis.target.closest("dialog:modal")) fokusDavor = ereignis.target;
    });
    document.addEventListener("keydown", (ereignis) => {
        if (!fenster.isConnected || document.querySelector("dialog:modal")) return;
        const kuerzel = kopfeintraege.find((k) => k.dataset.kuerzel === ereignis.key.toLowerCase());
        const nurF10 = !ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey && !ereignis.shiftKey;
        if (ereignis.key === "F10" && nurF10) {
            ereignis.preventDefault();
            if (leiste.contains(document.activeElement)) verlasseLeiste();
            else fokussiereKopf(kopfeintraege[0]);
        } else if (ereignis.altKey && !ereignis.ctrlKey && !ereignis.metaKey && kuerzel) {
            ereignis.preventDefault();
            oeffneMenue(kuerzel, "erster");
        }
    });
    document.addEventListener("pointerdown", (ereignis) => {
        if (fenster.isConnected && !leiste.contains(ereignis.target)) schliesseMenues();
    });
}

// teile: fenster, leiste and memo, the window, its menu bar and where the keyboard goes
// by default; fragen, the core's question rows; faktor(), the window's scale;
// beimOeffnen(kopf), a menu opens; fuehreAus(eintrag), an item free to use was chosen (the
// bar is left by then).
export function richteMenuesEin(teile) {
    ({ fenster, leiste, memo, faktor, beimOeffnen, fuehreAus: aktion } = teile);
    fokusDavor = memo;
    erzeugeFragenmenues(teile.fragen);
    kopfeintraege = [...leiste.querySelectorAll(":scope > .menue > [role=menuitem]")];
    // Kept, since after "Beenden" the menus are no longer in the document.
    menues = new Map(kopfeintraege.map((kopf) => [kopf, element(kopf.getAttribute("aria-controls"))]));
    for (const kopf of kopfeintraege) verdrahteKopf(kopf);
    verdrahteDokument();
}
