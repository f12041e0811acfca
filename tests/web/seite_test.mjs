// The page in Chromium, served over HTTP and as the one file from file://:
//   node --test tests/web/seite_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { ausgabe, neuVonPreOrder, starteBrowser, waehle } from "./browser.mjs";
import { VORGABE, VORGABE_KANTEN, VORGABE_KNOTEN, VORGABE_MEMO } from "./vorgabe.mjs";

const VORGABE_ANTWORTEN = ["4", "9", "4", "JA, ist ein Suchbaum", "JA, ist ein AVL-Baum"];
const LEER_ANTWORTEN = ["0", "0", "0", "JA, ist ein Suchbaum", "JA, ist ein AVL-Baum"];
const FRAGEN = ["Hhe1", "Elementanzahl1", "Blattanzahl1", "Suchbaum1", "AVLBaum1"];

// --- Browser and server ------------------------------------------------------------------

let browser;
let basis;
let beende;

before(async () => {
    ({ browser, wurzeladresse: basis, beende } = await starteBrowser());
    // The paste tests fill the clipboard from the page.
    for (const herkunft of [basis.replace(/\/$/, ""), "file://"]) {
        await browser
            .defaultBrowserContext()
            .overridePermissions(herkunft, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    }
});

after(async () => {
    await beende?.();
});

const FASSUNGEN = [
    ["über HTTP", () => basis],
    ["als eine Datei von file://", () => pathToFileURL(path.join(ausgabe, "astorama.html")).href],
];

// --- Driving the page --------------------------------------------------------------------

// A broken page fails a case in seconds, not in puppeteer's default of half a minute.
const WARTEZEIT = 5000;

// With ?test the page keeps its drawing's record and marks itself ready.
async function oeffne(adresse) {
    const seite = await browser.newPage();
    seite.setDefaultTimeout(WARTEZEIT);
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    seite.on("requestfailed", (a) => fehler.push(`${a.url()} ${a.failure()?.errorText}`));
    seite.on("request", (a) => {
        const url = a.url();
        if (!url.startsWith(basis) && !url.startsWith("file:") && !url.startsWith("data:"))
            fehler.push(`fremd: ${url}`);
    });
    await seite.goto(`${adresse}?test`);
    await seite.waitForSelector("#F_Baum[data-bereit]");
    seite.fehler = fehler;
    return seite;
}

async function schliesseBox(seite, id) {
    await seite.waitForSelector(`#${id}[open]`);
    const box = await seite.$eval(`#${id}`, (d) => ({
        titel: d.querySelector(".titel").textContent,
        text: d.querySelector("p").textContent,
        name: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
        rolle: d.getAttribute("role"),
    }));
    await seite.keyboard.press("Enter");
    await seite.waitForSelector(`#${id}:not([open])`);
    return box;
}

async function antworten(seite) {
    const ergebnis = [];
    for (const frage of FRAGEN) {
        await waehle(seite, "Teste1", frage);
        const box = await schliesseBox(seite, "D_Meldung");
        assert.equal(box.titel, "astorama");
        ergebnis.push(box.text);
    }
    return ergebnis;
}

const memozeilen = (seite) => seite.$eval("#M_Ausgabe", (m) => (m.value === "" ? [] : m.value.split("\n")));
const zeichnung = (seite) => seite.evaluate(() => structuredClone(globalThis.astoramaZeichnung));

// Pixels of the canvas that differ from its first one, the background.
const bemaltePixel = (seite) =>
    seite.$eval("#PB_Baum", (box) => {
        const daten = box.getContext("2d").getImageData(0, 0, box.width, box.height).data;
        let anzahl = 0;
        for (let i = 0; i < daten.length; i += 4) {
            if (daten[i] !== daten[0] || daten[i + 1] !== daten[1] || daten[i + 2] !== daten[2]) ++anzahl;
        }
        return anzahl;
    });

// The width of a text as the page's canvas measures it.
const textbreite = (seite, text) =>
    seite.evaluate((t) => {
        const maler = document.createElement("canvas").getContext("2d");
        maler.font = '13px "Liberation Sans", Arial, sans-serif';
        return Math.round(maler.measureText(t).width);
    }, text);

async function pruefeVorgabezeichnung(seite, aufgezeichnet) {
    const texte = aufgezeichnet.filter((a) => a.art === "text");
    const linien = aufgezeichnet.filter((a) => a.art === "linie");
    assert.equal(texte.length, 9);
    assert.equal(linien.length, 8);
    const oben = new Map();
    for (const [wert, mitte, y] of VORGABE_KNOTEN) {
        const gezeichnet = texte.find((t) => t.text === wert);
        assert.ok(gezeichnet, `Knoten ${wert} fehlt`);
        const breite = await textbreite(seite, wert);
        assert.deepEqual([gezeichnet.x, gezeichnet.y], [mitte - Math.trunc(breite / 2), y], `Knoten ${wert}`);
        oben.set(wert, [mitte, y]);
    }
    // Every edge starts one text height below its parent's top; that height is the font's.
    const texthoehe = linien[0].y1 - oben.get("5")[1];
    assert.ok(texthoehe >= 12 && texthoehe <= 20, `Texthöhe ${texthoehe}`);
    const erwartet = VORGABE_KANTEN.map(([von, nach]) => {
        const [x1, y1] = oben.get(von);
        const [x2, y2] = oben.get(nach);
        return { art: "linie", x1, y1: y1 + texthoehe, x2, y2 };
    });
    assert.deepEqual(linien, erwartet);
}

// --- The cases ---------------------------------------------------------------------------

// Texts pasted into the input line: the rows of tests/testhilfen/einfuegefaelle.h, which
// the rule's own test and the window's line run as well. The line before holds vorher,
// then the caret, then dahinter ("" and "" for the default, all selected); nachher null:
// refused, the line stays as it was and the hint says why.
const HINWEIS = "Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen.";
const KETTE = Array(128).fill("1").join(","); // 255 characters
const BAUM = "\u{1F333}";
const EINFUEGEFAELLE = [
    ["Zeilenvorschub", "", "5,3\n", "5,3"],
    ["Wagenruecklauf", "", "5,3\r", "5,3"],
    ["WindowsZeilenende", "", "5,3\r\n", "5,3"],
    ["Zeilentrenner", "", "5,3\u2028", "5,3"],
    ["Absatztrenner", "", "5,3\u2029", "5,3"],
    ["UmbrocheneZeile", "", "5,3,\n1", "5,3,1"],
    ["MittenInDerZeile", "5,", "1\r\n,\u2028", "5,1,3", "3"],
    // Not cut at a NUL into another tree; the reader refuses it.
    ["NulBleibt", "", "5,3\0,1", "5,3\0,1"],
    ["JedeArtUmbruch", "", "1,\r\n2,\u20283,\u20294\r5\n", "1,2,3,45"],
    ["Genau255", "", KETTE, KETTE],
    ["Genau255MitUmbruch", "", KETTE + "\r\n", KETTE],
    ["EinsZuViel", "", KETTE + "1", null],
    // 126 ones and 32767: 257 characters; cut to 255 it would end in 327, another tree.
    ["ZuLangGekuerztEinAndererBaum", "", "1,".repeat(126) + "32767", null],
    ["HinterDemGetipptenGenau255", "#".repeat(250), "1,2,3", "#".repeat(250) + "1,2,3"],
    ["HinterDemGetipptenZuLang", "#".repeat(250), "1,2,3,4", null],
    ["EmojiBisZurGrenze", "", BAUM.repeat(255), BAUM.repeat(255)],
    ["EmojiEinsZuViel", "", BAUM.repeat(256), null],
    ["Emoji200", "", BAUM.repeat(200), BAUM.repeat(200)],
    // Longer than any line, and long once its line breaks are gone.
    ["RiesigeAblage", "", "1".repeat(2_000_000), null],
    ["LauterUmbrueche", "", "\r\n".repeat(300_000) + "5", "5"],
    ["EmojiHinter65535Umbruechen", "", "\n".repeat(65_535) + BAUM + "5", BAUM + "5"],
];

const VORGABE_NACHHER = { memo: VORGABE_MEMO, vorgabezeichnung: true, antworten: VORGABE_ANTWORTEN };

// Each case: the texts confirmed one after another ("Abbruch" as null), the error each
// shows, and what the window holds afterwards.
const FAELLE = [
    ["die Vorgabe", [[undefined]], VORGABE_NACHHER],
    [
        "Abbruch nach einem Baum",
        [[undefined], [null]],
        { memo: VORGABE_MEMO, vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    [
        "Abbruch nach einem Baum und einem gescheiterten Lesen",
        [[undefined], ["5 ,3", "'5 ' ist kein gültiger Integerwert."], [null]],
        { memo: VORGABE_MEMO, vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    [
        "Leerzeichen hinter einem Wert",
        [[undefined], ["5 ,3", "'5 ' ist kein gültiger Integerwert."]],
        { memo: VORGABE_MEMO, vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    [
        "leerer Wert zwischen zwei Kommas",
        [[undefined], ["5,,3", "',3' ist kein gültiger Integerwert."]],
        { memo: VORGABE_MEMO, vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    // The box shows the text as typed; markup in it stays text.
    [
        "Markup im Wert bleibt Text",
        [["<img src=x>", "'<img src=x>' ist kein gültiger Integerwert."]],
        { memo: [], vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    [
        "Wert jenseits von 16 Bit",
        [["32768", "'32768' ist kein gültiger Integerwert."]],
        { memo: [], vorgabezeichnung: false, antworten: LEER_ANTWORTEN },
    ],
    [
        "die Vorgabe zweimal",
        [[undefined], [undefined]],
        { memo: [...VORGABE_MEMO, ...VORGABE_MEMO], vorgabezeichnung: true, antworten: VORGABE_ANTWORTEN },
    ],
];

for (const [fassung, adresse] of FASSUNGEN) {
    describe(`Astorama ${fassung}`, () => {
        for (const [name, schritte, nachher] of FAELLE) {
            test(name, async () => {
                const seite = await oeffne(adresse());
                try {
                    for (const [text, fehler] of schritte) {
                        await neuVonPreOrder(seite, text);
                        if (fehler) {
                            const box = await schliesseBox(seite, "D_Fehler");
                            assert.deepEqual(box, {
                                titel: "Astorama",
                                text: fehler,
                                name: "Astorama",
                                rolle: "alertdialog",
                            });
                        }
                        assert.equal(await seite.$("dialog[open]"), null, "ein Dialog ist noch offen");
                    }
                    assert.deepEqual(await memozeilen(seite), nachher.memo);
                    if (nachher.vorgabezeichnung) {
                        await pruefeVorgabezeichnung(seite, await zeichnung(seite));
                        assert.ok((await bemaltePixel(seite)) > 50);
                    } else {
                        assert.deepEqual(await zeichnung(seite), []);
                        assert.equal(await bemaltePixel(seite), 0);
                    }
                    assert.deepEqual(await antworten(seite), nachher.antworten);
                    // The boxes give the focus back to the memo, where it was.
                    assert.equal(await seite.evaluate(() => document.activeElement.id), "M_Ausgabe");
                    assert.deepEqual(seite.fehler, []);
                } finally {
                    await seite.close();
                }
            });
        }

        test("die Tastatur: F10, Pfeile, Enter und Escape; Alt+D", async () => {
            const seite = await oeffne(adresse());
            try {
                const fokus = () => seite.evaluate(() => document.activeElement.id);
                await seite.keyboard.press("F10");
                assert.equal(await fokus(), "MI_Datei");
                await seite.keyboard.press("ArrowRight");
                assert.equal(await fokus(), "Teste1");
                // ↑ on a head opens its menu at the last item.
                await seite.keyboard.press("ArrowUp");
                assert.equal(await fokus(), "AVLBaum1");
                await seite.keyboard.press("Escape");
                assert.equal(await fokus(), "Teste1");
                await seite.keyboard.press("ArrowDown");
                assert.equal(await fokus(), "Hhe1");
                await seite.keyboard.press("ArrowUp");
                assert.equal(await fokus(), "AVLBaum1");
                await seite.keyboard.press("ArrowLeft");
                assert.equal(await fokus(), "MI_Neu");
                assert.equal(await seite.$eval("#MI_Datei", (k) => k.getAttribute("aria-expanded")), "true");
                await seite.keyboard.press("ArrowDown"); // over the separator
                assert.equal(await fokus(), "MI_Beenden");
                await seite.keyboard.press("Escape");
                assert.equal(await fokus(), "MI_Datei");
                assert.deepEqual(
                    await seite.$eval("#MI_Datei", (k) => [
                        k.getAttribute("aria-expanded"),
                        document.getElementById(k.getAttribute("aria-controls")).hidden,
                    ]),
                    ["false", true],
                );
                await seite.keyboard.press("Escape");
                assert.equal(await fokus(), "M_Ausgabe");

                await seite.keyboard.down("Alt");
                await seite.keyboard.press("KeyD");
                await seite.keyboard.up("Alt");
                assert.equal(await fokus(), "MI_Neu");
                await seite.keyboard.press("Enter");
                await seite.waitForSelector("#D_Eingabe[open]");
                const dialog = await seite.$eval("#D_Eingabe", (d) => ({
                    name: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
                    aufforderung: d.querySelector("label").textContent,
                    wert: d.querySelector("input").value,
                    markiert: [d.querySelector("input").selectionStart, d.querySelector("input").selectionEnd],
                    fokus: document.activeElement.id,
                    knoepfe: [...d.querySelectorAll("button")].map((k) => k.textContent),
                }));
                assert.deepEqual(dialog, {
                    name: "PreOrder-Eingabe",
                    aufforderung: "Baum in PreOrder-Notation eingeben. Leere Teilbäume mit # kennzeichnen",
                    wert: VORGABE,
                    markiert: [0, VORGABE.length],
                    fokus: "D_Eingabe_Zeile",
                    knoepfe: ["OK", "Abbruch"],
                });
                await seite.keyboard.press("Escape");
                await seite.waitForSelector("#D_Eingabe:not([open])");
                assert.equal(await fokus(), "M_Ausgabe");
                assert.deepEqual(await memozeilen(seite), []);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });

        test("die Eingabe hält höchstens 255 Zeichen, nicht UTF-16-Einheiten", async () => {
            const seite = await oeffne(adresse());
            try {
                await waehle(seite, "MI_Datei", "MI_Neu");
                await seite.waitForSelector("#D_Eingabe[open]");
                const zeile = "#D_Eingabe_Zeile";
                const setze = (text) =>
                    seite.$eval(
                        zeile,
                        (z, t) => {
                            z.value = t;
                            z.dispatchEvent(new Event("input"));
                            return [z.value, document.getElementById("D_Eingabe_Hinweis").textContent];
                        },
                        text,
                    );
                const emojis = "😀".repeat(255);
                assert.deepEqual(await setze(emojis), [emojis, ""]);
                assert.deepEqual(await setze(emojis + "1"), [
                    emojis,
                    "Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen.",
                ]);
                assert.deepEqual(await setze("1,\n2"), ["1,2", ""]);
                // Typed at the end of a full line: refused as well.
                await setze("1".repeat(255));
                await seite.focus(zeile);
                await seite.keyboard.press("End");
                await seite.keyboard.type("2");
                assert.equal(await seite.$eval(zeile, (z) => z.value), "1".repeat(255));
                await seite.keyboard.press("Enter");
                const box = await schliesseBox(seite, "D_Fehler");
                assert.equal(box.text, `'${"1".repeat(255)}' ist kein gültiger Integerwert.`);
            } finally {
                await seite.close();
            }
        });

        for (const [name, vorher, ablage, nachher, dahinter = ""] of EINFUEGEFAELLE) {
            test(`Einfügen in die Eingabezeile: ${name}`, async () => {
                const seite = await oeffne(adresse());
                try {
                    await waehle(seite, "MI_Datei", "MI_Neu");
                    await seite.waitForSelector("#D_Eingabe[open]");
                    const zeile = "#D_Eingabe_Zeile";
                    if (vorher !== "") {
                        await seite.$eval(
                            zeile,
                            (z, v, d) => {
                                z.value = v + d;
                                z.dispatchEvent(new Event("input"));
                                z.setSelectionRange(v.length, v.length);
                            },
                            vorher,
                            dahinter,
                        );
                    }
                    const davor = await seite.$eval(zeile, (z) => z.value);
                    await seite.evaluate((t) => navigator.clipboard.writeText(t), ablage);
                    await seite.keyboard.down("Control");
                    await seite.keyboard.press("KeyV");
                    await seite.keyboard.up("Control");
                    const danach = await seite.$eval(zeile, (z) => ({
                        wert: z.value,
                        stelle: z.selectionStart,
                        hinweis: document.getElementById("D_Eingabe_Hinweis").textContent,
                    }));
                    if (nachher === null) {
                        assert.deepEqual([danach.wert, danach.hinweis], [davor, HINWEIS]);
                    } else {
                        // The caret stands behind the pasted text.
                        assert.deepEqual(danach, {
                            wert: nachher,
                            stelle: nachher.length - dahinter.length,
                            hinweis: "",
                        });
                    }
                    assert.deepEqual(seite.fehler, []);
                } finally {
                    await seite.close();
                }
            });
        }

        // The memo holds 1,000,000 characters, its line breaks included: the first line of
        // the listing ("    9", a break before it) fits just so, or not at all.
        for (const [belegt, angehaengt] of [
            [999_994, ["    9"]],
            [999_995, []],
        ]) {
            test(`ein Memo mit ${belegt} Zeichen nimmt ${angehaengt.length > 0 ? "noch eine Zeile" : "keine Zeile mehr"}`, async () => {
                const seite = await oeffne(adresse());
                try {
                    await seite.$eval("#M_Ausgabe", (m, n) => (m.value = "x".repeat(n)), belegt);
                    await neuVonPreOrder(seite);
                    const box = await schliesseBox(seite, "D_Fehler");
                    assert.equal(
                        box.text,
                        "Kann Zeile nicht einfügen. Das Memo ist voll: markiere darin alles (Strg+A) und lösche es (Entf), dann ist wieder Platz.",
                    );
                    const ende = await seite.$eval("#M_Ausgabe", (m, n) => [m.value.length, m.value.slice(n)], belegt);
                    const zusatz = angehaengt.map((z) => `\n${z}`).join("");
                    assert.deepEqual(ende, [belegt + zusatz.length, zusatz]);
                    // The tree is held all the same.
                    assert.deepEqual(await antworten(seite), VORGABE_ANTWORTEN);
                } finally {
                    await seite.close();
                }
            });
        }

        test("Beenden schließt das Fenster", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite);
                await waehle(seite, "MI_Datei", "MI_Beenden");
                assert.equal(await seite.$("#F_Baum"), null);
                const ende = await seite.$eval("#Ende", (e) => ({
                    sichtbar: !e.hidden && e.offsetHeight > 0,
                    text: e.textContent,
                }));
                assert.deepEqual(ende, {
                    sichtbar: true,
                    text: "Astorama ist beendet. Zum Neustart die Seite neu laden.",
                });
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
    });
}

// Served as it is, without ?test, the page works the same and keeps no hooks for tests.
test("die Seite ohne ?test hat keine Haken für Tests", async () => {
    const seite = await browser.newPage();
    seite.setDefaultTimeout(WARTEZEIT);
    try {
        await seite.goto(basis);
        await seite.waitForFunction(() => document.getElementById("Hhe1").textContent !== "");
        await neuVonPreOrder(seite);
        assert.deepEqual(await memozeilen(seite), VORGABE_MEMO);
        assert.ok((await bemaltePixel(seite)) > 50);
        const haken = await seite.evaluate(() => [
            "astoramaZeichnung" in globalThis,
            "astoramaBereit" in globalThis,
            document.getElementById("F_Baum").hasAttribute("data-bereit"),
        ]);
        assert.deepEqual(haken, [false, false, false]);
    } finally {
        await seite.close();
    }
});

// Without its C++ layer the page says in plain words what happened and what to do, in a
// visible alert instead of menus that do nothing; the tool chain's detail goes to the
// console only. Each row: the file, and how its request goes wrong.
const LADEFEHLER =
    "Die Seite konnte nicht geladen werden: ein Teil von ihr kam nicht oder nicht vollständig an. Bitte lade die Seite neu; hilft das nicht, prüfe die Verbindung zum Internet.";
for (const [teil, pfad, antworte] of [
    ["Modul abgebrochen", "/astorama-kern.js", (anfrage) => anfrage.abort()],
    [".wasm abgebrochen", "/astorama-kern.wasm", (anfrage) => anfrage.abort()],
    [".wasm fehlt", "/astorama-kern.wasm", (anfrage) => anfrage.respond({ status: 404, body: "" })],
    [
        ".wasm beschädigt",
        "/astorama-kern.wasm",
        (anfrage) => anfrage.respond({ status: 200, contentType: "application/wasm", body: "kein wasm" }),
    ],
]) {
    test(`${teil}: die Seite sagt auf Deutsch, was geschah und was zu tun ist`, async () => {
        const seite = await browser.newPage();
        seite.setDefaultTimeout(WARTEZEIT);
        const konsole = [];
        seite.on("console", (nachricht) => nachricht.type() === "error" && konsole.push(nachricht.text()));
        try {
            // The service worker would answer from its copy, past the interception.
            await seite.setBypassServiceWorker(true);
            await seite.setRequestInterception(true);
            seite.on("request", (anfrage) =>
                new URL(anfrage.url()).pathname === pfad ? antworte(anfrage) : anfrage.continue(),
            );
            await seite.goto(`${basis}?test`);
            await seite.waitForSelector("#Ladefehler:not([hidden])");
            const zustand = await seite.evaluate(() => {
                const meldung = document.getElementById("Ladefehler");
                const r = meldung.getBoundingClientRect();
                return {
                    rolle: meldung.getAttribute("role"),
                    sichtbar: r.height > 0 && r.left >= 0 && r.right <= innerWidth,
                    fenster: document.getElementById("F_Baum") !== null,
                    text: meldung.textContent,
                };
            });
            assert.deepEqual(zustand, { rolle: "alert", sichtbar: true, fenster: false, text: LADEFEHLER });
            assert.ok(
                konsole.some((zeile) => zeile.startsWith("Astorama: der Kern wurde nicht geladen")),
                konsole.join("\n"),
            );
        } finally {
            await seite.close();
        }
    });
}

// The window with the default tree, for a look beside docs/astorama.png.
test("Bildschirmfoto mit der Vorgabe", async () => {
    const seite = await oeffne(basis);
    try {
        await neuVonPreOrder(seite);
        const fenster = await seite.$("#F_Baum");
        const rahmen = await fenster.boundingBox();
        assert.deepEqual([rahmen.width, rahmen.height], [429, 230]);
        const orte = await seite.evaluate(() => {
            const client = document.getElementById("Client").getBoundingClientRect();
            return ["Label2", "Label1", "PB_Baum", "M_Ausgabe"].map((id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [id, r.left - client.left, r.top - client.top, r.width, r.height];
            });
        });
        assert.deepEqual(orte, [
            ["Label2", 16, 8, 199, 16],
            ["Label1", 224, 8, 188, 16],
            ["PB_Baum", 16, 32, 193, 145],
            ["M_Ausgabe", 216, 32, 193, 145],
        ]);
        await fenster.screenshot({ path: path.join(ausgabe, "astorama-vorgabe.png") });
    } finally {
        await seite.close();
    }
});

// --- What a look at the records misses: scrolling, the caret, mnemonics, pixels ----------

// The canvas's pixels as [r, g, b], and the colours it is drawn in.
async function leinwand(seite) {
    const { breite, hoehe, daten, verhaeltnis, strich } = await seite.$eval("#PB_Baum", (box) => ({
        breite: box.width,
        hoehe: box.height,
        daten: Array.from(box.getContext("2d").getImageData(0, 0, box.width, box.height).data),
        verhaeltnis: box.width / box.clientWidth,
        strich: getComputedStyle(document.getElementById("F_Baum")).color.match(/\d+/g).slice(0, 3).map(Number),
    }));
    assert.equal(verhaeltnis, 1, "one canvas pixel per CSS pixel");
    const pixel = (x, y) => daten.slice((y * breite + x) * 4, (y * breite + x) * 4 + 3);
    const grund = pixel(0, 0);
    const bemalt = (x, y) => pixel(x, y).some((wert, i) => wert !== grund[i]);
    return { breite, hoehe, pixel, bemalt, grund, strich };
}

// Where a text drawn with its top-left corner at (x, y) puts its ink: the page's font
// measured by the canvas, the baseline one ascent below the top.
const tinte = (seite, text, x, y) =>
    seite.evaluate(
        (t, x, y) => {
            const maler = document.createElement("canvas").getContext("2d");
            maler.font = '13px "Liberation Sans", Arial, sans-serif';
            const mass = maler.measureText(t);
            const grundlinie = y + Math.round(mass.fontBoundingBoxAscent);
            return {
                links: x - mass.actualBoundingBoxLeft,
                rechts: x + mass.actualBoundingBoxRight,
                oben: grundlinie - mass.actualBoundingBoxAscent,
                unten: grundlinie + mass.actualBoundingBoxDescent,
                texthoehe: Math.round(mass.fontBoundingBoxAscent) + Math.round(mass.fontBoundingBoxDescent),
            };
        },
        text,
        x,
        y,
    );

// Distance of the point (px, py) from the segment (x1, y1)–(x2, y2).
function abstand(px, py, x1, y1, x2, y2) {
    const dx = x2 - x1;
    const dy = y2 - y1;
    const t = Math.max(0, Math.min(1, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)));
    return Math.hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

for (const [fassung, adresse] of FASSUNGEN) {
    describe(`Astorama ${fassung}, genau besehen`, () => {
        test("das Memo zeigt nach einem langen Listing dessen letzte Zeilen", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite);
                await neuVonPreOrder(seite);
                const memo = await seite.$eval("#M_Ausgabe", (m) => ({
                    oben: m.scrollTop,
                    sichtbar: m.clientHeight,
                    ganz: m.scrollHeight,
                }));
                assert.ok(
                    memo.ganz > 1.5 * memo.sichtbar,
                    `the listing is taller than the memo: ${JSON.stringify(memo)}`,
                );
                assert.ok(memo.oben + memo.sichtbar >= memo.ganz - 1, `scrolled to the end: ${JSON.stringify(memo)}`);
            } finally {
                await seite.close();
            }
        });

        // New lines show with the focus elsewhere too, where no caret scrolls the memo.
        test("das Memo zeigt neue Zeilen auch, wenn die Zeichnung den Fokus hat", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite);
                // The box gives the focus back a frame after it closed; from the memo,
                // Shift+Tab goes to the drawing.
                await seite.evaluate(
                    () => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))),
                );
                await seite.focus("#M_Ausgabe");
                await seite.keyboard.down("Shift");
                await seite.keyboard.press("Tab");
                await seite.keyboard.up("Shift");
                await seite.waitForFunction(() => document.activeElement.getAttribute("role") === "treeitem");
                await neuVonPreOrder(seite, Array(64).fill("1").join(","));
                const memo = await seite.$eval("#M_Ausgabe", (m) => ({
                    fokus: document.activeElement === m,
                    oben: m.scrollTop,
                    sichtbar: m.clientHeight,
                    ganz: m.scrollHeight,
                }));
                assert.equal(memo.fokus, false);
                assert.ok(memo.oben + memo.sichtbar >= memo.ganz - 1, `scrolled to the end: ${JSON.stringify(memo)}`);
            } finally {
                await seite.close();
            }
        });

        // The lines out of view are not laid out; what is typed still joins all of them.
        test("Getipptes kommt zum ganzen Listing hinzu, auch zu dem außer Sicht", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite, Array(128).fill("1").join(","));
                await neuVonPreOrder(seite);
                const vorher = await seite.$eval("#M_Ausgabe", (m) => m.value);
                await seite.keyboard.type("7");
                assert.equal(await seite.$eval("#M_Ausgabe", (m) => m.value), `${vorher}7`);
            } finally {
                await seite.close();
            }
        });

        // Each row: where the caret or selection is, what is typed or pasted there.
        const ABGEWIESEN = [
            ["ein Zeichen mitten in der Zeile", [100, 100], (s) => s.keyboard.type("2")],
            ["elf Zeichen über zehn markierte", [10, 20], (s) => s.keyboard.sendCharacter("2".repeat(11))],
        ];
        for (const [name, auswahl, tippe] of ABGEWIESEN) {
            test(`abgewiesen: ${name}; Schreibmarke und Markierung bleiben`, async () => {
                const seite = await oeffne(adresse());
                try {
                    await waehle(seite, "MI_Datei", "MI_Neu");
                    await seite.waitForSelector("#D_Eingabe[open]");
                    const voll = "1".repeat(255);
                    await seite.$eval(
                        "#D_Eingabe_Zeile",
                        (z, t, [von, bis]) => {
                            z.value = t;
                            z.dispatchEvent(new Event("input"));
                            z.focus();
                            z.setSelectionRange(von, bis);
                        },
                        voll,
                        auswahl,
                    );
                    await tippe(seite);
                    const stand = await seite.$eval("#D_Eingabe_Zeile", (z) => [
                        z.value,
                        [z.selectionStart, z.selectionEnd],
                        document.getElementById("D_Eingabe_Hinweis").textContent,
                    ]);
                    assert.deepEqual(stand, [
                        voll,
                        auswahl,
                        "Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen.",
                    ]);
                } finally {
                    await seite.close();
                }
            });
        }

        // The items of "Teste", "Durchlaufen" and "Erklären" come from the core's table of
        // questions: the same ids, texts, order and access keys as the window's (none in "Teste").
        test("die Menüs Teste, Durchlaufen und Erklären: Einträge aus der Tabelle des Kerns", async () => {
            const seite = await oeffne(adresse());
            try {
                const eintraege = await seite.evaluate(() =>
                    ["Teste1_Liste", "Durchlaufen1_Liste", "Erklaeren1_Liste"].map((liste) =>
                        [...document.getElementById(liste).querySelectorAll("[data-frage], [data-erklaere]")].map(
                            (e) => [
                                e.id,
                                e.getAttribute("role"),
                                e.tabIndex,
                                e.textContent,
                                e.querySelector("u")?.textContent ?? null,
                                e.dataset.kuerzel ?? null,
                            ],
                        ),
                    ),
                );
                assert.deepEqual(eintraege, [
                    [
                        ["Hhe1", "menuitem", -1, "Höhe", null, null],
                        ["Elementanzahl1", "menuitem", -1, "Knotenanzahl", null, null],
                        ["Blattanzahl1", "menuitem", -1, "Blattanzahl", null, null],
                        ["Suchbaum1", "menuitem", -1, "Suchbaum", null, null],
                        ["AVLBaum1", "menuitem", -1, "AVL-Baum", null, null],
                    ],
                    [
                        ["DuPreOrder", "menuitem", -1, "PreOrder", "P", "p"],
                        ["DuInOrder", "menuitem", -1, "InOrder", "I", "i"],
                        ["DuPostOrder", "menuitem", -1, "PostOrder", "o", "o"],
                        ["DuLevelOrder", "menuitem", -1, "LevelOrder", "e", "e"],
                    ],
                    [
                        ["ErHoehe", "menuitem", -1, "Höhe", "H", "h"],
                        ["ErKnotenanzahl", "menuitem", -1, "Knotenanzahl", "K", "k"],
                        ["ErBlattanzahl", "menuitem", -1, "Blattanzahl", "B", "b"],
                        ["ErSuchbaum", "menuitem", -1, "Suchbaum", "S", "s"],
                        ["ErAVLBaum", "menuitem", -1, "AVL-Baum", "A", "a"],
                        ["ErPreOrder", "menuitem", -1, "PreOrder", "P", "p"],
                        ["ErInOrder", "menuitem", -1, "InOrder", "I", "i"],
                        ["ErPostOrder", "menuitem", -1, "PostOrder", "o", "o"],
                        ["ErLevelOrder", "menuitem", -1, "LevelOrder", "e", "e"],
                    ],
                ]);
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });

        test("die Kürzel sind unterstrichen, und Alt+D, N öffnet „Neu von PreOrder“", async () => {
            const seite = await oeffne(adresse());
            try {
                const kuerzel = await seite.evaluate(() =>
                    ["MI_Datei", "MI_Neu", "MI_Beenden"].map((id) => {
                        const eintrag = document.getElementById(id);
                        const u = eintrag.querySelector("u");
                        return [
                            id,
                            u?.textContent,
                            u && getComputedStyle(u).textDecorationLine,
                            eintrag.dataset.kuerzel,
                        ];
                    }),
                );
                assert.deepEqual(kuerzel, [
                    ["MI_Datei", "D", "underline", "d"],
                    ["MI_Neu", "N", "underline", "n"],
                    ["MI_Beenden", "B", "underline", "b"],
                ]);
                await seite.keyboard.down("Alt");
                await seite.keyboard.press("KeyD");
                await seite.keyboard.up("Alt");
                await seite.keyboard.press("KeyN");
                const offen = await seite.waitForSelector("#D_Eingabe[open]", { timeout: 2000 }).catch(() => null);
                assert.ok(offen, "Alt+D, N opens no dialog");
                await seite.keyboard.press("Escape");
                await seite.waitForSelector("#D_Eingabe:not([open])");
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });

        // Eight levels in a zigzag: the offset halves to 0, and the last edge runs straight down.
        test("eine senkrechte Kante deckt genau eine Pixelspalte", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite, "1,2,#,3,4,#,5,6,#,7,8");
                const senkrecht = (await zeichnung(seite)).filter((a) => a.art === "linie" && a.x1 === a.x2);
                assert.equal(senkrecht.length, 1);
                const [{ x1: x, y1, y2 }] = senkrecht;
                assert.ok(y2 - y1 >= 2, `edge ${y1}–${y2} long enough for a row of its own`);
                const bild = await leinwand(seite);
                const y = Math.floor((y1 + y2) / 2);
                assert.deepEqual(
                    [bild.pixel(x - 1, y), bild.pixel(x, y), bild.pixel(x + 1, y)],
                    [bild.grund, bild.strich, bild.grund],
                );
            } finally {
                await seite.close();
            }
        });

        // The layout's own places (VORGABE_KNOTEN), not the page's record of what it drew:
        // each number's ink where its font puts it, each edge's middle inked, nothing elsewhere.
        test("die Vorgabe liegt in den Pixeln an den Orten des Layouts", async () => {
            const seite = await oeffne(adresse());
            try {
                await neuVonPreOrder(seite);
                const bild = await leinwand(seite);
                const knoten = new Map();
                for (const [wert, mitte, y] of VORGABE_KNOTEN) {
                    const breite = await textbreite(seite, wert);
                    knoten.set(wert, { mitte, y, ...(await tinte(seite, wert, mitte - Math.trunc(breite / 2), y)) });
                }
                const strecken = VORGABE_KANTEN.map(([von, nach]) => {
                    const a = knoten.get(von);
                    const b = knoten.get(nach);
                    return [`${von}–${nach}`, a.mitte + 0.5, a.y + a.texthoehe + 0.5, b.mitte + 0.5, b.y + 0.5];
                });
                // Antialiasing may tint the pixel beside the ink.
                const beiTinte = (x, y, k) =>
                    x + 1 >= k.links && x - 1 < k.rechts && y + 1 >= k.oben && y - 1 < k.unten;
                const beiKante = (x, y) =>
                    strecken.some(([, x1, y1, x2, y2]) => abstand(x + 0.5, y + 0.5, x1, y1, x2, y2) <= 1.5);
                const falsch = [];
                for (const [wert, k] of knoten) {
                    // The inked pixels around the number span its ink box, give or take one.
                    const xs = [];
                    const ys = [];
                    for (let y = Math.floor(k.oben) - 3; y <= k.unten + 3; ++y) {
                        for (let x = Math.floor(k.links) - 3; x <= k.rechts + 3; ++x) {
                            if (!bild.bemalt(x, y) || beiKante(x, y)) continue;
                            xs.push(x);
                            ys.push(y);
                        }
                    }
                    const gefunden = xs.length
                        ? [Math.min(...xs), Math.max(...xs) + 1, Math.min(...ys), Math.max(...ys) + 1]
                        : [];
                    const soll = [k.links, k.rechts, k.oben, k.unten];
                    if (gefunden.length !== 4 || gefunden.some((g, i) => Math.abs(g - soll[i]) > 1.5)) {
                        falsch.push(`${wert}: ink ${gefunden} instead of ${soll.map((z) => z.toFixed(1))}`);
                    }
                }
                for (const [name, x1, y1, x2, y2] of strecken) {
                    if (!bild.bemalt(Math.floor((x1 + x2) / 2), Math.floor((y1 + y2) / 2)))
                        falsch.push(`${name}: no ink in the middle`);
                }
                assert.deepEqual(falsch, []);
                const daneben = [];
                for (let y = 0; y < bild.hoehe; ++y) {
                    for (let x = 0; x < bild.breite; ++x) {
                        if (
                            bild.bemalt(x, y) &&
                            !beiKante(x, y) &&
                            ![...knoten.values()].some((k) => beiTinte(x, y, k))
                        )
                            daneben.push([x, y]);
                    }
                }
                assert.deepEqual(daneben.slice(0, 10), [], `${daneben.length} pixels away from every number and edge`);
            } finally {
                await seite.close();
            }
        });
    });
}
