// Sets up the fonts as the editor does, draws a caption in black on white in
// the window's font and prints how many colours the picture holds: 2 when
// the text is drawn without smoothing. A program of its own, since the font
// configuration is read once per process.
#include "editor/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <set>

int main(int argc, char **argv)
{
    fonts::configure();
    QApplication app(argc, argv);
    fonts::setUp();
    QImage picture(240, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(fonts::dialog());
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Zapis archiwum jako..."));
    painter.end();
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    std::printf("%zu\n", colours.size());
    return 0;
}
