// The menu "Bearbeiten" on the page, as in the desktop's window:
//   node --test tests/web/bearbeiten_test.mjs   (after the web build, reads build-web/)
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { neuVonPreOrder, oeffneSeite, starteBrowser, waehle } from "./browser.mjs";

let umgebung;
before(async () => {
    umgebung = await starteBrowser();
});
after(async () => {
    await umgebung?.beende();
});

async function mitSeite(pruefe) {
    const seite = await oeffneSeite(umgebung.browser, umgebung.basis);
    try {
        await pruefe(seite);
        assert.deepEqual(seite.fehler, []);
    } finally {
        await seite.close();
    }
}

const memo = (seite) => seite.$eval("#M_Ausgabe", (m) => m.value);

// A command of "Bearbeiten" with wert in the value dialog (null: "Abbruch"); the dialog's
// title and the text of a box that follows, or null without one.
async function bearbeite(seite, eintrag, wert) {
    await waehle(seite, "Bearbeiten1", eintrag);
    await seite.waitForSelector("#D_Eingabe[open]");
    const titel = await seite.$eval("#D_Eingabe_Titel", (t) => t.textContent);
    if (wert === null) {
        await seite.click("#D_Eingabe_Abbruch");
    } else {
        await seite.$eval(
            "#D_Eingabe_Zeile",
            (zeile, w) => {
                zeile.value = w;
                zeile.dispatchEvent(new Event("input"));
            },
            wert,
        );
        await seite.keyboard.press("Enter");
    }
    await seite.waitForSelector("#D_Eingabe:not([open])");
    const box = await seite.$("dialog[open]");
    if (box === null) return { titel, box: null };
    const text = await box.$eval("p", (p) => p.textContent);
    await seite.keyboard.press("Enter");
    await seite.waitForSelector("dialog[open]", { hidden: true });
    return { titel, box: text };
}

const gesperrt = (seite) =>
    seite.evaluate(() =>
        ["BeRueckgaengig", "BeWiederholen", "ErAenderung"].filter(
            (id) => document.getElementById(id).getAttribute("aria-disabled") === "true",
        ),
    );

describe("Bearbeiten auf der Seite", () => {
    test("das Menü steht nach „Teste“, mit den Einträgen des Fensters", async () => {
        await mitSeite(async (seite) => {
            const { koepfe, eintraege, aenderung } = await seite.evaluate(() => ({
                koepfe: [...document.querySelectorAll("#MM_Baum > .menue > [role=menuitem]")].map((k) => k.id),
                eintraege: [...document.getElementById("Bearbeiten1_Liste").children].map((e) => [
                    e.id,
                    e.getAttribute("role"),
                    e.textContent,
                ]),
                aenderung: document.getElementById("ErAenderung").textContent,
            }));
            assert.equal(koepfe.indexOf("Bearbeiten1"), koepfe.indexOf("Teste1") + 1);
            assert.deepEqual(eintraege, [
                ["BeSuchen", "menuitem", "Suchen…"],
                ["BeEinfuegen", "menuitem", "Einfügen…"],
                ["BeLoeschen", "menuitem", "Löschen…"],
                ["BeTrenner1", "separator", ""],
                ["BeAVL", "menuitemcheckbox", "Als AVL-Baum"],
                ["BeVorgaenger", "menuitemcheckbox", "Löschen mit Vorgänger"],
                ["BeTrenner2", "separator", ""],
                ["BeRueckgaengig", "menuitem", "Rückgängig"],
                ["BeWiederholen", "menuitem", "Wiederholen"],
            ]);
            assert.equal(aenderung, "Letzte Änderung");
            assert.deepEqual(await gesperrt(seite), ["BeRueckgaengig", "BeWiederholen", "ErAenderung"]);
        });
    });

    // A greyed item (all three are as the page starts) does nothing, by mouse or by keys:
    // its menu stays open, no window opens.
    const GESPERRT = [
        ["Rückgängig", "Bearbeiten1", "BeRueckgaengig"],
        ["Wiederholen", "Bearbeiten1", "BeWiederholen"],
        ["Letzte Änderung", "Erklaeren1", "ErAenderung"],
    ];
    for (const [name, kopf, eintrag] of GESPERRT) {
        test(`gesperrt tut nichts: ${name}`, async () => {
            await mitSeite(async (seite) => {
                const vorher = await memo(seite);
                const stand = () =>
                    seite.evaluate((k) => {
                        const offen = [...document.querySelectorAll("dialog[open]")].map((d) => d.id);
                        return { menue: document.getElementById(k).getAttribute("aria-expanded"), offen };
                    }, kopf);
                await waehle(seite, kopf, eintrag);
                assert.deepEqual(await stand(), { menue: "true", offen: [] });
                await seite.keyboard.press("Enter");
                assert.deepEqual(await stand(), { menue: "true", offen: [] });
                await new Promise((fertig) => setTimeout(fertig, 200));
                assert.deepEqual(await stand(), { menue: "true", offen: [] });
                assert.equal(await memo(seite), vorher);
            });
        });
    }

    // tree, switches ticked, item, value (null: "Abbruch"), the dialog's title, the memo's
    // last line (the new listing's), the box.
    const FAELLE = [
        ["Einfügen", "5,3", [], "BeEinfuegen", "7", "Einfügen", "  3", null],
        ["AVL-Einfügen mit Doppelrotation", "10,#,30", ["BeAVL"], "BeEinfuegen", "20", "Einfügen", "  10", null],
        ["Löschen mit Vorgänger", "5,3,#,#,8", ["BeVorgaenger"], "BeLoeschen", "5", "Löschen", "3", null],
        ["Suchen", "5,3", [], "BeSuchen", "3", "Suchen", "  3", "JA, 3 ist im Baum"],
        [
            "abgelehnt: schon im Baum",
            "5,3",
            [],
            "BeEinfuegen",
            "3",
            "Einfügen",
            "  3",
            "3 ist schon im Baum – ein Suchbaum hält jeden Wert nur einmal.",
        ],
        ["Abbruch", "5,3", [], "BeLoeschen", null, "Löschen", "  3", null],
    ];
    for (const [name, baum, schalter, eintrag, wert, titel, letzteZeile, box] of FAELLE) {
        test(name, async () => {
            await mitSeite(async (seite) => {
                await neuVonPreOrder(seite, baum);
                for (const s of schalter) await waehle(seite, "Bearbeiten1", s);
                const vorher = await memo(seite);
                const ergebnis = await bearbeite(seite, eintrag, wert);
                assert.deepEqual(ergebnis, { titel, box });
                const nachher = await memo(seite);
                const geaendert = wert !== null && box === null && eintrag !== "BeSuchen";
                assert.equal(nachher.length > vorher.length, geaendert);
                assert.ok(nachher.startsWith(vorher));
                assert.equal(nachher.split("\n").at(-1), letzteZeile);
                const erklaerbar = geaendert || (eintrag === "BeSuchen" && wert !== null);
                assert.equal((await gesperrt(seite)).includes("ErAenderung"), !erklaerbar);
            });
        });
    }

    test("Suchen rahmt den Weg der Suche in der Zeichnung ein", async () => {
        await mitSeite(async (seite) => {
            await neuVonPreOrder(seite, "5,3,#,#,8");
            const linien = () =>
                seite.evaluate(() => globalThis.astoramaZeichnung.filter((t) => t.art === "linie").length);
            assert.equal(await linien(), 2);
            assert.deepEqual(await bearbeite(seite, "BeSuchen", "3"), { titel: "Suchen", box: "JA, 3 ist im Baum" });
            // The two edges and a frame of four lines around 5 and around 3.
            assert.equal(await linien(), 2 + 2 * 4);
        });
    });

    test("Strg+Z, Strg+Y und Strg+Umschalt+Z gehen durch die Bäume, auch im Memo", async () => {
        await mitSeite(async (seite) => {
            await neuVonPreOrder(seite, "5");
            await bearbeite(seite, "BeEinfuegen", "3");
            await bearbeite(seite, "BeEinfuegen", "8");
            await seite.focus("#M_Ausgabe");
            const letzte = async () => (await memo(seite)).split("\n").slice(-3).join("|");
            await seite.keyboard.down("Control");
            await seite.keyboard.press("z");
            assert.equal(await letzte(), "  3|5|  3");
            await seite.keyboard.press("z");
            assert.equal(await letzte(), "5|  3|5");
            assert.deepEqual(await gesperrt(seite), ["ErAenderung"]);
            await seite.keyboard.press("y");
            assert.equal(await letzte(), "5|5|  3");
            await seite.keyboard.down("Shift");
            await seite.keyboard.press("z");
            await seite.keyboard.up("Shift");
            await seite.keyboard.up("Control");
            assert.equal(await letzte(), "  8|5|  3");
            assert.deepEqual(await gesperrt(seite), ["BeWiederholen"]);
        });
    });

    test("„Letzte Änderung“ zeigt jeden Schritt auf seinem Baum", async () => {
        await mitSeite(async (seite) => {
            await neuVonPreOrder(seite, "10,#,30");
            await waehle(seite, "Bearbeiten1", "BeAVL");
            await bearbeite(seite, "BeEinfuegen", "20");
            await waehle(seite, "Erklaeren1", "ErAenderung");
            await seite.waitForSelector("#F_Erklaerung[open]");
            const stand = () =>
                seite.evaluate(() => ({
                    titel: document.getElementById("F_Erklaerung_Titel").textContent,
                    satz: document.getElementById("L_Satz").textContent,
                    wurzel: globalThis.astoramaErklaerung.spur.schritte[globalThis.astoramaErklaerung.schritt].knoten[0]
                        .wert,
                    // The values drawn, in the order the picture writes them.
                    werte: globalThis.astoramaErklaerung.flaeche.zeichnung
                        .filter((z) => z.art === "text" && z.rolle !== "notiz")
                        .map((z) => Number(z.text)),
                }));
            const anfang = await stand();
            assert.equal(anfang.titel, "Erklärung: Letzte Änderung");
            assert.equal(anfang.satz, "Knoten 10: 20 > 10, also weiter im rechten Teilbaum.");
            assert.equal(anfang.wurzel, 10);
            assert.deepEqual([...anfang.werte].sort(), [10, 30]);
            // The picture's tree of nodes keeps its focus on 30 while the steps rebuild the
            // tree around it: node 1 first, node 2 below 20 at the end.
            await seite.focus('#PB_Erklaerung [role="treeitem"][tabindex="0"]');
            await seite.keyboard.press("ArrowDown");
            await seite.click("#B_Ende");
            const fokus = await seite.$eval('#PB_Erklaerung [role="treeitem"][tabindex="0"]', (e) => [
                e.id,
                e.textContent,
            ]);
            assert.deepEqual(fokus, ["PB_Erklaerung_Knoten_2", "30, rechts von 20, Ebene 2, Blatt; fertig; Notiz: 0"]);
            await seite.focus("#B_Anfang");
            await seite.keyboard.press("End");
            const ende = await stand();
            assert.match(ende.satz, /^Linksrotation um 10: /);
            assert.equal(ende.wurzel, 20);
            // Drawn on the tree after the rotations: three nodes, not the two it began with.
            assert.deepEqual([...ende.werte].sort(), [10, 20, 30]);
        });
    });
});
