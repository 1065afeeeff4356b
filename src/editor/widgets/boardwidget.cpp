#include "editor/widgets/boardwidget.h"

#include <QPaintEvent>
#include <QPainter>

BoardWidget::BoardWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kColumns * kCellSize, kRows * kCellSize);
}

void BoardWidget::setPicture(int cell, const QImage &picture)
{
    pictures_[cell] = picture;
    update(cellRect(cell));
}

void BoardWidget::setCell(int cell, int code, const QImage &picture)
{
    codes_[cell] = code;
    setPicture(cell, picture);
}

void BoardWidget::setBorderCell(int cell)
{
    if (cell == borderCell_)
        return;
    if (borderCell_ >= 0)
        update(cellRect(borderCell_));
    borderCell_ = cell;
    if (cell >= 0)
        update(cellRect(cell));
}

QRect BoardWidget::cellRect(int cell) const
{
    return QRect((cell % kColumns) * kCellSize, (cell / kColumns) * kCellSize, kCellSize, kCellSize);
}

int BoardWidget::cellAt(QPoint position) const
{
    if (position.x() < 0 || position.y() < 0)
        return -1;
    const int column = position.x() / kCellSize, row = position.y() / kCellSize;
    if (column >= kColumns || row >= kRows)
        return -1;
    return row * kColumns + column;
}

const QPixmap &BoardWidget::scaled(const QImage &picture)
{
    // Many cells share one picture: scale each picture once.
    auto it = scaledCache_.find(picture.cacheKey());
    if (it == scaledCache_.end()) {
        if (scaledCache_.size() > 4096)
            scaledCache_.clear();
        it = scaledCache_.insert(picture.cacheKey(),
                                 QPixmap::fromImage(picture.scaled(kCellSize, kCellSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return it.value();
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (int cell = 0; cell < kCells; ++cell) {
        const QRect r = cellRect(cell);
        if (!r.intersects(dirty))
            continue;
        if (pictures_[cell].isNull())
            painter.fillRect(r, QColor(128, 128, 128)); // an empty picture shows the panel
        else
            painter.drawPixmap(r.topLeft(), scaled(pictures_[cell]));
    }
    if (borderCell_ >= 0) {
        painter.setPen(Qt::black);
        painter.drawRect(cellRect(borderCell_).adjusted(0, 0, -1, -1));
    }
}
