// The main window on the screen. It keeps its natural size where that fits. With a mouse
// it grows by whole multiples once the screen has room for them, so its one-pixel lines
// stay whole; on a touch screen, where the page is the whole program, it fills the screen.
// Narrow screens stack the two boxes (the style sheet's rule); what is still too tall
// scrolls. Without side effects; the page places its window with richteFensterEin.

let fenster;
let malNeu;

// The style sheet's margin around the window, in pixels at scale 1 (read there).
let rand = 8;

// At scale 1 the style sheet's own values hold, and nothing is set: the start then needs
// no second layout.
let faktorJetzt = 1;

function setzeFaktor(faktor) {
    const wurzel = document.documentElement;
    faktorJetzt = faktor;
    if (faktor === 1) {
        wurzel.style.removeProperty("--faktor");
        wurzel.style.removeProperty("--frei");
        return;
    }
    wurzel.style.setProperty("--faktor", String(faktor));
    // Dialogs are scaled as the window is, and never wider than the screen.
    wurzel.style.setProperty("--frei", `${(innerWidth - 2 * rand) / faktor}px`);
}

function passeEin() {
    if (!fenster.isConnected) return;
    if (faktorJetzt !== 1) setzeFaktor(1);
    const { width, height } = fenster.getBoundingClientRect();
    rand = parseFloat(getComputedStyle(fenster).marginTop);
    const platz = Math.min(innerWidth / (width + 2 * rand), innerHeight / (height + 2 * rand));
    const grob = matchMedia("(pointer: coarse)").matches;
    const faktor = Math.max(1, grob ? Math.floor(platz * 100) / 100 : Math.floor(platz));
    if (faktor !== 1) setzeFaktor(faktor);
    malNeu();
}

// A change of pixel ratio (zoom, another screen) ends the query for the old one.
function beobachtePixelrate() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
        "change",
        () => {
            passeEin();
            beobachtePixelrate();
        },
        { once: true },
    );
}

// The window's scale.
export const faktor = () => faktorJetzt;

// element: the window; neuMalen: draws its paint box anew for the new scale. Places the
// window now and whenever the screen changes.
export function richteFensterEin(element, neuMalen) {
    fenster = element;
    malNeu = neuMalen;
    addEventListener("resize", passeEin);
    for (const abfrage of ["(prefers-color-scheme: dark)", "(forced-colors: active)", "(pointer: coarse)"]) {
        matchMedia(abfrage).addEventListener("change", passeEin);
    }
    beobachtePixelrate();
    passeEin();
}
