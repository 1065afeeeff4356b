#include "app/editorprocess.h"
#include "app/xserver.h"

#include <QProcess>
#include <gtest/gtest.h>

// The window on screens of several sizes and desktop scales: the desktop's
// scale rounded to a whole number where the window fits the screen so, else
// the desktop's own, else the largest whole scale that fits, never below 1;
// a scale that the user forces, as it is.
TEST(ScreenScale, WindowFitsTheScreen)
{
    const struct {
        QSize screen;
        int dpi;
        QSize window;
        const char *forcedScale = nullptr; // QT_SCALE_FACTOR
    } cases[] = {
        {{1920, 1080}, 144, {1346, 926}},  // 150 %: at 200 % it would not fit, so 150 %
        {{3840, 2160}, 144, {1794, 1234}}, // 150 %: 200 % fits
        {{2560, 1440}, 168, {1794, 1234}}, // 175 %: 200 % fits
        {{1920, 1080}, 192, {897, 617}},   // 200 %: only 100 % fits
        {{1366, 768}, 96, {897, 617}},     // 100 %
        {{3840, 2160}, 336, {2691, 1851}}, // 350 %: neither 400 % nor 350 % fits, 300 % does
        {{1920, 1080}, 96, {1794, 1234}, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 x %2 at %3 dpi, forced scale %4")
                         .arg(c.screen.width()).arg(c.screen.height()).arg(c.dpi).arg(c.forcedScale).toStdString());
        const XServer x(c.screen, c.dpi);
        ASSERT_TRUE(x.isReady());
        QProcessEnvironment environment = x.environment();
        if (c.forcedScale)
            environment.insert("QT_SCALE_FACTOR", c.forcedScale);
        EditorFolder app;
        QProcess editor;
        ASSERT_TRUE(startEditor(editor, app, environment));
        const QString window = x.waitForWindow(editor.processId(), "^Tesma Rorevederir");
        ASSERT_FALSE(window.isEmpty()) << "no window came";
        const QSize size = x.windowSize(window);
        EXPECT_EQ(size, c.window) << size.width() << " x " << size.height();
        const QSize screen = x.screenSize();
        EXPECT_EQ(screen, c.screen);
        if (!c.forcedScale) {
            EXPECT_TRUE(size.width() <= screen.width() && size.height() <= screen.height());
        }
        editor.kill();
        editor.waitForFinished();
    }
}
