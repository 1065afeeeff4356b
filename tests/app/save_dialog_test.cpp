#include "app/editorprocess.h"
#include "app/xserver.h"
#include "level/paths.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

// Files whose reading waits (as root, /proc/kmsg waits for the kernel's next
// message; a stalled network folder too) are listed by the file dialog without
// reading them: the window still answers, and a shutdown still saves.
TEST(SaveDialog, StaysAnsweringInAFolderOfFilesThatWait)
{
    EditorFolder app;
    const XServer x(QSize(1280, 1024), 96);
    ASSERT_TRUE(x.isReady());
    QProcess editor;
    ASSERT_TRUE(startEditor(editor, app, x.environment()));
    const QString window = x.waitForWindow(editor.processId(), "^Tesma Rorevederir");
    ASSERT_FALSE(window.isEmpty());
    // "Zapis etapu jako..." is 113 x 25 at (536, 584) in the window.
    ASSERT_TRUE(x.xdotool({"mousemove", "--window", window, "592", "596", "click", "1"}));
    const QString dialog = x.waitForWindow(editor.processId(), ".", window);
    ASSERT_FALSE(dialog.isEmpty()) << "no dialog came";
    ASSERT_TRUE(x.xdotool({"windowfocus", "--sync", dialog}));
    ASSERT_TRUE(x.xdotool({"type", "--delay", "10", "/proc/"}));
    ASSERT_TRUE(x.xdotool({"key", "Return"}));
    // The dialog lists /proc meanwhile.
    EXPECT_FALSE(editor.waitForFinished(1000));

    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    const ProgramEnd run = waitForEnd(editor);
    ASSERT_TRUE(run.finished) << "the window no longer answered";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnlyRecord());
}
