#include "views/zeichnung.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "tree/masse.h"

namespace {

// basis^exponent, saturated: deep levels must give offset 0, never overflow or divide by 0.
std::int64_t Potenz(std::int64_t basis, int exponent)
{
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max();
    std::int64_t ergebnis = 1;
    for (int i = 0; i < exponent; ++i) {
        if (ergebnis > grenze / basis) return grenze;
        ergebnis *= basis;
    }
    return ergebnis;
}

struct Zeichner {
    Zeichenflaeche& box;
    int breite = 0;
    int zeilenabstand = 0; // the same for every row of one drawing
    const std::vector<const TBinBaum*>* markiert = nullptr;

    // A frame two pixels around the text, drawn after it; the pen goes back to its foot.
    void Rahmen(int links, int oben, int rechts, int unten) const
    {
        box.MoveTo(links, oben);
        box.LineTo(rechts, oben);
        box.LineTo(rechts, unten);
        box.LineTo(links, unten);
        box.LineTo(links, oben);
    }

    void ZeichneKnoten(const TBinBaum* baum, int x, int tiefe) const
    {
        if (IstLeer(baum)) return;
        const int y = tiefe * zeilenabstand;
        if (tiefe > 0) box.LineTo(x, y);
        const std::string text = baum->AlsText();
        box.TextOut(x - box.TextWidth(text) / 2, y, text);
        const int unten = y + box.TextHeight(text);
        if (markiert != nullptr && std::find(markiert->begin(), markiert->end(), baum) != markiert->end()) {
            const int halb = box.TextWidth(text) / 2;
            Rahmen(x - halb - 2, y - 1, x + halb + 2, unten + 1);
        }
        const int versatz = static_cast<int>(breite / Potenz(2, tiefe + 2));
        box.MoveTo(x, unten);
        ZeichneKnoten(Links(*baum), x - versatz, tiefe + 1);
        box.MoveTo(x, unten);
        ZeichneKnoten(Rechts(*baum), x + versatz, tiefe + 1);
    }
};

} // namespace

void ZeichneBaum(const TBinBaum* baum, Zeichenflaeche& box)
{
    ZeichneBaum(baum, box, {});
}

void ZeichneBaum(const TBinBaum* baum, Zeichenflaeche& box, const std::vector<const TBinBaum*>& markiert)
{
    box.Refresh();
    const int h = Hoehe(baum);
    if (h == 0) return;
    const int breite = std::max(box.Width(), 0);
    const Zeichner zeichner{box, breite, std::max(box.Height(), 0) / h, markiert.empty() ? nullptr : &markiert};
    zeichner.ZeichneKnoten(baum, breite / 2, 0);
}
