// The random trees of the page's core against the table the native tests pin them to:
//   node --test tests/web/zufall_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import puppeteer from "puppeteer-core";

const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const ausgabe = process.env.ASTORAMA_WEB ?? path.join(wurzel, "build-web");
const FEHLERARTEN = ["keiner", "ordnung", "balance"];

// One row a line: name, seed, nodes from, nodes to, largest height, search tree (ja/nein),
// fault, text; "#" begins a comment line.
async function festgelegt() {
    const inhalt = await readFile(path.join(wurzel, "tests/zufall/festgelegt.txt"), "utf8");
    return inhalt
        .split("\n")
        .filter((zeile) => zeile.trim() !== "" && !zeile.startsWith("#"))
        .map((zeile) => {
            const [name, saat, von, bis, hoehe, suchbaum, fehler, text] = zeile.trim().split(/\s+/);
            assert.ok(["ja", "nein"].includes(suchbaum), zeile);
            assert.ok(FEHLERARTEN.includes(fehler), zeile);
            return {
                name,
                saat,
                von: Number(von),
                bis: Number(bis),
                hoehe: Number(hoehe),
                suchbaum: suchbaum === "ja" ? 1 : 0,
                fehler: FEHLERARTEN.indexOf(fehler),
                text,
            };
        });
}

const TYPEN = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm" };

let browser;
let server;
let basis;
let profil;
let zeilen;

before(async () => {
    zeilen = await festgelegt();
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
    const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-sync"];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        userDataDir: profil,
        args,
    });
});

after(async () => {
    await browser?.close();
    server?.close();
    if (profil) await rm(profil, { recursive: true, force: true });
});

// Loads a build of the core on its own (no page around it) and asks it for every row's tree.
async function baeumeAus(modul, zeilen) {
    const seite = await browser.newPage();
    try {
        await seite.goto(basis + "index.html");
        return await seite.evaluate(
            async (modul, zeilen) => {
                const { default: AstoramaKern } = await import(modul);
                const kern = await AstoramaKern({ seite: {} });
                const zufallsbaum = kern.cwrap("zufallsbaum", "string", [
                    "string",
                    "number",
                    "number",
                    "number",
                    "number",
                    "number",
                ]);
                return zeilen.map((z) => zufallsbaum(z.saat, z.von, z.bis, z.hoehe, z.suchbaum, z.fehler));
            },
            basis + modul,
            zeilen,
        );
    } finally {
        await seite.close();
    }
}

for (const [fassung, modul] of [
    ["das Modul neben der Seite", "astorama-kern.js"],
    ["das Modul in einer Datei", "web/astorama-kern-einzeln.js"],
]) {
    describe(`Zufallsbäume: ${fassung}`, () => {
        test("jede festgelegte Zeile gibt ihren Baum", async () => {
            assert.ok(zeilen.length >= 8);
            const baeume = await baeumeAus(modul, zeilen);
            for (const [i, zeile] of zeilen.entries()) assert.equal(baeume[i], zeile.text, zeile.name);
        });

        test("eine Saat, die keine Zahl ist, gibt keinen Baum", async () => {
            const ohne = { von: 5, bis: 12, hoehe: 5, suchbaum: 1, fehler: 0 };
            const baeume = await baeumeAus(modul, [
                { ...ohne, saat: "-1" },
                { ...ohne, saat: "18446744073709551616" },
                { ...ohne, saat: "1", fehler: 3 },
            ]);
            assert.deepEqual(baeume, ["", "", ""]);
        });
    });
}
