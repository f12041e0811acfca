// The page's practice, "Üben", in headless Chromium against the tasks the native tests pin:
//   node --test tests/web/ueben_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { ERKLAERUNGEN, axeVerletzungen, oeffneSeite, starteBrowser, waehle } from "./browser.mjs";

const wurzel = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The questions as the learner reads them, by the settings' names.
const FRAGETEXTE = {
    Höhe: "Wie hoch ist dieser Baum?",
    Knotenanzahl: "Wie viele Knoten hat dieser Baum?",
    Blattanzahl: "Wie viele Blätter hat dieser Baum?",
    Suchbaum: "Ist dieser Baum ein Suchbaum?",
    "AVL-Baum": "Ist dieser Baum ein AVL-Baum?",
    Ordnungsknoten: "Welcher Knoten verletzt die Ordnung?",
    PreOrder: "Schreibe den Baum in PreOrder.",
    "PreOrder-Folge": "Schreibe die PreOrder-Folge.",
    "InOrder-Folge": "Schreibe die InOrder-Folge.",
    "PostOrder-Folge": "Schreibe die PostOrder-Folge.",
    "LevelOrder-Folge": "Schreibe die LevelOrder-Folge.",
    "Baum aus zwei Folgen": "Baue den Baum aus zwei Folgen.",
    // The operations' tasks, "…" standing for the task's value; chosen in the settings.
    Einfügen: "Füge … ein: schreibe den Baum danach in PreOrder.",
    Löschen: "Lösche … (mit Nachfolger): schreibe den Baum danach in PreOrder.",
    "AVL-Einfügen": "Füge … ein (als AVL-Baum): schreibe den Baum danach in PreOrder.",
    "AVL-Löschen": "Lösche … (als AVL-Baum, mit Nachfolger): schreibe den Baum danach in PreOrder.",
    Rotation:
        "Nach dem Einfügen von … (als AVL-Baum) ist ein Knoten unausgeglichen. Welche Rotation stellt die Balance her?",
};
// The operations' explanations, named by the operation the task asks for.
const OPERATIONSTITEL = {
    Einfügen: "Einfügen",
    Löschen: "Löschen",
    "AVL-Einfügen": "AVL-Einfügen",
    "AVL-Löschen": "AVL-Löschen",
    Rotation: "AVL-Einfügen",
};

// The question as the learner reads it: an operation's with its value.
function fragetext(frage) {
    const [vor, nach] = FRAGETEXTE[frage].split("…");
    if (nach === undefined) return vor;
    const zeichen = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
    return new RegExp(`^${zeichen(vor)}-?\\d+${zeichen(nach)}$`);
}
// The explanation's title by the command line's name of its question.
const ERKLAERTITEL = Object.fromEntries(ERKLAERUNGEN.map(([name, , titel]) => [name, titel]));

async function aufgaben() {
    const inhalt = await readFile(path.join(wurzel, "tests/ueben/aufgaben.txt"), "utf8");
    return inhalt
        .split("\n")
        .filter((zeile) => zeile !== "" && !zeile.startsWith("#"))
        .map((zeile) => {
            const [name, saat, frage, text, antwort, ergebnis, erklaerung, schritt, rueckmeldung] = zeile.split("\t");
            return { name, saat, frage, text, antwort, ergebnis, erklaerung, schritt, rueckmeldung };
        });
}

let umgebung;
let zeilen;

before(async () => {
    zeilen = await aufgaben();
    umgebung = await starteBrowser();
});

after(async () => {
    await umgebung?.beende();
});

// The task chosen by its name in the settings, before the first task.
async function waehleAufgabe(seite, name) {
    await waehle(seite, "Ueben1", "MI_UebenEinstellungen");
    await seite.waitForSelector("#F_UebenEinstellungen[open]");
    const wert = await seite.$$eval(
        "#CB_Frage option",
        (o, gesucht) => o.find((x) => x.textContent === gesucht).value,
        name,
    );
    await seite.select("#CB_Frage", wert);
    await seite.keyboard.press("Enter");
    await seite.waitForSelector("#F_UebenEinstellungen:not([open])");
}

async function neueAufgabe(seite) {
    await waehle(seite, "Ueben1", "MI_NeueAufgabe");
    await seite.waitForSelector("#F_Uebung[open]");
    await seite.waitForFunction(() => document.getElementById("LB_Saat").textContent !== "");
}

const text = (seite, id) => seite.$eval(`#${id}`, (e) => e.textContent);

// The rotation's buttons, in the core's order, the first with the keyboard's focus, a group
// named by the question; the answer chosen by Tab and Enter.
async function waehleRotation(seite, antwort) {
    const namen = ["Links", "Rechts", "Links-Rechts", "Rechts-Links"];
    assert.deepEqual(await seite.$$eval("#W_Wahl button", (k) => k.map((x) => x.textContent)), namen);
    assert.equal(await seite.evaluate(() => document.activeElement.id), "BT_Wahl1");
    assert.equal(await sichtbarIn(seite, "ED_Antwort"), false);
    assert.equal(await sichtbarIn(seite, "BT_Pruefen"), false);
    for (let i = 0; i < namen.indexOf(antwort); ++i) await seite.keyboard.press("Tab");
    assert.equal(await seite.evaluate(() => document.activeElement.textContent), antwort);
    await seite.keyboard.press("Enter");
}

const sichtbarIn = (seite, id) => seite.$eval(`#${id}`, (e) => !e.hidden && e.offsetParent !== null);

// What a screen reader is told of PB_Aufgabe, from Chromium's accessibility tree.
async function bildBeschreibung(seite) {
    const alle = [];
    const sammle = (k) => {
        alle.push(k);
        (k.children ?? []).forEach(sammle);
    };
    sammle(await seite.accessibility.snapshot({ interestingOnly: false }));
    return alle.find((k) => k.role === "tree" && k.name === "Zeichnung")?.description;
}

// The values of the nodes drawn on PB_Aufgabe, in the order their frames were drawn.
const gezeichneteWerte = (seite) =>
    seite.evaluate(async () =>
        (await globalThis.astoramaUebung()).flaeche.zeichnung.filter((t) => t.art === "text").map((t) => t.text),
    );

// Node k's centre on the screen.
async function knotenMitte(seite, k) {
    return seite.evaluate(async (knoten) => {
        const { flaeche } = await globalThis.astoramaUebung();
        const r = flaeche.zeichnung.filter((t) => t.art === "rahmen")[knoten];
        const platz = document.getElementById("F_Uebung_Platz").getBoundingClientRect();
        return {
            x: platz.left + (r.x + r.breite / 2) * flaeche.massstab,
            y: platz.top + (r.y + r.hoehe / 2) * flaeche.massstab,
        };
    }, k);
}

describe("Menü Üben", () => {
    test("steht nach Erklären, mit Neue Aufgabe und Einstellungen", async () => {
        const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
        const koepfe = await seite.$$eval("#MM_Baum > .menue > [role=menuitem]", (k) => k.map((e) => e.id));
        // "Durchlaufen" stands between them, clear of an open explanation.
        assert.deepEqual(koepfe.slice(-3), ["Erklaeren1", "Durchlaufen1", "Ueben1"]);
        assert.equal(await text(seite, "Ueben1"), "Üben");
        const eintraege = await seite.$$eval("#Ueben1_Liste [role=menuitem]", (e) =>
            e.map((x) => [x.id, x.textContent]),
        );
        assert.deepEqual(eintraege, [
            ["MI_NeueAufgabe", "Neue Aufgabe"],
            ["MI_UebenEinstellungen", "Einstellungen…"],
        ]);
        // Alt+Ü opens it, as Alt with a head's letter does; then the item's letter.
        // The keyboard of the tests has no Ü: the event as a German keyboard sends it.
        await seite.evaluate(() =>
            document.activeElement.dispatchEvent(
                new KeyboardEvent("keydown", { key: "Ü", code: "BracketLeft", altKey: true, bubbles: true }),
            ),
        );
        assert.equal(await seite.evaluate(() => document.activeElement.id), "MI_NeueAufgabe");
        await seite.keyboard.press("n");
        await seite.waitForSelector("#F_Uebung[open]");
        assert.deepEqual(seite.fehler, []);
        await seite.close();
    });

    test("ueben.js wird erst geladen, wenn Üben gebraucht wird", async () => {
        const seite = await umgebung.browser.newPage();
        const geladen = [];
        seite.on("request", (a) => geladen.push(new URL(a.url()).pathname));
        await seite.goto(umgebung.basis);
        await seite.waitForSelector("#F_Baum[data-bereit]");
        await seite.evaluate(() => new Promise((weiter) => setTimeout(weiter, 300)));
        assert.ok(geladen.includes("/astorama.js"), geladen.join(" "));
        assert.ok(!geladen.includes("/ueben.js"), geladen.join(" "));
        assert.equal(await seite.$("#F_Uebung"), null);
        await seite.click("#Ueben1");
        await seite.waitForSelector("#F_Uebung", { timeout: 5000 });
        assert.ok(geladen.includes("/ueben.js"), geladen.join(" "));
        await seite.close();
    });
});

describe("Aufgaben", () => {
    // Each question kind with a right and a typical wrong answer, given as a learner does.
    test("Frage, Baum, Rückmeldung, Punkte und Erklärung wie im Kern", async (t) => {
        for (const zeile of zeilen) {
            await t.test(zeile.name, async () => {
                const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
                if (zeile.frage in OPERATIONSTITEL) await waehleAufgabe(seite, zeile.frage);
                await neueAufgabe(seite);
                const frage = fragetext(zeile.frage);
                if (typeof frage === "string") assert.equal(await text(seite, "LB_Frage"), frage);
                else assert.match(await text(seite, "LB_Frage"), frage);
                assert.equal(await text(seite, "LB_Saat"), `Saat: ${zeile.saat}`);
                assert.equal(await text(seite, "LB_Punkte"), "0 von 0 richtig");
                assert.equal(await seite.evaluate(async () => (await globalThis.astoramaUebung()).text()), zeile.text);
                assert.deepEqual(
                    await gezeichneteWerte(seite),
                    zeile.text.split(",").filter((w) => w !== "#"),
                );

                const sichtbar = (id) => seite.$eval(`#${id}`, (e) => !e.hidden && e.offsetParent !== null);
                assert.equal(await sichtbar("W_Wahl"), zeile.frage === "Rotation");
                if (zeile.frage === "Rotation") {
                    await waehleRotation(seite, zeile.antwort);
                } else if (zeile.frage === "Suchbaum" || zeile.frage === "AVL-Baum") {
                    assert.equal(await sichtbar("ED_Antwort"), false);
                    await seite.click(zeile.antwort === "JA" ? "#BT_Ja" : "#BT_Nein");
                } else if (zeile.frage === "Ordnungsknoten") {
                    assert.equal(await sichtbar("BT_Ja"), false);
                    const { x, y } = await knotenMitte(seite, Number(zeile.antwort));
                    await seite.mouse.click(x, y);
                    assert.equal(await seite.$eval("#CB_Knoten", (e) => e.value), zeile.antwort);
                    await seite.click("#BT_Pruefen");
                } else {
                    assert.equal(await sichtbar("CB_Knoten"), false);
                    await seite.click("#ED_Antwort");
                    await seite.keyboard.type(zeile.antwort);
                    await seite.click("#BT_Pruefen");
                }
                assert.equal(await text(seite, "LB_Rueckmeldung"), zeile.rueckmeldung);
                const punkte = { richtig: "1 von 1 richtig", falsch: "0 von 1 richtig", keine: "0 von 0 richtig" };
                assert.equal(await text(seite, "LB_Punkte"), punkte[zeile.ergebnis]);

                const gesperrt = await seite.$eval("#BT_Erklaerung", (e) => e.disabled);
                assert.equal(gesperrt, zeile.erklaerung === "-");
                if (zeile.erklaerung !== "-") {
                    await seite.click("#BT_Erklaerung");
                    await seite.waitForSelector("#F_Erklaerung[open]");
                    const titel = OPERATIONSTITEL[zeile.frage] ?? ERKLAERTITEL[zeile.erklaerung];
                    assert.equal(await text(seite, "F_Erklaerung_Titel"), `Erklärung: ${titel}`);
                    const { schritt, werte } = await seite.evaluate(() => ({
                        schritt: globalThis.astoramaErklaerung.schritt,
                        werte: globalThis.astoramaErklaerung.spur.knoten.map((k) => String(k.wert)),
                    }));
                    assert.equal(schritt, Number(zeile.schritt));
                    if (zeile.frage in OPERATIONSTITEL) {
                        // The operation's own steps: the one shown says what the feedback quotes,
                        // the rotation's task's the first rotation.
                        const gezeigt = await seite.evaluate(
                            (k) => globalThis.astoramaErklaerung.spur.schritte[k],
                            schritt,
                        );
                        if (zeile.frage === "Rotation") assert.match(gezeigt.aktion, /^rotation_/);
                        else assert.ok(gezeigt.satz.startsWith(zeile.rueckmeldung.split("weiter: ")[1]), gezeigt.satz);
                    }
                    assert.deepEqual(
                        werte,
                        zeile.text.split(",").filter((w) => w !== "#"),
                    );
                }
                assert.deepEqual(seite.fehler, []);
                await seite.close();
            });
        }
    });

    test("ein Vorleser hört den Baum der Aufgabe an seinen Knoten, nicht an den gefragten Zahlen", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=2`);
        await neueAufgabe(seite);
        const erste = await bildBeschreibung(seite);
        assert.equal(
            erste,
            "Wurzel 29. 29 hat links 12 und rechts 46. 12 hat links 3 und rechts 22. 3 ist ein Blatt. " +
                "22 hat links 16 und rechts 26. 16 ist ein Blatt. 26 ist ein Blatt. 46 hat links 40 und rechts 68. " +
                "40 hat nur links 38. 38 ist ein Blatt. 68 hat links 65 und rechts 81. 65 ist ein Blatt. 81 ist ein Blatt.",
        );
        await seite.click("#BT_NeueAufgabe");
        const zweite = await bildBeschreibung(seite);
        assert.notEqual(zweite, erste, "die Beschreibung folgt der Aufgabe");
        assert.match(zweite, /^Wurzel -?\d+\./);
        await seite.close();
    });

    test("die nächste Aufgabe hat die nächste Saat; Escape schließt und gibt den Fokus zurück", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=4`);
        await neueAufgabe(seite);
        // Answered, the feedback is about this task; the next one starts without it.
        await seite.$eval("#BT_Ja:not([hidden]), #BT_Pruefen:not([hidden])", (k) => k.click());
        assert.notEqual(await text(seite, "LB_Rueckmeldung"), "");
        await seite.click("#BT_NeueAufgabe");
        assert.equal(await text(seite, "LB_Rueckmeldung"), "");
        assert.equal(await text(seite, "LB_Saat"), "Saat: 5");
        assert.equal(await text(seite, "LB_Frage"), FRAGETEXTE.Ordnungsknoten);
        // A node is asked: the keyboard is in the list of nodes, not on a hidden JA.
        assert.equal(await seite.evaluate(() => document.activeElement.id), "CB_Knoten");
        await seite.keyboard.press("Escape");
        await seite.waitForSelector("#F_Uebung:not([open])");
        assert.equal(await seite.evaluate(() => document.activeElement.id), "M_Ausgabe");
        await seite.close();
    });
});

// Types antwort into the answer line and presses "Prüfen".
async function gibEin(seite, antwort) {
    await seite.$eval("#ED_Antwort", (e) => {
        e.value = "";
        e.focus();
    });
    await seite.keyboard.type(antwort);
    await seite.click("#BT_Pruefen");
}

describe("Erklärung zeigen", () => {
    // The rows: what is answered, one after the other, to the task of HoeheEinsZuViel, and
    // whether "Erklärung zeigen" is then enabled; as the window does it (TUebung's rule).
    const FOLGEN = [
        ["falsch, dann leer", ["5", ""], true],
        ["falsch, dann unlesbar", ["5", "vier"], true],
        ["falsch, dann richtig", ["5", "4"], true],
        ["nur richtig", ["4"], false],
        ["nur leer", [""], false],
    ];
    for (const [name, folge, offen] of FOLGEN) {
        test(name, async () => {
            const zeile = zeilen.find((z) => z.name === "HoeheEinsZuViel");
            const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
            await neueAufgabe(seite);
            for (const antwort of folge) await gibEin(seite, antwort);
            assert.equal(await seite.$eval("#BT_Erklaerung", (e) => e.disabled), !offen);
            if (offen) {
                // The wrong answer's explanation, whatever came after it.
                await seite.click("#BT_Erklaerung");
                await seite.waitForSelector("#F_Erklaerung[open]");
                assert.equal(await seite.evaluate(() => globalThis.astoramaErklaerung.schritt), Number(zeile.schritt));
            }
            await seite.close();
        });
    }
});

describe("Antworten", () => {
    // A count goes to the core as typed, nothing cut off (the task of HoeheRichtig: height 4);
    // the window reads the same rows (tests/ui/f_uebung_test.cpp).
    const ZAHLEN = [
        ["+4", "Richtig! Die Höhe ist 4.", "1 von 1 richtig"],
        [
            "1234",
            "Die Höhe ist 4, nicht 1234: der längste Weg von der Wurzel zu einem Blatt hat 4 Knoten.",
            "0 von 1 richtig",
        ],
        ["-4", "„-4“ ist negativ, eine Anzahl nie. Bitte gib eine Zahl ab 0 ein.", "0 von 0 richtig"],
        [
            "999999999999",
            "„999999999999“ ist zu groß für eine Anzahl. Bitte gib eine kleinere Zahl ein.",
            "0 von 0 richtig",
        ],
        ["vier", "„vier“ ist keine Zahl. Bitte gib eine Zahl ein.", "0 von 0 richtig"],
    ];
    for (const [getippt, satz, punkte] of ZAHLEN) {
        test(`Anzahl „${getippt}“`, async () => {
            const zeile = zeilen.find((z) => z.name === "HoeheRichtig");
            const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
            await neueAufgabe(seite);
            await gibEin(seite, getippt);
            assert.equal(await seite.$eval("#ED_Antwort", (e) => e.value), getippt);
            assert.equal(await text(seite, "LB_Rueckmeldung"), satz);
            assert.equal(await text(seite, "LB_Punkte"), punkte);
            await seite.close();
        });
    }

    test("dieselbe Rückmeldung zweimal wird zweimal angesagt", async () => {
        const zeile = zeilen.find((z) => z.name === "HoeheEinsZuViel");
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
        await neueAufgabe(seite);
        await gibEin(seite, zeile.antwort);
        // The live region is emptied before the same sentence comes again, or a screen
        // reader hears no change.
        await seite.evaluate(() => {
            globalThis.geleert = 0;
            new MutationObserver((aenderungen) => {
                for (const a of aenderungen)
                    if (a.addedNodes.length === 0 && a.removedNodes.length > 0) ++globalThis.geleert;
            }).observe(document.getElementById("LB_Rueckmeldung"), { childList: true });
        });
        await gibEin(seite, zeile.antwort);
        assert.equal(await text(seite, "LB_Rueckmeldung"), zeile.rueckmeldung);
        assert.equal(await seite.evaluate(() => globalThis.geleert), 1);
        await seite.close();
    });

    test("Alt mit dem Buchstaben eines verborgenen Knopfs drückt ihn nicht", async () => {
        const zeile = zeilen.find((z) => z.frage === "Suchbaum");
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
        await neueAufgabe(seite);
        assert.equal(await seite.$eval("#BT_Pruefen", (e) => e.hidden), true);
        await seite.keyboard.down("Alt");
        await seite.keyboard.press("p");
        await seite.keyboard.up("Alt");
        assert.equal(await text(seite, "LB_Rueckmeldung"), "");
        assert.equal(await text(seite, "LB_Punkte"), "0 von 0 richtig");
        await seite.close();
    });
});

// The picture is walked as the drawing is, with words that tell no count; Enter or Space
// on a node answers with it, as "Prüfen" does: Space on 10 is wrong, Enter on 27 right.
// Where a number is asked, the picture's keys walk and tell, but answer nothing.
test("wo eine Zahl gefragt ist, antworten Enter und Leertaste im Bild nicht", async () => {
    const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=6`);
    await neueAufgabe(seite);
    assert.equal(await text(seite, "LB_Frage"), "Wie viele Knoten hat dieser Baum?");
    await seite.focus('#PB_Aufgabe [role="treeitem"][tabindex="0"]');
    for (const taste of ["ArrowDown", "Enter", " "]) await seite.keyboard.press(taste);
    assert.equal(await text(seite, "LB_Rueckmeldung"), "");
    assert.equal(await text(seite, "LB_Punkte"), "0 von 0 richtig");
    assert.deepEqual(seite.fehler, []);
    await seite.close();
});

test("die Baumtasten gehen durch das Bild, Leertaste und Enter antworten mit dem Knoten", async () => {
    // The task of OrdnungsknotenRichtig, 12,7,#,10,#,#,27,28,#,#,87: 27's left subtree holds 28.
    const zeile = zeilen.find((z) => z.name === "OrdnungsknotenRichtig");
    const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${zeile.saat}`);
    await neueAufgabe(seite);
    await seite.focus('#PB_Aufgabe [role="treeitem"][tabindex="0"]');
    // The focused item as Chromium's accessibility tree gives it, once it has caught up.
    const imFokus = async () => {
        const id = await seite.evaluate(() => document.activeElement.id);
        for (let versuch = 0; ; ++versuch) {
            const wurzel = await seite.accessibility.snapshot({ interestingOnly: false });
            const alle = [wurzel];
            for (let i = 0; i < alle.length; ++i) alle.push(...(alle[i].children ?? []));
            const fokus = alle.find((n) => n.focused);
            const worte = await seite.$eval(`#${id}`, (e) => e.textContent);
            if ((fokus?.name === worte && fokus?.role === "treeitem") || versuch === 20) return [id, fokus?.name];
            await new Promise((weiter) => setTimeout(weiter, 100));
        }
    };
    assert.deepEqual(await imFokus(), ["PB_Aufgabe_Knoten_0", "12, Wurzel, Ebene 1"]);
    await seite.keyboard.press("ArrowDown");
    await seite.keyboard.press("ArrowRight");
    assert.deepEqual(await imFokus(), ["PB_Aufgabe_Knoten_2", "10, rechts von 7, Ebene 3, Blatt"]);
    assert.equal(await text(seite, "LB_Rueckmeldung"), "");
    await seite.keyboard.press(" ");
    assert.equal(await seite.$eval("#CB_Knoten", (e) => e.value), "2");
    assert.notEqual(await text(seite, "LB_Rueckmeldung"), zeile.rueckmeldung);
    assert.equal(await text(seite, "LB_Punkte"), "0 von 1 richtig");
    for (const taste of ["Home", "r"]) await seite.keyboard.press(taste);
    assert.deepEqual(await imFokus(), ["PB_Aufgabe_Knoten_3", "27, rechts von 12, Ebene 2"]);
    await seite.keyboard.press("Enter");
    assert.equal(await seite.$eval("#CB_Knoten", (e) => e.value), "3");
    assert.equal(await text(seite, "LB_Rueckmeldung"), zeile.rueckmeldung);
    // The tree answers with the first answer's count, and the keys stay in the picture.
    assert.equal(await text(seite, "LB_Punkte"), "0 von 1 richtig");
    assert.equal(await seite.evaluate(() => document.activeElement.id), "PB_Aufgabe_Knoten_3");
    assert.deepEqual(seite.fehler, []);
    await seite.close();
});

describe("Saat", () => {
    test("64 Bit, genau wie der Kern sie schreibt, und die nächste Aufgabe die nächste", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=9007199254740993`);
        await neueAufgabe(seite);
        assert.equal(await text(seite, "LB_Saat"), "Saat: 9007199254740993");
        await seite.click("#BT_NeueAufgabe");
        assert.equal(await text(seite, "LB_Saat"), "Saat: 9007199254740994");
        await seite.close();
    });

    test("gezogen über alle 64 Bit", async () => {
        // Of five drawn seeds one at least lies above 2^32 (all below it once in 2^160 runs).
        const saaten = [];
        for (let i = 0; i < 5; ++i) {
            const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
            await neueAufgabe(seite);
            saaten.push(BigInt((await text(seite, "LB_Saat")).replace("Saat: ", "")));
            await seite.close();
        }
        assert.ok(
            saaten.some((saat) => saat >= 2n ** 32n),
            saaten.join(" "),
        );
    });
});

describe("Einstellungen", () => {
    test("gehen durch die Grenzen des Kerns und gelten für die nächste Aufgabe", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=4`);
        await waehle(seite, "Ueben1", "MI_UebenEinstellungen");
        await seite.waitForSelector("#F_UebenEinstellungen[open]");
        const werte = () =>
            seite.evaluate(() =>
                ["SE_KnotenVon", "SE_KnotenBis", "SE_HoeheMax", "CB_Fehler", "CB_Frage"].map(
                    (id) => document.getElementById(id).value,
                ),
            );
        assert.deepEqual(await werte(), ["5", "12", "5", "0", "-1"]);
        const namen = await seite.$$eval("#CB_Frage option", (o) => o.map((x) => x.textContent));
        assert.deepEqual(namen, ["Gemischt", ...Object.keys(FRAGETEXTE)]);
        const fehler = await seite.$$eval("#CB_Fehler option", (o) => o.map((x) => x.textContent));
        assert.deepEqual(fehler, ["Kein Fehler", "Ordnung verletzt", "Balance verletzt"]);
        for (const [id, wert] of [
            ["SE_KnotenVon", "3"],
            ["SE_KnotenBis", "99"],
            ["SE_HoeheMax", "2"],
        ]) {
            // Focused rather than clicked: the dialog is zoomed as the window is.
            await seite.$eval(`#${id}`, (feld) => {
                feld.focus();
                feld.select();
            });
            await seite.keyboard.type(wert);
        }
        await seite.select("#CB_Frage", "0");
        // What the core will correct is said before OK, in its words, as in the window.
        assert.equal(
            await text(seite, "LB_Korrektur"),
            "Knoten von 3 bis 99 werden 3 bis 3: in 2 Ebenen passen höchstens 3 Knoten.",
        );
        await seite.keyboard.press("Enter");
        await seite.waitForSelector("#F_UebenEinstellungen:not([open])");
        assert.equal(await seite.evaluate(() => document.activeElement.id), "M_Ausgabe");

        await neueAufgabe(seite);
        assert.equal(await text(seite, "LB_Frage"), FRAGETEXTE.Höhe);
        assert.equal((await gezeichneteWerte(seite)).length, 3);
        // Two levels hold three nodes at most: "bis" is held as 3.
        await waehle(seite, "Ueben1", "MI_UebenEinstellungen");
        await seite.waitForSelector("#F_UebenEinstellungen[open]");
        assert.deepEqual(await werte(), ["3", "3", "2", "0", "0"]);
        assert.equal(await text(seite, "LB_Korrektur"), "");
        await seite.$eval("#F_UebenEinstellungen_Abbruch", (knopf) => knopf.click());
        await seite.waitForSelector("#F_UebenEinstellungen:not([open])");
        assert.deepEqual(seite.fehler, []);
        await seite.close();
    });
});

describe("Zugang", () => {
    test("axe findet nichts am offenen Fenster, hell, dunkel und mit erzwungenen Farben", async () => {
        const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=4`);
        await neueAufgabe(seite);
        const protokoll = await seite.createCDPSession();
        for (const merkmale of [
            [{ name: "prefers-color-scheme", value: "light" }],
            [{ name: "prefers-color-scheme", value: "dark" }],
            [{ name: "forced-colors", value: "active" }],
        ]) {
            await protokoll.send("Emulation.setEmulatedMedia", { features: merkmale });
            await seite.evaluate(() => new Promise((weiter) => requestAnimationFrame(weiter)));
            assert.deepEqual(await axeVerletzungen(seite), [], merkmale[0].value);
        }
        // A node asked: the picture's tree of nodes takes the keyboard.
        await seite.click("#BT_NeueAufgabe");
        assert.equal(await text(seite, "LB_Frage"), FRAGETEXTE.Ordnungsknoten);
        await seite.focus('#PB_Aufgabe [role="treeitem"][tabindex="0"]');
        await seite.keyboard.press("ArrowDown");
        assert.deepEqual(await axeVerletzungen(seite), [], "Knotenwahl");
        await seite.close();
    });

    test("auf dem Telefon (375 × 667, Finger) ist nichts abgeschnitten und jedes Ziel 44 px groß", async () => {
        for (const saat of ["1", "4", "7"]) {
            const seite = await oeffneSeite(umgebung.browser, `${umgebung.basis}&saat=${saat}`, {
                breite: 375,
                hoehe: 667,
                finger: true,
            });
            await neueAufgabe(seite);
            const probleme = await seite.evaluate(() => {
                const gefunden = [];
                const fenster = document.getElementById("F_Uebung");
                if (fenster.scrollWidth > fenster.clientWidth) gefunden.push("F_Uebung breiter als der Schirm");
                for (const e of fenster.querySelectorAll("button, input, select, #LB_Frage, #LB_Punkte, #LB_Saat")) {
                    if (e.hidden || e.offsetParent === null) continue;
                    const r = e.getBoundingClientRect();
                    if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight)
                        gefunden.push(`${e.id} außerhalb`);
                    if (e.matches("button, input, select") && (r.width < 44 || r.height < 44))
                        gefunden.push(`${e.id} ${r.width}×${r.height}`);
                }
                return gefunden;
            });
            assert.deepEqual(probleme, [], `Saat ${saat}`);
            await seite.close();
        }
    });
});

test("die eine Datei übt auch von file://", async () => {
    const seite = await oeffneSeite(umgebung.browser, `${umgebung.datei}&saat=6`);
    await neueAufgabe(seite);
    assert.equal(await text(seite, "LB_Frage"), FRAGETEXTE.Knotenanzahl);
    await seite.click("#ED_Antwort");
    await seite.keyboard.type("10");
    await seite.keyboard.press("Enter");
    assert.equal(await text(seite, "LB_Rueckmeldung"), "Richtig! Der Baum hat 10 Knoten.");
    assert.deepEqual(seite.fehler, []);
    await seite.close();
});
