#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Seeded random tree texts the reader accepts: any shape of up to a given number of nodes.
// Values are mostly in search-tree order, and sometimes one of them is disturbed, so that
// both answers of the two checks come up often.
class Zufallsbaum {
public:
    explicit Zufallsbaum(std::uint32_t saat) : FZufall(saat) {}

    // A text of at most 255 characters with at most hoechstens nodes (at least one).
    std::string Text(int hoechstens)
    {
        for (;;) {
            const int knoten = Zahl(1, hoechstens);
            const bool einstellig = knoten > 40;
            FNaechster = 0;
            FStoerung = Zahl(0, 1) == 0 ? Zahl(0, knoten - 1) : -1;
            // Mostly left children leave their empty subtrees at the text's end, where
            // they may be left out: only such trees reach 128 nodes in 255 characters.
            FLinkslastig = Zahl(0, 1) == 0;
            std::string form;
            Form(knoten, form);
            std::string text;
            Werte(form, einstellig, text);
            while (text.size() >= 2 && text.compare(text.size() - 2, 2, ",#") == 0) text.resize(text.size() - 2);
            if (text.size() <= 255) return text;
        }
    }

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(FZufall); }

private:
    std::mt19937 FZufall;
    int FNaechster = 0;
    int FStoerung = -1;
    bool FLinkslastig = false;

    // The shape in pre-order: 'k' a node, '#' an empty subtree.
    void Form(int knoten, std::string& form)
    {
        if (knoten == 0) {
            form += '#';
            return;
        }
        const int links = FLinkslastig && Zahl(0, 31) != 0 ? knoten - 1 : Zahl(0, knoten - 1);
        form += 'k';
        Form(links, form);
        Form(knoten - 1 - links, form);
    }

    // In-order ranks make a search tree; the pre-order text needs them per node, so the
    // ranks are found by walking the shape once.
    void Werte(const std::string& form, bool einstellig, std::string& text)
    {
        std::size_t stelle = 0;
        std::vector<int> raenge(form.size(), 0);
        int zaehler = 0;
        InOrder(form, stelle, raenge, zaehler);
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (!text.empty()) text += ',';
            if (form[i] == '#') {
                text += '#';
                continue;
            }
            int wert = einstellig ? raenge[i] % 10 : 2 * raenge[i] + 1;
            if (FNaechster++ == FStoerung) wert = Zahl(0, einstellig ? 9 : 99);
            text += std::to_string(wert);
        }
    }

    void InOrder(const std::string& form, std::size_t& stelle, std::vector<int>& raenge, int& zaehler)
    {
        const std::size_t hier = stelle++;
        if (form[hier] == '#') return;
        InOrder(form, stelle, raenge, zaehler);
        raenge[hier] = zaehler++;
        InOrder(form, stelle, raenge, zaehler);
    }
};
