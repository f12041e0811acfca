// Timings and sizes of the page, read by hand (not a test):
//   make web-build && NODE_PATH=/usr/share/nodejs node tests/web/messung.mjs
// Prints the gzip size of the served files, the time from navigation to a usable window
// (also with the CPU slowed 4×; the service worker installed and serving), and how long
// "Neu von PreOrder" takes for the chain of 128 nodes, with an empty memo and with one of
// 500 K characters; medians of LAEUFE runs (21 unless set).
// ASTORAMA_WEB is the build to measure (build-web/ unless set); ASTORAMA_WEB_VORHER, a copy
// of an earlier build, is measured with it in turns, run by run, so that the load of the
// machine falls on both alike.
import { readFile } from "node:fs/promises";
import { loadavg } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

import { ausgabe, starteBrowser, starteServer } from "./browser.mjs";
import { gehalteneGroessen } from "./gehalten.mjs";

const LAEUFE = Number(process.env.LAEUFE ?? 21);
const KETTE = Array(128).fill("1").join(",");

const quantil = (werte, q) => [...werte].sort((a, b) => a - b)[Math.floor((werte.length - 1) * q + 0.5)];
const median = (werte) => quantil(werte, 0.5);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const last = () =>
    loadavg()
        .map((l) => l.toFixed(1))
        .join(" ");

const fassungen = [{ name: "jetzt", verzeichnis: ausgabe }];
if (process.env.ASTORAMA_WEB_VORHER)
    fassungen.unshift({ name: "vorher", verzeichnis: path.resolve(process.env.ASTORAMA_WEB_VORHER) });

for (const { name, verzeichnis } of fassungen) {
    console.log(`${name}: ${verzeichnis}`);
    let summe = 0;
    for (const { datei, roh, gepackt } of await gehalteneGroessen(verzeichnis)) {
        summe += gepackt;
        console.log(`  ${datei.padEnd(20)} ${kb(roh).padStart(9)}  gzip ${kb(gepackt).padStart(8)}`);
    }
    console.log(`  ${"zusammen".padEnd(20)} ${"".padStart(9)}  gzip ${kb(summe).padStart(8)}`);
    const einzeln = await readFile(path.join(verzeichnis, "astorama.html"));
    console.log(
        `  ${"astorama.html".padEnd(20)} ${kb(einzeln.length).padStart(9)}  gzip ${kb(gzipSync(einzeln, { level: 9 }).length).padStart(8)}`,
    );
}

const { browser, wurzeladresse, beende } = await starteBrowser();
const server = [];

// One run of one edition: the load twice (CPU as it is and 4× slower), then "Neu" three
// times in one tab.
async function lauf(adresse, werte) {
    for (const [liste, rate] of [
        [werte.bereit, 1],
        [werte.bereitLangsam, 4],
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
        [werte.kette, 0],
        [werte.ketteWarm, 0],
        [werte.ketteVoll, 500_000],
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
            await seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig))));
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

try {
    const messungen = [];
    for (const fassung of fassungen) {
        const wurzel =
            fassung.verzeichnis === ausgabe
                ? wurzeladresse
                : (await starteServer(fassung.verzeichnis).then((s) => (server.push(s.server), s))).wurzeladresse;
        for (const [art, adresse] of [
            ["HTTP", wurzel],
            ["file://", pathToFileURL(path.join(fassung.verzeichnis, "astorama.html")).href],
        ]) {
            messungen.push({
                titel: `${fassung.name}, ${art}`,
                adresse,
                werte: { bereit: [], bereitLangsam: [], kette: [], ketteWarm: [], ketteVoll: [] },
            });
        }
        // The service worker is installed and keeps the files before the runs start.
        const seite = await browser.newPage();
        await seite.goto(`${wurzel}?test`);
        await seite.waitForSelector("#F_Baum[data-bereit]");
        await seite.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        await seite.close();
    }
    console.log(`Last vorher: ${last()}`);
    for (let n = 0; n < LAEUFE; ++n) {
        // The order alternates too, so that neither edition always goes first.
        const reihe = n % 2 === 0 ? messungen : [...messungen].reverse();
        for (const { adresse, werte } of reihe) await lauf(adresse, werte);
    }
    console.log(
        `Last nachher: ${last()}; Mediane aus ${LAEUFE} Läufen (darunter das mittlere Viertel bis drei Viertel), in ms:`,
    );
    console.log(
        `  ${"".padEnd(16)} ${"bereit".padStart(8)} ${"4× CPU".padStart(8)} ${"Neu".padStart(8)} ${"2. Mal".padStart(8)} ${"500 K".padStart(8)}`,
    );
    for (const { titel, werte } of messungen) {
        const spalten = [werte.bereit, werte.bereitLangsam, werte.kette, werte.ketteWarm, werte.ketteVoll];
        console.log(`  ${titel.padEnd(16)} ${spalten.map((w) => median(w).toFixed(1).padStart(8)).join(" ")}`);
        const streuung = spalten.map((w) =>
            `${quantil(w, 0.25).toFixed(0)}–${quantil(w, 0.75).toFixed(0)}`.padStart(8),
        );
        console.log(`  ${"".padEnd(16)} ${streuung.join(" ")}`);
    }
} finally {
    await beende();
    for (const s of server) s.close();
}
