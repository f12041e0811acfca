// How long one step of an explanation takes on the page, read by hand (not a test):
//   node tests/web/erklaerung_messung.mjs   (after the web build, reads build-web/)
// From the key press (the event's time stamp) to the step drawn by its handler, and to the
// frame painted after it; medians per tree and question. Chromium paints at 60 Hz, so a
// press waits for the next frame whatever it does: the presses come at spread moments of
// a frame, the same wait for a key the window ignores is printed beside, and a second run
// paints without the frame clock. Opening an explanation is timed the same way, from the
// click on its menu item to the frame painted after it. The CPU runs ASTORAMA_DROSSEL
// times slower (4 by default, a cheap device's; 1 for none).
import { ERKLAERUNGEN, erklaere, neuVonPreOrder, oeffneSeite, starteBrowser } from "./browser.mjs";

const TASTEN = 41;
const OEFFNEN = 9;
const drossel = Number(process.env.ASTORAMA_DROSSEL ?? 4);

// The full tree of 63 nodes: each value its depth, as "1,2,3,4,5,6,#,#,6,#,#,5,…".
function vollerBaum(tiefe, wert = 1) {
    if (tiefe === 0) return ["#"];
    return [String(wert), ...vollerBaum(tiefe - 1, wert + 1), ...vollerBaum(tiefe - 1, wert + 1)];
}
const BAEUME = [
    ["linke Kette, 128 Knoten", Array(128).fill("1").join(",")],
    ["voller Baum, 63 Knoten", vollerBaum(6).join(",")],
];
for (const [, text] of BAEUME) if (text.length > 255) throw new Error(`${text.length} Zeichen`);

const LAEUFE = [
    ["mit 60-Hz-Takt", []],
    ["ohne Takt", ["--disable-frame-rate-limit", "--disable-gpu-vsync"]],
];

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const ms = (wert) => `${wert.toFixed(1)} ms`;
const pixelrate = Number(process.env.ASTORAMA_PIXELRATE ?? 1);

// Presses taste() TASTEN times in the open window; the two times of each press.
async function miss(seite, taste) {
    await seite.evaluate(() => {
        const fenster = document.getElementById("F_Erklaerung");
        globalThis.messung = { behandelt: [], gemalt: [] };
        if (fenster.dataset.gemessen) return;
        fenster.dataset.gemessen = "ja";
        // Before the window's own handler, and after it on the way up.
        fenster.addEventListener(
            "keydown",
            (ereignis) => {
                const anfang = ereignis.timeStamp;
                requestAnimationFrame(() =>
                    setTimeout(() => globalThis.messung.gemalt.push(performance.now() - anfang)),
                );
            },
            { capture: true },
        );
        document.addEventListener("keydown", (ereignis) => {
            if (fenster.contains(ereignis.target))
                globalThis.messung.behandelt.push(performance.now() - ereignis.timeStamp);
        });
    });
    for (let i = 0; i < TASTEN; ++i) {
        // A hand presses at any moment of a frame, not just after one was painted.
        await new Promise((weiter) => setTimeout(weiter, (i * 7) % 17));
        await seite.keyboard.press(taste(i));
        await seite.waitForFunction((n) => globalThis.messung.gemalt.length === n, {}, i + 1);
    }
    return seite.evaluate(() => globalThis.messung);
}

// Opens the explanation OEFFNEN times by its menu item; the times to the painted frame.
async function missOeffnen(seite, eintrag) {
    await seite.evaluate(() => {
        globalThis.geoeffnet = [];
        if (globalThis.oeffnenGemessen) return;
        globalThis.oeffnenGemessen = true;
        document.addEventListener(
            "click",
            (ereignis) => {
                if (ereignis.target.closest?.("[data-erklaere]") === null) return;
                const anfang = ereignis.timeStamp;
                requestAnimationFrame(() => setTimeout(() => globalThis.geoeffnet.push(performance.now() - anfang)));
            },
            { capture: true },
        );
    });
    for (let i = 0; i < OEFFNEN; ++i) {
        await erklaere(seite, eintrag);
        await seite.waitForFunction((n) => globalThis.geoeffnet.length === n, {}, i + 1);
        await seite.keyboard.press("Escape");
        await seite.waitForSelector("#F_Erklaerung:not([open])");
    }
    return seite.evaluate(() => globalThis.geoeffnet);
}

for (const [lauf, schalter] of LAEUFE) {
    console.log(`${lauf}, Pixelrate ${pixelrate}, CPU ${drossel}× langsamer:`);
    const { browser, basis, beende } = await starteBrowser(schalter);
    try {
        const alle = [];
        const alleOeffnen = [];
        for (const [name, text] of BAEUME) {
            const seite = await oeffneSeite(browser, basis, { pixelrate });
            await neuVonPreOrder(seite, text);
            const cdp = await seite.createCDPSession();
            await cdp.send("Emulation.setCPUThrottlingRate", { rate: drossel });
            for (const [frage, eintrag] of ERKLAERUNGEN) {
                const geoeffnet = await missOeffnen(seite, eintrag);
                alleOeffnen.push(...geoeffnet);
                await erklaere(seite, eintrag);
                const schritte = await seite.evaluate(() => globalThis.astoramaErklaerung.spur.schritte.length);
                // Forward, and back where the trace is short, so that each press shows another step.
                const taste = (i) =>
                    schritte > 1 && schritte <= TASTEN && Math.floor(i / (schritte - 1)) % 2 === 1
                        ? "ArrowLeft"
                        : "ArrowRight";
                const { behandelt, gemalt } = await miss(seite, taste);
                alle.push(...gemalt);
                const leer = await miss(seite, () => "KeyQ");
                console.log(
                    `  ${name.padEnd(24)} ${frage.padEnd(13)} ${String(schritte).padStart(4)} Schritte: ` +
                        `geöffnet ${ms(median(geoeffnet))}, ` +
                        `gezeichnet ${ms(median(behandelt))}, gemalt ${ms(median(gemalt))}; ` +
                        `eine übergangene Taste gemalt ${ms(median(leer.gemalt))}`,
                );
                await seite.keyboard.press("Escape");
            }
            await seite.close();
        }
        console.log(
            `  alle: gemalt ${ms(median(alle))} (Median aus ${alle.length}), höchstens ${ms(Math.max(...alle))}; ` +
                `geöffnet ${ms(median(alleOeffnen))} (Median aus ${alleOeffnen.length}), höchstens ${ms(Math.max(...alleOeffnen))}`,
        );
    } finally {
        await beende();
    }
}
