#include "app/editorprocess.h"
#include "app/xserver.h"
#include "level/paths.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

// Some launchers and scripts start a program with its standard streams
// closed. Without XDG_RUNTIME_DIR Qt has a warning to write at start-up,
// which must not land in a file or socket the editor opened: the window
// shows, and a shutdown saves and ends the editor as ever. Qt's sockets take
// their numbers in varying order, so each start is tried several times.
TEST(ClosedStreams, TheWindowShowsAndTheEditorSaves)
{
    const struct {
        const char *name;
        std::vector<int> closed;
    } cases[] = {
        {"1>&- 2>&-", {STDOUT_FILENO, STDERR_FILENO}},
        {"<&- 1>&- 2>&-", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}},
    };
    const XServer x(QSize(1280, 1024), 96);
    ASSERT_TRUE(x.isReady());
    QProcessEnvironment environment = x.environment();
    environment.remove("XDG_RUNTIME_DIR");
    for (const auto &c : cases) {
        for (int attempt = 1; attempt <= 5; ++attempt) {
            SCOPED_TRACE(QString("%1, attempt %2").arg(c.name).arg(attempt).toStdString());
            EditorFolder app;
            QProcess editor;
            ASSERT_TRUE(startEditor(editor, app, environment, [closed = c.closed] {
                for (const int fd : closed)
                    ::close(fd);
            }));
            EXPECT_FALSE(x.waitForWindow(editor.processId(), "^Tesma Rorevederir").isEmpty()) << "no window came";
            // The window shows before the editor takes over the signal.
            ASSERT_TRUE(waitUntilCatching(editor.processId(), signalBit(SIGTERM)));
            EXPECT_TRUE(sendSignal(editor, SIGTERM));
            const ProgramEnd run = waitForEnd(editor);
            ASSERT_TRUE(run.finished) << "the editor did not end";
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnlyRecord()) << "the level was not saved";
        }
    }
}
