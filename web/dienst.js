// The page's service worker: keeps the page's own files, so that after one visit the
// page starts without a network. Files come from the kept copy; a new build has another
// version below, is fetched in the background and taken at the next start.
const VERSION = "@VERSION@";
// The page's folder and the files the version is made of; dienst.cmake fills them in.
const DATEIEN = ["./", "@NAMEN@"];
const NAME = `astorama-${VERSION}`;

self.addEventListener("install", (ereignis) => {
    ereignis.waitUntil(caches.open(NAME).then((ablage) => ablage.addAll(DATEIEN)));
});

self.addEventListener("activate", (ereignis) => {
    ereignis.waitUntil(
        caches
            .keys()
            .then((namen) => Promise.all(namen.filter((n) => n !== NAME).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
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
