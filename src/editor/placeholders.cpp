/*
 * Draws the 32 x 32 placeholder pictures from solid fills: blank makes a single-colour image, fill
 * paints a rectangle pixel by pixel, and appIcon paints over the wall picture.
 */
#include "editor/placeholders.h"

#include <QPainter>

namespace placeholders {
namespace {
QImage blank(QRgb colour)
{
    QImage image(32, 32, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

void fill(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    // The bounds are inclusive: fill(image, 28, 2, 31, 3, ...) paints 4 by 2 pixels. Callers keep
    // the bounds within 0..31.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            image.setPixel(x, y, colour);
}
} // namespace

QImage black()
{
    return blank(qRgb(0, 0, 0));
}

QImage wall()
{
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(195, 195, 195), dark = qRgb(0, 0, 0);
    QImage image = blank(white);
    // The dark right and bottom strips, set against the white top and left, shade the grey face so
    // it looks raised.
    fill(image, 28, 2, 31, 3, dark);
    fill(image, 4, 4, 27, 27, grey);
    fill(image, 28, 4, 31, 27, dark);
    fill(image, 4, 28, 31, 29, dark);
    fill(image, 0, 30, 31, 31, dark);
    return image;
}

QImage earth()
{
    QImage image = blank(qRgb(0, 145, 0));
    const QPoint dashes[] = {{24, 2}, {4, 6}, {16, 10}, {8, 16}, {24, 18}, {28, 26}, {12, 28}};
    for (const QPoint &d : dashes)
        fill(image, d.x(), d.y(), d.x() + 3, d.y() + 1, qRgb(0, 0, 0));
    return image;
}

QImage appIcon()
{
    // A wall block with a green field and a yellow "T" over it.
    QImage image = wall();
    // The green field, 6..25, sits inside the wall's grey face, 4..27, and leaves a grey rim two
    // pixels wide.
    fill(image, 6, 6, 25, 25, qRgb(0, 145, 0));
    fill(image, 9, 9, 22, 12, qRgb(255, 214, 0));
    fill(image, 14, 13, 17, 23, qRgb(255, 214, 0));
    return image;
}
} // namespace placeholders
