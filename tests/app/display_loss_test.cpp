#include "app/editorprocess.h"
#include "app/xserver.h"
#include "level/boardrules.h"
#include "level/levelrecord.h"
#include "level/paths.h"

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

// The X server ends under the editor: at a logout from a desktop without a
// session manager, when a remote display drops, when the server crashes. Qt
// then ends the program at once, with its own status 1; the level being
// edited and the title text are saved first, also while a question waits.
TEST(DisplayLoss, SavesTheLevelBeingEdited)
{
    const struct {
        const char *name;
        int signal;
        QPoint control;        // clicked after the drawing, in the window
        const char *opens;     // the window that shows that both clicks were taken
        bool writable = true;  // the level file
    } cases[] = {
        {"the server ended, the palette dialog open", SIGTERM, {852, 112}, "^Paleta Atari$"},
        {"the server crashed while the clearing question waits", SIGKILL, {816, 372}, "^Ostrze"},
        {"the server ended, the level file read-only", SIGTERM, {852, 112}, "^Paleta Atari$", false},
    };
    // The drawn tile: the buffer's tile 0 on the earth at row 5, column 5.
    constexpr int kDrawnCell = 5 * 40 + 5;
    const QPoint drawnCell(96 + 5 * 16 + 8, 16 + 5 * 16 + 8);
    auto drawn = levelrecord::parse(savedEarthOnlyRecord());
    ASSERT_TRUE(drawn);
    drawn->board[kDrawnCell] = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFolder app;
        if (!c.writable)
            QFile::setPermissions(app.file(paths::slotFile(1)), QFileDevice::ReadOwner);
        XServer x(QSize(1280, 1024), 96);
        ASSERT_TRUE(x.isReady());
        QProcess editor;
        ASSERT_TRUE(startEditor(editor, app, x.environment()));
        const QString window = x.waitForWindow(editor.processId(), "^Tesma Rorevederir");
        ASSERT_FALSE(window.isEmpty()) << "no window came";
        for (const QPoint at : {drawnCell, c.control})
            ASSERT_TRUE(x.xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                                   "click", "1"}));
        ASSERT_FALSE(x.waitForWindow(editor.processId(), c.opens, window).isEmpty()) << "the click was not taken";

        ASSERT_TRUE(x.end(c.signal));
        const ProgramEnd run = waitForEnd(editor);
        ASSERT_TRUE(run.finished) << "the editor did not end";
        EXPECT_EQ(run.exitCode, 1);
        if (c.writable) {
            EXPECT_TRUE(app.read(paths::slotFile(1)) == levelrecord::build(*drawn)) << "the drawn tile was not saved";
            EXPECT_EQ(app.read(paths::kTitleText).size(), 60);
            EXPECT_FALSE(run.standardError.contains("Nie"));
        } else {
            // Told as a signal's saving tells it, once; the title text stays unwritten.
            EXPECT_EQ(run.standardError.count(failedWriteLine(app.file(paths::slotFile(1)))), 1)
                << run.standardError.toStdString();
            EXPECT_TRUE(app.read(paths::slotFile(1)) == earthOnlyRecord());
            EXPECT_FALSE(app.exists(paths::kTitleText));
        }
    }
}
