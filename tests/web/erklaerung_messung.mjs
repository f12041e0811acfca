// How long one step of an explanation takes on the page, read by hand (not a test):
//   node tests/web/erklaerung_messung.mjs   (after the web build, reads build-web/)
// From the key press (the event's time stamp) to the step drawn by its handler, and to
// the frame painted after it; medians per tree and question, at the device pixel ratio
// given as ASTORAMA_PIXELRATE (1 unless set).
import { ERKLAERUNGEN, erklaere, neuVonPreOrder, oeffneSeite, starteBrowser } from "./browser.mjs";

const TASTEN = 41;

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

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const pixelrate = Number(process.env.ASTORAMA_PIXELRATE ?? 1);

const { browser, basis, beende } = await starteBrowser();
try {
    const alleGemalt = [];
    for (const [name, text] of BAEUME) {
        const seite = await oeffneSeite(browser, basis, { pixelrate });
        await neuVonPreOrder(seite, text);
        for (const [frage, eintrag] of ERKLAERUNGEN) {
            await erklaere(seite, eintrag);
            await seite.evaluate(() => {
                const fenster = document.getElementById("F_Erklaerung");
                const messung = { behandelt: [], gemalt: [] };
                globalThis.messung = messung;
                if (fenster.dataset.gemessen) return;
                fenster.dataset.gemessen = "ja";
                // Before the window's own handler, and after it on the way up.
                fenster.addEventListener(
                    "keydown",
                    (ereignis) => {
                        const anfang = ereignis.timeStamp;
                        requestAnimationFrame(() => setTimeout(() => globalThis.messung.gemalt.push(performance.now() - anfang)));
                    },
                    { capture: true },
                );
                document.addEventListener("keydown", (ereignis) => {
                    if (fenster.contains(ereignis.target)) globalThis.messung.behandelt.push(performance.now() - ereignis.timeStamp);
                });
            });
            const schritte = await seite.evaluate(() => globalThis.astoramaErklaerung.spur.schritte.length);
            // Forward, and back where the trace is short, so that each press shows another step.
            for (let i = 0; i < TASTEN; ++i) {
                const zurueck = schritte > 1 && schritte <= TASTEN && Math.floor(i / (schritte - 1)) % 2 === 1;
                await seite.keyboard.press(zurueck ? "ArrowLeft" : "ArrowRight");
                await seite.waitForFunction((n) => globalThis.messung.gemalt.length === n, {}, i + 1);
            }
            const { behandelt, gemalt } = await seite.evaluate(() => globalThis.messung);
            alleGemalt.push(...gemalt);
            console.log(
                `${name.padEnd(24)} ${frage.padEnd(13)} ${String(schritte).padStart(4)} Schritte: ` +
                    `gezeichnet ${median(behandelt).toFixed(2)} ms, gemalt ${median(gemalt).toFixed(2)} ms (Median aus ${TASTEN})`,
            );
            await seite.keyboard.press("Escape");
        }
        await seite.close();
    }
    console.log(`alle: gemalt ${median(alleGemalt).toFixed(2)} ms (Median), höchstens ${Math.max(...alleGemalt).toFixed(2)} ms`);
} finally {
    await beende();
}
