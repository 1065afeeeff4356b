/*
 * Tests the main window's info panel. It has eleven value labels that count what the board held at
 * the last recount, a scroll bar hscMonet for the masks to collect, and palette tiles 56, 63, 9
 * and 57, which are disabled once the board holds one. The panel helper reads every label's text
 * and sorts its colour into red warnings or the normal window-text colour, so any third colour
 * fails the test. BoardFixture places codes on cells and triggers recounts. The labels change
 * between recounts only through the scroll bar or a click on a mask label.
 */
#include "boardfixture.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0);

// The colour of a label that needs no warning, read from the application palette each time it is
// called.
QColor normal() { return QApplication::palette().color(QPalette::WindowText); }

struct Shown {
    QStringList texts;   // lblInfo(0..10)
    QList<int> warnings; // the labels in the warning colour
};

Shown panel(const frmQE &w)
{
    Shown s;
    // A label in any colour other than red or the normal one fails the test, and the message names
    // the label index.
    for (int k = 0; k < 11; ++k) {
        s.texts.append(w.lblInfo[k]->text());
        const QColor colour = w.lblInfo[k]->palette().color(QPalette::WindowText);
        if (colour == kRed)
            s.warnings.append(k);
        else
            EXPECT_EQ(colour, normal()) << k;
    }
    return s;
}

QList<bool> oneOfEnabled(const frmQE &w)
{
    // Palette positions in the order the cases list them: 56, 63, 9, 57.
    return {w.imgZnak[56]->isEnabled(), w.imgZnak[63]->isEnabled(), w.imgZnak[9]->isEnabled(), w.imgZnak[57]->isEnabled()};
}

// Puts `count` cells of `code` on the board from cell `first` on; returns the next free cell.
int putMany(BoardFixture &f, int first, int code, int count)
{
    for (int i = 0; i < count; ++i)
        f.put(first + i, code);
    return first + count;
}

} // namespace

TEST(InfoPanel, InitialLevelBeforeAndAfterTheFirstRecount)
{
    BoardFixture f;
    // Before any recount the panel shows these texts uncoloured. The first recount keeps the same
    // texts but turns labels 0 to 3 red: labels 0 and 1 show '!', and the 0 masks on the board
    // fall short of the 1 to collect.
    const QStringList initial = {"!", "!", "0", "1", "0", "0", "0", "0", "0", "0", "0"};
    Shown before = panel(f.w);
    EXPECT_EQ(before.texts, initial);
    EXPECT_TRUE(before.warnings.isEmpty());
    EXPECT_EQ(f.w.hscMonet->value(), 1);

    f.recount();
    Shown after = panel(f.w);
    EXPECT_EQ(after.texts, initial);
    EXPECT_EQ(after.warnings, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(oneOfEnabled(f.w), QList<bool>({true, true, true, true}));
}

TEST(InfoPanel, TooltipsAsTheDesignerReadsThem)
{
    BoardFixture f;
    const char *labels[11] = {"\"!\" - nie ma Tesmy, \"ok\" - jest", "\"!\" - nie ma wyjścia, \"ok\" - jest", "Liczba dostęnych masek",
                              "Liczba masek, które należy zebrać", "Liczba dostępnych kluczy", "Liczba drzwi do otwarcia",
                              "Liczba dostępnych bomb", "Liczba pułapek", "Liczba dostępnych magicznych przedmiotów ",
                              "Liczba maszyn", "Liczba pochodni"};
    const char *icons[10] = {"Czy jest Tesma?", "Czy jest wyjście?", "Maski na ekranie", "Maski do zebrania", "Klucze",
                             "Drzwi", "Bomby", "Pułapki", "Magiczny przedmiot", "Maszyna"};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(f.w.lblInfo[k]->toolTip(), QString::fromUtf8(labels[k])) << k;
    // Ten icons against eleven labels, so the last label has no icon tooltip checked here.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(f.w.imgInfo[k]->toolTip(), QString::fromUtf8(icons[k])) << k;
    // Pins the trailing space at the end of label 8's tooltip by its length.
    EXPECT_EQ(f.w.lblInfo[8]->toolTip().size(), 41);
    EXPECT_TRUE(f.w.hscMonet->toolTip().isEmpty());
}

TEST(InfoPanel, WhatARecountShows)
{
    // Each board gets one recount; codes go on the inner cells from 41 on.
    const struct {
        const char *name;
        // Codes of 128 and above count as the code 128 lower. For example, 140 twice and 12 once
        // give three masks, and 138 three times counts as three doors. Red marks labels 4 and 5
        // when keys fall short of doors, and label 8 with one or three magic items but not with
        // none.
        QList<QPair<int, int>> tiles; // code, how many
        QStringList texts;
        QList<int> warnings;
        QList<bool> oneOf; // palette 56, 63, 9, 57 enabled
    } cases[] = {
        {"inverse codes count like standard ones",
         {{140, 2}, {12, 1}, {191, 1}, {137, 1}, {141, 1}, {138, 1}, {142, 1}, {130, 1}, {183, 2}, {184, 1}, {185, 1}},
         {"ok", "ok", "3", "1", "1", "1", "1", "1", "2", "1", "1"}, {}, {false, false, false, false}},
        {"a lit bomb is no bomb", {{23, 3}, {14, 1}, {142, 1}}, {"!", "!", "0", "1", "0", "0", "2", "0", "0", "0", "0"}, {0, 1, 2, 3}, {true, true, true, true}},
        {"two heroines, two torches, two machines", {{63, 1}, {191, 1}, {57, 2}, {56, 2}, {9, 1}, {12, 1}},
         {"ok", "ok", "1", "1", "0", "0", "0", "0", "0", "2", "1"}, {}, {false, false, false, false}},
        {"two keys, three doors", {{63, 1}, {9, 1}, {12, 1}, {13, 2}, {10, 3}}, {"ok", "ok", "1", "1", "2", "3", "0", "0", "0", "0", "0"}, {4, 5}, {true, false, false, true}},
        {"three keys, three doors", {{63, 1}, {9, 1}, {12, 1}, {13, 3}, {138, 3}}, {"ok", "ok", "1", "1", "3", "3", "0", "0", "0", "0", "0"}, {}, {true, false, false, true}},
        {"one magic item", {{63, 1}, {9, 1}, {12, 1}, {55, 1}}, {"ok", "ok", "1", "1", "0", "0", "0", "0", "1", "0", "0"}, {8}, {true, false, false, true}},
        {"three magic items", {{63, 1}, {9, 1}, {12, 1}, {55, 2}, {183, 1}}, {"ok", "ok", "1", "1", "0", "0", "0", "0", "3", "0", "0"}, {8}, {true, false, false, true}},
        {"traps", {{2, 4}, {130, 1}}, {"!", "!", "0", "1", "0", "0", "0", "5", "0", "0", "0"}, {0, 1, 2, 3}, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        // Codes go one per cell in list order from cell 41 on, so each board holds exactly the
        // listed tiles.
        int next = 41;
        for (const auto &[code, count] : c.tiles)
            next = putMany(f, next, code, count);
        f.recount();
        const Shown s = panel(f.w);
        EXPECT_EQ(s.texts, c.texts);
        EXPECT_EQ(s.warnings, c.warnings);
        EXPECT_EQ(oneOfEnabled(f.w), c.oneOf);
    }
}

TEST(InfoPanel, EveryRecountStartsFromZero)
{
    BoardFixture f;
    f.put(41, 63);
    // A second recount on the same board still shows one key, so each recount resets its counts
    // rather than adding to them.
    f.put(42, 13);
    f.recount();
    f.recount();
    EXPECT_EQ(f.w.lblInfo[4]->text(), "1");
    // Overwriting both cells with code 1 removes the one-of tile and the key. The panel drops back
    // to its warnings, and palette tile 63 is enabled again.
    f.put(41, 1);
    f.put(42, 1);
    f.recount();
    const Shown s = panel(f.w);
    EXPECT_EQ(s.texts[0], "!");
    EXPECT_EQ(s.texts[4], "0");
    EXPECT_EQ(s.warnings, QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(f.w.imgZnak[63]->isEnabled());
}

TEST(InfoPanel, ScrollBarSetsTheMasksToCollectWithoutARecount)
{
    BoardFixture f;
    // Three masks on the board against five to collect, so labels 2 and 3 turn red after the
    // recount.
    putMany(f, 41, 12, 3);
    f.w.hscMonet->setValue(5);
    f.recount();
    EXPECT_EQ(panel(f.w).warnings, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(f.w.lblInfo[3]->text(), "5");

    // The scroll bar compares against the count from the last recount, still 3. Values up to 3
    // clear the warning on labels 2 and 3; any value above 3 sets it.
    f.put(100, 12); // not counted until the next recount
    const struct {
        int value;
        bool warning;
    } steps[] = {{3, false}, {2, false}, {4, true}, {99, true}, {1, false}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.value);
        f.w.hscMonet->setValue(s.value);
        EXPECT_EQ(f.w.lblInfo[3]->text(), QString::number(s.value));
        EXPECT_EQ(f.w.lblInfo[2]->text(), "3");
        EXPECT_EQ(panel(f.w).warnings.contains(2), s.warning);
        EXPECT_EQ(panel(f.w).warnings.contains(3), s.warning);
    }

    // The user's arrow click steps by one.
    f.w.hscMonet->setValue(3);
    // One single step from 3 gives 4, above the 3 on the board, so labels 2 and 3 are red again
    // alongside 0 and 1.
    f.w.hscMonet->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.w.lblInfo[3]->text(), "4");
    EXPECT_EQ(panel(f.w).warnings, QList<int>({0, 1, 2, 3}));
}

TEST(InfoPanel, MaskLabelClicksTakeTheBoardsCount)
{
    // Clicking label 2 or 3 sets the masks to collect to the board's count, kept between 1 and 99.
    // With 0 masks the value becomes 1 and shows a warning; with 120 masks it becomes 99.
    const struct {
        int masks;
        int clicked;
        QString collect;
        bool warning;
    } cases[] = {
        {0, 2, "1", true}, {0, 3, "1", true}, {7, 3, "7", false}, {7, 2, "7", false}, {120, 2, "99", false}, {1, 3, "1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 masks, label %2").arg(c.masks).arg(c.clicked).toStdString());
        BoardFixture f;
        // Starting at 40 means any value a click sets is a visible change, whatever the count.
        f.w.hscMonet->setValue(40);
        putMany(f, 41, 140, c.masks);
        f.recount();
        f.click(f.w.lblInfo[c.clicked]);
        EXPECT_EQ(f.w.lblInfo[3]->text(), c.collect);
        EXPECT_EQ(f.w.hscMonet->value(), c.collect.toInt());
        EXPECT_EQ(panel(f.w).warnings.contains(2), c.warning);
        EXPECT_EQ(panel(f.w).warnings.contains(3), c.warning);
    }

    // Any other value label does nothing.
    BoardFixture f;
    putMany(f, 41, 12, 7);
    f.recount();
    // Clicks on labels 0, 1 and 4 to 8 leave the scroll bar at its starting 1, even with seven
    // masks counted.
    for (int k : {0, 1, 4, 5, 6, 7, 8})
        f.click(f.w.lblInfo[k]);
    EXPECT_EQ(f.w.lblInfo[3]->text(), "1");
    EXPECT_EQ(f.w.hscMonet->value(), 1);
}

TEST(InfoPanel, OneOfTilePickedIntoTheBufferBecomesEarth)
{
    const struct {
        int code, palette;
    } cases[] = {{191, 63}, {185, 57}, {9, 9}, {184, 56}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        BoardFixture f;
        const QImage earth = BoardFixture::solid(Qt::green);
        f.w.imgZnak[1]->setPicture(earth);
        f.put(100, c.code);
        // A right click picks the cell into the buffer. For a one-of tile the buffer gets the
        // picture of palette position 1 instead, and the tile's palette entry stays disabled.
        f.clickCell(100, Qt::RightButton);
        EXPECT_EQ(f.bufferLabels(), QStringList({"1", "1", "$1"}));
        EXPECT_EQ(f.w.imgBufor->picture(), earth);
        EXPECT_FALSE(f.w.imgZnak[c.palette]->isEnabled());
    }
}

TEST(InfoPanel, OneOfTileAbsentFromTheBoardStaysInTheBuffer)
{
    for (int tile : {56, 63, 9, 57}) {
        SCOPED_TRACE(tile);
        BoardFixture f;
        f.put(100, tile == 63 ? 9 : 63); // another one-of tile on the board
        f.takeFromPalette(tile);
        // After a recount with the picked tile absent from the board, the buffer still holds it
        // and its palette entry is enabled.
        f.recount();
        EXPECT_EQ(f.buffer(), QString::number(tile));
        EXPECT_TRUE(f.w.imgZnak[tile]->isEnabled());
    }
}
