// The page's modules in node without a browser: each one but the start module only
// declares when it is loaded, and does nothing (no document, no window, no listener, no
// timer, no new global); the start module's one action is a call, and index.html loads
// only it. The service worker (dienst.js) is a worker's script, not one of the page's
// modules: its listeners at the top are how a worker starts.
//   node --test tests/web/module_test.mjs
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import * as espree from "espree";

import { wurzel } from "./browser.mjs";

const START = "astorama.js";
const KEINE_MODULE = new Set([START, "dienst.js"]);
const seitenordner = path.join(wurzel, "web");
const module = (await readdir(seitenordner)).filter((d) => d.endsWith(".js") && !KEINE_MODULE.has(d)).sort();

// What a browser has and node has not, or what would act when used: each a stand-in that
// records every use, however deep (document.body.append(…) is three uses).
const BROWSER = [
    "document",
    "window",
    "self",
    "navigator",
    "location",
    "history",
    "screen",
    "localStorage",
    "sessionStorage",
    "caches",
    "customElements",
    "matchMedia",
    "getComputedStyle",
    "getSelection",
    "addEventListener",
    "removeEventListener",
    "requestIdleCallback",
    "requestAnimationFrame",
    "innerWidth",
    "innerHeight",
    "devicePixelRatio",
    "HTMLElement",
    "HTMLInputElement",
    "HTMLSelectElement",
    "HTMLButtonElement",
    "ResizeObserver",
    "Option",
    "setTimeout",
    "setInterval",
    "queueMicrotask",
    "fetch",
];

function aufzeichner(name, zugriffe) {
    return new Proxy(function () {}, {
        get(_, schluessel) {
            const weiter = `${name}.${String(schluessel)}`;
            zugriffe.push(weiter);
            return aufzeichner(weiter, zugriffe);
        },
        set(_, schluessel) {
            zugriffe.push(`${name}.${String(schluessel)} =`);
            return true;
        },
        has(_, schluessel) {
            zugriffe.push(`${String(schluessel)} in ${name}`);
            return false;
        },
        apply() {
            zugriffe.push(`${name}()`);
            return aufzeichner(`${name}()`, zugriffe);
        },
        construct() {
            zugriffe.push(`new ${name}`);
            return aufzeichner(`new ${name}`, zugriffe);
        },
    });
}

// Loads the module afresh (its own address each time) with the stand-ins in place; returns
// what it used and the globals it added.
async function lade(datei) {
    const zugriffe = [];
    const vorher = new Map(BROWSER.map((name) => [name, Object.getOwnPropertyDescriptor(globalThis, name)]));
    for (const name of BROWSER) {
        Object.defineProperty(globalThis, name, {
            value: aufzeichner(name, zugriffe),
            configurable: true,
            writable: true,
        });
    }
    const globale = new Set(Reflect.ownKeys(globalThis));
    let fehler = null;
    try {
        const adresse = pathToFileURL(path.join(seitenordner, datei));
        adresse.search = `?probe=${Date.now()}-${Math.random()}`;
        await import(adresse.href);
    } catch (e) {
        fehler = e;
    } finally {
        for (const [name, beschreibung] of vorher) {
            if (beschreibung) Object.defineProperty(globalThis, name, beschreibung);
            else delete globalThis[name];
        }
    }
    const neu = Reflect.ownKeys(globalThis).filter((name) => !globale.has(name));
    for (const name of neu) delete globalThis[name];
    return { zugriffe, neu: neu.map(String), fehler };
}

test("die Seite hat ihre Module, und jedes außer dem Start tut beim Laden nichts", async (t) => {
    assert.ok(module.includes("menues.js") && module.includes("erklaerung.js"), module.join(" "));
    for (const datei of module) {
        await t.test(datei, async () => {
            const { zugriffe, neu, fehler } = await lade(datei);
            assert.deepEqual(
                { fehler: fehler?.message ?? null, zugriffe, neu },
                { fehler: null, zugriffe: [], neu: [] },
            );
        });
    }
});

// What stands at a module's top: imports, declarations, exports; the start module also its
// one call. A declaration's value may still act (const x = document.body): lade() sees that.
const DEKLARATIONEN = new Set([
    "ImportDeclaration",
    "ExportNamedDeclaration",
    "ExportDefaultDeclaration",
    "FunctionDeclaration",
    "ClassDeclaration",
    "VariableDeclaration",
]);

async function oberste(datei) {
    const text = await readFile(path.join(seitenordner, datei), "utf8");
    return espree.parse(text, { ecmaVersion: "latest", sourceType: "module" }).body;
}

test("oben in jedem Modul stehen nur Importe, Deklarationen und Exporte", async () => {
    const andere = [];
    for (const datei of module) {
        for (const knoten of await oberste(datei)) {
            if (!DEKLARATIONEN.has(knoten.type)) andere.push(`${datei}:${knoten.loc.start.line} ${knoten.type}`);
        }
    }
    assert.deepEqual(andere, []);
});

test("das Startmodul ruft als einziges etwas auf, seine Startfunktion, und index.html lädt nur es", async () => {
    const taten = (await oberste(START)).filter((knoten) => !DEKLARATIONEN.has(knoten.type));
    assert.deepEqual(
        taten.map((k) => [k.type, k.expression?.type, k.expression?.callee?.name, k.expression?.arguments?.length]),
        [["ExpressionStatement", "CallExpression", "starte", 0]],
    );
    const seite = await readFile(path.join(seitenordner, "index.html"), "utf8");
    assert.deepEqual(
        [...seite.matchAll(/<script\b[^>]*>/g)].map((t) => t[0]),
        [`<script type="module" src="${START}"></script>`.replace("</script>", "")],
    );
});
