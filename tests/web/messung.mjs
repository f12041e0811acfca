// Timings and sizes of the page, read by hand (not a test):
//   node tests/web/messung.mjs   (after the web build, reads build-web/)
// Prints the gzip size of the served files, the time from navigation to a usable window
// (also with the CPU slowed 4×), and how long "Neu von PreOrder" takes for the chain of
// 128 nodes, with an empty memo and with one of 500 K characters; medians of several runs.
import { readFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

import { ausgabe, starteBrowser } from "./browser.mjs";

const LAEUFE = 11;
const KETTE = Array(128).fill("1").join(",");

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

let summe = 0;
// Everything the service worker keeps, the worker and the icons included.
for (const datei of [
    "index.html",
    "astorama.css",
    "astorama.js",
    "erklaerung.js",
    "ueben.js",
    "astorama-kern.js",
    "astorama-kern.wasm",
    "dienst.js",
    "astorama.webmanifest",
    "astorama.svg",
    "astorama-128.png",
    "astorama-256.png",
]) {
    const roh = await readFile(path.join(ausgabe, datei));
    const gepackt = gzipSync(roh, { level: 9 }).length;
    summe += gepackt;
    console.log(`${datei.padEnd(20)} ${kb(roh.length).padStart(9)}  gzip ${kb(gepackt).padStart(8)}`);
}
console.log(`${"zusammen".padEnd(20)} ${"".padStart(9)}  gzip ${kb(summe).padStart(8)}`);
const einzeln = await readFile(path.join(ausgabe, "astorama.html"));
console.log(
    `${"astorama.html".padEnd(20)} ${kb(einzeln.length).padStart(9)}  gzip ${kb(gzipSync(einzeln, { level: 9 }).length).padStart(8)}`,
);

const { browser, wurzeladresse: basis, beende } = await starteBrowser();

try {
    for (const [fassung, adresse] of [
        ["HTTP", basis],
        ["file://", pathToFileURL(path.join(ausgabe, "astorama.html")).href],
    ]) {
        const bereit = [];
        const bereitLangsam = [];
        const kette = [];
        const ketteWarm = [];
        const ketteVoll = [];
        for (let lauf = 0; lauf < LAEUFE; ++lauf) {
            for (const [liste, rate] of [
                [bereit, 1],
                [bereitLangsam, 4],
            ]) {
                const seite = await browser.newPage();
                const cdp = await seite.createCDPSession();
                await cdp.send("Emulation.setCPUThrottlingRate", { rate });
                await seite.goto(`${adresse}?test`);
                await seite.waitForSelector("#F_Baum[data-bereit]");
                liste.push(await seite.evaluate(() => globalThis.astoramaBereit));
                await seite.close();
            }

            const seite = await browser.newPage();
            await seite.goto(`${adresse}?test`);
            await seite.waitForSelector("#F_Baum[data-bereit]");
            // From OK to the drawn tree and the laid-out memo, all in the one handler; the
            // first time with the code still cold, then once more, then with a long memo.
            for (const [liste, vorher] of [
                [kette, 0],
                [ketteWarm, 0],
                [ketteVoll, 500_000],
            ]) {
                if (vorher > 0) {
                    await seite.$eval(
                        "#M_Ausgabe",
                        (m, n) => {
                            m.value = "x"
                                .repeat(999)
                                .concat("\n")
                                .repeat(n / 1000);
                            m.scrollTop = m.scrollHeight;
                        },
                        vorher,
                    );
                    // The memo's own layout is done before the measurement starts.
                    await seite.evaluate(
                        () => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig))),
                    );
                }
                await seite.click("#MI_Datei");
                await seite.click("#MI_Neu");
                await seite.waitForSelector("#D_Eingabe[open]");
                liste.push(
                    await seite.evaluate(async (text) => {
                        const zeile = document.getElementById("D_Eingabe_Zeile");
                        zeile.value = text;
                        zeile.dispatchEvent(new Event("input"));
                        const anfang = performance.now();
                        document.getElementById("D_Eingabe_Form").requestSubmit();
                        // The layout the memo needs afterwards is part of the cost.
                        void document.getElementById("M_Ausgabe").scrollHeight;
                        const dauer = performance.now() - anfang;
                        if (!document.getElementById("M_Ausgabe").value.endsWith(" 1"))
                            throw new Error("die Kette fehlt im Memo");
                        return dauer;
                    }, KETTE),
                );
            }
            await seite.close();
        }
        console.log(
            `${fassung}: bis zum bedienbaren Fenster ${median(bereit).toFixed(1)} ms, ` +
                `mit 4× langsamerer CPU ${median(bereitLangsam).toFixed(1)} ms (Mediane aus ${LAEUFE}); ` +
                `Neu von PreOrder mit 128 Knoten ${median(kette).toFixed(1)} ms, beim zweiten Mal ${median(ketteWarm).toFixed(1)} ms, ` +
                `mit 500 K Zeichen im Memo ${median(ketteVoll).toFixed(1)} ms`,
        );
    }
} finally {
    await beende();
}
