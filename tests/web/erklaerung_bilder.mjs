// Pictures of the five explanations on the page at 1280 × 800, read by hand (not a test):
//   node tests/web/erklaerung_bilder.mjs ZIELORDNER [TEXT]   (after the web build)
// Writes ZIELORDNER/seite-<frage>.png, each at its last step.
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { ERKLAERUNGEN, erklaere, neuVonPreOrder, oeffneSeite, starteBrowser } from "./browser.mjs";

const [ziel, text = "10,5,#,#,15,20,#,#,12,#,#"] = process.argv.slice(2);
if (!ziel) {
    console.error("Aufruf: node tests/web/erklaerung_bilder.mjs ZIELORDNER [TEXT]");
    process.exit(2);
}
await mkdir(ziel, { recursive: true });
const { browser, basis, beende } = await starteBrowser();
try {
    for (const [frage, eintrag] of ERKLAERUNGEN) {
        const seite = await oeffneSeite(browser, basis);
        await neuVonPreOrder(seite, text);
        await erklaere(seite, eintrag);
        await seite.keyboard.press("End");
        const datei = path.join(ziel, `seite-${frage}.png`);
        await seite.screenshot({ path: datei });
        if (seite.fehler.length > 0) console.error(seite.fehler.join("\n"));
        console.log(datei);
        await seite.close();
    }
} finally {
    await beende();
}
