/*
 * Both cursors are painted with QPainter onto a 32 by 32 ARGB image that starts fully transparent,
 * so only the strokes show; the image becomes a pixmap, and the cursor's hot spot is placed at the
 * tip of what was drawn. Each function makes its own image and painter, and ends the painter
 * before the pixmap is made.
 */
#include "editor/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cursors {
namespace {
// Format_ARGB32 keeps an alpha channel, so the unpainted pixels stay see-through in the cursor.
QImage transparentSquare()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

QCursor palette()
{
    QImage image = transparentSquare();
    QPainter p(&image);
    // Arrow, tip at (16, 8).
    QPainterPath arrow;
    arrow.moveTo(16, 8);
    arrow.lineTo(16, 24);
    arrow.lineTo(19, 21);
    arrow.lineTo(22, 27);
    arrow.lineTo(24, 26);
    arrow.lineTo(21, 20);
    arrow.lineTo(25, 20);
    arrow.closeSubpath();
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    // Small star to the upper right.
    p.drawLine(26, 2, 26, 8);
    p.drawLine(23, 5, 29, 5);
    p.drawLine(24, 3, 28, 7);
    p.drawLine(24, 7, 28, 3);
    // Dotted rectangle to the lower right.
    for (int i = 0; i <= 6; i += 2) {
        p.drawPoint(24 + i, 24);
        p.drawPoint(24 + i, 30);
        p.drawPoint(24, 24 + i);
        p.drawPoint(30, 24 + i);
    }
    // The painter must end before the image is copied into the pixmap, or strokes could be missing
    // from it.
    p.end();
    return QCursor(QPixmap::fromImage(image), 16, 8);
}

QCursor paletteDialog()
{
    QImage image = transparentSquare();
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    // Pointing finger, tip at (12, 1).
    p.drawRoundedRect(QRect(10, 1, 4, 12), 2, 2);
    // Palm with folded fingers.
    p.drawRoundedRect(QRect(8, 11, 14, 11), 3, 3);
    p.setPen(Qt::black);
    p.drawLine(14, 14, 14, 17);
    p.drawLine(18, 14, 18, 17);
    // Blue cuff.
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 192));
    p.drawRect(QRect(9, 22, 12, 6));
    p.end();
    // The finger's rounded rect spans x 10 to 14 from y 1, so (12, 1) is the middle of its top
    // edge.
    return QCursor(QPixmap::fromImage(image), 12, 1);
}
} // namespace cursors
