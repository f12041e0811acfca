// A practice a class shares by its address (?saat=N, #saat=N) and "Link kopieren", in
// headless Chromium, against the tasks the native tests pin:
//   node --test tests/web/uebungslink_test.mjs   (after the web build, reads build-web/)
// The shared addresses are opened as a student opens them, without the tests' ?test.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { oeffneSeite, starteBrowser, waehle } from "./browser.mjs";

const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

let umgebung;
// The pinned first task of a seed under the default settings: its question's name, and
// the words the learner reads for the names of the seeds used here.
const erste = new Map();
const FRAGETEXTE = {
    Höhe: "Wie hoch ist dieser Baum?",
    Knotenanzahl: "Wie viele Knoten hat dieser Baum?",
    Blattanzahl: "Wie viele Blätter hat dieser Baum?",
};

before(async () => {
    const inhalt = await readFile(path.join(wurzel, "tests/ueben/aufgaben.txt"), "utf8");
    for (const zeile of inhalt.split("\n")) {
        if (zeile === "" || zeile.startsWith("#")) continue;
        const [, saat, frage] = zeile.split("\t");
        erste.set(saat, frage);
    }
    umgebung = await starteBrowser();
});

after(async () => {
    await umgebung?.beende();
});

const text = (seite, id) => seite.$eval(`#${id}`, (e) => e.textContent);

// A tab at adresse as a student opens it, once its menus are there; seite.fehler collects
// script errors.
async function oeffneGeteilt(adresse) {
    const seite = await umgebung.browser.newPage();
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    await seite.goto(adresse);
    await seite.waitForSelector("#Ueben1_Liste [role=menuitem]", { timeout: 5000 });
    seite.fehler = fehler;
    return seite;
}

// The task the open practice shows: its seed's line, its question and its tree's words.
async function gezeigteAufgabe(seite) {
    await seite.waitForSelector("#F_Uebung[open]", { timeout: 5000 });
    await seite.waitForFunction(() => document.getElementById("LB_Saat").textContent !== "");
    return {
        saat: await text(seite, "LB_Saat"),
        frage: await text(seite, "LB_Frage"),
        baum: await text(seite, "PB_Aufgabe_Beschreibung"),
    };
}

// The task of seed saat as the tests' own session shows it (?test&saat=N, menu "Üben").
async function aufgabeDerSaat(saat, fragen = "") {
    const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${saat}${fragen}`);
    await waehle(seite, "Ueben1", "MI_NeueAufgabe");
    const aufgabe = await gezeigteAufgabe(seite);
    await seite.close();
    return aufgabe;
}

describe("Geteilte Übung", () => {
    const GUTE = [
        { name: "Anfrage", adresse: "?saat=4", saat: "4" },
        { name: "Fragment", adresse: "#saat=6", saat: "6" },
        { name: "andere Parameter ringsum", adresse: "?x=1&saat=3&y=2#z", saat: "3" },
        { name: "Anfrage vor Fragment", adresse: "?saat=4#saat=6", saat: "4" },
    ];
    for (const zeile of GUTE) {
        test(`die Adresse öffnet die Übung bei ihrer Saat: ${zeile.name}`, async () => {
            const soll = await aufgabeDerSaat(zeile.saat);
            const seite = await oeffneGeteilt(`${umgebung.wurzeladresse}${zeile.adresse}`);
            assert.deepEqual(await gezeigteAufgabe(seite), soll);
            assert.equal(soll.saat, `Saat: ${zeile.saat}`);
            // The pinned question of that seed, as the native tests have it.
            assert.equal(soll.frage, FRAGETEXTE[erste.get(zeile.saat)]);
            assert.deepEqual(seite.fehler, []);
            await seite.close();
        });
    }

    // A link's fragment given to the page already open, as a pasted link is.
    test("ein neues Fragment öffnet seine Übung in der offenen Seite", async () => {
        const soll = await aufgabeDerSaat("6");
        const seite = await oeffneGeteilt(umgebung.wurzeladresse);
        await seite.evaluate(() => {
            location.hash = "saat=abc";
        });
        await seite.evaluate(() => new Promise((weiter) => setTimeout(weiter, 300)));
        assert.equal(await seite.$("#F_Uebung[open]"), null);
        await seite.evaluate(() => {
            location.hash = "saat=6";
        });
        assert.deepEqual(await gezeigteAufgabe(seite), soll);
        assert.deepEqual(seite.fehler, []);
        await seite.close();
    });

    test("mit Aufgaben: nur die genannten kommen", async () => {
        const seite = await oeffneGeteilt(`${umgebung.wurzeladresse}?saat=4&fragen=avl`);
        for (let i = 0; i < 4; ++i) {
            assert.equal((await gezeigteAufgabe(seite)).frage, "Ist dieser Baum ein AVL-Baum?");
            await seite.click("#BT_NeueAufgabe");
        }
        await seite.close();
    });

    const SCHLECHTE = ["?saat=-1", "#saat=abc", "?saat=18446744073709551616", "?saat=4&fragen=tiefe", "?saat="];
    for (const adresse of SCHLECHTE) {
        test(`eine Adresse ohne gültige Saat öffnet die Seite wie sonst: ${adresse}`, async () => {
            const seite = await oeffneGeteilt(`${umgebung.wurzeladresse}${adresse}`);
            await seite.evaluate(() => new Promise((weiter) => setTimeout(weiter, 300)));
            assert.equal(await seite.$("#F_Uebung[open]"), null);
            // Practice from the menu still works, at a seed of its own.
            await waehle(seite, "Ueben1", "MI_NeueAufgabe");
            const aufgabe = await gezeigteAufgabe(seite);
            assert.match(aufgabe.saat, /^Saat: \d+$/);
            assert.deepEqual(seite.fehler, []);
            await seite.close();
        });
    }
});

describe("Link kopieren", () => {
    // The address copied opens the very task shown, with the practice's tasks.
    test("kopiert die Adresse, die dieselbe Aufgabe öffnet", async () => {
        const kontext = umgebung.browser.defaultBrowserContext();
        await kontext.overridePermissions(new URL(umgebung.wurzeladresse).origin, [
            "clipboard-read",
            "clipboard-write",
            "clipboard-sanitized-write",
        ]);
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=4&fragen=hoehe,avl`);
        await waehle(seite, "Ueben1", "MI_NeueAufgabe");
        await seite.click("#BT_NeueAufgabe");
        const gezeigt = await gezeigteAufgabe(seite);
        assert.equal(gezeigt.saat, "Saat: 5");
        // The clipboard takes text only from the tab in front.
        await seite.bringToFront();
        await seite.click("#BT_LinkKopieren");
        await seite.waitForFunction(() => document.getElementById("LB_Link").textContent !== "");
        assert.equal(await text(seite, "LB_Link"), "Link kopiert");
        assert.equal(await seite.$eval("#LB_Link", (e) => e.getAttribute("aria-live")), "polite");
        assert.equal(await seite.$eval("#ED_Link", (e) => e.hidden), true);
        const adresse = await seite.evaluate(() => navigator.clipboard.readText());
        assert.equal(adresse, `${umgebung.wurzeladresse}?saat=5&fragen=hoehe,avl`);
        // A new task takes the confirmation away: it was about the task before.
        await seite.click("#BT_NeueAufgabe");
        assert.equal(await text(seite, "LB_Link"), "");
        await seite.close();

        const geteilt = await oeffneGeteilt(adresse);
        assert.deepEqual(await gezeigteAufgabe(geteilt), gezeigt);
        await geteilt.close();
        await kontext.clearPermissionOverrides();
    });

    // The trees' settings go with the link: the shared practice has the same trees, and its
    // settings dialog shows them.
    test("nimmt die Einstellungen der Bäume mit", async () => {
        const kontext = umgebung.browser.defaultBrowserContext();
        await kontext.overridePermissions(new URL(umgebung.wurzeladresse).origin, [
            "clipboard-read",
            "clipboard-write",
            "clipboard-sanitized-write",
        ]);
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=4`);
        await waehle(seite, "Ueben1", "MI_UebenEinstellungen");
        await seite.waitForSelector("#F_UebenEinstellungen[open]");
        for (const [id, wert] of [
            ["SE_KnotenVon", "10"],
            ["SE_KnotenBis", "20"],
        ]) {
            await seite.$eval(`#${id}`, (feld) => {
                feld.focus();
                feld.select();
            });
            await seite.keyboard.type(wert);
        }
        await seite.select("#CB_Fehler", "1");
        await seite.keyboard.press("Enter");
        await seite.waitForSelector("#F_UebenEinstellungen:not([open])");
        await waehle(seite, "Ueben1", "MI_NeueAufgabe");
        const gezeigt = await gezeigteAufgabe(seite);
        // The clipboard takes text only from the tab in front.
        await seite.bringToFront();
        await seite.click("#BT_LinkKopieren");
        await seite.waitForFunction(() => document.getElementById("LB_Link").textContent !== "");
        assert.equal(await text(seite, "LB_Link"), "Link kopiert");
        const adresse = await seite.evaluate(() => navigator.clipboard.readText());
        assert.equal(adresse, `${umgebung.wurzeladresse}?saat=4&knoten=10-20&fehler=ordnung`);
        await seite.close();
        await kontext.clearPermissionOverrides();

        const geteilt = await oeffneGeteilt(adresse);
        assert.deepEqual(await gezeigteAufgabe(geteilt), gezeigt);
        // The panel lies over the menus on this screen; closed first.
        await geteilt.click("#F_Uebung_Schliessen");
        await waehle(geteilt, "Ueben1", "MI_UebenEinstellungen");
        await geteilt.waitForSelector("#F_UebenEinstellungen[open]");
        const werte = await geteilt.evaluate(() =>
            ["SE_KnotenVon", "SE_KnotenBis", "CB_Fehler"].map((id) => document.getElementById(id).value),
        );
        assert.deepEqual(werte, ["10", "20", "1"]);
        await geteilt.close();
    });

    test("ohne Zwischenablage steht die Adresse markiert im Feld", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=6`);
        await seite.evaluate(() => {
            navigator.clipboard.writeText = () => Promise.reject(new DOMException("verweigert", "NotAllowedError"));
        });
        await waehle(seite, "Ueben1", "MI_NeueAufgabe");
        await gezeigteAufgabe(seite);
        await seite.keyboard.down("Alt");
        await seite.keyboard.press("l");
        await seite.keyboard.up("Alt");
        await seite.waitForSelector("#ED_Link:not([hidden])");
        const feld = await seite.$eval("#ED_Link", (e) => ({
            wert: e.value,
            markiert: e.value.slice(e.selectionStart, e.selectionEnd),
            fokus: document.activeElement === e,
            name: e.getAttribute("aria-label"),
        }));
        const adresse = `${umgebung.wurzeladresse}?saat=6`;
        assert.deepEqual(feld, { wert: adresse, markiert: adresse, fokus: true, name: "Link zu dieser Übung" });
        assert.equal(await text(seite, "LB_Link"), "Der Link steht im Feld: kopieren mit Strg+C");
        assert.deepEqual(seite.fehler, []);
        await seite.close();
    });
});
