#pragma once

#include "level/levelrecord.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

// The 40 x 20 board: each cell holds a tile code and the picture it shows,
// scaled to 16 x 16, and at most one cell has the hover border. It hit-tests
// the pointer itself and reports presses and moves per cell, so a drag reaches
// every cell it crosses however fast the pointer moves.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = levelrecord::kColumns;
    static constexpr int kRows = levelrecord::kRows;
    static constexpr int kCells = levelrecord::kCells;
    static constexpr int kCellSize = 16;

    explicit BoardWidget(QWidget *parent = nullptr);

    int code(int cell) const { return codes_[cell]; }
    void setCode(int cell, int code) { codes_[cell] = code; }
    const QImage &picture(int cell) const { return pictures_[cell]; }
    void setPicture(int cell, const QImage &picture);
    // Code and picture together.
    void setCell(int cell, int code, const QImage &picture);

    int borderCell() const { return borderCell_; } // -1: no cell has it
    void setBorderCell(int cell);

    QRect cellRect(int cell) const;
    int cellAt(QPoint position) const; // -1 outside the cells

    // The mouse button values the window's handlers take: 1 left, 2 right, 4 middle.
    static int buttonValue(Qt::MouseButtons buttons);

signals:
    // A press on a cell with one button (1, 2 or 4).
    void cellPressed(int cell, int button);
    // The pointer reached a cell, with the buttons held then; a move that
    // skips cells reports every cell on its way, in order.
    void cellEntered(int cell, int buttons);

private:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    const QPixmap &scaled(const QImage &picture);

    std::array<int, kCells> codes_{};
    std::array<QImage, kCells> pictures_;
    int borderCell_ = -1;
    std::optional<QPoint> lastPointer_; // where the last reported event was; none after the pointer left
    QHash<qint64, QPixmap> scaledCache_;
};
