// Pictures of the page on the screens a class has, read by hand (not a test):
//   node tests/web/bildschirme_bilder.mjs ZIELORDNER   (after the web build)
// Writes ZIELORDNER/seite-<schirm>.png with the default tree entered: a phone and a
// tablet (touch, pixel ratio 2 and 1), a projector, the dark scheme and forced colours.
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { neuVonPreOrder, oeffneSeite, starteBrowser } from "./browser.mjs";

const SCHIRME = [
    ["telefon", { breite: 375, hoehe: 667, pixelrate: 2, finger: true }, []],
    ["tablet", { breite: 768, hoehe: 1024, finger: true }, []],
    ["beamer", { breite: 1920, hoehe: 1080 }, []],
    ["dunkel", { breite: 1280, hoehe: 800 }, [{ name: "prefers-color-scheme", value: "dark" }]],
    ["kontrast", { breite: 1280, hoehe: 800 }, [{ name: "forced-colors", value: "active" }]],
];

const [ziel] = process.argv.slice(2);
if (!ziel) {
    console.error("Aufruf: node tests/web/bildschirme_bilder.mjs ZIELORDNER");
    process.exit(2);
}
await mkdir(ziel, { recursive: true });
const { browser, basis, beende } = await starteBrowser();
try {
    for (const [schirm, masse, merkmale] of SCHIRME) {
        const seite = await oeffneSeite(browser, basis, masse);
        // Puppeteer's own call knows no forced colours.
        const cdp = await seite.createCDPSession();
        await cdp.send("Emulation.setEmulatedMedia", { features: merkmale });
        await neuVonPreOrder(seite);
        const datei = path.join(ziel, `seite-${schirm}.png`);
        await seite.screenshot({ path: datei });
        if (seite.fehler.length > 0) console.error(seite.fehler.join("\n"));
        console.log(datei);
        await seite.close();
    }
} finally {
    await beende();
}
