// The drawing as a tree to walk, as the WAI-ARIA tree pattern has it: inside the canvas a
// tree item for each node, named by the core's words, the focus roving among them by the
// core's keys (the window's: ↓/↑ pre-order, → first child, ← parent, L/R left/right
// child, Pos1/Ende, Enter where the focus is). The canvas rings the focused node.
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

function eintrag(knoten, nummer) {
    const element = document.createElement("div");
    element.setAttribute("role", "treeitem");
    element.id = `PB_Baum_Knoten_${nummer}`;
    element.setAttribute("aria-level", knoten.ebene);
    element.setAttribute("aria-posinset", knoten.stelle);
    element.setAttribute("aria-setsize", knoten.geschwister);
    // The tree stands open; a node with children says so.
    if (knoten.kinder > 0) element.setAttribute("aria-expanded", "true");
    element.tabIndex = -1;
    element.textContent = knoten.worte;
    return element;
}

// kern: the boundary's functions and codes; baum: the canvas (role tree); ansage: a live
// region; zeigeRing(k): draws the canvas with node k ringed, -1 for none.
export function erstelleErkundung({ kern, baum, ansage, zeigeRing }) {
    let eintraege = [];
    let fokus = -1;

    function setzeFokus(knoten, fokussieren) {
        eintraege[fokus]?.setAttribute("tabindex", "-1");
        fokus = knoten;
        const neu = eintraege[fokus];
        if (!neu) return;
        neu.tabIndex = 0;
        if (fokussieren) neu.focus();
    }

    function neuerBaum() {
        eintraege = leseKnoten(kern.baumknoten()).map(eintrag);
        baum.replaceChildren(...eintraege);
        fokus = -1;
        setzeFokus(eintraege.length > 0 ? 0 : -1, false);
    }

    function taste(ereignis) {
        if (fokus < 0 || ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
        if (ereignis.key === "Enter") {
            ansage.textContent = "";
            ansage.textContent = kern.standort(fokus);
        } else if (TASTEN[ereignis.key]) {
            const ziel = kern.erkunde(fokus, kern.ERKUNDUNG[TASTEN[ereignis.key]]);
            if (ziel >= 0) setzeFokus(ziel, true);
            zeigeRing(fokus);
        } else {
            return;
        }
        ereignis.preventDefault();
    }

    baum.addEventListener("keydown", taste);
    baum.addEventListener("focusin", () => zeigeRing(fokus));
    baum.addEventListener("focusout", (ereignis) => {
        if (!baum.contains(ereignis.relatedTarget)) zeigeRing(-1);
    });
    return { neuerBaum, fokus: () => fokus };
}
