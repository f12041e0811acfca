// The page on phones, tablets, desktops and projectors, zoomed, dark and in forced colours,
// by mouse, touch and keyboard, and started offline:
//   node --test tests/web/bildschirme_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { appendFile, copyFile, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { promisify } from "node:util";

import { ausgabe, axeVerletzungen, starteBrowser, starteServer, wurzel } from "./browser.mjs";
import { VORGABE_KANTEN, VORGABE_KNOTEN, VORGABE_MEMO } from "./vorgabe.mjs";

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

const WARTEZEIT = 5000;

// Each page in a context of its own, so that no service worker of another case serves it.
async function oeffne({ ansicht = { width: 800, height: 600 }, medien = [], suche = "?test", mit = browser } = {}) {
    const kontext = await mit.createBrowserContext();
    const seite = await kontext.newPage();
    seite.setDefaultTimeout(WARTEZEIT);
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    seite.on("requestfailed", (a) => fehler.push(`${a.url()} ${a.failure()?.errorText}`));
    seite.on("response", (a) => {
        if (a.status() >= 400) fehler.push(`${a.url()} ${a.status()}`);
    });
    seite.fehler = fehler;
    seite.kontext = kontext;
    await seite.setViewport(ansicht);
    seite.cdp = await seite.createCDPSession();
    if (medien.length > 0) await emuliere(seite, medien);
    await seite.goto(`${basis}${suche}`);
    if (suche.includes("test")) await seite.waitForSelector("#F_Baum[data-bereit]");
    else await seite.waitForFunction(() => document.getElementById("Hhe1").textContent !== "");
    return seite;
}

// Puppeteer's own call knows no forced colours.
const emuliere = (seite, medien) => seite.cdp.send("Emulation.setEmulatedMedia", { features: medien });

const schliesse = (seite) => seite.kontext.close();

// A tap on a touch screen, a click elsewhere.
const druecke = (seite, selektor) => (seite.touch ? seite.tap(selektor) : seite.click(selektor));
const fokus = (seite) => seite.evaluate(() => document.activeElement?.id);
const memo = (seite) => seite.$eval("#M_Ausgabe", (m) => m.value);

async function neuVonPreOrder(seite) {
    await druecke(seite, "#MI_Datei");
    await druecke(seite, "#MI_Neu");
    await seite.waitForSelector("#D_Eingabe[open]");
}

// Rectangles in CSS pixels of the viewport.
const rahmen = (seite, ids) =>
    seite.evaluate(
        (ids) =>
            Object.fromEntries(
                ids.map((id) => {
                    const r = document.getElementById(id).getBoundingClientRect();
                    return [id, { links: r.left, oben: r.top, rechts: r.right, unten: r.bottom }];
                }),
            ),
        ids,
    );

const ueberlappen = (a, b) =>
    a.links < b.rechts - 0.5 && b.links < a.rechts - 0.5 && a.oben < b.unten - 0.5 && b.oben < a.unten - 0.5;

// Nothing sideways beyond the screen, and none of the boxes over another.
async function pruefeLage(seite, ids, wo) {
    const breite = await seite.evaluate(() => [
        document.documentElement.clientWidth,
        document.documentElement.scrollWidth,
    ]);
    assert.ok(breite[1] <= breite[0], `${wo}: sideways scrolling ${breite[1]} > ${breite[0]}`);
    const r = await rahmen(seite, ids);
    for (const [id, k] of Object.entries(r)) {
        assert.ok(k.links >= -0.5 && k.rechts <= breite[0] + 0.5, `${wo}: ${id} cut at the side ${JSON.stringify(k)}`);
        assert.ok(k.rechts - k.links > 0 && k.unten - k.oben > 0, `${wo}: ${id} has no size`);
    }
    for (let i = 0; i < ids.length; ++i) {
        for (let j = i + 1; j < ids.length; ++j) {
            assert.ok(!ueberlappen(r[ids[i]], r[ids[j]]), `${wo}: ${ids[i]} overlaps ${ids[j]}`);
        }
    }
    return r;
}

// The canvas, read as the screen shows it: as many pixels as the box covers on the screen
// (never fewer, stretched), and where the default tree's numbers and edges lie, scaled
// from the layout's own places.
async function pruefeZeichnung(seite) {
    const bild = await seite.$eval("#PB_Baum", (box) => {
        const r = box.getBoundingClientRect();
        const maler = document.createElement("canvas").getContext("2d");
        maler.font = '13px "Liberation Sans", Arial, sans-serif';
        const mass = maler.measureText("0");
        return {
            breite: box.width,
            hoehe: box.height,
            soll: [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)],
            daten: Array.from(box.getContext("2d").getImageData(0, 0, box.width, box.height).data),
            texthoehe: Math.round(mass.fontBoundingBoxAscent) + Math.round(mass.fontBoundingBoxDescent),
            breiten: Object.fromEntries([..."123456789"].map((z) => [z, Math.round(maler.measureText(z).width)])),
        };
    });
    assert.deepEqual([bild.breite, bild.hoehe], bild.soll, "canvas pixels = device pixels of the box");
    const s = bild.breite / 193;
    const pixel = (x, y) => bild.daten.slice((y * bild.breite + x) * 4, (y * bild.breite + x) * 4 + 3);
    const grund = pixel(0, 0);
    const bemalt = (x, y) => pixel(x, y).some((w, i) => Math.abs(w - grund[i]) > 40);
    const knoten = new Map(VORGABE_KNOTEN.map(([w, mitte, y]) => [w, { mitte, y, b: bild.breiten[w] }]));
    const kasten = (k) => [
        k.mitte - Math.trunc(k.b / 2) - 1,
        k.y,
        k.mitte - Math.trunc(k.b / 2) + k.b + 1,
        k.y + bild.texthoehe,
    ];
    const strecken = VORGABE_KANTEN.map(([von, nach]) => {
        const a = knoten.get(von);
        const b = knoten.get(nach);
        return [a.mitte + 0.5, a.y + bild.texthoehe + 0.5, b.mitte + 0.5, b.y + 0.5];
    });
    const falsch = [];
    for (const [w, k] of knoten) {
        const [x1, y1, x2, y2] = kasten(k).map((z) => Math.round(z * s));
        let tinte = 0;
        for (let y = y1; y < y2; ++y) for (let x = x1; x < x2; ++x) if (bemalt(x, y)) ++tinte;
        if (tinte < 10 * s * s) falsch.push(`${w}: ${tinte} pixels of ink`);
    }
    for (const [x1, y1, x2, y2] of strecken) {
        const [mx, my] = [((x1 + x2) / 2) * s, ((y1 + y2) / 2) * s];
        let tinte = false;
        for (let dy = -1; dy <= 1; ++dy)
            for (let dx = -1; dx <= 1; ++dx) tinte ||= bemalt(Math.floor(mx) + dx, Math.floor(my) + dy);
        if (!tinte) falsch.push(`edge at ${mx.toFixed(1)},${my.toFixed(1)} has no ink`);
    }
    // Nothing inked away from every number and edge, in the box's own pixels.
    const abstand = (px, py, [x1, y1, x2, y2]) => {
        const dx = x2 - x1;
        const dy = y2 - y1;
        const t = Math.max(0, Math.min(1, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)));
        return Math.hypot(px - (x1 + t * dx), py - (y1 + t * dy));
    };
    let daneben = 0;
    for (let y = 0; y < bild.hoehe; ++y) {
        for (let x = 0; x < bild.breite; ++x) {
            if (!bemalt(x, y)) continue;
            const [lx, ly] = [(x + 0.5) / s, (y + 0.5) / s];
            const beiText = [...knoten.values()].some((k) => {
                const [x1, y1, x2, y2] = kasten(k);
                return lx >= x1 - 1 && lx <= x2 + 1 && ly >= y1 - 1 && ly <= y2 + 1;
            });
            if (!beiText && !strecken.some((st) => abstand(lx, ly, st) <= 1.5)) ++daneben;
        }
    }
    falsch.push(...(daneben > 0 ? [`${daneben} pixels inked away from the tree`] : []));
    assert.deepEqual(falsch, []);
    return s;
}

async function axe(seite, wo) {
    assert.deepEqual(await axeVerletzungen(seite), [], `axe ${wo}`);
}

// --- The screens ---------------------------------------------------------------------------

// 320 CSS pixels at 400 %: a 1280 pixel wide window zoomed in four times.
const ANSICHTEN = [
    ["Telefon 375×667", { width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, "telefon"],
    ["Tablet 768×1024", { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, "tablet"],
    ["Bildschirm 1280×800", { width: 1280, height: 800 }, null],
    ["Beamer 1920×1080", { width: 1920, height: 1080 }, "beamer"],
    ["320 px bei 400 %", { width: 320, height: 200, deviceScaleFactor: 4 }, null],
];
const FENSTERTEILE = ["MM_Baum", "Label2", "Label1", "PB_Baum", "M_Ausgabe"];

describe("Astorama auf jedem Bildschirm", () => {
    for (const [name, ansicht, foto] of ANSICHTEN) {
        test(`${name}: öffnen, eingeben, antworten, schließen`, async () => {
            const seite = await oeffne({ ansicht });
            seite.touch = Boolean(ansicht.hasTouch);
            try {
                await pruefeLage(seite, FENSTERTEILE, "window");
                if (seite.touch) {
                    // Fingers need 44 × 44 pixels for every target.
                    await druecke(seite, "#MI_Datei");
                    const ziele = await seite.$$eval("#MI_Datei, #Teste1, #MI_Neu, #MI_Beenden", (liste) =>
                        liste.map((e) => [e.id, e.getBoundingClientRect().width, e.getBoundingClientRect().height]),
                    );
                    for (const [id, b, h] of ziele) assert.ok(b >= 44 && h >= 44, `${id} is ${b}×${h}`);
                    await druecke(seite, "#MI_Datei");
                }
                await neuVonPreOrder(seite);
                await pruefeLage(seite, ["D_Eingabe"], "dialog");
                await pruefeLage(seite, ["D_Eingabe_Zeile", "D_Eingabe_OK", "D_Eingabe_Abbruch"], "dialog's parts");
                if (seite.touch) {
                    const knoepfe = await seite.$$eval("#D_Eingabe button", (l) =>
                        l.map((k) => Math.min(k.getBoundingClientRect().width, k.getBoundingClientRect().height)),
                    );
                    assert.ok(Math.min(...knoepfe) >= 44, `buttons ${knoepfe}`);
                }
                await druecke(seite, "#D_Eingabe_OK");
                await seite.waitForSelector("#D_Eingabe:not([open])");
                assert.deepEqual((await memo(seite)).split("\n"), VORGABE_MEMO);
                const skala = await pruefeZeichnung(seite);
                assert.ok(skala >= (ansicht.deviceScaleFactor ?? 1), `scale ${skala}`);

                await druecke(seite, "#Teste1");
                await pruefeLage(seite, ["Teste1_Liste"], "menu");
                await druecke(seite, "#Hhe1");
                await seite.waitForSelector("#D_Meldung[open]");
                await pruefeLage(seite, ["D_Meldung"], "box");
                assert.equal(await seite.$eval("#D_Meldung_Text", (p) => p.textContent), "4");
                await druecke(seite, "#D_Meldung_OK");
                await seite.waitForSelector("#D_Meldung:not([open])");
                assert.equal(await fokus(seite), "M_Ausgabe");
                if (foto) await seite.screenshot({ path: path.join(ausgabe, `seite-${foto}.png`) });

                await druecke(seite, "#MI_Datei");
                await druecke(seite, "#MI_Beenden");
                assert.equal(await seite.$("#F_Baum"), null);
                await druecke(seite, "#Ende");
                assert.deepEqual(seite.fehler, []);
            } finally {
                await schliesse(seite);
            }
        });
    }

    // At its natural size where it fits, by whole multiples with a mouse on a large screen.
    test("das Fenster wächst mit dem Bildschirm und zeichnet neu bei neuer Größe und Pixelrate", async () => {
        const seite = await oeffne();
        try {
            const groesse = () =>
                seite.$eval("#F_Baum", (f) => [f.getBoundingClientRect().width, f.getBoundingClientRect().height]);
            assert.deepEqual(await groesse(), [429, 230]);
            await neuVonPreOrder(seite);
            await seite.keyboard.press("Enter");
            await seite.waitForSelector("#D_Eingabe:not([open])");
            // A browser zoom changes the pixel ratio and the page's width in CSS pixels together.
            for (const [ansicht, fenster, skala] of [
                [{ width: 1920, height: 1080 }, [1716, 920], 4],
                [{ width: 960, height: 540, deviceScaleFactor: 2 }, [858, 460], 4],
                [{ width: 533, height: 400, deviceScaleFactor: 1.5 }, [429, 230], 1.5],
                [{ width: 800, height: 600 }, [429, 230], 1],
            ]) {
                await seite.setViewport(ansicht);
                await seite.waitForFunction(
                    (b, f) =>
                        document.getElementById("PB_Baum").width === b &&
                        document.getElementById("F_Baum").getBoundingClientRect().width === f,
                    {},
                    Math.round(193 * skala),
                    fenster[0],
                );
                assert.deepEqual(await groesse(), fenster, JSON.stringify(ansicht));
                assert.equal(await pruefeZeichnung(seite), Math.round(193 * skala) / 193);
            }
            assert.deepEqual(seite.fehler, []);
        } finally {
            await schliesse(seite);
        }
    });
});

// --- Colours --------------------------------------------------------------------------------

const FARBEN = [
    ["dunkel", [{ name: "prefers-color-scheme", value: "dark" }], "dunkel"],
    ["erzwungene Farben", [{ name: "forced-colors", value: "active" }], "kontrast"],
    ["hell", [{ name: "prefers-color-scheme", value: "light" }], null],
];

describe("Astorama in den Farben des Systems", () => {
    for (const [name, medien, foto] of FARBEN) {
        test(`${name}: axe ohne Befund, mit offenem Menü und Dialog`, async () => {
            const seite = await oeffne({ medien, ansicht: { width: 640, height: 400 } });
            try {
                await axe(seite, "window");
                await neuVonPreOrder(seite);
                await axe(seite, "dialog");
                await seite.keyboard.press("Enter");
                await seite.waitForSelector("#D_Eingabe:not([open])");
                await seite.click("#Teste1");
                await seite.hover("#Elementanzahl1");
                await axe(seite, "menu");
                if (foto) await seite.screenshot({ path: path.join(ausgabe, `seite-${foto}.png`) });
                await seite.keyboard.press("Escape");
                await seite.keyboard.press("Escape");
                assert.deepEqual(seite.fehler, []);
            } finally {
                await schliesse(seite);
            }
        });

        // Switched on after the load, the drawing follows with the box's colours.
        test(`${name}: nach dem Laden umgeschaltet, zeichnet der Baum in den neuen Farben`, async () => {
            const seite = await oeffne();
            try {
                await neuVonPreOrder(seite);
                await seite.keyboard.press("Enter");
                await seite.waitForSelector("#D_Eingabe:not([open])");
                await emuliere(seite, medien);
                await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig))));
                const farben = await seite.$eval("#PB_Baum", (box) => {
                    const maler = document.createElement("canvas").getContext("2d");
                    const rgb = (farbe) => {
                        maler.fillStyle = farbe;
                        maler.fillRect(0, 0, 1, 1);
                        return Array.from(maler.getImageData(0, 0, 1, 1).data.slice(0, 3));
                    };
                    const stil = getComputedStyle(box);
                    const daten = box.getContext("2d").getImageData(0, 0, box.width, box.height).data;
                    const gezaehlt = new Map();
                    for (let i = 0; i < daten.length; i += 4) {
                        const k = `${daten[i]},${daten[i + 1]},${daten[i + 2]}`;
                        gezaehlt.set(k, (gezaehlt.get(k) ?? 0) + 1);
                    }
                    const haeufig = [...gezaehlt].sort((a, b) => b[1] - a[1]).map(([k]) => k);
                    return {
                        grund: rgb(stil.backgroundColor).join(","),
                        strich: rgb(stil.color).join(","),
                        haeufig: haeufig.slice(0, 2),
                    };
                });
                // Background first, then the lines' and numbers' colour.
                assert.deepEqual(farben.haeufig, [farben.grund, farben.strich]);
                await pruefeZeichnung(seite);
            } finally {
                await schliesse(seite);
            }
        });
    }

    // The keyboard's place stays visible when the system's colours replace the page's.
    test("erzwungene Farben: der Fokus bleibt sichtbar", async () => {
        const seite = await oeffne({ medien: [{ name: "forced-colors", value: "active" }] });
        try {
            const ring = () =>
                seite.evaluate(() => {
                    const s = getComputedStyle(document.activeElement);
                    return [document.activeElement.id, s.outlineStyle, parseFloat(s.outlineWidth) >= 2];
                });
            await seite.keyboard.press("F10");
            assert.deepEqual(await ring(), ["MI_Datei", "solid", true]);
            await seite.keyboard.press("ArrowDown");
            assert.deepEqual(await ring(), ["MI_Neu", "solid", true]);
            await seite.keyboard.press("Escape");
            await seite.keyboard.press("Escape");
            assert.deepEqual(await ring(), ["M_Ausgabe", "solid", true]);
        } finally {
            await schliesse(seite);
        }
    });
});

// --- Focus, menus, the listing ---------------------------------------------------------------

// Each row: how the dialog or box is closed; afterwards typing goes into the memo, and
// Ctrl+A selects the memo, not the page.
const SCHLIESSEN = [
    ["Abbruch mit der Maus", false, async (s) => s.click("#D_Eingabe_Abbruch")],
    ["Abbruch getippt", true, async (s) => s.tap("#D_Eingabe_Abbruch")],
    ["Abbruch mit Escape", false, async (s) => s.keyboard.press("Escape")],
    [
        "OK einer Meldung mit der Maus",
        false,
        async (s) => {
            await s.click("#D_Eingabe_OK");
            await s.click("#Teste1");
            await s.click("#Hhe1");
            await s.waitForSelector("#D_Meldung[open]");
            await s.click("#D_Meldung_OK");
        },
    ],
    [
        "OK eines Fehlers mit der Maus",
        false,
        async (s) => {
            await s.$eval("#D_Eingabe_Zeile", (z) => {
                z.value = "5,,3";
                z.dispatchEvent(new Event("input"));
            });
            await s.click("#D_Eingabe_OK");
            await s.waitForSelector("#D_Fehler[open]");
            await s.click("#D_Fehler_OK");
        },
    ],
];

describe("Astorama: Fokus, Menüs und Memo", () => {
    for (const [name, touch, schliessen] of SCHLIESSEN) {
        test(`nach ${name} geht das Getippte ins Memo`, async () => {
            const ansicht = touch ? { width: 800, height: 600, hasTouch: true } : undefined;
            const seite = await oeffne({ ansicht });
            try {
                await neuVonPreOrder(seite);
                await schliessen(seite);
                await seite.waitForSelector("dialog[open]", { hidden: true });
                await seite.evaluate(() => new Promise((fertig) => setTimeout(fertig, 50)));
                assert.equal(await fokus(seite), "M_Ausgabe");
                const vorher = await memo(seite);
                await seite.keyboard.type("ab");
                await seite.keyboard.press("Enter");
                await seite.keyboard.type("c");
                assert.equal(await memo(seite), vorher + "ab\nc");
                await seite.keyboard.down("Control");
                await seite.keyboard.press("KeyA");
                await seite.keyboard.up("Control");
                // The selection is the memo's text, not the page's.
                assert.equal(await seite.evaluate(() => String(getSelection())), vorher + "ab\nc");
                assert.deepEqual(seite.fehler, []);
            } finally {
                await schliesse(seite);
            }
        });
    }

    // Another head switches menus, whether the mouse moved there first or a finger taps it.
    for (const [name, touch] of [
        ["mit der Maus", false],
        ["getippt", true],
    ]) {
        test(`ein anderer Menükopf wechselt das Menü, ${name}`, async () => {
            const seite = await oeffne({ ansicht: { width: 800, height: 600, hasTouch: touch } });
            seite.touch = touch;
            try {
                const offen = () =>
                    seite.$$eval("#MI_Datei, #Teste1", (k) =>
                        k.map((kopf) => [
                            kopf.id,
                            kopf.getAttribute("aria-expanded"),
                            document.getElementById(kopf.getAttribute("aria-controls")).hidden,
                        ]),
                    );
                await druecke(seite, "#MI_Datei");
                await druecke(seite, "#Teste1");
                assert.deepEqual(await offen(), [
                    ["MI_Datei", "false", true],
                    ["Teste1", "true", false],
                ]);
                await druecke(seite, "#MI_Datei");
                assert.deepEqual(await offen(), [
                    ["MI_Datei", "true", false],
                    ["Teste1", "false", true],
                ]);
                await druecke(seite, "#MI_Datei");
                assert.deepEqual(await offen(), [
                    ["MI_Datei", "false", true],
                    ["Teste1", "false", true],
                ]);
            } finally {
                await schliesse(seite);
            }
        });
    }

    test("nach Beenden wirft kein Klick einen Fehler", async () => {
        const seite = await oeffne();
        try {
            await seite.click("#MI_Datei");
            await seite.click("#MI_Beenden");
            await seite.click("#Ende");
            await seite.mouse.click(5, 5);
            await seite.keyboard.press("F10");
            assert.deepEqual(seite.fehler, []);
        } finally {
            await schliesse(seite);
        }
    });

    test("das Memo rollt mit dem Mausrad", async () => {
        const seite = await oeffne();
        try {
            for (let i = 0; i < 2; ++i) {
                await neuVonPreOrder(seite);
                await seite.keyboard.press("Enter");
                await seite.waitForSelector("#D_Eingabe:not([open])");
            }
            const oben = () => seite.$eval("#M_Ausgabe", (m) => m.scrollTop);
            const ende = await oben();
            assert.ok(ende > 0, "the memo shows its end");
            await seite.hover("#M_Ausgabe");
            await seite.mouse.wheel({ deltaY: -2000 });
            await seite.waitForFunction(() => document.getElementById("M_Ausgabe").scrollTop === 0);
        } finally {
            await schliesse(seite);
        }
    });
});

// --- Small screens and large text ------------------------------------------------------------

// The ids of the controls in sel that are shown and not reachable: brought into view by
// scrolling (inside their window, as a keyboard's focus would), each must lie on the screen
// whole and be what a finger or a click there hits.
const unerreichbar = (seite, sel) =>
    seite.$$eval(sel, (elemente) =>
        elemente
            .filter((e) => e.checkVisibility())
            .filter((e) => {
                e.scrollIntoView({ block: "nearest", inline: "nearest" });
                const r = e.getBoundingClientRect();
                const { clientWidth: b, clientHeight: h } = document.documentElement;
                const drin =
                    r.width > 0 && r.left >= -0.5 && r.top >= -0.5 && r.right <= b + 0.5 && r.bottom <= h + 0.5;
                const getroffen = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                // Scrolled only where a user can scroll too, not inside a box that hides its
                // overflow (the page itself scrolls whatever its style).
                let verdeckt = false;
                for (let a = e.parentElement; a && a !== document.body; a = a.parentElement) {
                    const stil = getComputedStyle(a);
                    if (a.scrollTop > 0 && !/auto|scroll/.test(stil.overflowY)) verdeckt = true;
                    if (a.scrollLeft > 0 && !/auto|scroll/.test(stil.overflowX)) verdeckt = true;
                }
                return !drin || verdeckt || !(getroffen === e || e.contains(getroffen));
            })
            .map((e) => e.id || e.textContent),
    );

// Pairs of texts that overlap on the screen, within one layer (the window, a menu, a
// dialog): each line's box as laid out, cut to the boxes that clip it.
const textUeberlappungen = (seite) =>
    seite.evaluate(() => {
        const ebene = (e) => e.closest("[role=menu], dialog, .fenster");
        const zeilen = [];
        const gang = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let knoten = gang.nextNode(); knoten; knoten = gang.nextNode()) {
            const eltern = knoten.parentElement;
            if (knoten.textContent.trim() === "" || !eltern.checkVisibility() || !ebene(eltern)) continue;
            const bereich = document.createRange();
            bereich.selectNodeContents(knoten);
            for (const r of bereich.getClientRects()) {
                let [l, o, re, u] = [r.left, r.top, r.right, r.bottom];
                for (let a = eltern; a && a !== document.body; a = a.parentElement) {
                    if (getComputedStyle(a).overflow === "visible") continue;
                    const k = a.getBoundingClientRect();
                    [l, o, re, u] = [
                        Math.max(l, k.left),
                        Math.max(o, k.top),
                        Math.min(re, k.right),
                        Math.min(u, k.bottom),
                    ];
                }
                if (re - l > 1 && u - o > 1) zeilen.push({ l, o, re, u, knoten, ebene: ebene(eltern) });
            }
        }
        const paare = [];
        for (const [i, a] of zeilen.entries()) {
            for (const b of zeilen.slice(i + 1)) {
                if (a.knoten === b.knoten || a.ebene !== b.ebene) continue;
                if (a.l < b.re - 1 && b.l < a.re - 1 && a.o < b.u - 1 && b.o < a.u - 1)
                    paare.push(`"${a.knoten.textContent.trim()}" / "${b.knoten.textContent.trim()}"`);
            }
        }
        return [...new Set(paare)];
    });

// Each window and how it is opened, with its controls; a page with the default tree.
const KNOEPFE = "button, input, select, [role=menuitem]";
const FENSTER = [
    ["das Menü Datei", (s) => druecke(s, "#MI_Datei"), "#MM_Baum"],
    ["das Menü Teste", (s) => druecke(s, "#Teste1"), "#MM_Baum"],
    ["das Menü Erklären", (s) => druecke(s, "#Erklaeren1"), "#MM_Baum"],
    ["das Menü Üben", (s) => druecke(s, "#Ueben1"), "#MM_Baum"],
    ["die Eingabe", neuVonPreOrder, "#D_Eingabe"],
    [
        "eine Antwort",
        async (s) => {
            await druecke(s, "#Teste1");
            await druecke(s, "#Hhe1");
            await s.waitForSelector("#D_Meldung[open]");
        },
        "#D_Meldung",
    ],
    [
        "die Erklärung",
        async (s) => {
            await druecke(s, "#Erklaeren1");
            await druecke(s, "#ErSuchbaum");
            await s.waitForSelector("#F_Erklaerung[open]");
        },
        "#F_Erklaerung",
    ],
    [
        "die Übung nach einer falschen Antwort",
        async (s) => {
            await druecke(s, "#Ueben1");
            await druecke(s, "#MI_NeueAufgabe");
            await s.waitForSelector("#F_Uebung[open]");
            // Seed 4 asks for a count; any task has one of these answers.
            if (await s.$eval("#ED_Antwort", (e) => e.checkVisibility())) {
                await s.type("#ED_Antwort", "0");
                await s.keyboard.press("Enter");
            } else {
                await s.$eval("#BT_Ja:not([hidden]), #BT_Pruefen:not([hidden])", (k) => k.click());
            }
            await s.waitForFunction(() => document.getElementById("LB_Punkte").textContent.includes("von 1"));
        },
        "#F_Uebung",
    ],
    // The rotation's four choices stand where the answer line stands otherwise.
    [
        "die Übung mit der Frage nach der Rotation",
        async (s) => {
            await druecke(s, "#Ueben1");
            await druecke(s, "#MI_UebenEinstellungen");
            await s.waitForSelector("#F_UebenEinstellungen[open]");
            await s.select("#CB_Frage", "16");
            await s.$eval("#F_UebenEinstellungen_Form", (f) => f.requestSubmit());
            await s.waitForSelector("#F_UebenEinstellungen:not([open])");
            await druecke(s, "#Ueben1");
            await druecke(s, "#MI_NeueAufgabe");
            await s.waitForSelector("#F_Uebung[open]");
            await s.waitForFunction(() => document.getElementById("LB_Frage").textContent.includes("Rotation"));
        },
        "#F_Uebung",
    ],
    [
        "die Einstellungen zum Üben",
        async (s) => {
            await druecke(s, "#Ueben1");
            await druecke(s, "#MI_UebenEinstellungen");
            await s.waitForSelector("#F_UebenEinstellungen[open]");
        },
        "#F_UebenEinstellungen",
    ],
];

async function mitVorgabe(seite) {
    await neuVonPreOrder(seite);
    await seite.keyboard.press("Enter");
    await seite.waitForSelector("#D_Eingabe:not([open])");
}

// A phone turned (667×375) and 320×200, a 1280 px wide screen at 400 %.
const KURZE_SCHIRME = [
    ["Telefon quer 667×375", { width: 667, height: 375, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ["320×200 bei 400 %", { width: 320, height: 200, deviceScaleFactor: 4 }],
];

describe("Astorama auf kurzen Bildschirmen und mit großer Schrift", () => {
    for (const [schirm, ansicht] of KURZE_SCHIRME) {
        for (const [name, oeffneFenster, wurzel] of FENSTER) {
            test(`${schirm}: ${name} ganz erreichbar, kein Text über einem anderen`, async () => {
                const seite = await oeffne({ ansicht, suche: "?test&saat=4" });
                seite.touch = Boolean(ansicht.hasTouch);
                try {
                    await mitVorgabe(seite);
                    await oeffneFenster(seite);
                    assert.deepEqual(await textUeberlappungen(seite), []);
                    assert.deepEqual(await unerreichbar(seite, `${wurzel} :is(${KNOEPFE})`), []);
                    assert.deepEqual(seite.fehler, []);
                } finally {
                    await schliesse(seite);
                }
            });
        }
    }

    // A minimum font size, as partially sighted users set it: the labels grow, the window
    // with them, and no text runs into another; at 32 px the menus still open.
    for (const mindestschrift of [24, 32]) {
        describe(`Mindestschrift ${mindestschrift} px`, () => {
            let gross;
            before(async () => {
                gross = await starteBrowser([], { mindestschrift });
            });
            after(async () => {
                await gross?.beende();
            });
            // On a phone the practice keeps to the screen's width, also with the link shown
            // in its field (the clipboard refused): nothing to scroll sideways.
            test("Telefon 360×640: die Übung mit dem Link im Feld rollt nicht zur Seite", async () => {
                const seite = await oeffne({
                    mit: gross.browser,
                    ansicht: { width: 360, height: 640, hasTouch: true },
                    suche: "?test&saat=6",
                });
                seite.touch = true;
                try {
                    await seite.evaluate(() => {
                        navigator.clipboard.writeText = () => Promise.reject(new DOMException("", "NotAllowedError"));
                    });
                    await druecke(seite, "#Ueben1");
                    await druecke(seite, "#MI_NeueAufgabe");
                    await seite.waitForSelector("#F_Uebung[open]");
                    await seite.$eval("#BT_LinkKopieren", (k) => k.click());
                    await seite.waitForSelector("#ED_Link:not([hidden])");
                    const breiter = await seite.$$eval("#F_Uebung, #F_Uebung *:not(input)", (alle) =>
                        alle
                            .filter((e) => e.checkVisibility() && e.scrollWidth > e.clientWidth + 1)
                            .map((e) => `${e.id || e.className}: ${e.scrollWidth} > ${e.clientWidth}`),
                    );
                    assert.deepEqual(breiter, []);
                    assert.deepEqual(await unerreichbar(seite, `#F_Uebung :is(${KNOEPFE})`), []);
                    assert.deepEqual(seite.fehler, []);
                } finally {
                    await schliesse(seite);
                }
            });

            const FENSTER_GROSS = [["das Fenster", async () => {}, "#F_Baum"], ...FENSTER];
            for (const [name, oeffneFenster, wurzel] of FENSTER_GROSS) {
                test(`${name}: kein Text über einem anderen, alles erreichbar`, async () => {
                    const seite = await oeffne({
                        mit: gross.browser,
                        ansicht: { width: 1280, height: 800 },
                        suche: "?test&saat=4",
                    });
                    try {
                        assert.equal(
                            await seite.$eval("#Label1", (l) => getComputedStyle(l).fontSize),
                            `${mindestschrift}px`,
                        );
                        await mitVorgabe(seite);
                        await oeffneFenster(seite);
                        assert.deepEqual(await textUeberlappungen(seite), []);
                        assert.deepEqual(await unerreichbar(seite, `${wurzel} :is(${KNOEPFE})`), []);
                        assert.deepEqual(seite.fehler, []);
                    } finally {
                        await schliesse(seite);
                    }
                });
            }
        });
    }

    // The browser's font size: the window and its text grow with it, in proportion.
    test("Schriftgröße 24 px: das Fenster wächst um die Hälfte, kein Text über einem anderen", async () => {
        const gross = await starteBrowser([], { schriftgroesse: 24 });
        try {
            const seite = await oeffne({ mit: gross.browser, ansicht: { width: 1280, height: 800 } });
            const masse = await seite.$eval("#F_Baum", (f) => [
                f.getBoundingClientRect().width,
                getComputedStyle(f).fontSize,
            ]);
            assert.deepEqual(masse, [429 * 1.5, "19.5px"]);
            await mitVorgabe(seite);
            assert.deepEqual(await textUeberlappungen(seite), []);
            await schliesse(seite);
        } finally {
            await gross.beende();
        }
    });

    // A phone upright: each menu opens inward at the right edge and widens nothing.
    test("Telefon 375×667: jedes Menü bleibt auf dem Bildschirm", async () => {
        const ansicht = { width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
        const seite = await oeffne({ ansicht });
        seite.touch = true;
        try {
            const koepfe = await seite.$$eval("#MM_Baum > .menue > [role=menuitem]", (k) => k.map((e) => e.id));
            assert.ok(koepfe.length >= 4, koepfe.join());
            for (const kopf of koepfe) {
                await druecke(seite, `#${kopf}`);
                const lage = await seite.$eval(`#${kopf}`, (k) => {
                    const r = document.getElementById(k.getAttribute("aria-controls")).getBoundingClientRect();
                    const { clientWidth, scrollWidth } = document.documentElement;
                    return { links: r.left >= 0, rechts: r.right <= clientWidth, breite: scrollWidth <= clientWidth };
                });
                assert.deepEqual(lage, { links: true, rechts: true, breite: true }, kopf);
                assert.deepEqual(await unerreichbar(seite, `#${kopf}_Liste [role=menuitem]`), [], kopf);
                await druecke(seite, `#${kopf}`);
            }
        } finally {
            await schliesse(seite);
        }
    });

    // Shorter than a menu below its head: the menu scrolls inside the screen.
    test("320×120: ein Menü, länger als der Platz, rollt in sich", async () => {
        const seite = await oeffne({ ansicht: { width: 320, height: 120 } });
        try {
            await seite.click("#Erklaeren1");
            const unten = await seite.$eval("#Erklaeren1_Liste", (m) => m.getBoundingClientRect().bottom);
            assert.ok(unten <= 120, `the menu ends at ${unten}`);
            assert.deepEqual(await unerreichbar(seite, "#Erklaeren1_Liste [role=menuitem]"), []);
        } finally {
            await schliesse(seite);
        }
    });
});

// --- Installed and offline ------------------------------------------------------------------

describe("Astorama installiert und ohne Netz", () => {
    test("Manifest, Symbol und Überschrift", async () => {
        const seite = await oeffne({ suche: "" });
        try {
            await seite.waitForFunction(() => document.getElementById("Hhe1").textContent !== "");
            const manifest = await seite.evaluate(async () => {
                const adresse = document.querySelector("link[rel=manifest]").href;
                const m = await (await fetch(adresse)).json();
                const symbole = await Promise.all(
                    m.icons.map(async (s) => [s.sizes, (await fetch(new URL(s.src, adresse))).status]),
                );
                return { name: m.name, lang: m.lang, display: m.display, start: m.start_url, symbole };
            });
            assert.deepEqual(manifest, {
                name: "Astorama – Binärbäume",
                lang: "de",
                display: "standalone",
                start: "./",
                symbole: [
                    ["any", 200],
                    ["128x128", 200],
                    ["256x256", 200],
                ],
            });
            const ueberschrift = await seite.$$eval("h1", (h) => h.map((e) => e.textContent));
            assert.deepEqual(ueberschrift, ["Astorama"]);
            // The icon the tab asks for is there: no request failed or was missing.
            assert.deepEqual(seite.fehler, []);
        } finally {
            await schliesse(seite);
        }
    });

    test("nach einem Besuch startet die Seite ohne Netz", async () => {
        const seite = await oeffne();
        try {
            await seite.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller) {
                    await new Promise((fertig) =>
                        navigator.serviceWorker.addEventListener("controllerchange", fertig, { once: true }),
                    );
                }
            });
            await seite.setOfflineMode(true);
            await seite.reload();
            await seite.waitForSelector("#F_Baum[data-bereit]");
            await neuVonPreOrder(seite);
            await seite.keyboard.press("Enter");
            await seite.waitForSelector("#D_Eingabe:not([open])");
            assert.deepEqual((await memo(seite)).split("\n"), VORGABE_MEMO);
            await pruefeZeichnung(seite);
            assert.ok(await seite.evaluate(() => navigator.serviceWorker.controller !== null));
        } finally {
            await schliesse(seite);
        }
    });

    // With the server gone (the browser's offline switch leaves the worker's own requests
    // alone), an address never visited opens, as a shared practice link does, and the
    // practice works: every file comes from what the worker kept.
    test("ohne Server öffnet ein nie besuchter Link zur Übung", async () => {
        const { server, wurzeladresse } = await starteServer();
        const kontext = await browser.createBrowserContext();
        try {
            const seite = await kontext.newPage();
            seite.setDefaultTimeout(WARTEZEIT);
            await seite.goto(`${wurzeladresse}?test`);
            await seite.waitForSelector("#F_Baum[data-bereit]");
            await seite.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller) {
                    await new Promise((fertig) =>
                        navigator.serviceWorker.addEventListener("controllerchange", fertig, { once: true }),
                    );
                }
            });
            server.close();
            server.closeAllConnections();
            await seite.goto(`${wurzeladresse}?test&saat=3`);
            await seite.waitForSelector("#F_Baum[data-bereit]");
            await seite.click("#Ueben1");
            await seite.click("#MI_NeueAufgabe");
            await seite.waitForSelector("#F_Uebung[open]");
            assert.equal(await seite.$eval("#LB_Saat", (e) => e.textContent), "Saat: 3");
        } finally {
            await kontext.close();
            server.close();
        }
    });

    // A second build on a server that sends old Last-Modified dates and no Cache-Control:
    // the browser's HTTP cache would answer with the first build's files. The new files
    // still reach the visitor, at once by the notice or at the next start.
    const NEUE_FASSUNG = [
        [
            "sofort über den Hinweis",
            async (seite) => {
                await Promise.all([seite.waitForNavigation(), seite.click("#B_Neufassung")]);
                return seite;
            },
        ],
        // Reloaded, the tab keeps the old build; the new one waits and is offered again.
        [
            "über den Hinweis, auch nach einem Neuladen",
            async (seite) => {
                await seite.reload();
                await seite.waitForSelector("#B_Neufassung", { timeout: 10000 });
                await Promise.all([seite.waitForNavigation(), seite.click("#B_Neufassung")]);
                return seite;
            },
        ],
        [
            "beim nächsten Start",
            async (seite) => {
                await seite.close();
                const neu = await seite.kontext.newPage();
                await neu.goto(seite.adresse);
                return neu;
            },
        ],
    ];
    for (const [name, nimm] of NEUE_FASSUNG) {
        test(`eine neue Fassung mit alten Dateidaten kommt an, ${name}`, async () => {
            const verzeichnis = await mkdtemp(path.join(tmpdir(), "astorama-fassung-"));
            const protokoll = [];
            const { server, wurzeladresse } = await starteServer(verzeichnis, {
                geaendert: new Date("2020-01-01T00:00:00Z"),
                protokoll,
            });
            const kontext = await browser.createBrowserContext();
            try {
                const namen = await erstelleFassung(verzeichnis, 1);
                let seite = await kontext.newPage();
                seite.setDefaultTimeout(WARTEZEIT);
                Object.assign(seite, { kontext, adresse: `${wurzeladresse}?test` });
                await seite.goto(seite.adresse);
                await seite.waitForSelector("#F_Baum[data-bereit]");
                await seite.evaluate(async () => {
                    await navigator.serviceWorker.ready;
                    if (!navigator.serviceWorker.controller) {
                        await new Promise((fertig) =>
                            navigator.serviceWorker.addEventListener("controllerchange", fertig, { once: true }),
                        );
                    }
                });
                assert.equal(await fassungVon(seite), "1");

                await erstelleFassung(verzeichnis, 2, namen);
                protokoll.length = 0;
                await seite.reload();
                await seite.waitForSelector("#F_Baum[data-bereit]");
                // The start still shows the kept build, finds the new one and says so.
                assert.equal(await fassungVon(seite), "1");
                await seite.waitForSelector("#B_Neufassung", { timeout: 10000 });
                assert.equal(
                    await seite.$eval("#Neufassung", (h) => h.textContent),
                    "Eine neue Fassung ist da – neu laden",
                );
                // A screen reader is told as well.
                assert.equal(
                    await seite.$eval("#Ansage", (a) => a.textContent),
                    "Eine neue Fassung ist da – neu laden",
                );
                for (const datei of ["/dienst.js", "/index.html", "/astorama.js", "/astorama-kern.wasm"])
                    assert.ok(protokoll.includes(datei), `${datei} asked from the server: ${protokoll}`);

                seite = await nimm(seite);
                await seite.waitForSelector("#F_Baum[data-bereit]");
                assert.equal(await fassungVon(seite), "2");
                // The old build's copy is gone with it.
                assert.equal((await seite.evaluate(() => caches.keys())).length, 1);
                const skript = await seite.evaluate(async () => (await fetch("astorama.js")).text());
                assert.ok(skript.endsWith("// Fassung 2\n"), "the module of the new build");
                assert.equal(await seite.$eval("#Neufassung", (h) => h.textContent), "");
            } finally {
                await kontext.close();
                server.close();
                await rm(verzeichnis, { recursive: true, force: true });
            }
        });
    }

    // A build copied halfway (the new worker, an old module): the worker does not keep the
    // old file under the new version; the visitor stays on the whole old build.
    test("eine halb kopierte Fassung wird nicht genommen", async () => {
        const verzeichnis = await mkdtemp(path.join(tmpdir(), "astorama-fassung-"));
        const { server, wurzeladresse } = await starteServer(verzeichnis);
        const kontext = await browser.createBrowserContext();
        try {
            const namen = await erstelleFassung(verzeichnis, 1);
            const seite = await kontext.newPage();
            seite.setDefaultTimeout(WARTEZEIT);
            await seite.goto(`${wurzeladresse}?test`);
            await seite.waitForSelector("#F_Baum[data-bereit]");
            await seite.evaluate(() => navigator.serviceWorker.ready);
            const alt = await readFile(path.join(verzeichnis, "astorama.js"));
            await erstelleFassung(verzeichnis, 2, namen);
            await writeFile(path.join(verzeichnis, "astorama.js"), alt);
            const zustand = await seite.evaluate(async () => {
                const anmeldung = await navigator.serviceWorker.getRegistration();
                const verworfen = new Promise((fertig) =>
                    anmeldung.addEventListener("updatefound", () => {
                        const neu = anmeldung.installing;
                        neu.addEventListener("statechange", () => neu.state === "redundant" && fertig(neu.state));
                    }),
                );
                await anmeldung.update();
                return [await verworfen, anmeldung.waiting];
            });
            assert.deepEqual(zustand, ["redundant", null]);
            await seite.reload();
            await seite.waitForSelector("#F_Baum[data-bereit]");
            assert.equal(await fassungVon(seite), "1");
            assert.equal(await seite.$eval("#Neufassung", (h) => h.textContent), "");
        } finally {
            await kontext.close();
            server.close();
            await rm(verzeichnis, { recursive: true, force: true });
        }
    });

    // make web's server: the browser asks it before it uses a copy, and each file has its type.
    test("der Server von make web: no-cache und die Typen der Dateien", async () => {
        const server = spawn("python3", [path.join(wurzel, "web/bediene.py"), "--port", "0", ausgabe]);
        try {
            const [zeile] = await once(server.stdout, "data");
            const adresse = /http:\/\/\S+\//.exec(String(zeile))?.[0];
            assert.ok(adresse, String(zeile));
            const TYPEN = [
                ["", "text/html"],
                ["astorama.js", "text/javascript"],
                ["astorama-kern.wasm", "application/wasm"],
                ["astorama.webmanifest", "application/manifest+json"],
                ["astorama.css", "text/css"],
            ];
            for (const [datei, typ] of TYPEN) {
                const antwort = await fetch(adresse + datei);
                assert.deepEqual(
                    [
                        antwort.status,
                        antwort.headers.get("content-type")?.split(";")[0],
                        antwort.headers.get("cache-control"),
                    ],
                    [200, typ, "no-cache"],
                    datei,
                );
            }
            assert.equal((await fetch(`${adresse}fehlt.js`)).status, 404);
        } finally {
            server.kill();
        }
    });
});

// The page's marked build: index.html names it, astorama.js ends with it, and the service
// worker is written anew by dienst.cmake for these files. Returns the kept files' names.
async function erstelleFassung(verzeichnis, nummer, namen = null) {
    if (namen === null) {
        const dienst = await readFile(path.join(ausgabe, "dienst.js"), "utf8");
        const liste = /\bDATEIEN\s*=\s*\[([^\]]*)\]/.exec(dienst)[1];
        namen = [...liste.matchAll(/"([^"]+)"/g)].map((t) => t[1]).filter((d) => d !== "./");
        for (const name of namen) await copyFile(path.join(ausgabe, name), path.join(verzeichnis, name));
    }
    const seite = path.join(verzeichnis, "index.html");
    const html = (await readFile(seite, "utf8")).replace(
        /<meta name="fassung"[^>]*>\n|(?=<title>)/,
        `<meta name="fassung" content="${nummer}">\n`,
    );
    await writeFile(seite, html);
    await appendFile(path.join(verzeichnis, "astorama.js"), `// Fassung ${nummer}\n`);
    await promisify(execFile)("cmake", [
        `-DVORLAGE=${path.join(wurzel, "web/dienst.js")}`,
        `-DZIEL=${path.join(verzeichnis, "dienst.js")}`,
        `-DDATEIEN=${namen.map((n) => path.join(verzeichnis, n)).join(";")}`,
        "-P",
        path.join(wurzel, "web/dienst.cmake"),
    ]);
    return namen;
}

const fassungVon = (seite) => seite.$eval("meta[name=fassung]", (m) => m.content);
