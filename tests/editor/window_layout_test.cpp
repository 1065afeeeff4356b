/*
 * Compares the editor's windows with fixed tables of geometry, visibility, enabled state and
 * caption, and checks some starting values, placeholder pixels and text-box fonts. Each row is an
 * Expected. check maps the widget's origin into its top-level window and compares it with the row,
 * and captionOf reads the text of whichever widget kind matches. Control arrays are built in loops
 * with fixed steps, so a change of step or order breaks many rows at once. The tile-sheet window
 * and the palette dialog get tables of their own.
 */
#include "editor/dlgpaleta.h"
#include "editor/frmzestawy.h"
#include "editor/placeholders.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/frame.h"
#include "editor/widgets/textbox.h"
#include "editor/widgets/wrapbutton.h"
#include "support/editorfixture.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <functional>

namespace {

// One row of a layout table; name only appears in the failure trace.
struct Expected {
    QString name;
    QWidget *widget;
    QRect rect; // in the client area of the widget's window
    bool visible;
    bool enabled;
    // An empty string still runs the check, so the widget's text must then be empty.
    QString caption; // null: not checked
};

QString captionOf(QWidget *w)
{
    // Frame is tried first, so its own caption is used rather than text from a Qt base class; a
    // widget of no listed kind gives a null string.
    if (auto *f = qobject_cast<Frame *>(w))
        return f->caption();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    return QString();
}

void check(const std::vector<Expected> &table)
{
    for (const Expected &e : table) {
        SCOPED_TRACE(e.name.toStdString());
        // An ASSERT in a void helper returns from check only, so a null widget skips the rows
        // after it while the calling test goes on.
        ASSERT_NE(e.widget, nullptr);
        QWidget *top = e.widget->window();
        // mapTo with the origin gives the widget's top-left corner in the window's client area;
        // the size comes from the widget itself.
        const QRect actual(e.widget->mapTo(top, QPoint()), e.widget->size());
        EXPECT_EQ(actual, e.rect);
        // isHidden tests the widget's own hidden flag, so the row holds even when the window is
        // not on screen.
        EXPECT_EQ(!e.widget->isHidden(), e.visible);
        EXPECT_EQ(e.widget->isEnabled(), e.enabled);
        if (!e.caption.isNull()) {
            EXPECT_EQ(captionOf(e.widget), e.caption);
        }
    }
}

// Pads to two digits with a zero: 7 gives "07", 12 gives "12".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TEST(WindowLayout, MainWindowSingleControlsAndFrames)
{
    EditorFixture f;
    frmQE &w = f.open();
    // Equal minimum and maximum sizes keep the window at 897 by 617, and only the minimize button
    // is offered.
    EXPECT_EQ(w.size(), QSize(897, 617));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    check({
        {"fraPole", w.fraPole, {8, 0, 881, 449}, true, true, ""},
        {"fraObiekty", w.fraObiekty, {8, 448, 881, 105}, true, true, ""},
        {"fraEtapNR", w.fraEtapNR, {16, 8, 65, 281}, true, true, "ETAPY"},
        {"fraOstatni", w.fraOstatni, {16, 296, 65, 49}, true, true, "OSTATNI"},
        {"fraPlansza", w.fraPlansza, {88, 8, 657, 337}, true, true, QString()},
        {"frmInfo", w.frmInfo, {88, 352, 657, 41}, true, true, "INFO"},
        {"fraNazwa", w.fraNazwa, {16, 400, 297, 41}, true, true, "TEKST POWITANIA ETAPU (32 litery oraz znaki: . , ! ?)"},
        {"fraObiektyNR", w.fraObiektyNR, {752, 8, 129, 73}, true, true, QString::fromUtf8("ŚWIATY GRY")},
        {"fraKolory", w.fraKolory, {752, 88, 129, 257}, true, true, "KOLORY"},
        {"fraAutor", w.fraAutor, {328, 400, 553, 41}, true, true,
         QString::fromUtf8("OPIS POMOCNICZY ETAPU (64 znaki) - np. autor etapu / data utworzenia (dane te nie są widoczne w grze)")},
        {"fraZnaki", w.fraZnaki, {160, 464, 721, 81}, true, true, QString()},
        {"fraPPM", w.fraPPM, {16, 464, 65, 73}, true, true, "PPMyszki"},
        {"fraBufor", w.fraBufor, {88, 464, 65, 73}, true, true, "BUFOR"},
        {"fraBuforZnak", w.fraBuforZnak, {96, 480, 49, 49}, true, true, QString()},
        {"fraAutorEtapow", w.fraAutorEtapow, {8, 560, 521, 49}, true, true,
         QString::fromUtf8("\r\n\r\nTEKST NA EKRANIE TYTUŁOWYM (3x20 znaków) - autor oraz dowolny opis")},
        {"chkOstatni", w.chkOstatni, {40, 312, 17, 25}, true, true, ""},
        {"hscMonet", w.hscMonet, {336, 368, 33, 17}, true, true, QString()},
        {"txtNazwa", w.txtNazwa, {24, 416, 281, 19}, true, true, "           POWODZENIA!          "},
        {"lblSwiatInfo", w.lblSwiatInfo, {760, 48, 113, 25}, true, true, QString::fromUtf8("zmiana nie wpływa na ustawienia kolorów")},
        {"cmdResetKolory", w.cmdResetKolory, {760, 272, 113, 45}, true, true, QString::fromUtf8("Ustaw standardowe kolory danego świata")},
        {"chkZachowajKolory", w.chkZachowajKolory, {768, 320, 97, 17}, true, true, "Blokuj kolory"},
        {"cmdCzysc", w.cmdCzysc, {768, 360, 97, 25}, true, true, QString::fromUtf8("Czyść etap")},
        {"txtAutor", w.txtAutor, {336, 416, 537, 19}, true, true, QString()},
        {"txtData", w.txtData, {872, 416, 16, 19}, false, false, ""},
        {"cmdBlokuj", w.cmdBlokuj, {336, 440, 25, 17}, true, false, "<!>"},
        {"optPPM(0)", w.optPPM[0], {24, 480, 49, 21}, true, true, "pipeta"},
        {"optPPM(1)", w.optPPM[1], {24, 504, 49, 21}, true, true, "gumka"},
        {"imgBufor", w.imgBufor, {104, 488, 34, 34}, true, true, QString()},
        {"lblKodBufor(0)", w.lblKodBufor[0], {152, 488, 33, 17}, false, true, "0"},
        {"lblKodBufor(1)", w.lblKodBufor[1], {152, 504, 33, 17}, false, true, "$0"},
        {"optNN(0)", w.optNN[0], {160, 552, 41, 17}, false, false, "STD"},
        {"optNN(1)", w.optNN[1], {200, 552, 41, 17}, false, false, "INV"},
        {"cmdLoad", w.cmdLoad, {536, 560, 113, 25}, true, true, "Odczyt etapu"},
        {"cmdSave", w.cmdSave, {536, 584, 113, 25}, true, true, "Zapis etapu jako..."},
        {"cmdLoadArch", w.cmdLoadArch, {656, 560, 121, 25}, true, true, "Odczyt archiwum"},
        {"cmdSaveArch", w.cmdSaveArch, {656, 584, 121, 25}, true, true, "Zapis archiwum jako..."},
        {"cmdTest", w.cmdTest, {784, 560, 105, 25}, true, true, "Test etapu"},
        {"cmdCreate", w.cmdCreate, {784, 584, 105, 25}, true, true, "Utworzenie gry"},
        {"cmdReload", w.cmdReload, {64, 632, 49, 17}, false, false, "Reload"},
        {"cmdKIV", w.cmdKIV, {64, 648, 49, 17}, false, false, "KIV"},
    });
    // The starting txtNazwa text follows the centring rule: "POWODZENIA!" has 11 characters,
    // leaving 21 blanks, split as 11 before and 10 after.
    EXPECT_EQ(w.txtNazwa->maxLength(), 32);
    EXPECT_EQ(w.txtAutor->maxLength(), 64);
    // txtAutor starts filled with blanks to its full 64, which is why its table row checks no
    // caption.
    EXPECT_EQ(w.txtAutor->text().size(), 64);
    EXPECT_EQ(w.hscMonet->minimum(), 1);
    EXPECT_EQ(w.hscMonet->maximum(), 99);
    EXPECT_EQ(w.hscMonet->value(), 1);
    EXPECT_FALSE(w.chkOstatni->isChecked());
    EXPECT_EQ(w.chkOstatni->tag(), "1");
    EXPECT_EQ(w.chkZachowajKolory->tag(), "0");
    EXPECT_EQ(w.imgBufor->tag(), "0");
    EXPECT_TRUE(w.optPPM[0]->isChecked());
    EXPECT_TRUE(w.optObiektyNR[0]->isChecked());
}

TEST(WindowLayout, MainWindowControlArrays)
{
    EditorFixture f;
    frmQE &w = f.open();
    std::vector<Expected> table;
    // Stage buttons run in two columns of 16, 16 px apart: i = 17 gives x 48, y 40 and caption
    // "18".
    for (int i = 0; i < 32; ++i)
        table.push_back({"optEtapNR " + two(i), w.optEtapNR[i], {24 + 24 * (i / 16), 24 + 16 * (i % 16), 25, 17}, true, true, two(i + 1)});
    for (int k = 0; k < 3; ++k) {
        // World buttons sit 40 px apart. The txtAutorGry boxes sit 168 px apart but are 169 wide,
        // so neighbours overlap by one pixel.
        table.push_back({"optObiektyNR", w.optObiektyNR[k], {760 + 40 * k, 24, 33, 17}, true, true, QString::number(k + 1)});
        table.push_back({"txtAutorGry", w.txtAutorGry[k], {16 + 168 * k, 576, 169, 19}, true, true, QString()});
    }
    // Icons and labels have x positions per index rather than a step; imgInfo 3 and 9 are hidden,
    // disabled and moved up to y 344.
    const int iconX[10] = {104, 176, 248, 128, 392, 464, 536, 608, 680, 144};
    const int labelX[11] = {120, 192, 264, 304, 408, 480, 552, 624, 696, 160, 184};
    for (int k = 0; k < 10; ++k) {
        const bool hidden = k == 3 || k == 9;
        table.push_back({"imgInfo " + two(k), w.imgInfo[k], {iconX[k], hidden ? 344 : 368, 16, 16}, !hidden, !hidden, QString()});
    }
    for (int k = 0; k < 11; ++k) {
        const bool hidden = k >= 9;
        // lblInfo 9 and 10 are hidden and narrower. Captions are "!" for the first two, "1" for
        // index 3 and "0" elsewhere, index 2 included.
        table.push_back({"lblInfo " + two(k), w.lblInfo[k], {labelX[k], hidden ? 344 : 368, hidden ? 25 : 33, 17}, !hidden, !hidden,
                         QString(k < 2 ? "!" : k == 3 ? "1" : "0")});
    }
    const char *names[12] = {"klucze", "bomby", "maski i etap", "energia i pkt.", "grunt", "twarz",
                             "ubranie", "woda", "tło (ramka)", "symbole", "znaki info", "panel"};
    for (int k = 0; k < 12; ++k) {
        // Colour rows 9 and 10 are hidden and disabled with no position to check, so they stay out
        // of the table.
        if (k == 9 || k == 10) {
            EXPECT_TRUE(w.lblKolor[k]->isHidden() && !w.lblKolor[k]->isEnabled());
            EXPECT_TRUE(w.lblKoloryNazwy[k]->isHidden() && !w.lblKoloryNazwy[k]->isEnabled());
            continue;
        }
        // Visible rows step 16 px from y 104, so row 8 sits at 232 while row 11 closes the gap at
        // 248. Row 7's name label starts 8 px further left and is 8 px wider.
        const int y = k == 11 ? 248 : 104 + 16 * k;
        table.push_back({"lblKoloryNazwy " + two(k), w.lblKoloryNazwy[k], {k == 7 ? 752 : 760, y, k == 7 ? 73 : 65, 17}, true, true,
                         QString::fromUtf8(names[k])});
        table.push_back({"lblKolor " + two(k), w.lblKolor[k], {832, y, 41, 17}, true, true, QString()});
    }
    // Palette: upper row 0..11, 13..22; lower row 12, 23..29, 34..42, 49, 55, 56, 57, 63.
    std::vector<int> upper, lower;
    // The upper row is 0 to 22 without 12, which makes 22 tiles. The lower list also has 22. The
    // j-th tile of either row sits at x 168 + 32j, so upper[12], tile 13, is at x 552.
    for (int c = 0; c <= 22; ++c)
        if (c != 12)
            upper.push_back(c);
    for (int c : {12, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 39, 40, 41, 42, 49, 55, 56, 57, 63})
        lower.push_back(c);
    for (int j = 0; j < 22; ++j) {
        table.push_back({"imgZnak upper " + two(j), w.imgZnak[upper[j]], {168 + 32 * j, 472, 34, 34}, true, true, QString()});
        table.push_back({"imgZnak lower " + two(j), w.imgZnak[lower[j]], {168 + 32 * j, 504, 34, 34}, true, true, QString()});
    }
    check(table);
    // The remaining 20 tiles are hidden, disabled and parked at y 544; with the 44 shown, they
    // make up all 64.
    for (int t : {30, 31, 32, 33, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 54, 58, 59, 60, 61, 62}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(w.imgZnak[t]->isHidden());
        EXPECT_FALSE(w.imgZnak[t]->isEnabled());
        EXPECT_EQ(w.imgZnak[t]->mapTo(&w, QPoint()).y(), 544);
    }
    // Each tile's tag is its index as a string.
    for (int t = 0; t < 64; ++t)
        EXPECT_EQ(w.imgZnak[t]->tag(), QString::number(t));
    EXPECT_EQ(w.imgZnak[63]->toolTip(), "TESMA");
    EXPECT_EQ(w.imgZnak[2]->toolTip(), QString::fromUtf8("PUŁAPKA"));
    EXPECT_TRUE(w.optEtapNR[0]->isChecked());
}

TEST(WindowLayout, BoardCellsAndInitialLevel)
{
    EditorFixture f;
    frmQE &w = f.open();
    // Cell rectangles come in the board's own coordinates and are moved into window coordinates.
    auto cellAt = [&](int i) { return QRect(w.imgPG->mapTo(&w, w.imgPG->cellRect(i).topLeft()), w.imgPG->cellRect(i).size()); };
    EXPECT_EQ(cellAt(0), QRect(96, 16, 16, 16));
    EXPECT_EQ(cellAt(799), QRect(720, 320, 16, 16));
    // Cells are 16 px on a grid 40 wide from (96, 16). Cell 41 is row 1, column 1, so (112, 32);
    // cell 799 is row 19, column 39, so (720, 320).
    EXPECT_EQ(cellAt(41), QRect(112, 32, 16, 16));
    int walls = 0, earth = 0;
    const QImage wall = placeholders::wall(), field = placeholders::earth();
    for (int i = 0; i < 800; ++i) {
        const int r = i / 40, c = i % 40;
        const bool edge = r == 0 || r == 19 || c == 0 || c == 39;
        EXPECT_EQ(w.imgPG->code(i), edge ? 5 : 1) << i;
        EXPECT_EQ(w.imgPG->picture(i), edge ? wall : field) << i;
        (edge ? walls : earth)++;
    }
    // The top and bottom rows give 40 + 40 border cells and the sides 18 + 18, which makes 116 and
    // leaves 684 of 800.
    EXPECT_EQ(walls, 116);
    EXPECT_EQ(earth, 684);
    // No border cell is marked at the start.
    EXPECT_EQ(w.imgPG->borderCell(), -1);
    EXPECT_EQ(w.imgBufor->picture(), placeholders::black());
    EXPECT_EQ(w.imgInfo[0]->picture(), placeholders::black());
}

TEST(WindowLayout, PlaceholderPicturesArePixelExact)
{
    const QImage wall = placeholders::wall();
    const QImage earth = placeholders::earth();
    const struct {
        const QImage &image;
        int x, y;
        QRgb colour;
    } pixels[] = {
        {wall, 0, 0, qRgb(255, 255, 255)}, {wall, 29, 1, qRgb(255, 255, 255)}, {wall, 28, 2, qRgb(0, 0, 0)},
        {wall, 27, 3, qRgb(255, 255, 255)}, {wall, 3, 4, qRgb(255, 255, 255)}, {wall, 4, 4, qRgb(195, 195, 195)},
        {wall, 27, 27, qRgb(195, 195, 195)}, {wall, 28, 27, qRgb(0, 0, 0)}, {wall, 3, 28, qRgb(255, 255, 255)},
        {wall, 4, 29, qRgb(0, 0, 0)}, {wall, 0, 30, qRgb(0, 0, 0)},
        {earth, 0, 0, qRgb(0, 145, 0)}, {earth, 24, 2, qRgb(0, 0, 0)}, {earth, 27, 3, qRgb(0, 0, 0)},
        {earth, 28, 3, qRgb(0, 145, 0)}, {earth, 24, 4, qRgb(0, 145, 0)}, {earth, 12, 28, qRgb(0, 0, 0)},
        {earth, 31, 27, qRgb(0, 0, 0)},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(p.image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Counts black pixels over all 32 by 32 earth pixels, so a stray or missing mark changes the
    // total.
    int dashPixels = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            dashPixels += earth.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(dashPixels, 7 * 8);
    EXPECT_EQ(wall.size(), QSize(32, 32));
}

TEST(WindowLayout, TileSheetWindowIsNeverShown)
{
    EditorFixture f;
    frmQE &w = f.open();
    // The tile-sheet window can be reached through zestawy but must stay hidden once the editor
    // opens.
    frmZestawy *z = w.zestawy();
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(z->isVisible());
    EXPECT_EQ(z->windowTitle(), QString::fromUtf8("Tesma Rorevederir - Zestawy obiektów"));
    EXPECT_EQ(z->size(), QSize(1081, 531));
    std::vector<Expected> table;
    // Each world's block sits 176 px below the previous one. Standard tile t is in 16 columns from
    // x 40, and its inverse, index 128 + t, from x 560. For t = 17 that is column 1, row 1: (72,
    // 72) in world 0 and (592, 72) for the inverse.
    for (int world = 0; world < 3; ++world) {
        table.push_back({"picTiles", z->picTiles[world], {0, 176 * world, 4098, 34}, true, true, QString()});
        table.push_back({"picBufor", z->picBufor[world], {0, 40 + 176 * world, 34, 34}, true, true, QString()});
        for (int t : {0, 17, 63})
            table.push_back({"standard tile", z->tile(world, t), {40 + 32 * (t % 16), 40 + 176 * world + 32 * (t / 16), 34, 34}, true, true, QString()});
        for (int t : {0, 17, 63})
            table.push_back({"inverse tile", z->tile(world, 128 + t), {560 + 32 * (t % 16), 40 + 176 * world + 32 * (t / 16), 34, 34}, true, true, QString()});
    }
    check(table);
    // Indexes 64 and 192, just past each block, give no tile.
    EXPECT_EQ(z->tile(0, 64), nullptr);
    EXPECT_EQ(z->tile(2, 192), nullptr);
}

TEST(WindowLayout, PaletteDialog)
{
    dlgPaleta d;
    EXPECT_EQ(d.windowTitle(), "Paleta Atari");
    EXPECT_EQ(d.size(), QSize(210, 337));
    // The dialog is a parentless tool window, so it floats apart from the editor.
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_EQ(d.parentWidget(), nullptr);
    std::vector<Expected> table;
    const QString heads = "02468ACE0123456789ABCDEF";
    // The first 8 heading labels run along the top from x 24 and the other 16 run down the left
    // side from y 16. Each takes its caption from heads at its own index.
    for (int k = 0; k < 24; ++k)
        table.push_back({"lblPaleta", d.lblPaleta[k], k < 8 ? QRect(24 + 16 * k, 0, 17, 17) : QRect(0, 16 + 16 * (k - 8), 17, 17), true, true, heads.mid(k, 1)});
    // Swatches are 8 per row at a 16 px step: swatch 127 is column 7, row 15, so it sits at (136,
    // 256).
    for (int j : {0, 7, 8, 127})
        table.push_back({"picPaleta", d.picPaleta[j], {24 + 16 * (j % 8), 16 + 16 * (j / 8), 17, 17}, true, true, QString()});
    table.push_back({"fraPaleta", d.fraPaleta, {24, 16, 129, 257}, true, true, QString()});
    table.push_back({"picWybrany", d.picWybrany, {160, 16, 41, 257}, true, true, QString()});
    table.push_back({"lblWybrany", d.lblWybrany, {24, 280, 177, 17}, true, true, "0"});
    table.push_back({"cmzZamknij", d.cmzZamknij, {24, 304, 177, 25}, true, true, "Zamknij"});
    check(table);
}

TEST(WindowLayout, TextBoxesShowTheirWholeTextInAFixedPitchFont)
{
    EditorFixture f;
    frmQE &w = f.open();
    const struct {
        QLineEdit *box;
        int width;
    } boxes[] = {{w.txtNazwa, 32}, {w.txtAutor, 64}, {w.txtAutorGry[0], 20}};
    for (const auto &b : boxes) {
        const QFontMetrics metrics(b.box->font());
        // Each tested character advances 8 px, so a box of n characters needs 8n px. txtAutor
        // needs 512 and has 537 - 8 = 529; txtAutorGry needs 160 and has 161.
        EXPECT_EQ(metrics.horizontalAdvance(QString(b.width, QChar(0x0174))), 8 * b.width); // a wide capital
        EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("ŻÓŁWĄĘŚĆŃ")), 8 * 9);
        EXPECT_LE(8 * b.width, b.box->width() - 8);
        EXPECT_TRUE(metrics.inFont(QChar(0x017B)));
    }
}
