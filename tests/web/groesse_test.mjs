// The page's budget over the wire: everything the service worker keeps, gzip, all told;
// what the served style and markup keep of their sources; and the core's files built for
// the page without cleanups, which may call only each other.
//   node --test tests/web/groesse_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";

import { ausgabe, wurzel } from "./browser.mjs";
import { GRENZE, gehalteneGroessen } from "./gehalten.mjs";

test("alle gehaltenen Dateien zusammen höchstens 100 KB gzip", async () => {
    const groessen = await gehalteneGroessen(ausgabe);
    assert.ok(
        groessen.some((g) => g.datei.endsWith(".wasm")),
        "die Liste nennt den C++-Kern",
    );
    const summe = groessen.reduce((s, g) => s + g.gepackt, 0);
    const aufstellung = groessen.map((g) => `${g.datei} ${g.gepackt}`).join(", ");
    assert.ok(summe <= GRENZE, `${summe} Bytes gzip über ${GRENZE}: ${aufstellung}`);
});

// Source → what goes out: comments and layout go, strings and the line breaks between
// words stay, and so do pre, textarea, script and style.
const VERKLEINERT = [
    ["css", "a  >  b {\n  color : red ;\n}\n", "a>b{color :red}\n"],
    ["css", '/* x */ a::before { content: "/* bleibt */  zwei"; }', 'a::before{content:"/* bleibt */  zwei"}\n'],
    ["css", "/* it's */ p { font: 1em 'Liberation  Sans', serif; }", "p{font:1em 'Liberation  Sans',serif}\n"],
    ["css", "@media (max-width: 40em) { a :focus { margin: 0 } }", "@media (max-width:40em){a :focus{margin:0}}\n"],
    ["html", "<div>\n    <!-- weg -->\n    <p>ein\n      Wort</p>\n</div>\n", "<div>\n<p>ein\nWort</p>\n</div>\n"],
    [
        "html",
        "<pre>\n  eingerückt\n</pre>\n  <textarea>\n  x</textarea>",
        "<pre>\n  eingerückt\n</pre>\n<textarea>\n  x</textarea>",
    ],
];

test("der Stil und das Markup verlieren nur Kommentare und Einrückung", async () => {
    const ordner = await mkdtemp(path.join(tmpdir(), "astorama-verkleinert-"));
    try {
        for (const [art, quelle, erwartet] of VERKLEINERT) {
            await writeFile(path.join(ordner, "quelle"), quelle);
            await promisify(execFile)("python3", [
                path.join(wurzel, "web/verkleinere.py"),
                art,
                path.join(ordner, "quelle"),
                path.join(ordner, "ziel"),
            ]);
            assert.equal(await readFile(path.join(ordner, "ziel"), "utf8"), erwartet, quelle);
        }
    } finally {
        await rm(ordner, { recursive: true });
    }
});

// web/CMakeLists.txt's list ohne_aufraeumen: paths under kern/.
async function ohneAufraeumen() {
    const liste = /set\(ohne_aufraeumen([^)]*)\)/.exec(await readFile(path.join(wurzel, "web/CMakeLists.txt"), "utf8"));
    assert.ok(liste, "web/CMakeLists.txt hat keine Liste ohne_aufraeumen");
    return liste[1].split(/\s+/).filter(Boolean);
}

test("die Dateien ohne Aufräumen nehmen nur die Köpfe voneinander", async () => {
    const dateien = await ohneAufraeumen();
    const erlaubt = new Set(dateien.map((d) => d.replace(/\.cpp$/, ".h")));
    const gesehen = new Set();
    const offen = [...dateien];
    while (offen.length > 0) {
        const datei = offen.pop();
        const text = await readFile(path.join(wurzel, "kern", datei), "utf8");
        for (const [, kopf] of text.matchAll(/^#include "([^"]+)"/gm)) {
            assert.ok(erlaubt.has(kopf), `${datei} nimmt ${kopf}, dessen Datei mit Aufräumen gebaut wird`);
            if (gesehen.has(kopf)) continue;
            gesehen.add(kopf);
            offen.push(kopf);
        }
    }
});
