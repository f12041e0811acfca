// The page in headless Chromium, served over HTTP from build-web/: for the explanation's
// tests and the scripts beside them.
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

export const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const ausgabe = process.env.ASTORAMA_WEB ?? path.join(wurzel, "build-web");

const TYPEN = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
};

// Serves the files of verzeichnis on a port of its own; returns the server and its root.
// geaendert: a date sent as every file's Last-Modified, without Cache-Control, as a plain
// static server does for files copied with their old times (a browser then keeps them
// without asking); protokoll: an array that gets each request's path.
export async function starteServer(verzeichnis = ausgabe, { geaendert = null, protokoll = null } = {}) {
    const server = http.createServer(async (anfrage, antwort) => {
        const name = decodeURIComponent(new URL(anfrage.url, "http://x").pathname).replace(/^\/$/, "/index.html");
        protokoll?.push(name);
        const datei = path.join(verzeichnis, path.normalize(name));
        try {
            if (!datei.startsWith(verzeichnis + path.sep)) throw new Error("außerhalb");
            const inhalt = await readFile(datei);
            const kopf = { "Content-Type": TYPEN[path.extname(datei)] ?? "application/octet-stream" };
            if (geaendert) kopf["Last-Modified"] = geaendert.toUTCString();
            antwort.writeHead(200, kopf);
            antwort.end(inhalt);
        } catch {
            antwort.writeHead(404).end();
        }
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    return { server, wurzeladresse: `http://127.0.0.1:${server.address().port}/` };
}

// Returns { browser, basis, datei, wurzeladresse, beende }: basis is the page over HTTP,
// datei the one file from file://, both with the tests' hooks (?test); wurzeladresse is the
// server's root without them. zusatz: more Chromium switches; mindestschrift and
// schriftgroesse: the browser's minimum and usual font size in pixels, as a user sets them.
export async function starteBrowser(zusatz = [], { mindestschrift = 0, schriftgroesse = 16 } = {}) {
    const { server, wurzeladresse } = await starteServer();
    const basis = `${wurzeladresse}?test`;

    const profil = await mkdtemp(path.join(tmpdir(), "astorama-chromium-"));
    if (mindestschrift > 0 || schriftgroesse !== 16) {
        await mkdir(path.join(profil, "Default"));
        const webprefs = { minimum_font_size: mindestschrift, default_font_size: schriftgroesse };
        const vorgaben = { webkit: { webprefs } };
        await writeFile(path.join(profil, "Default", "Preferences"), JSON.stringify(vorgaben));
    }
    const args = [
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    args.push(...zusatz);
    const browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        userDataDir: profil,
        args,
    });
    return {
        browser,
        basis,
        wurzeladresse,
        datei: `${pathToFileURL(path.join(ausgabe, "astorama.html")).href}?test`,
        async beende() {
            await browser.close();
            server.close();
            await rm(profil, { recursive: true, force: true });
        },
    };
}

// A new tab at adresse, ready to use (finger: a touch screen); seite.fehler collects script errors and failed or
// foreign requests.
export async function oeffneSeite(
    browser,
    adresse,
    { breite = 1280, hoehe = 800, pixelrate = 1, finger = false } = {},
) {
    const seite = await browser.newPage();
    await seite.setViewport({ width: breite, height: hoehe, deviceScaleFactor: pixelrate, hasTouch: finger });
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    seite.on("requestfailed", (a) => fehler.push(`${a.url()} ${a.failure()?.errorText}`));
    seite.on("response", (a) => {
        if (a.status() >= 400 && !a.url().endsWith("/favicon.ico")) fehler.push(`${a.url()} ${a.status()}`);
    });
    await seite.goto(adresse);
    await seite.waitForSelector("#F_Baum[data-bereit]", { timeout: 5000 });
    seite.fehler = fehler;
    return seite;
}

// A menu's entry, by the ids of its head and of the entry.
export async function waehle(seite, kopf, eintrag) {
    await seite.click(`#${kopf}`);
    await seite.click(`#${eintrag}`);
}

// "Neu von PreOrder": text confirmed by Enter, undefined to confirm what the dialog offers,
// null for "Abbruch".
export async function neuVonPreOrder(seite, text) {
    await waehle(seite, "MI_Datei", "MI_Neu");
    await seite.waitForSelector("#D_Eingabe[open]");
    if (text === null) {
        await seite.click("#D_Eingabe_Abbruch");
    } else {
        if (text !== undefined) {
            await seite.$eval(
                "#D_Eingabe_Zeile",
                (zeile, t) => {
                    zeile.value = t;
                    zeile.dispatchEvent(new Event("input"));
                },
                text,
            );
        }
        await seite.keyboard.press("Enter");
    }
    await seite.waitForSelector("#D_Eingabe:not([open])");
}

export const ERKLAERUNGEN = [
    ["hoehe", "ErHoehe", "Höhe"],
    ["knotenanzahl", "ErKnotenanzahl", "Knotenanzahl"],
    ["blattanzahl", "ErBlattanzahl", "Blattanzahl"],
    ["suchbaum", "ErSuchbaum", "Suchbaum"],
    ["avl", "ErAVLBaum", "AVL-Baum"],
    ["preorder", "ErPreOrder", "PreOrder"],
    ["inorder", "ErInOrder", "InOrder"],
    ["postorder", "ErPostOrder", "PostOrder"],
    ["levelorder", "ErLevelOrder", "LevelOrder"],
];

// Opens an explanation from the menu "Erklären".
export async function erklaere(seite, eintrag) {
    await seite.click("#Erklaeren1");
    await seite.click(`#${eintrag}`);
    await seite.waitForSelector("#F_Erklaerung[open]");
}

const axeQuelle = await readFile(path.join(wurzel, "node_modules/axe-core/axe.min.js"), "utf8");

// What axe-core finds against WCAG in the page as it stands: "rule: elements", one a violation.
export async function axeVerletzungen(seite) {
    await seite.evaluate(axeQuelle);
    return seite.evaluate(async () => {
        const ergebnis = await globalThis.axe.run(document, { resultTypes: ["violations"] });
        return ergebnis.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
}
