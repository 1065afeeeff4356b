/*
 * Paints an etched frame with an optional multi-line caption, and builds plain coloured panels.
 */
#include "editor/widgets/frame.h"

#include <QPainter>

Frame::Frame(const QString &caption, QWidget *parent) : QWidget(parent), caption_(caption)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The box's top drops by half a text line, so the first caption line sits centred on the
    // border.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    // A dark rectangle with a light one offset by a pixel gives the etched look; the box is 2 px
    // smaller to fit the offset copy.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (caption_.isEmpty())
        return;
    // Leading empty lines put the words at the foot of the frame.
    QStringList lines = caption_.split(QStringLiteral("\r\n"));
    int y = 0;
    if (lines.size() > 1 && lines.constFirst().isEmpty()) {
        while (!lines.isEmpty() && lines.constFirst().isEmpty())
            lines.removeFirst();
        // The last line ends 3 px above the bottom. For a height of 100, 2 lines and a line height
        // of 13, y = 100 - 3 - 26 = 71.
        y = height() - 3 - metrics.height() * int(lines.size());
    }
    for (const QString &line : lines) {
        if (!line.isEmpty()) {
            const QRect textRect(8, y, metrics.horizontalAdvance(line) + 4, metrics.height());
            // The window colour behind each line hides the border under the words. Empty lines
            // further down are not drawn but still advance y.
            painter.fillRect(textRect, palette().color(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, line);
        }
        y += metrics.height();
    }
}

QWidget *makePanel(QWidget *parent, const QColor &colour)
{
    auto *panel = new QWidget(parent);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
    // Without auto-fill, the Window colour set above would never be painted.
    panel->setAutoFillBackground(true);
    return panel;
}
