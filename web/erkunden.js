// The drawing as a tree to walk, as the WAI-ARIA tree pattern has it: inside the canvas a
// tree item for each node, named by the core's words, the focus roving among them by the
// core's keys (the window's: ↓/↑ pre-order, → first child, ← parent, L/R left/right
// child, Pos1/Ende, Enter where the focus is), and the pattern's folding: → opens a closed
// node, ← closes an open one, and a closed node's subtree is hidden, in the tree and on the
// canvas, as the core says. The canvas rings the focused node. The explanation's and the
// practice's pictures are walked the same way, without folding; there Enter or Space may
// choose the node instead (waehle).
// Without side effects; the page makes one with erstelleErkundung.

// The keys and what they ask of the core (its TErkundung).
const TASTEN = {
    ArrowDown: "naechster",
    ArrowUp: "voriger",
    ArrowRight: "erstesKind",
    ArrowLeft: "eltern",
    Home: "wurzel",
    End: "letzter",
    l: "linkesKind",
    L: "linkesKind",
    r: "rechtesKind",
    R: "rechtesKind",
};

// The core's line for a node: "ebene|stelle|geschwister|kinder|worte".
export function leseKnoten(zeilen) {
    if (zeilen === "") return [];
    return zeilen.split("\n").map((zeile) => {
        const [ebene, stelle, geschwister, kinder, ...worte] = zeile.split("|");
        return { ebene, stelle, geschwister, kinder: Number(kinder), worte: worte.join("|") };
    });
}

function eintrag(baum, knoten, nummer) {
    const element = document.createElement("div");
    element.setAttribute("role", "treeitem");
    element.id = `${baum.id}_Knoten_${nummer}`;
    element.setAttribute("aria-level", knoten.ebene);
    element.setAttribute("aria-posinset", knoten.stelle);
    element.setAttribute("aria-setsize", knoten.geschwister);
    // A new tree stands open; a node with children says so.
    if (knoten.kinder > 0) element.setAttribute("aria-expanded", "true");
    element.tabIndex = -1;
    element.textContent = knoten.worte;
    return element;
}

// A walk's state (w): the canvas and its items, each node's number of children, which
// nodes stand closed, the focused node (-1 for none), and what the page gave.

function setzeFokus(w, knoten, fokussieren) {
    w.eintraege[w.fokus]?.setAttribute("tabindex", "-1");
    w.fokus = knoten;
    const neu = w.eintraege[w.fokus];
    if (!neu) return;
    neu.tabIndex = 0;
    if (fokussieren) neu.focus();
}

const zuText = (w) => w.zu.map((z) => (z ? "1" : "0")).join("");

// What the closed nodes hide, as the core says: gone from the tree and from the canvas.
function zeigeZu(w) {
    const verborgen = [...w.kern.verborgene(zuText(w))].map((v) => v === "1");
    w.eintraege.forEach((eintrag, k) => {
        if (w.kinder[k] > 0) eintrag.setAttribute("aria-expanded", String(!w.zu[k]));
        eintrag.hidden = verborgen[k];
    });
    w.zeigeFaltung?.(verborgen, w.zu);
}

// The tree as the core lists it now, all open, the focus on node fokus (the root where
// that is none); the focus stays in the tree if it was there.
function neuerBaum(w, fokus = 0) {
    const knoten = leseKnoten(w.kern.baumknoten(w.bild));
    const imBaum = w.baum.contains(document.activeElement);
    w.eintraege = knoten.map((k, i) => eintrag(w.baum, k, i));
    w.kinder = knoten.map((k) => k.kinder);
    w.zu = knoten.map(() => false);
    w.baum.replaceChildren(...w.eintraege);
    w.fokus = -1;
    setzeFokus(w, w.eintraege.length > 0 ? Math.max(0, Math.min(fokus, knoten.length - 1)) : -1, imBaum);
    w.zeigeFaltung?.([], []);
}

// A key of the walk: the core says where the focus goes and which node opens or closes.
function gehe(w, code) {
    const schalter = w.kern.erkundeSchalter(w.bild, w.fokus, code, zuText(w));
    const ziel = w.kern.erkunde(w.bild, w.fokus, code, zuText(w));
    if (schalter >= 0) {
        w.zu[schalter] = !w.zu[schalter];
        zeigeZu(w);
    }
    if (ziel >= 0) setzeFokus(w, ziel, true);
    w.zeigeRing(w.fokus);
}

function taste(w, ereignis) {
    if (w.fokus < 0 || ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
    const wahl = ereignis.key === "Enter" || ereignis.key === " ";
    if (wahl && w.waehle?.(w.fokus)) {
        ereignis.preventDefault();
    } else if (ereignis.key === "Enter") {
        w.ansage.textContent = "";
        w.ansage.textContent = w.kern.standort(w.bild, w.fokus);
    } else if (TASTEN[ereignis.key]) {
        gehe(w, w.kern.ERKUNDUNG[TASTEN[ereignis.key]]);
    } else {
        return;
    }
    ereignis.preventDefault();
}

// kern: the boundary's functions and codes; bild: which picture (kern.BILD), the drawing
// unless given; baum: its canvas (role tree); ansage: a live
// region; zeigeRing(k): draws the canvas with node k ringed, -1 for none; zeigeFaltung(
// verborgen, zu), optional: which nodes are hidden and which closed (arrays by node), for
// the canvas's next drawing; waehle(k), optional: Enter or Space on node k, true where it
// chose the node (else Enter says where the focus is).
export function erstelleErkundung({ kern, bild = 0, baum, ansage, zeigeRing, zeigeFaltung, waehle }) {
    const w = {
        kern,
        bild,
        baum,
        ansage,
        zeigeRing,
        zeigeFaltung,
        waehle,
        eintraege: [],
        kinder: [],
        zu: [],
        fokus: -1,
    };
    baum.addEventListener("keydown", (ereignis) => taste(w, ereignis));
    baum.addEventListener("focusin", () => zeigeRing(w.fokus));
    baum.addEventListener("focusout", (ereignis) => {
        if (!baum.contains(ereignis.relatedTarget)) zeigeRing(-1);
    });
    return { neuerBaum: (fokus) => neuerBaum(w, fokus), fokus: () => w.fokus };
}
