#include "app/editorprocess.h"
#include "app/weston.h"
#include "app/xserver.h"

#include <QProcess>
#include <gtest/gtest.h>

// The window on screens of several sizes and desktop scales: the desktop's
// scale rounded to a whole number where the window fits the primary screen
// so, else the desktop's own, else the largest whole scale that fits, never
// below 1; a scale that the user sets, as Qt takes it for every program. A
// window that fits lies wholly on the primary screen.
TEST(ScreenScale, WindowFitsTheScreen)
{
    const struct {
        QSize screen;
        int dpi;
        QSize window;
        const char *userScale = nullptr; // "NAME=VALUE": QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS
        QStringList monitors = {};       // as XServer takes them; none: the screen is one
        QRect primary = {};              // of the monitors
        bool displayOption = false;      // the display given as -display, not in DISPLAY
    } cases[] = {
        {{1920, 1080}, 144, {1346, 926}},  // 150 %: at 200 % it would not fit, so 150 %
        {{3840, 2160}, 144, {1794, 1234}}, // 150 %: 200 % fits
        {{2560, 1440}, 168, {1794, 1234}}, // 175 %: 200 % fits
        {{1920, 1080}, 192, {897, 617}},   // 200 %: only 100 % fits
        {{1366, 768}, 96, {897, 617}},     // 100 %
        {{3840, 2160}, 336, {2691, 1851}}, // 350 %: neither 400 % nor 350 % fits, 300 % does
        {{1920, 1080}, 96, {1794, 1234}, "QT_SCALE_FACTOR=2"},
        {{2560, 1440}, 144, {2018, 1388}, "QT_SCALE_FACTOR=1.5"}, // 225 %, not the 150 % desktop's rounding of it
        {{2560, 1440}, 144, {1346, 926}, "QT_SCREEN_SCALE_FACTORS=1.5"}, // in place of the desktop's, as Qt takes it
        // The application made again keeps Qt's own options.
        {{1920, 1080}, 144, {1346, 926}, nullptr, {}, {}, true},
        // Sized for the primary monitor, which is not at the origin.
        {{3926, 1440},
         144,
         {1794, 1234},
         nullptr,
         {"small 1366/361x768/203+0+0 none", "*big 2560/677x1440/381+1366+0 screen"},
         {1366, 0, 2560, 1440}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 x %2 at %3 dpi, user's scale %4, monitors %5%6")
                         .arg(c.screen.width()).arg(c.screen.height()).arg(c.dpi).arg(c.userScale)
                         .arg(c.monitors.join(", ")).arg(c.displayOption ? ", -display" : "").toStdString());
        const XServer x(c.screen, c.dpi, c.monitors);
        ASSERT_TRUE(x.isReady());
        QProcessEnvironment environment = x.environment();
        if (c.userScale) {
            const QStringList variable = QString(c.userScale).split('=');
            environment.insert(variable[0], variable[1]);
        }
        QStringList arguments;
        if (c.displayOption) {
            environment.remove("DISPLAY");
            arguments = QStringList{"-display", x.display()};
        }
        EditorFolder app;
        QProcess editor;
        ASSERT_TRUE(startEditor(editor, app, environment, {}, arguments));
        const QString window = x.waitForWindow(editor.processId(), "^Tesma Rorevederir");
        ASSERT_FALSE(window.isEmpty()) << "no window came";
        const QRect geometry = x.windowGeometry(window);
        EXPECT_EQ(geometry.size(), c.window) << geometry.width() << " x " << geometry.height();
        const QRect primary = c.primary.isEmpty() ? QRect(QPoint(0, 0), c.screen) : c.primary;
        EXPECT_EQ(x.primarySize(), primary.size());
        if (c.window.width() <= primary.width() && c.window.height() <= primary.height()) {
            EXPECT_TRUE(primary.contains(geometry))
                << geometry.width() << " x " << geometry.height() << " at " << geometry.x() << ", " << geometry.y();
        }
        editor.kill();
        editor.waitForFinished();
    }
}

// On Wayland the compositor's whole scale is the window's device pixel
// ratio, and nothing is to be fitted: the application is made once.
TEST(ScreenScale, WaylandKeepsTheCompositorsScale)
{
    const struct {
        QSize output;
        int scale;
        QSize buffer; // the window's 897 x 617 at the scale
    } cases[] = {
        {{2880, 1800}, 3, {2691, 1851}}, // too large for the output even so
        {{1920, 1080}, 2, {1794, 1234}},
        {{1366, 768}, 1, {897, 617}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 x %2 at %3").arg(c.output.width()).arg(c.output.height()).arg(c.scale).toStdString());
        const Weston compositor(c.output, c.scale);
        ASSERT_TRUE(compositor.isReady()) << compositor.problem().toStdString();
        EditorFolder app;
        QProcess editor;
        ASSERT_TRUE(startEditor(editor, app, compositor.environment()));
        const FirstBuffer first = waitForFirstBuffer(editor);
        EXPECT_EQ(first.connections, 1);
        EXPECT_EQ(first.bufferScale, c.scale);
        EXPECT_EQ(first.size, c.buffer) << first.size.width() << " x " << first.size.height();
        editor.kill();
        editor.waitForFinished();
    }
}
