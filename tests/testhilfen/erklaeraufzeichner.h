#pragma once

#include <string>
#include <vector>

#include "erklaerung/bild.h"

// Keeps every call a step's drawing makes, in order.
class AufzeichnendeErklaerflaeche : public Erklaerflaeche {
public:
    struct Linienzug {
        int x1, y1, x2, y2;
        TRolle rolle;
        TLinie art;
    };
    struct Rahmenzug {
        TRechteck rechteck;
        bool rund;
        TRolle rolle;
        TLinie art;
        bool gefuellt;
    };
    struct Textzug {
        int x, y;
        std::string text;
        TRolle rolle;
    };

    int breite = -1;
    int hoehe = -1;
    std::string protokoll; // 'E' Leere, 'L' Linie, 'R' Rahmen, 'T' Text in call order
    std::vector<Linienzug> linien;
    std::vector<Rahmenzug> rahmen;
    std::vector<Textzug> texte;

    void Leere(int b, int h) override
    {
        protokoll += 'E';
        breite = b;
        hoehe = h;
    }
    void Linie(int x1, int y1, int x2, int y2, TRolle rolle, TLinie art) override
    {
        protokoll += 'L';
        linien.push_back({x1, y1, x2, y2, rolle, art});
    }
    void Rahmen(const TRechteck& rechteck, bool rund, TRolle rolle, TLinie art, bool gefuellt) override
    {
        protokoll += 'R';
        rahmen.push_back({rechteck, rund, rolle, art, gefuellt});
    }
    void Text(int x, int y, const std::string& text, TRolle rolle) override
    {
        protokoll += 'T';
        texte.push_back({x, y, text, rolle});
    }
};
