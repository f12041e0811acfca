// The page's boundary to the C++ layer, in node without a browser: the one table of
// web/schnittstelle.js against the functions web/seite.cpp exports, and its codes against
// the C++ that numbers them.
//   node --test tests/web/schnittstelle_test.mjs
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { kernfunktionen, verbindeKern } from "../../web/schnittstelle.js";
import { wurzel } from "./browser.mjs";

const quelle = (datei) => readFile(path.join(wurzel, datei), "utf8");

// A C++ type as cwrap takes it: texts as "string", integers as "number", void as null.
function alsCwrap(typ) {
    typ = typ.replace(/\s+/g, " ").trim();
    if (typ === "void") return null;
    if (typ === "const char*") return "string";
    if (/^(int|std::u?int32_t|bool|double)$/.test(typ)) return "number";
    throw new Error(`kein Typ für cwrap: ${typ}`);
}

// The functions seite.cpp exports, as { name: [result, argument types] }.
async function exporte() {
    const text = await quelle("web/seite.cpp");
    const funktionen = {};
    for (const [, ergebnis, name, liste] of text.matchAll(
        /EMSCRIPTEN_KEEPALIVE\s+([\w:*\s]+?)\s*\b(\w+)\(([^)]*)\)/g,
    )) {
        const argumente = liste.trim() === "" ? [] : liste.split(",").map((a) => alsCwrap(a.replace(/\w+\s*$/, "")));
        // The input line comes back as an address, read by its length: it may hold a NUL.
        funktionen[name] = [name === "eingabezeile" ? "number" : alsCwrap(ergebnis), argumente];
    }
    return funktionen;
}

test("die Tabelle nennt jede Funktion, die seite.cpp ausführt, mit ihren Typen", async () => {
    const tabelle = kernfunktionen();
    const cpp = await exporte();
    assert.ok(Object.keys(cpp).length > 30, `${Object.keys(cpp).length} exports found`);
    assert.deepEqual(tabelle, cpp);
});

test("verbindeKern bindet jede Zeile einmal, mit ihren Typen, und gibt den Speicher", () => {
    const aufrufe = [];
    const HEAPU8 = new Uint8Array(4);
    const modul = {
        HEAPU8,
        cwrap: (name, ergebnis, argumente) => {
            aufrufe.push([name, [ergebnis, argumente]]);
            return (...werte) => `${name}(${werte})`;
        },
    };
    const kern = verbindeKern(modul);
    assert.deepEqual(Object.fromEntries(aufrufe), kernfunktionen());
    assert.equal(aufrufe.length, Object.keys(kernfunktionen()).length);
    assert.equal(kern.beantworte(3), "beantworte(3)");
    assert.equal(kern.heap(), HEAPU8);
    assert.ok(Object.isFrozen(kern));
});

// The codes' names on both sides of the boundary.
test("die Codes wie im C++: die Zeichenflächen, die Antwortarten und die Bilder zum Erkunden", async () => {
    const kern = verbindeKern({ cwrap: () => () => {}, HEAPU8: null });
    const seite = await quelle("web/seite.cpp");
    const flaechen = Object.fromEntries(
        [...seite.matchAll(/constexpr int Flaeche(\w+) = (\d+);/g)].map(([, name, wert]) => [
            name.toLowerCase(),
            Number(wert),
        ]),
    );
    assert.deepEqual(kern.FLAECHE, flaechen);
    const fragen = await quelle("kern/fragen/fragen.h");
    const arten = /enum class TAntwortart \{([^}]*)\}/
        .exec(fragen)[1]
        .split(",")
        .map((a) => a.trim());
    const erwartet = Object.fromEntries(arten.map((art, i) => [art[0].toLowerCase() + art.slice(1), i]));
    assert.deepEqual(kern.ANTWORTART, erwartet);
    const bilder = Object.fromEntries(
        [...seite.matchAll(/constexpr int Bild(\w+) = (\d+);/g)].map(([, name, wert]) => [
            name.toLowerCase(),
            Number(wert),
        ]),
    );
    assert.deepEqual(kern.BILD, bilder);
});

// The explanation's codes: the buttons as TKnopf counts them ("Ganzer Baum" after them),
// the line kinds as TLinie, what an open question asks for as seite.cpp names it.
test("die Codes der Erklärung wie im C++: Knöpfe, Linien, Fragen", async () => {
    const kern = verbindeKern({ cwrap: () => () => {}, HEAPU8: null });
    const aufzaehlung = (text, name) =>
        /\{([^}]*)\}/
            .exec(text.slice(text.indexOf(`enum class ${name} `)))[1]
            .split(",")
            .map((w) => w.trim())
            .map((w) => w[0].toLowerCase() + w.slice(1));
    const knoepfe = aufzaehlung(await quelle("kern/erklaerung/spieler.h"), "TKnopf");
    assert.deepEqual(kern.KNOPF, Object.fromEntries([...knoepfe, "ganzerBaum"].map((k, i) => [k, i])));
    const linien = aufzaehlung(await quelle("kern/erklaerung/bild.h"), "TLinie");
    assert.deepEqual(kern.LINIE, Object.fromEntries(linien.map((l, i) => [l, i])));
    const seite = await quelle("web/seite.cpp");
    const fragen = Object.fromEntries(
        [...seite.matchAll(/constexpr int Fragt(\w+) = (\d+);/g)].map(([, name, wert]) => [
            name.toLowerCase(),
            Number(wert),
        ]),
    );
    assert.deepEqual(kern.FRAGT, fragen);
});

// A C++ layer in miniature for the input line: it keeps the pieces it is given and takes
// a line of at most grenze characters, handed back from its heap by address and length.
function eingabeKern() {
    const HEAPU8 = new Uint8Array(1 << 18);
    const stuecke = [];
    const gesehen = [];
    let bytes = 0;
    const funktionen = {
        eingabestueck: (stueck, laenge) => {
            stuecke.push([stueck, laenge]);
            gesehen.push([stueck, laenge]);
        },
        eingabezeile: (grenze) => {
            const text = stuecke.map(([s]) => s).join("");
            stuecke.length = 0;
            if ([...text].length > grenze) return 0;
            const kodiert = new TextEncoder().encode(text);
            HEAPU8.set(kodiert, 16);
            bytes = kodiert.length;
            return 16;
        },
        eingabebytes: () => bytes,
    };
    const kern = verbindeKern({ HEAPU8, cwrap: (name) => funktionen[name] ?? (() => {}) });
    return { kern, gesehen };
}

const LANG = "x".repeat(65535) + "😀y";
const EINGABEN = [
    ["ein kurzer Baum", "5,3,#", 100, "5,3,#", [5]],
    ["ein einzelnes Surrogat wird U+FFFD", "a\uD800b", 100, "a\uFFFDb", [5]],
    ["ein NUL beendet die Zeile nicht", "a\u0000b", 100, "a\u0000b", [3]],
    ["zu lang: abgelehnt", "123456", 5, null, [6]],
    // The pair at 65535 goes into the second piece whole.
    ["ein langer Text in Stücken, kein Paar geteilt", LANG, 70000, LANG, [65535, 5]],
];

for (const [name, roh, grenze, soll, laengen] of EINGABEN) {
    test(`die Eingabezeile über die Grenze: ${name}`, () => {
        const { kern, gesehen } = eingabeKern();
        assert.equal(kern.eingabezeileGeprueft(roh, grenze), soll);
        // Each piece with its length in UTF-8 bytes, none ending in half a pair.
        assert.deepEqual(
            gesehen.map(([, laenge]) => laenge),
            laengen,
        );
        for (const [stueck, laenge] of gesehen) {
            assert.equal(new TextEncoder().encode(stueck).length, laenge);
            assert.ok(!/[\uD800-\uDBFF]$|^[\uDC00-\uDFFF]/.test(stueck), "a piece parts a pair");
            assert.ok(!/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(stueck));
        }
    });
}
