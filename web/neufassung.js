// The page's service worker, seen from the page: each start asks the server for a new
// build (the worker script past the HTTP cache). Once the new worker holds all its files,
// the page says so; the visitor takes it at once by the notice's button, or at the next
// start after every tab of the page is closed. Without side effects; the page calls
// pflegeDienst.

function zeigeNeufassung(neu, ansage) {
    const hinweis = document.getElementById("Neufassung");
    const knopf = document.createElement("button");
    knopf.type = "button";
    knopf.id = "B_Neufassung";
    knopf.textContent = "neu laden";
    knopf.addEventListener("click", () => {
        navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
        neu.postMessage("uebernimm");
    });
    hinweis.replaceChildren("Eine neue Fassung ist da – ", knopf);
    ansage.textContent = hinweis.textContent;
}

// ansage: the live region that tells of the new build.
export async function pflegeDienst(ansage) {
    const dienste = navigator.serviceWorker;
    const anmeldung = await dienste.register("dienst.js", { updateViaCache: "none" });
    const bereit = (neu) => {
        if (neu.state === "installed" && dienste.controller) zeigeNeufassung(neu, ansage);
    };
    if (anmeldung.waiting) bereit(anmeldung.waiting);
    anmeldung.addEventListener("updatefound", () => {
        const neu = anmeldung.installing;
        neu?.addEventListener("statechange", () => bereit(neu));
    });
    await anmeldung.update();
}
