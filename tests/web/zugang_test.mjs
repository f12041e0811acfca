// The page as a screen reader finds it, from Chromium's accessibility tree, and axe-core's
// rules on the window and its dialogs:
//   node --test tests/web/zugang_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { ausgabe, axeVerletzungen, erklaere, neuVonPreOrder, starteBrowser, waehle } from "./browser.mjs";

const PAINTBOX = "Strukturierte Ausgabe in Paintbox:";
const VORGABE_BESCHREIBUNG =
    "Baum mit 9 Knoten, Höhe 4. Wurzel 5. 5 hat links 3 und rechts 8. 3 hat links 1 und rechts 4. " +
    "1 hat nur rechts 2. 2 ist ein Blatt. 4 ist ein Blatt. 8 hat links 7 und rechts 9. " +
    "7 hat nur links 6. 6 ist ein Blatt. 9 ist ein Blatt.";

// --- Browser and server ------------------------------------------------------------------

let browser;
let basis;
let beende;

before(async () => {
    ({ browser, wurzeladresse: basis, beende } = await starteBrowser());
});

after(async () => {
    await beende?.();
});

const FASSUNGEN = [
    ["über HTTP", () => basis],
    ["als eine Datei von file://", () => pathToFileURL(path.join(ausgabe, "astorama.html")).href],
];

// --- Driving the page --------------------------------------------------------------------

const WARTEZEIT = 5000;

async function oeffne(adresse) {
    const seite = await browser.newPage();
    seite.setDefaultTimeout(WARTEZEIT);
    seite.fehler = [];
    seite.on("pageerror", (f) => seite.fehler.push(f.message));
    await seite.goto(`${adresse}?test`);
    await seite.waitForSelector("#F_Baum[data-bereit]");
    return seite;
}

async function schliesse(seite, id) {
    await seite.keyboard.press("Enter");
    await seite.waitForSelector(`#${id}:not([open])`);
}

// --- The accessibility tree --------------------------------------------------------------

function* knoten(wurzel) {
    yield wurzel;
    for (const kind of wurzel.children ?? []) yield* knoten(kind);
}

const baumAlsText = (k) =>
    [...knoten(k)]
        .filter((n) => n.role === "StaticText")
        .map((n) => n.name)
        .join("");

// What a screen reader is given: the paint box's role, name and description, and what
// the live region says (null when the page has none).
async function gehoert(seite) {
    const baum = await seite.accessibility.snapshot({ interestingOnly: false });
    const alle = [...knoten(baum)];
    const bild = alle.find((n) => n.name === PAINTBOX && !["StaticText", "InlineTextBox"].includes(n.role));
    const live = alle.filter((n) => n.live === "polite");
    assert.ok(live.length <= 1, "mehr als eine Ansage");
    return {
        rolle: bild?.role,
        beschreibung: bild?.description,
        ansage: live.length === 1 ? baumAlsText(live[0]) : null,
    };
}

async function offenerDialog(seite) {
    const baum = await seite.accessibility.snapshot();
    const dialog = [...knoten(baum)].find((n) => n.role === "alertdialog" || n.role === "dialog");
    assert.ok(dialog, "kein Dialog im Baum");
    return { rolle: dialog.role, name: dialog.name, beschreibung: dialog.description, modal: dialog.modal };
}

// --- The drawing in words ----------------------------------------------------------------

// Steps one after another on one page: the command (a text for "Neu von PreOrder", null
// for "Abbruch", "laden" for the page as it starts), the error box it shows, and what a
// listener is given afterwards.
const SCHRITTE = [
    ["laden", null, "Kein Baum.", ""],
    [undefined, null, VORGABE_BESCHREIBUNG, "Baum mit 9 Knoten gezeichnet."],
    [
        "5,3",
        null,
        "Baum mit 2 Knoten, Höhe 2. Wurzel 5. 5 hat nur links 3. 3 ist ein Blatt.",
        "Baum mit 2 Knoten gezeichnet.",
    ],
    [null, null, "Kein Baum.", "Kein Baum."],
    ["7", null, "Baum mit 1 Knoten, Höhe 1. Wurzel 7. 7 ist ein Blatt.", "Baum mit 1 Knoten gezeichnet."],
    // The failed reading erases the drawing, and the description with it.
    ["5,,3", "',3' ist kein gültiger Integerwert.", "Kein Baum.", "Kein Baum."],
    [undefined, null, VORGABE_BESCHREIBUNG, "Baum mit 9 Knoten gezeichnet."],
];

// The answers of the default tree: the box's visible text and its description.
const ANTWORTEN = [
    ["Hhe1", "4", "Höhe: 4"],
    ["Elementanzahl1", "9", "Knotenanzahl: 9"],
    ["Blattanzahl1", "4", "Blattanzahl: 4"],
    ["Suchbaum1", "JA, ist ein Suchbaum", "Suchbaum: JA, ist ein Suchbaum"],
    ["AVLBaum1", "JA, ist ein AVL-Baum", "AVL-Baum: JA, ist ein AVL-Baum"],
];

for (const [fassung, adresse] of FASSUNGEN) {
    describe(`Astorama für das Ohr ${fassung}`, () => {
        test("die Zeichnung beschrieben und jeder neue Baum angesagt", async () => {
            const seite = await oeffne(adresse());
            try {
                for (const [text, fehler, beschreibung, ansage] of SCHRITTE) {
                    const schritt = text === "laden" ? "beim Laden" : `nach ${JSON.stringify(text ?? "Abbruch")}`;
                    if (text !== "laden") await neuVonPreOrder(seite, text);
                    if (fehler) {
                        await seite.waitForSelector("#D_Fehler[open]");
                        assert.deepEqual(
                            await offenerDialog(seite),
                            { rolle: "alertdialog", name: "Astorama", beschreibung: fehler, modal: true },
                            schritt,
                        );
                        await schliesse(seite, "D_Fehler");
                    }
                    assert.deepEqual(await gehoert(seite), { rolle: "tree", beschreibung, ansage }, schritt);
                }
                // The live region is there from the start, outside every dialog, and not seen.
                const region = await seite.$eval("#Ansage", (r) => {
                    const rahmen = r.getBoundingClientRect();
                    return { imDialog: r.closest("dialog") !== null, breite: rahmen.width, hoehe: rahmen.height };
                });
                assert.deepEqual(region, { imDialog: false, breite: 1, hoehe: 1 });
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });

        test("jede Antwort nennt ihre Frage", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite, undefined);
                for (const [frage, text, beschreibung] of ANTWORTEN) {
                    await waehle(seite, "Teste1", frage);
                    await seite.waitForSelector("#D_Meldung[open]");
                    assert.deepEqual(
                        await offenerDialog(seite),
                        { rolle: "alertdialog", name: "astorama", beschreibung, modal: true },
                        frage,
                    );
                    // What is seen stays as it was: the title and the answer alone.
                    const gesehen = await seite.$eval("#D_Meldung", (d) =>
                        d.querySelector("form").innerText.split("\n"),
                    );
                    assert.deepEqual(
                        gesehen.filter((z) => z.trim() !== ""),
                        ["astorama", text, "OK"],
                        frage,
                    );
                    await schliesse(seite, "D_Meldung");
                }
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    });
}

// --- axe-core ----------------------------------------------------------------------------

// Each state of the page, reached from a fresh one.
const ZUSTAENDE = [
    ["das Fenster mit dem Baum", async (seite) => neuVonPreOrder(seite, undefined)],
    [
        "eine offene Antwort",
        async (seite) => {
            await neuVonPreOrder(seite, undefined);
            await waehle(seite, "Teste1", "Suchbaum1");
            await seite.waitForSelector("#D_Meldung[open]");
        },
    ],
    [
        "der Eingabedialog",
        async (seite) => {
            await waehle(seite, "MI_Datei", "MI_Neu");
            await seite.waitForSelector("#D_Eingabe[open]");
        },
    ],
    [
        "die Fehlerbox",
        async (seite) => {
            await neuVonPreOrder(seite, "5,,3");
            await seite.waitForSelector("#D_Fehler[open]");
        },
    ],
    [
        "das offene Menü Teste",
        async (seite) => {
            await seite.click("#Teste1");
            await seite.waitForSelector("#Teste1_Liste:not([hidden])");
        },
    ],
];

describe("axe-core", () => {
    for (const [name, hin] of ZUSTAENDE) {
        test(`keine Verletzung: ${name}`, async () => {
            const seite = await oeffne(basis);
            try {
                await hin(seite);
                assert.deepEqual(await axeVerletzungen(seite), []);
            } finally {
                await seite.close();
            }
        });
    }
});

// --- The drawing walked node by node -----------------------------------------------------

// Keys pressed after Shift+Tab has brought the focus from the memo back to the drawing
// (which stands before it, on the left), and the node's item they
// lead to: its words, level, place and number of siblings, and whether it has children.
// The default tree in pre-order: 5 3 1 2 4 8 7 6 9.
const WEGE = [
    ["beim Eintreten die Wurzel", [], ["5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4", 1, 1, 1, true]],
    ["ab, ab, ab", ["ArrowDown", "ArrowDown", "ArrowDown"], ["2, rechts von 1, Ebene 4, Blatt", 4, 1, 1, false]],
    [
        "rechts, rechts",
        ["ArrowRight", "ArrowRight"],
        ["1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2", 3, 1, 2, true],
    ],
    [
        "R, L, links schließt, links zurück",
        ["r", "l", "ArrowLeft", "ArrowLeft"],
        ["8, rechts von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3", 2, 2, 2, true],
    ],
    ["Ende, auf", ["End", "ArrowUp"], ["6, links von 7, Ebene 4, Blatt", 4, 1, 1, false]],
    ["Ende, Pos1", ["End", "Home"], ["5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4", 1, 1, 1, true]],
    ["am Blatt bleibt rechts stehen", ["End", "ArrowRight", "l"], ["9, rechts von 8, Ebene 3, Blatt", 3, 2, 2, false]],
    [
        "ein Schritt zu weit auf bleibt",
        ["ArrowUp"],
        ["5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4", 1, 1, 1, true],
    ],
];

// The item with the focus, as the accessibility tree gives it, and the live region's text.
// Chromium brings its accessibility tree up to date after the frame, so it is read until
// the focus there has the words expected, at most 2 s; then as it stands.
async function imFokus(seite, worte) {
    let gelesen;
    for (let versuch = 0; versuch < 20; ++versuch) {
        const baum = await seite.accessibility.snapshot({ interestingOnly: false });
        const fokus = [...knoten(baum)].find((n) => n.focused);
        gelesen = [fokus?.role, fokus?.name, fokus?.level, fokus?.expanded ?? false];
        if (gelesen[1] === worte) break;
        await new Promise((fertig) => setTimeout(fertig, 100));
    }
    return gelesen;
}

async function rueckwaerts(seite) {
    await seite.keyboard.down("Shift");
    await seite.keyboard.press("Tab");
    await seite.keyboard.up("Shift");
}

// The input dialog gives the focus back to the memo once it has closed, a frame later: the
// walk starts from there when it has.
async function zurZeichnung(seite) {
    await neuVonPreOrder(seite);
    await vomMemoZurZeichnung(seite);
}

async function vomMemoZurZeichnung(seite) {
    await seite.waitForSelector("#D_Eingabe:not([open])");
    await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))));
    await seite.focus("#M_Ausgabe");
    await seite.waitForFunction(() => document.activeElement?.id === "M_Ausgabe");
    await rueckwaerts(seite);
    await seite.waitForFunction(() => document.activeElement?.getAttribute("role") === "treeitem");
}

describe("die Zeichnung Knoten für Knoten", () => {
    for (const [name, tasten, [worte, ebene, stelle, geschwister, kinder]] of WEGE) {
        test(name, async () => {
            const seite = await oeffne(basis);
            try {
                await zurZeichnung(seite);
                for (const taste of tasten) await seite.keyboard.press(taste);
                assert.deepEqual(await imFokus(seite, worte), ["treeitem", worte, ebene, kinder]);
                const attribute = await seite.evaluate(() => {
                    const e = document.activeElement;
                    return [
                        e.parentElement.id,
                        e.getAttribute("aria-posinset"),
                        e.getAttribute("aria-setsize"),
                        e.tabIndex,
                    ];
                });
                assert.deepEqual(attribute, ["PB_Baum", String(stelle), String(geschwister), 0]);
                // One item of the tree is in the tab order: the focused one.
                const tabbar = await seite.$$eval(
                    '#PB_Baum [role="treeitem"]',
                    (e) => e.filter((x) => x.tabIndex === 0).length,
                );
                assert.equal(tabbar, 1);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    }

    test("Enter sagt, wo der Fokus steht; ein neuer Baum beginnt an der Wurzel", async () => {
        const seite = await oeffne(basis);
        try {
            await zurZeichnung(seite);
            for (const taste of ["ArrowDown", "ArrowRight", "Enter"]) await seite.keyboard.press(taste);
            assert.equal(
                await seite.$eval("#Ansage", (a) => a.textContent),
                "Weg: 5, links 3, links 1. 1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2",
            );
            await neuVonPreOrder(seite, "7,4");
            // The focus was on a node the new tree replaced: it goes to the new root.
            const wurzel = "7, Wurzel, Ebene 1, Teilbaum mit 2 Knoten, Höhe 2";
            assert.deepEqual(await imFokus(seite, wurzel), ["treeitem", wurzel, 1, true]);
            const items = await seite.$$eval('#PB_Baum [role="treeitem"]', (e) =>
                e.map((x) => [x.textContent, x.tabIndex]),
            );
            assert.deepEqual(items, [
                ["7, Wurzel, Ebene 1, Teilbaum mit 2 Knoten, Höhe 2", 0],
                ["4, links von 7, Ebene 2, Blatt", -1],
            ]);
        } finally {
            await seite.close();
        }
    });

    // Folding, as the tree pattern has it: keys → the focused node's words, whether its
    // item is open (aria-expanded, null for a leaf) and how many items the accessibility
    // tree still shows.
    const FUENF = "5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4";
    const DREI = "3, links von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3";
    const ACHT = "8, rechts von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3";
    const SIEBEN = "7, links von 8, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2";
    for (const [name, tasten, erwartet] of [
        ["links schließt die Wurzel und verbirgt den Rest", ["ArrowLeft"], [FUENF, "false", 1]],
        ["ab führt aus der geschlossenen Wurzel nirgends hin", ["ArrowLeft", "ArrowDown"], [FUENF, "false", 1]],
        ["rechts öffnet und bleibt", ["ArrowLeft", "ArrowRight"], [FUENF, "true", 9]],
        ["rechts am offenen zum ersten Kind", ["ArrowLeft", "ArrowRight", "ArrowRight"], [DREI, "true", 9]],
        ["ab überspringt einen geschlossenen Teilbaum", ["ArrowDown", "ArrowLeft", "ArrowDown"], [ACHT, "true", 6]],
        ["auf kommt zum geschlossenen zurück", ["ArrowDown", "ArrowLeft", "ArrowDown", "ArrowUp"], [DREI, "false", 6]],
        ["links am geschlossenen zum Elternknoten", ["ArrowDown", "ArrowLeft", "ArrowLeft"], [FUENF, "true", 6]],
        ["Ende zum letzten gezeigten", ["r", "ArrowLeft", "Home", "End"], [ACHT, "false", 6]],
        ["L öffnet auf dem Weg zum Kind", ["r", "ArrowLeft", "l"], [SIEBEN, "true", 9]],
    ]) {
        test(`Falten: ${name}`, async () => {
            const seite = await oeffne(basis);
            try {
                await zurZeichnung(seite);
                for (const taste of tasten) await seite.keyboard.press(taste);
                const [worte, offen, gezeigt] = erwartet;
                const [rolle, gelesen, , aufgeklappt] = await imFokus(seite, worte);
                const baum = await seite.accessibility.snapshot({ interestingOnly: false });
                const items = [...knoten(baum)].filter((n) => n.role === "treeitem").length;
                const attribut = await seite.evaluate(() => document.activeElement.getAttribute("aria-expanded"));
                assert.deepEqual(
                    [rolle, gelesen, aufgeklappt, attribut, items],
                    ["treeitem", worte, offen === "true", offen, gezeigt],
                );
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    }

    // A new tree stands open, also one with as many nodes as the closed one had.
    test("ein neuer Baum steht offen, auch nach dem geschlossenen gleicher Größe", async () => {
        const seite = await oeffne(basis);
        try {
            await zurZeichnung(seite);
            await seite.keyboard.press("ArrowLeft");
            await neuVonPreOrder(seite);
            const items = await seite.$$eval('#PB_Baum [role="treeitem"]', (alle) =>
                alle.map((e) => [e.hidden, e.getAttribute("aria-expanded")]),
            );
            assert.equal(items.length, 9);
            assert.deepEqual(items[0], [false, "true"]);
            assert.deepEqual(
                items.filter(([verborgen]) => verborgen),
                [],
            );
            // And the keys walk it as open: down from the root goes into it.
            await imFokus(seite, FUENF);
            await seite.keyboard.press("ArrowDown");
            assert.equal((await imFokus(seite, DREI))[1], DREI);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    test("ein geschlossener Teilbaum fehlt im Bild, sein Knoten trägt ein +; offen ist er wieder da", async () => {
        const seite = await oeffne(basis);
        try {
            await zurZeichnung(seite);
            // Dark pixels where the values of 3's subtree (1, 2, 4: the 3rd to 5th) and the
            // mark below 3 stand (below the focus ring around 3).
            const dunkel = () =>
                seite.$eval("#PB_Baum", (box) => {
                    const werte = globalThis.astoramaZeichnung.filter((t) => t.art === "text");
                    const skala = box.width / 193;
                    const maler = box.getContext("2d");
                    const zaehle = (x, y, b, h) => {
                        const daten = maler.getImageData(
                            Math.round(x * skala),
                            Math.round(y * skala),
                            Math.round(b * skala),
                            Math.round(h * skala),
                        ).data;
                        let n = 0;
                        for (let i = 0; i < daten.length; i += 4) n += daten[i] < 128 ? 1 : 0;
                        return n;
                    };
                    const drei = werte[1];
                    return {
                        teilbaum: werte.slice(2, 5).reduce((n, t) => n + zaehle(t.x, t.y, 8, 14), 0),
                        marke: zaehle(drei.x - 1, drei.y + 19, 10, 9),
                    };
                });
            const offen = await dunkel();
            await seite.keyboard.press("ArrowDown");
            await seite.keyboard.press("ArrowLeft");
            const zu = await dunkel();
            await seite.keyboard.press("ArrowRight");
            const wieder = await dunkel();
            assert.ok(offen.teilbaum > 20 && zu.teilbaum === 0, JSON.stringify({ offen, zu }));
            assert.ok(zu.marke > offen.marke + 4, JSON.stringify({ offen, zu }));
            assert.equal(wieder.teilbaum, offen.teilbaum);
        } finally {
            await seite.close();
        }
    });

    test("der Knoten mit dem Fokus ist im Bild umrandet", async () => {
        const seite = await oeffne(basis);
        try {
            await neuVonPreOrder(seite);
            // The canvas's pixels on the ring's left side, beside the root's value.
            const linkerRand = () =>
                seite.$eval("#PB_Baum", (box) => {
                    const wurzel = globalThis.astoramaZeichnung.find((t) => t.art === "text");
                    const skala = box.width / 193;
                    const x = Math.round((wurzel.x - 4) * skala);
                    const daten = box.getContext("2d").getImageData(x - 1, 0, 3, box.height).data;
                    let dunkel = 0;
                    for (let i = 0; i < daten.length; i += 4) dunkel += daten[i] < 128 ? 1 : 0;
                    return dunkel;
                });
            const ohne = await linkerRand();
            await vomMemoZurZeichnung(seite);
            const mit = await linkerRand();
            assert.ok(mit > ohne + 4, `kein Ring um die Wurzel (${ohne} dunkle Punkte ohne, ${mit} mit)`);
            await seite.keyboard.press("Tab");
            const nach = await linkerRand();
            assert.ok(nach < mit - 4 && nach <= ohne + 4, `der Ring bleibt nach dem Fokus (${nach})`);
        } finally {
            await seite.close();
        }
    });
});

// The explanation's picture walked by the same keys at a step with marks: the tree, the
// question and how many steps "Weiter" went, the keys, and the focused node's words and
// level. The arrows walk there and take no step.
const WEGE_DER_ERKLAERUNG = [
    [
        "Höhe, ab, ab: der offene Aufruf mit dem Ring",
        [null, "ErHoehe", 2, ["ArrowDown", "ArrowDown"]],
        ["1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2; offener Aufruf; Knoten dieses Schritts", 3],
    ],
    [
        "Suchbaum am Ende: der Fehler und seine Notiz",
        ["10,5,#,#,15,20,#,#,12,#,#", "ErSuchbaum", 2, ["r"]],
        [
            "15, rechts von 10, Ebene 2, Teilbaum mit 3 Knoten, Höhe 2; Fehler; Knoten dieses Schritts; Notiz: max links 20 ≥ 15",
            2,
        ],
    ],
    [
        "Kette, Ende, links zurück",
        ["1,#,2,#,3,#,4", "ErKnotenanzahl", 5, ["End", "ArrowLeft"]],
        ["3, rechts von 2, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2; fertig; Knoten dieses Schritts; Notiz: n = 2", 3],
    ],
];

async function zurErklaerung(seite, text, eintrag, schritte) {
    await neuVonPreOrder(seite, ...(text === null ? [] : [text]));
    await seite.waitForSelector("#D_Eingabe:not([open])");
    await erklaere(seite, eintrag);
    for (let i = 0; i < schritte; ++i) await seite.click("#B_Weiter");
    await seite.focus('#PB_Erklaerung [role="treeitem"][tabindex="0"]');
}

describe("das Bild der Erklärung Knoten für Knoten", () => {
    for (const [name, [text, eintrag, schritte, tasten], [worte, ebene]] of WEGE_DER_ERKLAERUNG) {
        test(name, async () => {
            const seite = await oeffne(basis);
            try {
                await zurErklaerung(seite, text, eintrag, schritte);
                const zaehler = await seite.$eval("#L_Schritt", (e) => e.textContent);
                for (const taste of tasten) await seite.keyboard.press(taste);
                assert.deepEqual((await imFokus(seite, worte)).slice(0, 3), ["treeitem", worte, ebene]);
                assert.equal(await seite.$eval("#L_Schritt", (e) => e.textContent), zaehler);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    }

    test("ein neuer Schritt behält den Knoten und sagt seine neuen Worte; der Ring folgt dem Fokus", async () => {
        const seite = await oeffne(basis);
        try {
            await zurErklaerung(seite, null, "ErHoehe", 0);
            await seite.keyboard.press("End");
            await imFokus(seite, "9, rechts von 8, Ebene 3, Blatt");
            const ringe = () =>
                seite.evaluate(() =>
                    globalThis.astoramaErklaerung.flaeche.zeichnung.filter(
                        (t) => t.art === "rahmen" && t.rolle === "text",
                    ),
                );
            assert.equal((await ringe()).length, 1);
            await seite.keyboard.press("Tab");
            assert.deepEqual(await ringe(), []);
            await seite.click("#B_Ende");
            const neun = await seite.$eval("#PB_Erklaerung_Knoten_8", (e) => [e.textContent, e.tabIndex]);
            assert.deepEqual(neun, ["9, rechts von 8, Ebene 3, Blatt; fertig; Notiz: h = 1", 0]);
            await seite.focus("#PB_Erklaerung_Knoten_8");
            await seite.keyboard.press("Enter");
            assert.equal(
                await seite.$eval("#Ansage", (a) => a.textContent),
                "Weg: 5, rechts 8, rechts 9. 9, rechts von 8, Ebene 3, Blatt; fertig; Notiz: h = 1",
            );
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });
});
