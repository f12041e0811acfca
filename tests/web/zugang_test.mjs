// The page as a screen reader finds it, from Chromium's accessibility tree, and axe-core's
// rules on the window and its dialogs:
//   node --test tests/web/zugang_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { ausgabe, axeVerletzungen, neuVonPreOrder, starteBrowser, waehle } from "./browser.mjs";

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
                    assert.deepEqual(await gehoert(seite), { rolle: "image", beschreibung, ansage }, schritt);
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
