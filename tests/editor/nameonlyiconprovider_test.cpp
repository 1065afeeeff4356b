#include "editor/nameonlyiconprovider.h"
#include "support/tempappdir.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <gtest/gtest.h>

namespace {
QByteArray pngBytes()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon theme that has only the icon of PNG images, in use while it lives,
// so that an icon tells which type it was chosen for.
class PngOnlyIconTheme {
public:
    explicit PngOnlyIconTheme(const TempAppDir &dir)
        : name_(QIcon::themeName()), searchPaths_(QIcon::themeSearchPaths())
    {
        dir.write("icons/qe-png-only/index.theme",
                  "[Icon Theme]\nName=qe-png-only\nDirectories=16x16\n\n[16x16]\nSize=16\n");
        dir.write("icons/qe-png-only/16x16/image-png.png", pngBytes());
        QIcon::setThemeSearchPaths({dir.file("icons")});
        QIcon::setThemeName("qe-png-only");
    }
    ~PngOnlyIconTheme()
    {
        QIcon::setThemeName(name_);
        QIcon::setThemeSearchPaths(searchPaths_);
    }

private:
    QString name_;
    QStringList searchPaths_;
};
} // namespace

// A level archive that holds the bytes of a PNG image is still shown as what
// its name says, as the list never reads a file; Qt's own provider, which
// does read it, calls the same file a PNG image.
TEST(NameOnlyIconProvider, TellsTheTypeFromTheNameNeverFromTheContent)
{
    TempAppDir dir;
    const PngOnlyIconTheme theme(dir);
    dir.write("png/poziomy.qea", pngBytes());
    dir.write("text/poziomy.qea", "poziomy");
    dir.write("text/obraz.png", "poziomy");
    const QFileInfo archiveOfPng(dir.file("png/poziomy.qea")), archiveOfText(dir.file("text/poziomy.qea")),
        pngOfText(dir.file("text/obraz.png"));
    const QString pngImage = QMimeDatabase().mimeTypeForName("image/png").comment();

    // What reading the file tells: Qt's provider names the type so, and the
    // theme has the icon of that type. (On this platform Qt's provider draws
    // its icons from the style, not from the theme.)
    ASSERT_EQ(QFileIconProvider().type(archiveOfPng), pngImage);
    ASSERT_EQ(QIcon::fromTheme(QMimeDatabase().mimeTypeForFile(archiveOfPng).iconName()).name(), "image-png");

    // The archive is what its name says whatever it holds, and a name that
    // tells a PNG image is one, whatever it holds.
    const NameOnlyIconProvider provider;
    EXPECT_EQ(provider.type(archiveOfPng), provider.type(archiveOfText));
    EXPECT_NE(provider.type(archiveOfPng), pngImage);
    EXPECT_NE(provider.icon(archiveOfPng).name(), "image-png");
    EXPECT_EQ(provider.type(pngOfText), pngImage);
    EXPECT_EQ(provider.icon(pngOfText).name(), "image-png");
}
