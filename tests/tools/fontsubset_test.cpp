#include "support/tempappdir.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {
int run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray bitmapFont()
{
    QFile file(QStringLiteral(QE_FIXED_FONT_GZ));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tool's font made of the bundled bitmap font.
const QByteArray &scalableFont()
{
    static const QByteArray font = [] {
        TempAppDir dir;
        EXPECT_EQ(run(FONTSUBSET, {QE_FIXED_FONT_GZ, dir.file("fixed.ttf")}), 0);
        return dir.read("fixed.ttf");
    }();
    return font;
}

// The glyph of `character` drawn black with the painter scaled by `scale`,
// its origin where the bitmap's ascent and a character cell leave room around it.
QImage drawn(const QRawFont &font, char32_t character, int scale)
{
    const int room = 2 * 13;
    QImage image(QSize(2 * room, 2 * room) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(font.glyphIndexesForString(QString::fromUcs4(&character, 1)));
    run.setPositions({QPointF()});
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.drawGlyphRun(QPointF(room / 2, room), run);
    return image;
}
} // namespace

TEST(FontSubset, KeepsTheLatinLettersAndTheCodePageOnly)
{
    const QRawFont before(bitmapFont(), 13), after(scalableFont(), 13);
    ASSERT_TRUE(after.isValid());
    EXPECT_EQ(after.familyName(), "Fixed Scalable");
    const struct {
        char16_t character;
        bool kept;
    } cases[] = {
        {u'A', true}, {u'Ż', true}, {u'ą', true}, {u'Ŵ', true}, {u'€', true}, {u'–', true}, {u'™', true},
        {u'ˇ', true}, {u'Ж', false}, {u'Ω', false}, {u'→', false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(before.supportsCharacter(QChar(c.character))) << int(c.character);
        EXPECT_EQ(after.supportsCharacter(QChar(c.character)), c.kept) << int(c.character);
    }
}

// At 13 pixels every kept glyph covers exactly the pixels of the bitmap's, and
// at 26, 39 and 52 each of those pixels as a square, with the bitmap's metrics:
// what a text box shows at the scales 1, 2, 3 and 4.
TEST(FontSubset, DrawsTheBitmapAtItsSizeAndEachPixelMultipliedAtWholeScales)
{
    const QRawFont bitmap(bitmapFont(), 13), scalable(scalableFont(), 13, QFont::PreferNoHinting);
    ASSERT_TRUE(scalable.isValid());
    EXPECT_EQ(scalable.ascent(), bitmap.ascent());
    EXPECT_EQ(scalable.descent(), bitmap.descent());
    int kept = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (!scalable.supportsCharacter(c))
            continue;
        ++kept;
        ASSERT_TRUE(bitmap.supportsCharacter(c)) << c;
        const QString text = QString::fromUcs4(&c, 1);
        EXPECT_EQ(scalable.advancesForGlyphIndexes(scalable.glyphIndexesForString(text)),
                  bitmap.advancesForGlyphIndexes(bitmap.glyphIndexesForString(text)))
            << c;
        const QImage pixels = drawn(bitmap, c, 1);
        for (int scale : {1, 2, 3, 4})
            ASSERT_TRUE(drawn(scalable, c, scale) == pixels.scaled(pixels.size() * scale)) << c << " at scale " << scale;
    }
    EXPECT_GT(kept, 500); // the Latin letters alone are some 600
}

TEST(FontSubset, RefusesWhatIsNoBitmapFont)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"no font at all", "no font at all"},
        {"a scalable font", scalableFont()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempAppDir dir;
        dir.write("in", c.bytes);
        EXPECT_EQ(run(FONTSUBSET, {dir.file("in"), dir.file("out.ttf")}), 1);
        EXPECT_FALSE(dir.exists("out.ttf"));
    }
}
