// The page in Chromium, served over HTTP and as the one file from file://:
//   node --test tests/web/seite_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const ausgabe = process.env.ASTORAMA_WEB ?? path.join(wurzel, "build-web");

const VORGABE = "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#";
const VORGABE_MEMO = ["    9", "  8", "    7", "      6", "5", "    4", "  3", "      2", "    1"];
const VORGABE_ANTWORTEN = ["4", "9", "4", "JA, ist ein Suchbaum", "JA, ist ein AVL-Baum"];
const LEER_ANTWORTEN = ["0", "0", "0", "JA, ist ein Suchbaum", "JA, ist ein AVL-Baum"];
const FRAGEN = ["Hhe1", "Elementanzahl1", "Blattanzahl1", "Suchbaum1", "AVLBaum1"];

// The default tree in the 193 × 145 box: each node's centre and row top, and the edges
// from the parent's bottom centre to the child's top centre.
const VORGABE_KNOTEN = [
    ["5", 96, 0], ["3", 48, 36], ["1", 24, 72], ["2", 36, 108], ["4", 72, 72],
    ["8", 144, 36], ["7", 120, 72], ["6", 108, 108], ["9", 168, 72],
];
const VORGABE_KANTEN = [
    ["5", "3"], ["3", "1"], ["1", "2"], ["3", "4"], ["5", "8"], ["8", "7"], ["7", "6"], ["8", "9"],
];

// --- Browser and server ------------------------------------------------------------------

let browser;
let server;
let basis;
let profil;

const TYPEN = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
};

before(async () => {
    server = http.createServer(async (anfrage, antwort) => {
        const name = decodeURIComponent(new URL(anfrage.url, "http://x").pathname).replace(/^\/$/, "/index.html");
        const datei = path.join(ausgabe, path.normalize(name));
        try {
            if (!datei.startsWith(ausgabe + path.sep)) throw new Error("außerhalb");
            const inhalt = await readFile(datei);
            antwort.writeHead(200, { "Content-Type": TYPEN[path.extname(datei)] ?? "application/octet-stream" });
            antwort.end(inhalt);
        } catch {
            antwort.writeHead(404).end();
        }
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    basis = `http://127.0.0.1:${server.address().port}/`;

    profil = await mkdtemp(path.join(tmpdir(), "astorama-chromium-"));
    const args = [
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        userDataDir: profil,
        args,
    });
    // The paste tests fill the clipboard from the page.
    for (const herkunft of [basis.replace(/\/$/, ""), "file://"]) {
        await browser.defaultBrowserContext().overridePermissions(herkunft, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    }
});

after(async () => {
    await browser?.close();
    server?.close();
    if (profil) await rm(profil, { recursive: true, force: true });
});

const FASSUNGEN = [
    ["über HTTP", () => basis],
    ["als eine Datei von file://", () => pathToFileURL(path.join(ausgabe, "astorama.html")).href],
];

// --- Driving the page --------------------------------------------------------------------

async function oeffne(adresse) {
    const seite = await browser.newPage();
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    seite.on("requestfailed", (a) => fehler.push(`${a.url()} ${a.failure()?.errorText}`));
    seite.on("request", (a) => {
        const url = a.url();
        if (!url.startsWith(basis) && !url.startsWith("file:") && !url.startsWith("data:")) fehler.push(`fremd: ${url}`);
    });
    await seite.goto(adresse);
    await seite.waitForSelector("#F_Baum[data-bereit]", { timeout: 5000 });
    seite.fehler = fehler;
    return seite;
}

async function waehle(seite, kopf, eintrag) {
    await seite.click(`#${kopf}`);
    await seite.click(`#${eintrag}`);
}

// text: the text to confirm, undefined to confirm what the dialog offers, null for "Abbruch".
async function neuVonPreOrder(seite, text) {
    await waehle(seite, "MI_Datei", "MI_Neu");
    await seite.waitForSelector("#D_Eingabe[open]");
    if (text === null) {
        await seite.click("#D_Eingabe_Abbruch");
    } else {
        if (text !== undefined) {
            await seite.$eval("#D_Eingabe_Zeile", (zeile, t) => {
                zeile.value = t;
                zeile.dispatchEvent(new Event("input"));
            }, text);
        }
        await seite.keyboard.press("Enter");
    }
    await seite.waitForSelector("#D_Eingabe:not([open])");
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
    ["Abbruch nach einem Baum", [[undefined], [null]], { memo: VORGABE_MEMO, vorgabezeichnung: false, antworten: LEER_ANTWORTEN }],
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
                            assert.deepEqual(box, { titel: "Astorama", text: fehler, name: "Astorama", rolle: "alertdialog" });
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
                    seite.$eval(zeile, (z, t) => {
                        z.value = t;
                        z.dispatchEvent(new Event("input"));
                        return [z.value, document.getElementById("D_Eingabe_Hinweis").textContent];
                    }, text);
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
                        await seite.$eval(zeile, (z, v, d) => {
                            z.value = v + d;
                            z.dispatchEvent(new Event("input"));
                            z.setSelectionRange(v.length, v.length);
                        }, vorher, dahinter);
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
                        assert.deepEqual(danach, { wert: nachher, stelle: nachher.length - dahinter.length, hinweis: "" });
                    }
                    assert.deepEqual(seite.fehler, []);
                } finally {
                    await seite.close();
                }
            });
        }

        // The memo holds 1,000,000 characters, its line breaks included: the first line of
        // the listing ("    9", a break before it) fits just so, or not at all.
        for (const [belegt, angehaengt] of [[999_994, ["    9"]], [999_995, []]]) {
            test(`ein Memo mit ${belegt} Zeichen nimmt ${angehaengt.length > 0 ? "noch eine Zeile" : "keine Zeile mehr"}`, async () => {
                const seite = await oeffne(adresse());
                try {
                    await seite.$eval("#M_Ausgabe", (m, n) => (m.value = "x".repeat(n)), belegt);
                    await neuVonPreOrder(seite);
                    const box = await schliesseBox(seite, "D_Fehler");
                    assert.equal(box.text, "Kann Zeile nicht einfügen.");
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
                const ende = await seite.$eval("#Ende", (e) => ({ sichtbar: !e.hidden && e.offsetHeight > 0, text: e.textContent }));
                assert.deepEqual(ende, { sichtbar: true, text: "Astorama ist beendet. Zum Neustart die Seite neu laden." });
                assert.deepEqual(seite.fehler, []);
            } finally {
                await seite.close();
            }
        });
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
