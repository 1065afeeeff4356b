/*
 * Shows a picture over a QLabel, either stretched to the contents or at natural size. It emits
 * clicked for a left press and release inside the control.
 */
#include "editor/widgets/clicklabel.h"

#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void ClickLabel::setScaledPicture(bool scaled)
{
    scaled_ = scaled;
    update();
}

void ClickLabel::setThinBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; every release disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the control, or one after a non-left press, is no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // The base paints the frame and text first, and the picture goes over them inside
    // contentsRect, leaving the frame visible. Unscaled pictures sit at the top-left corner and
    // are clipped.
    QLabel::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (scaled_)
        painter.drawImage(inner, picture_);
    else
        painter.drawImage(inner.topLeft(), picture_);
}
