#pragma once

#include "editor/widgets/boardwidget.h"
#include "editor/widgets/clicklabel.h"
#include "support/editorfixture.h"

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <initializer_list>

// An opened editor with helpers that work the board through the window's handle.
struct BoardFixture : EditorFixture {
    frmQE &w;

    BoardFixture() : w(open()) {}

    static QImage solid(QColor colour)
    {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    // The centre of board cell `index` in window coordinates.
    QPoint cell(int index) const { return windowPoint(w.imgPG, w.imgPG->cellRect(index).center()); }

    // Press on the first cell, move through the others, release on the last.
    void drag(std::initializer_list<int> cells, Qt::MouseButton button = Qt::LeftButton)
    {
        const int *it = cells.begin();
        press(cell(*it), button);
        for (++it; it != cells.end(); ++it)
            move(cell(*it));
        release(cell(*(cells.end() - 1)), button);
    }

    void clickCell(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        press(cell(index), button);
        release(cell(index), button);
    }

    // Moves with no button held.
    void hover(std::initializer_list<int> cells)
    {
        for (int index : cells)
            move(cell(index));
    }

    void takeFromPalette(int position) { click(w.imgZnak[position]); }
    void chooseEraser() { click(w.optPPM[1]); }

    // Puts a code on the board as a loaded level would, without a recount.
    void put(int index, int code, QColor colour = Qt::darkCyan) { w.imgPG->setCell(index, code, solid(colour)); }
    // A press with the middle button recounts and changes nothing else.
    void recount(int index = 0) { clickCell(index, Qt::MiddleButton); }

    QString buffer() const { return w.imgBufor->tag(); }
    QStringList bufferLabels() const { return {w.imgBufor->tag(), w.lblKodBufor[0]->text(), w.lblKodBufor[1]->text()}; }
    QList<int> codes() const
    {
        QList<int> all;
        for (int i = 0; i < BoardWidget::kCells; ++i)
            all.append(w.imgPG->code(i));
        return all;
    }
};
