#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "befehle/memoplatz.h"
#include "views/memo.h"
#include "views/zeichnung.h"

// Keeps every line; once the n-th line is refused (1-based, 0 = never) it stays full,
// and refuses as a full memo does (KannZeileNichtEinfuegen).
class AufzeichnendesMemo : public Zeilenziel {
public:
    std::vector<std::string> zeilen;
    std::size_t verweigereAb = 0;
    std::size_t versuche = 0;

    void Add(const std::string& zeile) override
    {
        ++versuche;
        if (verweigereAb != 0 && zeilen.size() + 1 >= verweigereAb) {
            throw EOutOfResources();
        }
        zeilen.push_back(zeile);
    }
};

struct Text {
    int x, y; // top-left corner as passed to TextOut
    std::string text;
    bool operator==(const Text&) const = default;
};

struct Strecke {
    int x1, y1, x2, y2; // from the pen to the LineTo target
    bool operator==(const Strecke&) const = default;
};

inline void PrintTo(const Text& t, std::ostream* os)
{
    *os << '"' << t.text << "\" at (" << t.x << ", " << t.y << ')';
}

inline void PrintTo(const Strecke& s, std::ostream* os)
{
    *os << '(' << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ')';
}

// Fixed metrics: zeichenBreite pixels per byte of text, textHoehe for every text.
// protokoll holds 'R' (Refresh), 'T' (TextOut), 'L' (LineTo) in call order.
class AufzeichnendeFlaeche : public Zeichenflaeche {
public:
    AufzeichnendeFlaeche(int breite, int hoehe, int zeichenBreite = 6, int textHoehe = 13)
        : FBreite(breite), FHoehe(hoehe), FZeichenBreite(zeichenBreite), FTextHoehe(textHoehe)
    {
    }

    int Width() const override { return FBreite; }
    int Height() const override { return FHoehe; }
    void Refresh() override { protokoll += 'R'; }
    void MoveTo(int x, int y) override
    {
        stiftX = x;
        stiftY = y;
    }
    void LineTo(int x, int y) override
    {
        protokoll += 'L';
        strecken.push_back({stiftX, stiftY, x, y});
        stiftX = x;
        stiftY = y;
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        protokoll += 'T';
        texte.push_back({x, y, text});
    }
    int TextWidth(const std::string& text) const override { return FZeichenBreite * static_cast<int>(text.size()); }
    int TextHeight(const std::string& /*text*/) const override { return FTextHoehe; }

    std::string protokoll;
    std::vector<Text> texte;
    std::vector<Strecke> strecken;
    // Where the pen starts: far off the box, so a line drawn without a MoveTo shows.
    int stiftX = -1000;
    int stiftY = -1000;

private:
    int FBreite, FHoehe, FZeichenBreite, FTextHoehe;
};
