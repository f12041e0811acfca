// What the service worker keeps, read from its own list, and how much that is over the wire.
import { readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";

// The budget of everything kept, gzip, in bytes.
export const GRENZE = 100 * 1024;

// The kept files' names: the worker's list DATEIEN (without its folder "./") and the worker.
export async function gehalteneDateien(verzeichnis) {
    const dienst = await readFile(path.join(verzeichnis, "dienst.js"), "utf8");
    const liste = /\bDATEIEN\s*=\s*\[([^\]]*)\]/.exec(dienst)?.[1];
    if (liste === undefined) throw new Error("dienst.js hat keine Liste DATEIEN");
    const dateien = [...liste.matchAll(/"([^"]+)"/g)].map((t) => t[1]).filter((d) => d !== "./");
    return [...dateien, "dienst.js"];
}

// Each kept file with its size and its size gzip at the highest level, as a server sends it.
export async function gehalteneGroessen(verzeichnis) {
    const groessen = [];
    for (const datei of await gehalteneDateien(verzeichnis)) {
        const roh = await readFile(path.join(verzeichnis, datei));
        groessen.push({ datei, roh: roh.length, gepackt: gzipSync(roh, { level: 9 }).length });
    }
    return groessen;
}
