// The explanation window of the page in Chromium:
//   node --test tests/web/erklaerung_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { access } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { ERKLAERUNGEN, axeVerletzungen, erklaere, neuVonPreOrder, oeffneSeite, starteBrowser } from "./browser.mjs";
import { VORGABE } from "./vorgabe.mjs";

const BEISPIEL = "10,5,#,#,15,20,#,#,12,#,#";

// The page and the command line explain from the same core: their traces are the same.
// Named by ASTORAMA_PROGRAMM (as `make test` does), the program must be there; otherwise
// the comparison is skipped without a native build.
const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const verlangt = Boolean(process.env.ASTORAMA_PROGRAMM);
const programm = process.env.ASTORAMA_PROGRAMM || path.join(wurzel, "build/astorama");
const nativ = async (frage, text) =>
    JSON.parse((await promisify(execFile)(programm, ["--explain", frage, "--json", text])).stdout);
const hatNativ = await access(programm)
    .then(() => nativ("hoehe", "1"))
    .then(() => true)
    .catch(() => false);

let umgebung;
before(async () => {
    umgebung = await starteBrowser();
});
after(async () => {
    await umgebung?.beende();
});

// --- Reading the window ------------------------------------------------------------------

const spur = (seite) => seite.evaluate(() => structuredClone(globalThis.astoramaErklaerung.spur));

const zustand = (seite) =>
    seite.evaluate(() => {
        const id = (name) => document.getElementById(name);
        return {
            offen: id("F_Erklaerung").open,
            titel: id("F_Erklaerung_Titel").textContent,
            satz: id("L_Satz").textContent,
            stapeltitel: id("L_Stapel").textContent,
            stapel: [...id("M_Stapel").children].map((zeile) => zeile.textContent),
            schritt: id("L_Schritt").textContent,
            abspielen: id("B_Abspielen").textContent,
            gesperrt: ["B_Anfang", "B_Zurueck", "B_Weiter", "B_Ende"].filter(
                (k) => id(k).getAttribute("aria-disabled") === "true",
            ),
        };
    });

const fokus = (seite) => seite.evaluate(() => document.activeElement.id);

// The routine each question's stack names.
const ROUTINE = {
    preorder: "PreOrder",
    inorder: "InOrder",
    postorder: "PostOrder",
    levelorder: "LevelOrder",
    hoehe: "Hoehe",
    knotenanzahl: "Knotenanzahl",
    blattanzahl: "Blattanzahl",
    suchbaum: "IstSuchbaum",
    avl: "IstAVLBaum",
};

// What the window must show at step k (from 0) of the trace.
function erwartet(trace, k, titel) {
    const schritt = trace.schritte[k];
    return {
        offen: true,
        titel,
        satz: schritt.satz,
        // A level order lists its queue where the calls stand, by value, front first.
        stapeltitel: schritt.warteschlange ? "Warteschlange" : "Offene Aufrufe:",
        stapel: schritt.warteschlange
            ? schritt.warteschlange.map((knoten) => `${trace.knoten[knoten].wert}`)
            : schritt.stapel.map((knoten) => `${ROUTINE[trace.frage]}(${trace.knoten[knoten].wert})`),
        schritt: `Schritt ${k + 1} von ${trace.schritte.length}`,
        abspielen: "Abspielen",
        // Back at the first step, forward at the last, both with a single one.
        gesperrt: [
            ...(k === 0 ? ["B_Anfang", "B_Zurueck"] : []),
            ...(k === trace.schritte.length - 1 ? ["B_Weiter", "B_Ende"] : []),
        ],
    };
}

async function pruefeSchritt(seite, trace, k, titel) {
    assert.deepEqual(await zustand(seite), erwartet(trace, k, titel), `Schritt ${k + 1}`);
}

// Pixels of the explanation's canvas that differ from its background, and its sizes: the
// picture's room is the layout's, the canvas covers the part in view at the pixel ratio.
const leinwand = (seite) =>
    seite.$eval("#PB_Erklaerung", (bild) => {
        const daten = bild.getContext("2d").getImageData(0, 0, bild.width, bild.height).data;
        let bemalt = 0;
        for (let i = 0; i < daten.length; i += 4) {
            if (daten[i] !== daten[0] || daten[i + 1] !== daten[1] || daten[i + 2] !== daten[2]) ++bemalt;
        }
        const { zeichnung, massstab } = globalThis.astoramaErklaerung.flaeche;
        const leere = zeichnung[0];
        const gross = [leere.breite, leere.hoehe].map((m) => Math.ceil(m * massstab));
        const layout = [leere.breite, leere.hoehe];
        const platz = document.getElementById("F_Erklaerung_Platz");
        const sicht = document.getElementById("F_Erklaerung_Bild");
        return {
            bemalt,
            pixel: [bild.width, bild.height],
            css: [bild.clientWidth, bild.clientHeight],
            sichtbar: [Math.min(gross[0], sicht.clientWidth), Math.min(gross[1], sicht.clientHeight)],
            platz: [platz.clientWidth, platz.clientHeight],
            gross,
            layout,
            massstab,
            pixelrate: devicePixelRatio,
        };
    });

function pruefeLeinwand(bild, mindestens) {
    assert.ok(bild.bemalt > mindestens, `bemalt ${bild.bemalt}`);
    assert.deepEqual(bild.platz, bild.gross);
    assert.deepEqual(bild.css, bild.sichtbar);
    assert.deepEqual(
        bild.pixel,
        bild.css.map((m) => Math.round(m * bild.pixelrate)),
    );
}

async function antwortImFenster(seite, frage) {
    await seite.click(frage.endsWith("order") ? "#Durchlaufen1" : "#Teste1");
    await seite.click(
        `#${{ hoehe: "Hhe1", knotenanzahl: "Elementanzahl1", blattanzahl: "Blattanzahl1", suchbaum: "Suchbaum1", avl: "AVLBaum1", preorder: "DuPreOrder", inorder: "DuInOrder", postorder: "DuPostOrder", levelorder: "DuLevelOrder" }[frage]}`,
    );
    await seite.waitForSelector("#D_Meldung[open]");
    const text = await seite.$eval("#D_Meldung_Text", (p) => p.textContent);
    await seite.keyboard.press("Enter");
    await seite.waitForSelector("#D_Meldung:not([open])");
    return text;
}

// --- The cases ---------------------------------------------------------------------------

// Each question on the default tree: its number of steps; the counts take two per node.
const SCHRITTE_VORGABE = {
    hoehe: 18,
    knotenanzahl: 18,
    blattanzahl: 18,
    suchbaum: 9,
    avl: 9,
    preorder: 9,
    inorder: 18,
    postorder: 18,
    levelorder: 10,
};

describe("Erklären auf der Seite", () => {
    test("das Menü Erklären: Einträge, Tastatur wie die anderen Menüs", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            const menue = await seite.evaluate(() =>
                [...document.querySelectorAll("#MM_Baum > .menue > [role=menuitem]")].map((kopf) => [
                    kopf.id,
                    kopf.textContent,
                    [
                        ...document
                            .getElementById(kopf.getAttribute("aria-controls"))
                            .querySelectorAll("[role=menuitem]"),
                    ].map((e) => `${e.id}:${e.textContent}`),
                ]),
            );
            // The questions, then the last change of "Bearbeiten".
            assert.deepEqual(menue[3], [
                "Erklaeren1",
                "Erklären",
                [...ERKLAERUNGEN.map(([, id, text]) => `${id}:${text}`), "ErAenderung:Letzte Änderung"],
            ]);
            assert.deepEqual(
                menue.map(([id]) => id),
                ["MI_Datei", "Teste1", "Bearbeiten1", "Erklaeren1", "Durchlaufen1", "Ueben1"],
            );

            await seite.keyboard.press("F10");
            for (let i = 0; i < 3; ++i) await seite.keyboard.press("ArrowRight");
            assert.equal(await fokus(seite), "Erklaeren1");
            await seite.keyboard.press("ArrowDown");
            assert.equal(await fokus(seite), "ErHoehe");
            await seite.keyboard.press("ArrowUp");
            assert.equal(await fokus(seite), "ErAenderung");
            await seite.keyboard.press("ArrowRight"); // on to "Durchlaufen"
            assert.equal(await fokus(seite), "DuPreOrder");
            await seite.keyboard.press("ArrowRight"); // on to "Üben"
            assert.equal(await fokus(seite), "MI_NeueAufgabe");
            await seite.keyboard.press("Escape");
            await seite.keyboard.press("Escape");
            assert.equal(await fokus(seite), "M_Ausgabe");

            await seite.keyboard.down("Alt");
            await seite.keyboard.press("KeyE");
            await seite.keyboard.up("Alt");
            assert.equal(await fokus(seite), "ErHoehe");
            await seite.keyboard.press("ArrowDown");
            await seite.keyboard.press("ArrowDown");
            await seite.keyboard.press("ArrowDown");
            await seite.keyboard.press("Enter");
            await seite.waitForSelector("#F_Erklaerung[open]");
            assert.equal((await zustand(seite)).titel, "Erklärung: Suchbaum");
            // Not modal: the main window stays usable beside it.
            assert.equal(await seite.$eval("#F_Erklaerung", (d) => d.matches(":modal")), false);
            assert.equal(await fokus(seite), "L_Satz");
            // F10 from the explanation enters the menu bar, Escape goes back there.
            await seite.keyboard.press("F10");
            assert.equal(await fokus(seite), "MI_Datei");
            await seite.keyboard.press("Escape");
            assert.equal(await fokus(seite), "L_Satz");
            // The items' mnemonics, as in the window's menu.
            assert.deepEqual(
                await seite.$$eval("#Erklaeren1_Liste [role=menuitem]", (alle) =>
                    alle.map((e) => e.querySelector("u")?.textContent),
                ),
                ["H", "K", "B", "S", "A", "P", "I", "o", "e", "L"],
            );
            await seite.keyboard.down("Alt");
            await seite.keyboard.press("KeyE");
            await seite.keyboard.up("Alt");
            await seite.keyboard.press("KeyA");
            assert.equal((await zustand(seite)).titel, "Erklärung: AVL-Baum");
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    for (const [frage, eintrag, text] of ERKLAERUNGEN) {
        test(`${text}: Schritt für Schritt mit Tasten und Knöpfen`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, VORGABE);
                const antwort = await antwortImFenster(seite, frage);
                await erklaere(seite, eintrag);
                const titel = `Erklärung: ${text}`;
                const trace = await spur(seite);
                assert.equal(trace.frage, frage);
                // The box shows a traversal's whole line, the trace its sequence.
                assert.equal(frage.endsWith("order") ? `${text}: ${trace.antwort}` : trace.antwort, antwort);
                assert.equal(trace.schritte.length, SCHRITTE_VORGABE[frage]);
                assert.ok(trace.schritte.at(-1).satz.includes(trace.antwort), "der letzte Satz nennt die Antwort");
                assert.equal(await fokus(seite), "B_Weiter");
                await pruefeSchritt(seite, trace, 0, titel);
                const letzter = trace.schritte.length - 1;

                // Forward by the arrow key to the end and one beyond; every step as the trace has it.
                for (let k = 1; k <= letzter; ++k) {
                    await seite.keyboard.press("ArrowRight");
                    await pruefeSchritt(seite, trace, k, titel);
                }
                await seite.keyboard.press("ArrowRight");
                await pruefeSchritt(seite, trace, letzter, titel);
                assert.equal(await seite.$eval("#B_Weiter", (k) => k.getAttribute("aria-disabled")), "true");

                // Back by key, whatever button has the focus; the focused button takes no arrow.
                await seite.focus("#B_Anfang");
                await seite.keyboard.press("ArrowLeft");
                await pruefeSchritt(seite, trace, letzter - 1, titel);
                await seite.focus("#B_Ende");
                await seite.keyboard.press("ArrowLeft");
                await pruefeSchritt(seite, trace, letzter - 2, titel);
                await seite.keyboard.press("Home");
                await pruefeSchritt(seite, trace, 0, titel);
                await seite.keyboard.press("ArrowLeft");
                await pruefeSchritt(seite, trace, 0, titel);
                await seite.keyboard.press("End");
                await pruefeSchritt(seite, trace, letzter, titel);

                // The buttons.
                const KNOEPFE = [
                    ["B_Anfang", 0],
                    ["B_Weiter", 1],
                    ["B_Weiter", 2],
                    ["B_Zurueck", 1],
                    ["B_Ende", letzter],
                    ["B_Zurueck", letzter - 1],
                ];
                for (const [knopf, k] of KNOEPFE) {
                    await seite.click(`#${knopf}`);
                    await pruefeSchritt(seite, trace, k, titel);
                }

                // The drawing: painted, at the layout's size.
                pruefeLeinwand(await leinwand(seite), 200);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    }

    // The worked example: the check stops at 15, whose left subtree holds 20.
    const BEISPIELE = [
        [
            "Suchbaum verletzt unter der Wurzel",
            BEISPIEL,
            {
                fokus: 2,
                stapel: [0, 2],
                marken: { 0: "fertig", 1: "fertig", 2: "fehler", 3: "ursache" },
                notiz: [2, "max links 20 ≥ 15"],
                schritte: 3,
            },
        ],
        [
            "Suchbaum verletzt an der Wurzel",
            "10,5,#,#,15,6,#,#,20,#,#",
            {
                fokus: 0,
                stapel: [0],
                marken: { 0: "fehler", 3: "ursache" },
                notiz: [0, "max links 5 < 10\nmin rechts 6 ≤ 10"],
                schritte: 1,
            },
        ],
    ];
    for (const [name, text, letzter] of BEISPIELE) {
        test(name, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, text);
                await erklaere(seite, "ErSuchbaum");
                await seite.keyboard.press("End");
                const trace = await spur(seite);
                assert.equal(trace.antwort, "NEIN, ist kein Suchbaum");
                assert.equal(trace.schritte.length, letzter.schritte);
                const ende = trace.schritte.at(-1);
                assert.deepEqual(
                    {
                        fokus: ende.fokus,
                        stapel: ende.stapel,
                        marken: ende.marken,
                        notiz: [letzter.notiz[0], ende.notizen[letzter.notiz[0]]],
                        schritte: trace.schritte.length,
                    },
                    {
                        ...letzter,
                        marken: Object.fromEntries(Object.entries(letzter.marken).map(([k, m]) => [String(k), m])),
                    },
                );
                assert.deepEqual(ende.ergebnisse, {});
                assert.match(ende.satz, /NEIN, ist kein Suchbaum$/);
                assert.equal((await zustand(seite)).satz, ende.satz);
                // On the canvas: the fault's and the cause's frames around their values, told
                // apart by their lines, not by colour alone.
                const gezeichnet = await seite.evaluate(() =>
                    structuredClone(globalThis.astoramaErklaerung.flaeche.zeichnung),
                );
                const umrahmt = (rolle) =>
                    gezeichnet
                        .filter((z) => z.art === "rahmen" && z.rolle === rolle)
                        .map((r) => {
                            const wert = gezeichnet.find(
                                (t) =>
                                    t.art === "text" &&
                                    t.rolle === "text" &&
                                    t.x >= r.x &&
                                    t.y >= r.y &&
                                    t.x < r.x + r.breite &&
                                    t.y < r.y + r.hoehe,
                            );
                            return [wert?.text, r.linie];
                        });
                const [fehler, ursache] = [umrahmt("fehler"), umrahmt("ursache")];
                const wert = (knoten) => String(trace.knoten[knoten].wert);
                const marke = (name) =>
                    Object.keys(letzter.marken)
                        .filter((k) => letzter.marken[k] === name)
                        .map(wert);
                assert.deepEqual(
                    fehler.map(([text]) => text),
                    marke("fehler"),
                );
                assert.deepEqual(
                    ursache.map(([text]) => text),
                    marke("ursache"),
                );
                assert.notEqual(fehler[0][1], ursache[0][1]);
            } finally {
                await seite.close();
            }
        });
    }

    // The step's own node has a ring around its frame, in every scheme; beside every other
    // node there is only background. The core keeps FOKUSRAND pixels around each frame for
    // it; the canvas strokes the ring's 3 px line along that rectangle.
    const FOKUSRAND = 6;
    const RINGE = [
        ["AVL-Baum, letzter Schritt, alle fertig", VORGABE, "ErAVLBaum", ["End"], "light", []],
        ["Blattanzahl, ein Blatt (rund), dunkel", VORGABE, "ErBlattanzahl", Array(4).fill("ArrowRight"), "dark", []],
        [
            "Suchbaum, die Wurzel, hoher Kontrast",
            BEISPIEL,
            "ErSuchbaum",
            [],
            "light",
            [{ name: "forced-colors", value: "active" }],
        ],
    ];
    for (const [name, text, eintrag, tasten, schema, merkmale] of RINGE) {
        test(`der Ring um den Knoten des Schritts: ${name}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                const protokoll = await seite.createCDPSession();
                await protokoll.send("Emulation.setEmulatedMedia", {
                    features: [{ name: "prefers-color-scheme", value: schema }, ...merkmale],
                });
                await neuVonPreOrder(seite, text);
                await erklaere(seite, eintrag);
                for (const taste of tasten) await seite.keyboard.press(taste);
                const bild = await seite.evaluate((rand) => {
                    const { flaeche, spur, schritt } = globalThis.astoramaErklaerung;
                    const sicht = document.getElementById("F_Erklaerung_Bild");
                    const leinwand = document.getElementById("PB_Erklaerung");
                    const daten = leinwand.getContext("2d").getImageData(0, 0, leinwand.width, leinwand.height).data;
                    const [m, rate] = [flaeche.massstab, devicePixelRatio];
                    const pixel = (x, y) => {
                        const px = Math.floor((x * m - sicht.scrollLeft) * rate);
                        const py = Math.floor((y * m - sicht.scrollTop) * rate);
                        const i = (py * leinwand.width + px) * 4;
                        return `rgb(${daten[i]}, ${daten[i + 1]}, ${daten[i + 2]})`;
                    };
                    // The frames come in the nodes' order.
                    const rahmen = flaeche.zeichnung.filter((z) => z.art === "rahmen").slice(0, spur.knoten.length);
                    return {
                        fokus: spur.schritte[schritt].fokus,
                        marken: spur.schritte[schritt].marken,
                        grund: flaeche.farbe("grund"),
                        ring: flaeche.farbe("fokus"),
                        text: flaeche.farbe("text"),
                        seiten: rahmen.map((r) => [
                            pixel(r.x - rand + 0.5, r.y + r.hoehe / 2),
                            pixel(r.x + r.breite + rand + 0.5, r.y + r.hoehe / 2),
                        ]),
                    };
                }, FOKUSRAND);
                assert.equal(bild.ring, bild.text, "der Ring in der Farbe der Zahlen");
                assert.notEqual(bild.ring, bild.grund);
                if (eintrag === "ErAVLBaum") assert.ok(Object.values(bild.marken).every((marke) => marke === "fertig"));
                const soll = bild.seiten.map((_, k) =>
                    k === bild.fokus ? [bild.ring, bild.ring] : [bild.grund, bild.grund],
                );
                assert.deepEqual(bild.seiten, soll, `Knoten ${bild.fokus}`);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    }

    test("der Satz steht in einer höflichen Live-Region", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            const region = await seite.$eval("#L_Satz", (satz) => ({
                rolle: satz.getAttribute("role"),
                live: satz.getAttribute("aria-live"),
                sichtbar: satz.offsetHeight > 0,
            }));
            assert.ok(region.rolle === "status" || region.live === "polite", JSON.stringify(region));
            assert.ok(region.live === null || region.live === "polite", JSON.stringify(region));
            assert.ok(region.sichtbar);
            // What a screen reader is given: the accessibility tree's status holds the sentence.
            const trace = await spur(seite);
            await seite.keyboard.press("ArrowRight");
            assert.equal((await zustand(seite)).satz, trace.schritte[1].satz);
            const knoten = await seite.accessibility.snapshot({
                root: await seite.$("#L_Satz"),
                interestingOnly: false,
            });
            const namen = (k) => [k.name ?? "", ...(k.children ?? []).flatMap(namen)];
            assert.equal(knoten.role, "status");
            assert.ok(namen(knoten).includes(trace.schritte[1].satz), JSON.stringify(knoten));
        } finally {
            await seite.close();
        }
    });

    test("die Zeichnung beschreibt den Schritt in Worten des Kerns", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            await seite.keyboard.press("End");
            const bild = await seite.accessibility.snapshot({
                root: await seite.$("#PB_Erklaerung"),
                interestingOnly: false,
            });
            assert.equal(bild.name, "Zeichnung");
            assert.equal(
                bild.description,
                "Fehler bei 15; Ursache 20, linkes Kind von 15; Ring um 15; fertig: 10, 5; " +
                    "Notiz bei 10: max links 5 < 10, min rechts 12 > 10; Notiz bei 5: links leer, rechts leer; " +
                    "Notiz bei 15: max links 20 ≥ 15; Notiz bei 20: max links von 15.",
            );
            await seite.keyboard.press("Home");
            const erster = await seite.$eval("#PB_Erklaerung", (l) => l.getAttribute("aria-description"));
            assert.ok(erster.startsWith("Ring um 10; fertig: 10; "), erster);
        } finally {
            await seite.close();
        }
    });

    test("Abspielen: ein Schritt je Sekunde, Leertaste, Anhalten am Ende", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            const trace = await spur(seite);
            assert.equal(trace.schritte.length, 3);
            const titel = "Erklärung: Suchbaum";

            // The space bar plays where no button has the focus (here the sentence).
            await seite.focus("#L_Satz");
            const anfang = Date.now();
            await seite.keyboard.press("Space");
            assert.deepEqual(await zustand(seite), { ...erwartet(trace, 0, titel), abspielen: "Anhalten" });
            await seite.waitForFunction(() => document.getElementById("L_Schritt").textContent === "Schritt 2 von 3", {
                timeout: 3000,
            });
            const zweiter = Date.now() - anfang;
            assert.ok(zweiter >= 900, `nach ${zweiter} ms`);
            await seite.keyboard.press("Space");
            assert.deepEqual(await zustand(seite), erwartet(trace, 1, titel));
            await new Promise((fertig) => setTimeout(fertig, 1300));
            assert.deepEqual(await zustand(seite), erwartet(trace, 1, titel), "angehalten bleibt der Schritt");
            // On a focused button, Space presses that button, and by hand playing stops.
            await seite.keyboard.press("Space");
            await seite.focus("#B_Zurueck");
            await seite.keyboard.press("Space");
            assert.deepEqual(await zustand(seite), erwartet(trace, 0, titel));

            // The button plays on to the end, and stops there.
            await seite.click("#B_Abspielen");
            assert.equal((await zustand(seite)).abspielen, "Anhalten");
            await seite.waitForFunction(() => document.getElementById("B_Abspielen").textContent === "Abspielen", {
                timeout: 3000,
            });
            await pruefeSchritt(seite, trace, 2, titel);
            // From the end, playing starts over.
            await seite.click("#B_Abspielen");
            assert.deepEqual(await zustand(seite), { ...erwartet(trace, 0, titel), abspielen: "Anhalten" });
            // A step by hand stops playing.
            await seite.keyboard.press("End");
            await pruefeSchritt(seite, trace, 2, titel);
            await new Promise((fertig) => setTimeout(fertig, 1200));
            await pruefeSchritt(seite, trace, 2, titel);
        } finally {
            await seite.close();
        }
    });

    // A held key repeats: the arrows and Pos1/Ende step with every repeat, as on the desktop;
    // the space bar only starts playing, or it would stop again at once.
    // On a focused button a held Space presses it once, as a button takes Space.
    const GEHALTEN = [
        ["ArrowRight", 0, 4, { schritt: 4, abspielen: "Abspielen" }, "#B_Weiter"],
        ["ArrowLeft", 8, 3, { schritt: 5, abspielen: "Abspielen" }, "#B_Weiter"],
        [" ", 0, 4, { schritt: 0, abspielen: "Anhalten" }, "#L_Satz"],
        [" ", 0, 4, { schritt: 1, abspielen: "Abspielen" }, "#B_Weiter"],
    ];
    for (const [taste, ab, mal, soll, fokus] of GEHALTEN) {
        test(`gehaltene Taste ${taste === " " ? "Leertaste" : taste}, ${mal}-mal gedrückt auf ${fokus}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, VORGABE);
                await erklaere(seite, "ErHoehe");
                for (let i = 0; i < ab; ++i) await seite.keyboard.press("ArrowRight");
                await seite.focus(fokus);
                // Puppeteer sends a key pressed again before its release as a repeat.
                for (let i = 0; i < mal; ++i) await seite.keyboard.down(taste);
                await seite.keyboard.up(taste);
                const { schritt, abspielen } = await zustand(seite);
                assert.deepEqual(
                    { schritt, abspielen },
                    { schritt: `Schritt ${soll.schritt + 1} von 18`, abspielen: soll.abspielen },
                );
            } finally {
                await seite.close();
            }
        });
    }

    test("Neu von PreOrder bei offener Erklärung beginnt von vorn, auch mit leerem Baum", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            // No tree yet: one step that says so, with the box's answer.
            await erklaere(seite, "ErKnotenanzahl");
            let trace = await spur(seite);
            assert.equal(trace.schritte.length, 1);
            assert.equal(trace.schritte[0].fokus, null);
            assert.ok(trace.schritte[0].satz.includes("0"), trace.schritte[0].satz);
            await pruefeSchritt(seite, trace, 0, "Erklärung: Knotenanzahl");

            await neuVonPreOrder(seite, VORGABE);
            trace = await spur(seite);
            assert.deepEqual(
                trace.knoten.map((k) => k.wert),
                [5, 3, 1, 2, 4, 8, 7, 6, 9],
            );
            await pruefeSchritt(seite, trace, 0, "Erklärung: Knotenanzahl");
            await seite.click("#B_Ende");
            await pruefeSchritt(seite, trace, 17, "Erklärung: Knotenanzahl");

            await neuVonPreOrder(seite, BEISPIEL);
            trace = await spur(seite);
            assert.deepEqual(
                trace.knoten.map((k) => k.wert),
                [10, 5, 15, 20, 12],
            );
            await pruefeSchritt(seite, trace, 0, "Erklärung: Knotenanzahl");

            // "Abbruch" leaves no tree: the explanation says so.
            await seite.click("#MI_Datei");
            await seite.click("#MI_Neu");
            await seite.waitForSelector("#D_Eingabe[open]");
            await seite.click("#D_Eingabe_Abbruch");
            await seite.waitForSelector("#D_Eingabe:not([open])");
            trace = await spur(seite);
            assert.equal(trace.schritte.length, 1);
            await pruefeSchritt(seite, trace, 0, "Erklärung: Knotenanzahl");

            // Another question from the menu while open: the same window, from the first step.
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErAVLBaum");
            assert.equal(await seite.$$eval("dialog[open]", (d) => d.length), 1);
            trace = await spur(seite);
            assert.equal(trace.frage, "avl");
            await pruefeSchritt(seite, trace, 0, "Erklärung: AVL-Baum");
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    test("Escape und der Knopf schließen; der Fokus kehrt ins Hauptfenster zurück", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            for (const schliessen of [
                () => seite.keyboard.press("Escape"),
                () => seite.click("#F_Erklaerung_Schliessen"),
            ]) {
                await erklaere(seite, "ErHoehe");
                await seite.click("#B_Abspielen");
                await schliessen();
                await seite.waitForSelector("#F_Erklaerung:not([open])");
                assert.equal(await fokus(seite), "M_Ausgabe");
                // Playing stopped with it.
                assert.equal((await zustand(seite)).abspielen, "Abspielen");
            }
            // Escape in the main window leaves a open explanation alone.
            await erklaere(seite, "ErHoehe");
            await seite.focus("#M_Ausgabe");
            await seite.keyboard.press("Escape");
            assert.equal((await zustand(seite)).offen, true);
            // Beenden closes it with the main window.
            await seite.click("#MI_Datei");
            await seite.click("#MI_Beenden");
            assert.equal((await zustand(seite)).offen, false);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    test("Knöpfe mindestens 44 px, Farben mindestens 3:1, hell, dunkel und mit hohem Kontrast", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            // The answer's buttons show only while Mitdenken asks.
            const knoepfe = await seite.$$eval("#F_Erklaerung button", (alle) =>
                alle
                    .filter((k) => k.checkVisibility())
                    .map((k) => [k.id, k.getBoundingClientRect().width, k.getBoundingClientRect().height]),
            );
            assert.deepEqual(
                knoepfe.map(([id]) => id),
                [
                    "F_Erklaerung_Schliessen",
                    "B_Anfang",
                    "B_Zurueck",
                    "B_Weiter",
                    "B_Ende",
                    "B_Abspielen",
                    "B_GanzerBaum",
                    "B_Zeichenerklaerung",
                ],
            );
            for (const [id, breite, hoehe] of knoepfe)
                assert.ok(breite >= 44 && hoehe >= 44, `${id}: ${breite} × ${hoehe}`);
            assert.deepEqual(
                await seite.$$eval(".erklaersteuerung button", (alle) =>
                    alle.filter((k) => k.checkVisibility()).map((k) => k.textContent),
                ),
                ["Anfang", "Zurück", "Weiter", "Ende", "Abspielen", "Ganzer Baum", "Zeichenerklärung"],
            );

            const ROLLEN = [
                "kante",
                "knoten",
                "text",
                "notiz",
                "aktiv",
                "fertig",
                "blatt",
                "pfad",
                "fehler",
                "ursache",
                "fokus",
            ];
            const SCHEMATA = [
                ["hell", [{ name: "prefers-color-scheme", value: "light" }]],
                ["dunkel", [{ name: "prefers-color-scheme", value: "dark" }]],
                ["hoher Kontrast", [{ name: "forced-colors", value: "active" }]],
            ];
            // Through the protocol: puppeteer's own call knows no forced colours.
            const protokoll = await seite.createCDPSession();
            for (const [schema, merkmale] of SCHEMATA) {
                await protokoll.send("Emulation.setEmulatedMedia", { features: merkmale });
                assert.equal(
                    await seite.evaluate((m) => matchMedia(`(${m.name}: ${m.value})`).matches, merkmale[0]),
                    true,
                    schema,
                );
                // The page hears of the change in its next frame, before its animation callbacks.
                await seite.evaluate(() => new Promise((weiter) => requestAnimationFrame(weiter)));
                const kontraste = await seite.evaluate((rollen) => {
                    const farbe = globalThis.astoramaErklaerung.flaeche.farbe;
                    const kanal = (c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
                    const helligkeit = (text) => {
                        const [r, g, b] = text.match(/[\d.]+/g).map((z) => kanal(Number(z) / 255));
                        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
                    };
                    const grund = helligkeit(farbe("grund"));
                    return rollen.map((rolle) => {
                        const h = helligkeit(farbe(rolle));
                        return [rolle, (Math.max(h, grund) + 0.05) / (Math.min(h, grund) + 0.05)];
                    });
                }, ROLLEN);
                for (const [rolle, kontrast] of kontraste)
                    assert.ok(kontrast >= 3, `${schema} ${rolle}: ${kontrast.toFixed(2)}`);
                // The canvas is drawn anew in the scheme's background, without a step.
                const grund = await seite.evaluate(() => globalThis.astoramaErklaerung.flaeche.farbe("grund"));
                await seite.waitForFunction(
                    (farbe) => {
                        const pixel = document
                            .getElementById("PB_Erklaerung")
                            .getContext("2d")
                            .getImageData(0, 0, 1, 1).data;
                        return `rgb(${pixel[0]}, ${pixel[1]}, ${pixel[2]})` === farbe;
                    },
                    { timeout: 2000 },
                    grund,
                );
                if (schema === "hell") assert.equal(grund, "rgb(255, 255, 255)");
                if (schema === "dunkel") assert.equal(grund, "rgb(30, 30, 30)");
            }
        } finally {
            await seite.close();
        }
    });

    test("auf einem Touchscreen: Menüeinträge und Knöpfe mindestens 44 px", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis, { finger: true });
        try {
            assert.equal(await seite.evaluate(() => matchMedia("(pointer: coarse)").matches), true);
            await seite.tap("#Erklaeren1");
            const ziele = await seite.$$eval("#Erklaeren1_Liste [role=menuitem]", (alle) =>
                alle.map((e) => [e.id, e.getBoundingClientRect().width, e.getBoundingClientRect().height]),
            );
            const menue = ziele.length;
            await seite.tap("#ErSuchbaum");
            await seite.waitForSelector("#F_Erklaerung[open]");
            ziele.push(
                ...(await seite.$$eval("#F_Erklaerung button, #CB_Tempo", (alle) =>
                    alle
                        .filter((k) => k.checkVisibility())
                        .map((k) => [k.id, k.getBoundingClientRect().width, k.getBoundingClientRect().height]),
                )),
            );
            // The menu's items, then the close button, the seven buttons and the speed choice.
            assert.equal(ziele.length, menue + 9);
            for (const [id, breite, hoehe] of ziele)
                assert.ok(breite >= 44 && hoehe >= 44, `${id}: ${breite} × ${hoehe}`);
            await seite.tap("#B_Weiter");
            assert.equal((await zustand(seite)).schritt, "Schritt 1 von 1");
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    // The start zoom fits the tree in the picture, but never beyond twice its size (a single
    // node would otherwise fill the window), nor below its own size.
    const EINPASSEN = [
        ["ein Knoten", "1", 2],
        ["eine Kette aus 128 Knoten", Array(128).fill("1").join(","), 1],
    ];
    for (const [name, text, soll] of EINPASSEN) {
        test(`der Zoom beim Öffnen: ${name}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, text);
                await erklaere(seite, "ErHoehe");
                assert.equal((await leinwand(seite)).massstab, soll);
            } finally {
                await seite.close();
            }
        });
    }

    test("bei doppelter Pixeldichte scharf: die Leinwand hat die Pixel des Geräts; Zoom", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis, { pixelrate: 2 });
        try {
            await neuVonPreOrder(seite, VORGABE);
            await erklaere(seite, "ErHoehe");
            const bild = await leinwand(seite);
            assert.equal(bild.pixelrate, 2);
            pruefeLeinwand(bild, 800);

            // A small tree starts large, at most twice its size.
            const anfang = bild.massstab;
            assert.ok(anfang > 1 && anfang <= 2, `Zoom ${anfang}`);
            // Ctrl with + and -, and with the wheel, zoom through the window's crisp sizes;
            // Ctrl+0 shows the layout's own size.
            const STUFEN = [0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4];
            const naechste = STUFEN.findIndex((stufe) => stufe > anfang * 1.001);
            const ZOOM = [
                [() => seite.keyboard.press("Equal"), STUFEN[naechste]],
                [() => seite.keyboard.press("Equal"), STUFEN[naechste + 1]],
                [() => seite.keyboard.press("Minus"), STUFEN[naechste]],
                [() => seite.mouse.wheel({ deltaY: -100 }), STUFEN[naechste + 1]],
                [() => seite.keyboard.press("Digit0"), 1],
                [() => seite.keyboard.press("Minus"), 0.75],
            ];
            const mitte = await (await seite.$("#F_Erklaerung_Bild")).boundingBox();
            await seite.mouse.move(mitte.x + mitte.width / 2, mitte.y + mitte.height / 2);
            for (const [taste, massstab] of ZOOM) {
                await seite.keyboard.down("Control");
                await taste();
                await seite.keyboard.up("Control");
                await seite.waitForFunction(
                    (m) => globalThis.astoramaErklaerung.flaeche.massstab === m,
                    { timeout: 2000 },
                    massstab,
                );
                const gezoomt = await leinwand(seite);
                pruefeLeinwand(gezoomt, 800);
                assert.deepEqual(
                    gezoomt.gross,
                    bild.layout.map((m) => Math.ceil(m * massstab)),
                );
            }
            assert.equal(await seite.evaluate(() => devicePixelRatio), 2, "die Seite selbst bleibt ungezoomt");
        } finally {
            await seite.close();
        }
    });

    test("ein großer Baum: das Bild rollt zum Knoten des Schritts, die Leinwand bleibt so groß wie die Sicht", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, Array(128).fill("1").join(","));
            await erklaere(seite, "ErHoehe");
            const sicht = () =>
                seite.evaluate(() => {
                    const { flaeche, spur, schritt } = globalThis.astoramaErklaerung;
                    const bild = document.getElementById("F_Erklaerung_Bild");
                    const fokus = spur.schritte[schritt].fokus;
                    // The frames come in the nodes' order.
                    const r = flaeche.zeichnung.filter((z) => z.art === "rahmen")[fokus];
                    const m = flaeche.massstab;
                    return {
                        imBild:
                            r.x * m >= bild.scrollLeft &&
                            r.y * m >= bild.scrollTop &&
                            (r.x + r.breite) * m <= bild.scrollLeft + bild.clientWidth &&
                            (r.y + r.hoehe) * m <= bild.scrollTop + bild.clientHeight,
                        rollt: [bild.scrollLeft, bild.scrollTop],
                        gross: bild.scrollHeight > 4 * bild.clientHeight,
                    };
                });
            const SCHRITTE = [
                ["ArrowRight", 60],
                ["End", 1],
                ["Home", 1],
                ["ArrowRight", 127],
            ];
            for (const [taste, mal] of SCHRITTE) {
                for (let i = 0; i < mal; ++i) await seite.keyboard.press(taste);
                const jetzt = await sicht();
                assert.ok(jetzt.gross && jetzt.imBild, `${taste} × ${mal}: ${JSON.stringify(jetzt)}`);
                pruefeLeinwand(await leinwand(seite), 100);
            }
            // Scrolled away by hand, the picture stays there and is drawn where it now is.
            // (top right, where the chain's root is)
            const oben = await seite.$eval("#F_Erklaerung_Bild", (bild) => {
                bild.scrollTo(bild.scrollWidth, 0);
                return [bild.scrollLeft, bild.scrollTop];
            });
            await seite.waitForFunction(() => !globalThis.astoramaErklaerung.flaeche.veraltet());
            const weg = await sicht();
            assert.deepEqual([weg.imBild, weg.rollt], [false, oben]);
            pruefeLeinwand(await leinwand(seite), 100);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    // axe-core over the whole page, in the light and the dark scheme.
    const ZUSTAENDE = [
        ["das offene Menü Erklären", "light", (seite) => seite.click("#Erklaeren1")],
        ["eine Erklärung mitten im Ablauf", "light", (seite) => erklaereBis(seite, "ErSuchbaum", 2)],
        ["eine Erklärung dunkel", "dark", (seite) => erklaereBis(seite, "ErHoehe", 5)],
    ];
    async function erklaereBis(seite, eintrag, schritte) {
        await neuVonPreOrder(seite, BEISPIEL);
        await erklaere(seite, eintrag);
        for (let i = 1; i < schritte; ++i) await seite.keyboard.press("ArrowRight");
    }
    for (const [name, schema, hin] of ZUSTAENDE) {
        test(`axe-core: keine Verletzung, ${name}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await seite.emulateMediaFeatures([{ name: "prefers-color-scheme", value: schema }]);
                await hin(seite);
                assert.deepEqual(await axeVerletzungen(seite), []);
            } finally {
                await seite.close();
            }
        });
    }

    test("als eine Datei von file://", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.datei);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            const trace = await spur(seite);
            await seite.keyboard.press("End");
            await pruefeSchritt(seite, trace, 2, "Erklärung: Suchbaum");
            assert.ok((await leinwand(seite)).bemalt > 200);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    test(
        "dieselbe Spur wie astorama --explain --json",
        { skip: hatNativ || verlangt ? false : "astorama --explain ist nicht gebaut" },
        async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                for (const text of [VORGABE, BEISPIEL, "10,5,#,#,15,6,#,#,20,#,#", "1,2,3,#,#,#,#"]) {
                    await neuVonPreOrder(seite, text);
                    for (const [frage, eintrag] of ERKLAERUNGEN) {
                        await erklaere(seite, eintrag);
                        assert.deepEqual(await spur(seite), await nativ(frage, text), `${frage} auf ${text}`);
                    }
                }
            } finally {
                await seite.close();
            }
        },
    );
    // The page shows what the core's player says: the same rules as its table, here by
    // the buttons free after each key (A Anfang, Z Zurück, W Weiter, E Ende, P Abspielen).
    const FREI = [
        ["beim Öffnen", BEISPIEL, [], "Schritt 1 von 3", "--WEP"],
        ["in der Mitte", BEISPIEL, ["ArrowRight"], "Schritt 2 von 3", "AZWEP"],
        ["am Ende", BEISPIEL, ["End"], "Schritt 3 von 3", "AZ--P"],
        ["ein Schritt", "", [], "Schritt 1 von 1", "-----"],
    ];
    for (const [name, text, tasten, zaehler, frei] of FREI) {
        test(`die Knöpfe, wie der Spieler sagt: ${name}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, text);
                await erklaere(seite, "ErSuchbaum");
                for (const taste of tasten) await seite.keyboard.press(taste);
                const gezeigt = await seite.evaluate(() =>
                    ["B_Anfang", "B_Zurueck", "B_Weiter", "B_Ende", "B_Abspielen"]
                        .map((id, i) =>
                            document.getElementById(id).getAttribute("aria-disabled") === "true" ? "-" : "AZWEP"[i],
                        )
                        .join(""),
                );
                assert.equal(gezeigt, frei);
                assert.equal((await zustand(seite)).schritt, zaehler);
            } finally {
                await seite.close();
            }
        });
    }

    // The keyboard: the focus starts on "Weiter"; Space and Enter press the focused button;
    // a button no longer free hands the focus on (at the end to "Anfang").
    const TASTATUR = [
        ["Fokus beim Öffnen", null, [], 0, "B_Weiter"],
        ["Leertaste auf Weiter", null, ["Space"], 1, "B_Weiter"],
        ["Enter auf Weiter", null, ["Enter"], 1, "B_Weiter"],
        ["bis zum Ende", null, ["Space", "Space"], 2, "B_Anfang"],
        ["Pfeil bis zum Ende", null, ["ArrowRight", "ArrowRight", "ArrowRight"], 2, "B_Anfang"],
        ["Leertaste auf Ende", "#B_Ende", ["Space"], 2, "B_Anfang"],
        ["Anfang, dann Weiter", "#B_Ende", ["Space", "Enter"], 0, "B_Weiter"],
    ];
    for (const [name, fokusAuf, tasten, schritt, danach] of TASTATUR) {
        test(`Tastatur: ${name}`, async () => {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            try {
                await neuVonPreOrder(seite, BEISPIEL);
                await erklaere(seite, "ErSuchbaum");
                if (fokusAuf) await seite.focus(fokusAuf);
                for (const taste of tasten) await seite.keyboard.press(taste);
                assert.equal((await zustand(seite)).schritt, `Schritt ${schritt + 1} von 3`);
                assert.equal(await fokus(seite), danach);
            } finally {
                await seite.close();
            }
        });
    }

    test("Tooltips mit den Tasten, drei Tempi, Ganzer Baum", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, Array(128).fill("1").join(","));
            await erklaere(seite, "ErHoehe");
            const titel = await seite.$$eval(".erklaersteuerung button", (alle) =>
                alle.filter((k) => k.checkVisibility()).map((k) => k.title),
            );
            assert.deepEqual(titel, [
                "Anfang (Pos1)",
                "Zurück (←)",
                "Weiter (→)",
                "Ende (Ende)",
                "Abspielen oder anhalten (Leertaste)",
                "Ganzer Baum (G)",
                "Was die Rahmen bedeuten",
            ]);
            const tempi = await seite.$$eval("#CB_Tempo option", (alle) =>
                alle.map((o) => [o.textContent, o.selected]),
            );
            assert.deepEqual(tempi, [
                ["0,5 s", false],
                ["1 s", true],
                ["2 s", false],
            ]);
            // "Ganzer Baum" by its key: the whole chain fits the view.
            const passt = () =>
                seite.evaluate(() => {
                    const bild = document.getElementById("F_Erklaerung_Bild");
                    const platz = document.getElementById("F_Erklaerung_Platz");
                    return platz.offsetWidth <= bild.clientWidth && platz.offsetHeight <= bild.clientHeight;
                });
            assert.equal(await passt(), false);
            await seite.keyboard.press("KeyG");
            assert.equal(await passt(), true);
            await seite.keyboard.down("Control");
            await seite.keyboard.press("Digit0");
            await seite.keyboard.up("Control");
            assert.equal(await passt(), false);
            await seite.click("#B_GanzerBaum");
            assert.equal(await passt(), true);
            // Playing at half a second a step.
            await seite.select("#CB_Tempo", "500");
            await seite.focus("#L_Satz");
            const anfang = Date.now();
            await seite.keyboard.press("Space");
            await seite.waitForFunction(() => document.getElementById("L_Schritt").textContent === "Schritt 3 von 256");
            const dauer = Date.now() - anfang;
            assert.ok(dauer >= 900 && dauer < 1900, `zwei Schritte in ${dauer} ms`);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    // A speed chosen while playing counts from then on, not after the old step's time.
    test("ein neues Tempo gilt beim Abspielen sofort", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, VORGABE);
            await erklaere(seite, "ErHoehe");
            await seite.select("#CB_Tempo", "2000");
            await seite.click("#B_Abspielen");
            await seite.select("#CB_Tempo", "500");
            const anfang = Date.now();
            await seite.waitForFunction(() => document.getElementById("L_Schritt").textContent === "Schritt 3 von 18", {
                timeout: 6000,
            });
            const dauer = Date.now() - anfang;
            // At the old speed this step would come after 4 s.
            assert.ok(dauer < 3000, `zwei Schritte in ${dauer} ms`);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    // Mitdenken by keyboard alone: each step the core can foresee asks first (a number
    // typed, JA or NEIN chosen), then shows the step saying whether the answer was right.
    test("Mitdenken: mit der Tastatur vorhersagen, die Bilanz zählt", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, "10,5,#,#,15");
            await erklaere(seite, "ErKnotenanzahl");
            const trace = await spur(seite);
            await seite.focus("#CB_Mitdenken");
            await seite.keyboard.press("Space");
            const bilanz = () => seite.$eval("#L_Bilanz", (b) => (b.hidden ? null : b.textContent));
            assert.equal(await bilanz(), "0 von 0 vorhergesagt");
            await seite.focus("#B_Weiter");
            await seite.keyboard.press("Space"); // step 2 asks nothing
            assert.equal((await zustand(seite)).satz, trace.schritte[1].satz);
            await seite.keyboard.press("Space"); // step 3 asks
            assert.equal((await zustand(seite)).satz, "Was gibt Knotenanzahl(5) zurück?");
            assert.equal(await fokus(seite), "E_Vorhersage");
            assert.equal(await seite.evaluate(() => globalThis.astoramaErklaerung.schritt), 1, "noch nicht gezeigt");
            assert.equal(await seite.$eval("#B_Weiter", (k) => k.getAttribute("aria-disabled")), "true");
            await seite.keyboard.type("eins");
            await seite.keyboard.press("Enter");
            assert.equal(
                (await zustand(seite)).satz,
                "Was gibt Knotenanzahl(5) zurück? Bitte eine ganze Zahl eingeben.",
            );
            await seite.$eval("#E_Vorhersage", (e) => (e.value = ""));
            await seite.keyboard.type("2");
            await seite.keyboard.press("Enter");
            assert.equal((await zustand(seite)).satz, `Nicht ganz: 1, nicht 2. ${trace.schritte[2].satz}`);
            assert.equal(await fokus(seite), "B_Weiter");
            assert.equal(await bilanz(), "0 von 1 vorhergesagt");
            await seite.keyboard.press("Enter"); // step 4 asks nothing
            await seite.keyboard.press("Enter");
            await seite.keyboard.type("1");
            await seite.keyboard.press("Enter");
            assert.equal((await zustand(seite)).satz, `Richtig: 1. ${trace.schritte[4].satz}`);
            assert.equal(await bilanz(), "1 von 2 vorhergesagt");
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });

    test("Mitdenken mit JA und NEIN, vom ersten Schritt an", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            const trace = await spur(seite);
            // Switched on before the first step, it asks that one at once, the tree drawn alone.
            await seite.click("#CB_Mitdenken");
            assert.equal((await zustand(seite)).satz, trace.schritte[0].vorhersage.frage);
            assert.equal(await fokus(seite), "B_Ja");
            const marken = () =>
                seite.evaluate(() =>
                    globalThis.astoramaErklaerung.flaeche.zeichnung
                        .filter((z) => z.art === "rahmen" && z.rolle !== "knoten")
                        .map((z) => z.rolle),
                );
            assert.deepEqual(await marken(), []);
            assert.equal(
                await seite.$eval("#PB_Erklaerung", (l) => l.getAttribute("aria-description")),
                "Noch ohne Markierungen.",
            );
            await seite.keyboard.press("Space"); // JA
            assert.equal((await zustand(seite)).satz, `Richtig: JA. ${trace.schritte[0].satz}`);
            assert.ok((await marken()).includes("fokus"));
            assert.equal(await fokus(seite), "B_Weiter");
            await seite.keyboard.press("Space");
            assert.equal((await zustand(seite)).satz, trace.schritte[1].vorhersage.frage);
            assert.equal(await fokus(seite), "B_Ja");
            assert.deepEqual(
                await seite.$$eval("#F_Erklaerung_Frage button", (alle) =>
                    alle.filter((k) => k.checkVisibility()).map((k) => k.textContent),
                ),
                ["JA", "NEIN"],
            );
            await seite.keyboard.press("Tab");
            await seite.keyboard.press("Enter"); // NEIN
            assert.equal((await zustand(seite)).satz, `Nicht ganz: JA, nicht NEIN. ${trace.schritte[1].satz}`);
            assert.equal(await seite.$eval("#L_Bilanz", (b) => b.textContent), "1 von 2 vorhergesagt");
            assert.equal(await seite.$eval("#F_Erklaerung_Frage", (f) => f.checkVisibility()), false);
            assert.deepEqual(await axeVerletzungen(seite), []);
        } finally {
            await seite.close();
        }
    });
    // The legend, toggled by its button (Space presses it, it does not play), drawn by the
    // core in the drawing's shapes, and told in words.
    test("die Zeichenerklärung", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        try {
            await neuVonPreOrder(seite, BEISPIEL);
            await erklaere(seite, "ErSuchbaum");
            const legende = () =>
                seite.evaluate(() => {
                    const leinwand = document.getElementById("PB_Zeichenerklaerung");
                    const zeichnung = globalThis.astoramaErklaerung.legende.zeichnung;
                    return {
                        sichtbar: leinwand.checkVisibility(),
                        gedrueckt: document.getElementById("B_Zeichenerklaerung").getAttribute("aria-pressed"),
                        rahmen: zeichnung.filter((z) => z.art === "rahmen").map((z) => `${z.rolle} ${z.linie}`),
                        breite: leinwand.clientWidth,
                        beschreibung: leinwand.getAttribute("aria-description"),
                    };
                });
            assert.equal((await legende()).sichtbar, false);
            // The picture itself is described in the core's words, the step's marks told.
            await seite.waitForFunction(
                () => document.getElementById("PB_Erklaerung").getAttribute("aria-description")?.includes("Ring um 10"),
                { timeout: 2000 },
            );
            await seite.focus("#B_Zeichenerklaerung");
            await seite.keyboard.press("Space");
            const gezeigt = await legende();
            assert.equal(gezeigt.sichtbar, true);
            assert.equal(gezeigt.gedrueckt, "true");
            assert.ok(gezeigt.breite > 100, `${gezeigt.breite} px`);
            assert.deepEqual(gezeigt.rahmen, [
                "aktiv dick",
                "fertig duenn",
                "blatt duenn",
                "pfad doppelt",
                "fehler gestrichelt",
                "ursache gepunktet",
                "knoten duenn",
                "fokus dick",
            ]);
            assert.match(
                gezeigt.beschreibung,
                /^dicker Rahmen: offener Aufruf; .*dicker Ring: Knoten dieses Schritts\.$/,
            );
            assert.equal((await zustand(seite)).abspielen, "Abspielen");
            await seite.keyboard.press("Enter");
            assert.equal((await legende()).sichtbar, false);
            assert.deepEqual(seite.fehler, []);
        } finally {
            await seite.close();
        }
    });
});
