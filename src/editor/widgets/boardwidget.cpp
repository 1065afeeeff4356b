#include "editor/widgets/boardwidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

BoardWidget::BoardWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the hover border follows the pointer with no button held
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

int BoardWidget::buttonValue(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) + (buttons & Qt::MiddleButton ? 4 : 0);
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    // While a button is held the board has the pointer grab, so a further
    // press may land outside the cells: that one does nothing.
    const QPoint at = event->position().toPoint();
    lastPointer_ = at;
    const int button = buttonValue(event->button());
    const int cell = cellAt(at);
    if (button != 0 && cell >= 0)
        emit cellPressed(cell, button);
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as this event alone: it is
    // no new press on a cell, so a double click paints, picks or erases once.
    event->accept();
}

void BoardWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint to = event->position().toPoint();
    const int buttons = buttonValue(event->buttons());
    if (!lastPointer_) {
        lastPointer_ = to;
        if (cellAt(to) >= 0)
            emit cellEntered(cellAt(to), buttons);
        return;
    }
    // Walk the straight line from the last position one pixel at a time and
    // report each cell it enters; stretches outside the cells report nothing.
    const QPoint from = *lastPointer_;
    lastPointer_ = to;
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    int previous = cellAt(from);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p(from.x() + int(std::lround(double(dx) * i / steps)), from.y() + int(std::lround(double(dy) * i / steps)));
        const int cell = cellAt(p);
        if (cell != previous && cell >= 0)
            emit cellEntered(cell, buttons);
        previous = cell;
    }
}

// Without a button held the board hears nothing while the pointer is away:
// the next move starts afresh instead of drawing a line from where it left.
// A drag keeps the pointer grab and goes on reporting from outside.
void BoardWidget::leaveEvent(QEvent *)
{
    if (buttonValue(QGuiApplication::mouseButtons()) == 0)
        lastPointer_.reset();
}
