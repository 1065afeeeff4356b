#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The number of colours in a caption drawn by a fresh process whose font
// set-up reads the configuration `configFile`, or the desktop's when empty.
int captionColours(const QString &configFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("FONTCONFIG_FILE");
    if (!configFile.isEmpty())
        environment.insert("FONTCONFIG_FILE", configFile);
    QProcess caption;
    caption.setProcessEnvironment(environment);
    caption.start(CAPTION_COLOURS, {});
    if (!caption.waitForFinished(30000) || caption.exitCode() != 0)
        return -1;
    return caption.readAllStandardOutput().trimmed().toInt();
}
} // namespace

// The editor reads the desktop's font configuration as it is: a designer's
// own file, named by FONTCONFIG_FILE, that includes the system's and turns
// smoothing off leaves only the text's and the background's colours.
TEST(Fonts, TheDesktopsFontConfigurationDecidesHowTextIsDrawn)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("fonts.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
)");
    file.close();
    EXPECT_GT(captionColours(QString()), 2) << "the desktop's configuration smooths the edges";
    EXPECT_EQ(captionColours(config), 2);
}
