#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

// The 40 x 20 board: each cell holds a tile code and the picture it shows,
// scaled to 16 x 16, and at most one cell has the hover border.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 20;
    static constexpr int kCells = kColumns * kRows;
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

private:
    void paintEvent(QPaintEvent *event) override;
    const QPixmap &scaled(const QImage &picture);

    std::array<int, kCells> codes_{};
    std::array<QImage, kCells> pictures_;
    int borderCell_ = -1;
    QHash<qint64, QPixmap> scaledCache_;
};
