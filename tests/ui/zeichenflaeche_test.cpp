// What every Zeichenflaeche must do, run over each implementation: one suite, a factory
// per implementation. The page's TSeite (web/seite.cpp) draws on a canvas through
// emscripten and cannot run here; tests/web holds its checks. The fuzzer's and the
// benchmark's surfaces draw nothing on purpose and are left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include "aufzeichner.h"
#include "ausgabe/malerflaeche.h"
#include "ausgabe/schriften.h"
#include "fenster/haupt/zeichenfeld.h"
#include "tabellen.h"

namespace {

using testhilfen::PrintTo;

constexpr int Breite = 193;
constexpr int Hoehe = 145;

// The logical pixels a drawing inked: those that differ clearly from its background,
// so the SVG's smoothed edges count only where they are dark.
class TTinte {
public:
    explicit TTinte(QSize groesse)
        : FGroesse(groesse), FPunkte(std::size_t(groesse.width()) * std::size_t(groesse.height()))
    {
    }

    bool operator()(int x, int y) const
    {
        return QRect(QPoint(0, 0), FGroesse).contains(x, y) && FPunkte[Index(x, y)] != 0;
    }

    void Setze(int x, int y, bool tinte)
    {
        if (QRect(QPoint(0, 0), FGroesse).contains(x, y)) FPunkte[Index(x, y)] = tinte ? 1 : 0;
    }

    // Bounding box of the ink inside bereich; null when there is none.
    QRect Rahmen(QRect bereich = QRect(0, 0, Breite, Hoehe)) const
    {
        QRect rahmen;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                if ((*this)(x, y)) rahmen |= QRect(x, y, 1, 1);
            }
        }
        return rahmen;
    }

    static TTinte AusBild(const QImage& bild, QColor grund)
    {
        const qreal v = bild.devicePixelRatio();
        TTinte tinte(bild.deviceIndependentSize().toSize());
        const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                const QColor farbe = rgb.pixelColor(x, y);
                const int abstand = std::max(
                    {qAbs(farbe.red() - grund.red()),
                     qAbs(farbe.green() - grund.green()),
                     qAbs(farbe.blue() - grund.blue())});
                if (abstand > 40) tinte.Setze(qFloor(x / v), qFloor(y / v), true);
            }
        }
        return tinte;
    }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(FGroesse.width()) + std::size_t(x); }

    QSize FGroesse;
    std::vector<char> FPunkte;
};

TZeichenstil Stil()
{
    return {
        Zeichnungsschrift(),
        QApplication::palette().color(QPalette::WindowText),
        QApplication::palette().color(QPalette::Window)};
}

// One implementation under test. Tinte is asked once, after the drawing.
class TPruefling {
public:
    virtual ~TPruefling() = default;
    virtual Zeichenflaeche& Flaeche() = 0;
    virtual TTinte Tinte() = 0;

protected:
    TPruefling() = default;
};

// The device starts in a colour no drawing uses: only Refresh makes it the background.
const QColor Ungemalt(0xff, 0x00, 0xff);

class TZeichenfeldPruefling : public TPruefling {
public:
    TZeichenfeldPruefling() : FBox(new TZeichenfeld(&FFenster))
    {
        FFenster.resize(240, 200);
        FFenster.setFont(Fensterschrift());
        FBox->setFont(Zeichnungsschrift());
        FBox->setGeometry(16, 32, Breite, Hoehe);
        FFenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FFenster));
        EXPECT_EQ(FBox->Bild().devicePixelRatio(), FBox->devicePixelRatioF());
    }

    Zeichenflaeche& Flaeche() override { return *FBox; }
    TTinte Tinte() override { return TTinte::AusBild(FBox->Bild(), FBox->palette().color(QPalette::Window)); }

private:
    QWidget FFenster;
    TZeichenfeld* FBox; // owned by the window
};

class TBildPruefling : public TPruefling {
public:
    explicit TBildPruefling(qreal verhaeltnis)
        : FBild(QSize(Breite, Hoehe) * verhaeltnis, QImage::Format_RGB32), FMaler(&Vorbereitet(FBild, verhaeltnis)),
          FFlaeche(FMaler, QSize(Breite, Hoehe), Stil())
    {
    }

    Zeichenflaeche& Flaeche() override { return FFlaeche; }
    TTinte Tinte() override
    {
        FMaler.end();
        return TTinte::AusBild(FBild, Stil().hintergrund);
    }

private:
    static QImage& Vorbereitet(QImage& bild, qreal verhaeltnis)
    {
        bild.setDevicePixelRatio(verhaeltnis);
        bild.fill(Ungemalt);
        return bild;
    }

    QImage FBild;
    QPainter FMaler;
    TMalerFlaeche FFlaeche;
};

// The SVG file as the export writes it, drawn back into pixels.
class TSvgPruefling : public TPruefling {
public:
    TSvgPruefling() : FPuffer(&FDaten), FFlaeche(FMaler, QSize(Breite, Hoehe), Vektorstil())
    {
        FSvg.setOutputDevice(&FPuffer);
        FSvg.setSize(QSize(Breite, Hoehe));
        FSvg.setResolution(96);
        FSvg.setViewBox(QRect(0, 0, Breite, Hoehe));
        FMaler.begin(&FSvg);
    }

    Zeichenflaeche& Flaeche() override { return FFlaeche; }
    TTinte Tinte() override
    {
        FMaler.end();
        QImage bild(Breite, Hoehe, QImage::Format_RGB32);
        bild.fill(Ungemalt);
        QSvgRenderer leser(FDaten);
        EXPECT_TRUE(leser.isValid());
        QPainter maler(&bild);
        leser.render(&maler, QRectF(0, 0, Breite, Hoehe));
        maler.end();
        return TTinte::AusBild(bild, Stil().hintergrund);
    }

private:
    static TZeichenstil Vektorstil()
    {
        TZeichenstil stil = Stil();
        stil.pixelmitte = false; // as the export writes it
        return stil;
    }

    QByteArray FDaten;
    QBuffer FPuffer;
    QSvgGenerator FSvg;
    QPainter FMaler;
    TMalerFlaeche FFlaeche;
};

// The layout tests' recorder. Its ink is what its records mean, taken in their order:
// Refresh erases, a line covers the points between its ends, a number covers its box.
class TAufzeichnerPruefling : public TPruefling {
public:
    Zeichenflaeche& Flaeche() override { return FFlaeche; }
    TTinte Tinte() override
    {
        TTinte tinte(QSize(Breite, Hoehe));
        std::size_t strecke = 0;
        std::size_t text = 0;
        for (const char schritt : FFlaeche.protokoll) {
            if (schritt == 'R') {
                tinte = TTinte(QSize(Breite, Hoehe));
            } else if (schritt == 'L') {
                const Strecke& s = FFlaeche.strecken.at(strecke++);
                const int schritte = std::max({qAbs(s.x2 - s.x1), qAbs(s.y2 - s.y1), 1});
                for (int i = 0; i <= schritte; ++i) {
                    tinte.Setze(
                        s.x1 + qRound(qreal(s.x2 - s.x1) * i / schritte),
                        s.y1 + qRound(qreal(s.y2 - s.y1) * i / schritte),
                        true);
                }
            } else if (schritt == 'T') {
                const Text& t = FFlaeche.texte.at(text++);
                const bool sichtbar = t.text.find_first_not_of(' ') != std::string::npos;
                const QRect feld(t.x, t.y, FFlaeche.TextWidth(t.text), FFlaeche.TextHeight(t.text));
                for (int y = feld.top(); y <= feld.bottom(); ++y) {
                    for (int x = feld.left(); x <= feld.right(); ++x) tinte.Setze(x, y, sichtbar);
                }
            }
        }
        return tinte;
    }

private:
    AufzeichnendeFlaeche FFlaeche{Breite, Hoehe};
};

struct Umsetzung {
    const char* name;
    std::function<std::unique_ptr<TPruefling>()> fabrik;
};

class ZeichenflaecheTest : public testing::TestWithParam<Umsetzung> {
protected:
    void SetUp() override { FPruefling = GetParam().fabrik(); }

    Zeichenflaeche& Box() { return FPruefling->Flaeche(); }
    TTinte Tinte() { return FPruefling->Tinte(); }

    std::unique_ptr<TPruefling> FPruefling;
};

std::string Rahmentext(QRect r)
{
    return r.isNull() ? "nichts"
                      : std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
            + std::to_string(r.height());
}

TEST_P(ZeichenflaecheTest, BreiteUndHoeheDerBox)
{
    EXPECT_EQ(Box().Width(), Breite);
    EXPECT_EQ(Box().Height(), Hoehe);
}

TEST_P(ZeichenflaecheTest, RefreshLoeschtAlles)
{
    Box().Refresh();
    Box().MoveTo(0, 0);
    Box().LineTo(Breite - 1, Hoehe - 1);
    Box().TextOut(90, 60, "7");
    Box().Refresh();
    EXPECT_EQ(Rahmentext(Tinte().Rahmen()), "nichts");
}

TEST_P(ZeichenflaecheTest, MoveToZeichnetNicht)
{
    Box().Refresh();
    Box().MoveTo(20, 20);
    Box().MoveTo(80, 90);
    EXPECT_EQ(Rahmentext(Tinte().Rahmen()), "nichts");
}

// One pixel wide, from the pen; the pen stays at the end, so the next line starts there.
TEST_P(ZeichenflaecheTest, LineToZeichntVomStiftUndLaesstIhnAmZiel)
{
    Box().Refresh();
    Box().MoveTo(10, 10);
    Box().LineTo(50, 10);
    Box().LineTo(50, 40);
    const TTinte tinte = Tinte();
    EXPECT_TRUE(tinte(30, 10));
    EXPECT_FALSE(tinte(30, 8));
    EXPECT_FALSE(tinte(30, 12));
    EXPECT_TRUE(tinte(50, 25));
    EXPECT_FALSE(tinte(30, 25)) << "the second line started at the first one's start";
    EXPECT_FALSE(tinte(5, 5)) << "a line from where the pen was before MoveTo";
    EXPECT_EQ(Rahmentext(tinte.Rahmen(QRect(12, 12, 30, 25))), "nichts");
}

TEST_P(ZeichenflaecheTest, MoveToSetztDenStift)
{
    Box().Refresh();
    Box().MoveTo(10, 10);
    Box().LineTo(50, 10);
    Box().MoveTo(100, 20);
    Box().LineTo(100, 60);
    const TTinte tinte = Tinte();
    EXPECT_TRUE(tinte(100, 40));
    EXPECT_FALSE(tinte(75, 35)) << "a line from the old pen";
    EXPECT_EQ(Rahmentext(tinte.Rahmen(QRect(55, 0, 40, Hoehe))), "nichts");
}

// The number lies inside the box that TextWidth and TextHeight give it at (x, y), and
// starts near that corner: not above it, as a text placed by its baseline would.
TEST_P(ZeichenflaecheTest, TextOutSetztDieObereLinkeEcke)
{
    for (const std::string text : {"5", "-32768"}) {
        SCOPED_TRACE(text);
        const auto pruefling = GetParam().fabrik();
        Zeichenflaeche& box = pruefling->Flaeche();
        box.Refresh();
        box.TextOut(40, 30, text);
        const QRect feld(40, 30, box.TextWidth(text), box.TextHeight(text));
        const QRect tinte = pruefling->Tinte().Rahmen();
        ASSERT_FALSE(tinte.isNull());
        EXPECT_TRUE(feld.contains(tinte)) << Rahmentext(tinte) << " outside " << Rahmentext(feld);
        EXPECT_LT(tinte.left(), feld.left() + feld.width() / 2) << Rahmentext(tinte);
        EXPECT_LT(tinte.top(), feld.top() + feld.height() / 2) << Rahmentext(tinte);
        EXPECT_GT(tinte.bottom(), feld.top() + feld.height() / 2) << Rahmentext(tinte);
    }
}

// The layout centres a number by its width and spaces rows by its height.
TEST_P(ZeichenflaecheTest, TextmasseEinerZahl)
{
    EXPECT_GT(Box().TextWidth("8"), 0);
    EXPECT_EQ(Box().TextWidth("55"), 2 * Box().TextWidth("5"));
    EXPECT_GT(Box().TextWidth("-32768"), Box().TextWidth("8"));
    EXPECT_EQ(Box().TextWidth(""), 0);
    EXPECT_GT(Box().TextHeight("5"), 0);
    EXPECT_EQ(Box().TextHeight("5"), Box().TextHeight("-32768"));
    // Asking again, or after another text, gives the same.
    const int breite = Box().TextWidth("-32768");
    EXPECT_EQ(Box().TextWidth("7"), Box().TextWidth("7"));
    EXPECT_EQ(Box().TextWidth("-32768"), breite);
}

// A number's background hides the edge below it.
TEST_P(ZeichenflaecheTest, TextIstDeckend)
{
    const int breite = Box().TextWidth("  ");
    const int mitte = 50 + Box().TextHeight("  ") / 2;
    ASSERT_GT(breite, 4);
    Box().Refresh();
    Box().MoveTo(20, mitte);
    Box().LineTo(20 + breite + 10, mitte);
    Box().TextOut(20, 50, "  ");
    const TTinte tinte = Tinte();
    EXPECT_EQ(Rahmentext(tinte.Rahmen(QRect(20, mitte - 1, breite - 1, 3))), "nichts");
    EXPECT_TRUE(tinte(20 + breite + 5, mitte));
}

TEST_P(ZeichenflaecheTest, AusserhalbDerBoxOhneFehler)
{
    Box().Refresh();
    Box().MoveTo(-50, -50);
    Box().LineTo(500, 500);
    Box().TextOut(1000, -1000, "9");
    const TTinte tinte = Tinte();
    EXPECT_TRUE(tinte(100, 100));
    EXPECT_FALSE(tinte(100, 50));
}

INSTANTIATE_TEST_SUITE_P(
    JedeUmsetzung,
    ZeichenflaecheTest,
    testing::Values(
        Umsetzung{"Zeichenfeld", [] { return std::make_unique<TZeichenfeldPruefling>(); }},
        Umsetzung{"MalerflaecheBild", [] { return std::make_unique<TBildPruefling>(1); }},
        Umsetzung{"MalerflaecheBildDoppelt", [] { return std::make_unique<TBildPruefling>(2); }},
        Umsetzung{"MalerflaecheSvg", [] { return std::make_unique<TSvgPruefling>(); }},
        Umsetzung{"Aufzeichner", [] { return std::make_unique<TAufzeichnerPruefling>(); }}),
    testhilfen::Zeilenname);

} // namespace

int main(int argc, char** argv)
{
    const QApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
