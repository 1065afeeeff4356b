// The window on a screen that doubles it: these tests run with QT_SCALE_FACTOR=2.
// What scale 1 shows comes from the screenshot tool, which draws the same
// window on the same folder in a process of its own, at scale 1.
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "level/paths.h"
#include "rules/textrules.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The window as the screenshot tool draws it at scale 1 on `app`.
QImage atScaleOne(const TempAppDir &app)
{
    const QString png = app.parent() + QStringLiteral("/scale-one.png");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(SCREENSHOT), {app.path(), png});
    EXPECT_TRUE(tool.waitForFinished());
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// What the doubling screen shows of the window.
QImage onScreen(frmQE &w)
{
    EXPECT_EQ(w.devicePixelRatio(), 2); // QT_SCALE_FACTOR reached the test
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `part` of a picture at scale 1 with each pixel a square of two by two.
QImage doubled(const QImage &scaleOne, const QRect &part)
{
    return scaleOne.copy(part).scaled(part.size() * 2);
}

// What the doubling screen shows of `part`, given in window pixels.
QImage partOf(const QImage &screen, const QRect &part)
{
    return screen.copy(QRect(part.topLeft() * 2, part.size() * 2));
}

} // namespace

TEST(ScaledWindow, BoxLettersAreTheirPixelsDoubled)
{
    EditorFixture f;
    f.app.makeDataFolders();
    levelrecord::Level level = plainLevel();
    level.greeting = textrules::FormatujPowitanie(QStringLiteral("POWODZENIA!"));
    level.description = QString::fromUtf8("ZAŻÓŁĆ GĘŚLĄ JAŹŃ; PCHNĄĆ W TĘ ŁÓDŹ JEŻA LUB OŚM SKRZYŃ FIG! 123");
    ASSERT_EQ(level.description.size(), 64);
    f.app.write(paths::slotFile(1), levelrecord::build(level));
    const QImage scaleOne = atScaleOne(f.app);
    frmQE &w = f.open();
    f.click(w.optPPM[0]); // the focus on a button: no box shows its text cursor
    const QImage screen = onScreen(w);

    const struct {
        TextBox *box;
        QString text;
    } boxes[] = {
        {w.txtNazwa, level.greeting},
        {w.txtAutor, level.description},
        {w.txtAutorGry[0], QStringLiteral("TESMA ROREVEDERIR!  ")},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.text.toStdString());
        ASSERT_EQ(b.box->text(), b.text);
        // Inside the frame, whose rounded corners the style draws anew at each scale.
        const QRect inside(b.box->mapTo(&w, QPoint(3, 3)), b.box->size() - QSize(6, 6));
        EXPECT_TRUE(partOf(screen, inside) == doubled(scaleOne, inside));
        // The comparison holds the letters: scale 1 draws them in the box's text colour.
        const QImage letters = scaleOne.copy(inside);
        const QRgb ink = b.box->palette().color(QPalette::Text).rgb();
        int inkPixels = 0;
        for (int y = 0; y < letters.height(); ++y)
            for (int x = 0; x < letters.width(); ++x)
                inkPixels += letters.pixel(x, y) == ink;
        EXPECT_GT(inkPixels, 10 * b.text.trimmed().size());
    }
}

TEST(ScaledWindow, TilePicturesAreTheirPixelsDoubled)
{
    EditorFixture f;
    frmQE &w = f.open();
    // Every pixel of its own colour, so that any smoothing or shift shows.
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(8 * x, 8 * y, (x + y) % 2 ? 255 : 0));
    const int cell = 41, lastPosition = 63; // the palette's last position: no neighbour overlaps it
    w.imgPG->setPicture(cell, picture);
    w.imgZnak[lastPosition]->setPicture(picture);
    w.imgBufor->setPicture(picture);
    const QImage screen = onScreen(w);

    // The board shows the picture at 16 x 16, as at scale 1, each of those pixels a square.
    const QImage source = picture.scaled(16, 16);
    const QRect shown = w.imgPG->cellRect(cell);
    EXPECT_TRUE(partOf(screen, QRect(w.imgPG->mapTo(&w, shown.topLeft()), shown.size())) == doubled(source, source.rect()));
    // The palette and the buffer show the whole picture.
    for (ClickLabel *image : {w.imgZnak[lastPosition], w.imgBufor}) {
        const QRect inner = image->contentsRect();
        EXPECT_TRUE(partOf(screen, QRect(image->mapTo(&w, inner.topLeft()), inner.size())) == doubled(picture, picture.rect()));
    }
}
