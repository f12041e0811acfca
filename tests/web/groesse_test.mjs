// The page's budget over the wire: everything the service worker keeps, gzip, all told;
// what the served style and markup keep of their sources; and that the core's files built
// for the page without exception cleanups catch nothing.
//   node --test tests/web/groesse_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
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

// The files web/CMakeLists.txt builds with exception cleanups, under kern/; all others of
// the core and web/seite.cpp go without, where a catch would never be reached.
async function mitAufraeumen() {
    const text = await readFile(path.join(wurzel, "web/CMakeLists.txt"), "utf8");
    const liste = /set\(mit_aufraeumen([^)]*)\)/.exec(text);
    assert.ok(liste, "web/CMakeLists.txt hat keine Liste mit_aufraeumen");
    return new Set(liste[1].split(/\s+/).filter(Boolean));
}

test("jede Datei mit einem catch wird mit Aufräumen gebaut", async () => {
    const mit = await mitAufraeumen();
    const dateien = (await readdir(path.join(wurzel, "kern"), { recursive: true })).filter((d) => d.endsWith(".cpp"));
    assert.ok(dateien.includes("tree/preorder.cpp"), "kern/ wird gelesen");
    const fangend = [];
    for (const datei of [...dateien.map((d) => `kern/${d}`), "web/seite.cpp"]) {
        const text = await readFile(path.join(wurzel, datei), "utf8");
        if (/\btry\s*\{|MitFehleranzeige\(/.test(text)) fangend.push(datei);
    }
    for (const datei of fangend) {
        assert.ok(
            mit.has(datei.replace(/^kern\//, "")),
            `${datei} fängt, steht aber nicht in mit_aufraeumen (einen geschriebenen Baum liest LiesAntwortbaum)`,
        );
    }
    assert.ok(fangend.length >= 3, `${fangend}`);
});
