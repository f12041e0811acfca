// The main window's memo: an editable block of lines, in blocks of its own for each
// command, so that new lines cost the same however long the listing is: only the new block
// is laid out. Like a textarea it has a value, the text the C++ layer counts; it is kept
// here and read from the blocks again only once the user has typed into them.
// Without side effects; the page sets it up with richteMemoEin.

const ZEILEN_JE_BLOCK = 1000;
let memo;
let memoText = "";
let memoGetippt = false;

// A block out of view is laid out only once it comes into view (the style sheet's
// content-visibility), so that a command's many lines cost what its last ones cost: those
// are a block of their own, laid out at once, enough to fill the memo. Until then a block
// counts the height its lines would take, with about ZEICHEN_JE_ZEILE characters a line.
const ZEILEN_SICHTBAR = 32;
const ZEICHEN_JE_ZEILE = 23;

function memoBlock(zeilen, sichtbar) {
    const block = document.createElement("div");
    block.textContent = zeilen.join("\n");
    if (sichtbar) block.className = "zuletzt";
    // A block once shown keeps its own height out of view ("auto").
    let hoehe = 0;
    for (const zeile of zeilen) hoehe += Math.max(1, Math.ceil(zeile.length / ZEICHEN_JE_ZEILE));
    block.style.containIntrinsicBlockSize = `auto ${hoehe}lh`;
    return block;
}

// The blocks for these lines: an empty line never at a block's edge, where it would not
// show.
function memoBloecke(zeilen) {
    const bloecke = [];
    const ende = Math.max(0, zeilen.length - ZEILEN_SICHTBAR);
    let von = 0;
    while (von < zeilen.length) {
        let bis = Math.min(von + ZEILEN_JE_BLOCK, ende);
        while (bis < zeilen.length && bis > von && (zeilen[bis - 1] === "" || zeilen[bis] === "")) ++bis;
        if (bis <= von) bis = zeilen.length;
        bloecke.push(memoBlock(zeilen.slice(von, bis), bis === zeilen.length));
        von = bis;
    }
    memo.querySelector(":scope > .zuletzt")?.classList.remove("zuletzt");
    return bloecke;
}

function memoWert() {
    if (memoGetippt) {
        // innerText leaves out what is not laid out: for it, every block is.
        memo.classList.add("ganz");
        memoText = memo.innerText;
        memo.classList.remove("ganz");
        memoGetippt = false;
    }
    return memoText;
}

function setzeMemo(text) {
    memoText = String(text);
    memo.replaceChildren(...(memoText === "" ? [] : memoBloecke(memoText.split("\n"))));
    memoGetippt = false;
    stelleAnsEnde();
}

function haengeAnsMemo(zeilen) {
    const neu = zeilen.join("\n");
    const alt = memoWert();
    memo.append(...memoBloecke(zeilen));
    memoText = alt.length > 0 ? `${alt}\n${neu}` : neu;
}

// The caret as a textarea keeps it: where it was when the memo lost the focus, and at the
// end after new lines; the focus brings it back there (a click then puts it where it hits).
let memoStelle;
// Setting the caret lays the page out: while the input dialog closes into new lines, it
// is set once they are in, not also for the focus the closing gives back.
let stelleSpaeter = false;

function stelleAnsEnde() {
    memoStelle = document.createRange();
    memoStelle.selectNodeContents(memo);
    memoStelle.collapse(false);
    if (document.activeElement === memo) setzeStelle();
}

function setzeStelle() {
    if (stelleSpaeter) return;
    const auswahl = getSelection();
    auswahl.removeAllRanges();
    auswahl.addRange(memoStelle);
}

// Runs befehl without setting the caret; stelleZurueck sets it once after.
export function ohneStelle(befehl) {
    stelleSpaeter = true;
    try {
        befehl();
    } finally {
        stelleSpaeter = false;
    }
}

export function stelleZurueck() {
    if (document.activeElement === memo && memoStelle && memo.contains(memoStelle.startContainer)) setzeStelle();
}

// The lines of one command go into the memo at once when it ends, and the memo then
// shows its end; nachBefehl runs after each command.
let stapel;
let nachBefehl;

export function mitStapel(befehl) {
    stapel = { zeilen: [], laenge: memoWert().length };
    try {
        befehl();
    } finally {
        const { zeilen } = stapel;
        stapel = null;
        if (zeilen.length > 0) {
            haengeAnsMemo(zeilen);
            stelleAnsEnde();
            memo.scrollTop = memo.scrollHeight;
        }
        nachBefehl();
    }
}

// laenge: the memo's length with this line, as the C++ layer counts it.
export function memoZeile(zeile, laenge) {
    stapel.laenge = laenge;
    stapel.zeilen.push(zeile);
}

export const memoLaenge = () => stapel.laenge;

// element: the memo; danach: called when a command's lines are in.
export function richteMemoEin(element, danach) {
    memo = element;
    nachBefehl = danach;
    Object.defineProperty(memo, "value", { get: memoWert, set: setzeMemo });
    memo.addEventListener("input", () => {
        memoGetippt = true;
    });
    memo.addEventListener("blur", () => {
        const auswahl = getSelection();
        if (auswahl.rangeCount > 0 && memo.contains(auswahl.anchorNode))
            memoStelle = auswahl.getRangeAt(0).cloneRange();
    });
    memo.addEventListener("focus", () => {
        if (memoStelle && memo.contains(memoStelle.startContainer)) setzeStelle();
    });
}
