// The page's service worker: keeps the page's own files, so that after one visit the
// page starts without a network. Files come from the kept copy; a new build has another
// version below, is fetched whole in the background and taken at the next start, or at
// once when the page asks for it (its notice "neu laden").
const VERSION = "@VERSION@";
// The page's folder and the files the version is made of, and the first 128 bits of each
// one's SHA-256 in hex ("./" is index.html); dienst.cmake fills them in.
const DATEIEN = ["./", "@NAMEN@"];
const SUMMEN = ["@SUMMEN@"];
const NAME = `astorama-${VERSION}`;

async function summe(antwort) {
    const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", await antwort.clone().arrayBuffer()));
    return Array.from(bytes.subarray(0, 16), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Each file from the server itself, past the browser's HTTP cache, which may still hold the
// last build's files; and only as this build made it: a file with another sum (a proxy's
// old copy, a build copied halfway) fails the install, so the kept version stays in use
// rather than old files under the new version's name.
async function holeAlle() {
    return Promise.all(
        DATEIEN.map(async (datei, i) => {
            const antwort = await fetch(datei, { cache: "reload" });
            if (!antwort.ok) throw new Error(`${datei}: ${antwort.status}`);
            if ((await summe(antwort)) !== SUMMEN[i]) throw new Error(`${datei} gehört nicht zu ${VERSION}`);
            return [datei, antwort];
        }),
    );
}

self.addEventListener("install", (ereignis) => {
    ereignis.waitUntil(
        holeAlle().then(async (antworten) => {
            const ablage = await caches.open(NAME);
            await Promise.all(antworten.map(([datei, antwort]) => ablage.put(datei, antwort)));
        }),
    );
});

self.addEventListener("activate", (ereignis) => {
    ereignis.waitUntil(
        caches
            .keys()
            .then((namen) => Promise.all(namen.filter((n) => n !== NAME).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
});

// The page's notice: the visitor takes the new build now.
self.addEventListener("message", (ereignis) => {
    if (ereignis.data === "uebernimm") self.skipWaiting();
});

self.addEventListener("fetch", (ereignis) => {
    const anfrage = ereignis.request;
    if (anfrage.method !== "GET" || new URL(anfrage.url).origin !== self.location.origin) return;
    ereignis.respondWith(
        caches
            .open(NAME)
            .then((ablage) => ablage.match(anfrage, { ignoreSearch: true }))
            .then((gefunden) => gefunden ?? fetch(anfrage)),
    );
});
