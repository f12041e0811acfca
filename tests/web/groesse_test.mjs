// The page's budget over the wire: everything the service worker keeps, gzip, all told.
//   node --test tests/web/groesse_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { test } from "node:test";

import { ausgabe } from "./browser.mjs";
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
