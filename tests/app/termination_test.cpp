#include "app/editorprocess.h"
#include "app/terminalsession.h"
#include "app/xserver.h"
#include "level/descriptor.h"
#include "level/levelrecord.h"
#include "level/paths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr quint64 kTermination = signalBit(SIGTERM) | signalBit(SIGHUP) | signalBit(SIGINT);

// Starts the editor on `app` without a screen and, once it has taken over the
// signals it is to catch, sends it `sent` one right after the other.
ProgramEnd startThenSignal(const EditorFolder &app, std::initializer_list<int> sent)
{
    QProcess editor;
    if (!startEditor(editor, app) || !waitUntilCatching(editor.processId(), kTermination))
        return {};
    for (const int signal : sent)
        EXPECT_TRUE(sendSignal(editor, signal));
    return waitForEnd(editor);
}

} // namespace

// A logout, a shutdown or Ctrl+C saves what closing saves, then ends the
// editor. Signals that come together are one request: a session's end sends
// SIGTERM and SIGCONT, then SIGHUP; a terminal's hangup comes twice.
TEST(TerminationSignal, SavesTheLevelBeingEditedAndTheTitleText)
{
    const struct {
        const char *name;
        std::initializer_list<int> sent;
    } cases[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGHUP", {SIGHUP}},
        {"SIGINT", {SIGINT}},
        {"a session's end: SIGTERM, SIGCONT, then SIGHUP", {SIGTERM, SIGCONT, SIGHUP}},
        {"a hangup from the kernel and from the shell", {SIGHUP, SIGHUP}},
        {"Ctrl+C pressed twice", {SIGINT, SIGINT}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFolder app;
        const ProgramEnd run = startThenSignal(app, c.sent);
        ASSERT_TRUE(run.finished) << "the editor did not end";
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnlyRecord());
        EXPECT_EQ(app.read(paths::kTitleText).size(), 60);
    }
}

// The warning about an unreadable level 1 waits for an answer: the signal
// saves and ends the editor all the same, and the level shown replaces the file.
TEST(TerminationSignal, EndsTheEditorFromAWaitingMessageBox)
{
    EditorFolder app(QByteArray(930, '\x01'));
    const XServer x(QSize(1280, 1024), 96);
    ASSERT_TRUE(x.isReady());
    QProcess editor;
    ASSERT_TRUE(startEditor(editor, app, x.environment()));
    ASSERT_FALSE(x.waitForWindow(editor.processId(), "^Uwaga!$").isEmpty()) << "no message box came";
    ASSERT_TRUE(waitUntilCatching(editor.processId(), kTermination));
    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    const ProgramEnd run = waitForEnd(editor);
    ASSERT_TRUE(run.finished) << "the editor did not end";
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const auto saved = levelrecord::parse(app.read(paths::slotFile(1)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board[7], 5);
}

TEST(TerminationSignal, FailedSaveIsToldOnStandardErrorWithStatusOne)
{
    EditorFolder app;
    QFile::setPermissions(app.file(paths::slotFile(1)), QFileDevice::ReadOwner);
    const ProgramEnd run = startThenSignal(app, {SIGTERM});
    ASSERT_TRUE(run.finished) << "the editor did not end";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(failedWriteLine(app.file(paths::slotFile(1))))) << run.standardError.toStdString();
    EXPECT_TRUE(app.read(paths::slotFile(1)) == earthOnlyRecord());
    EXPECT_FALSE(app.exists(paths::kTitleText)) << "the first failure ends the saving";
}

// Started with a limit on the size of the files it writes, the editor finds
// that the level does not fit: told as any failed write, the old file whole.
TEST(TerminationSignal, FileSizeLimitIsAFailedWrite)
{
    EditorFolder app;
    QProcess editor;
    ASSERT_TRUE(startEditor(editor, app, withoutScreen(), [] {
        const rlimit limit{500, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL); // as a shell starts a program
    }));
    ASSERT_TRUE(waitUntilCatching(editor.processId(), kTermination));
    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    const ProgramEnd run = waitForEnd(editor);
    ASSERT_TRUE(run.finished) << "the editor did not end by itself";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(failedWriteLine(app.file(paths::slotFile(1))))) << run.standardError.toStdString();
    EXPECT_TRUE(app.read(paths::slotFile(1)) == earthOnlyRecord());
    EXPECT_EQ(app.entries("ETAPY"), QStringList{"QETAP.1"});
}

// Started by nohup, the editor stays on at a hangup, and still saves at
// the end of the session.
TEST(TerminationSignal, SignalIgnoredAtTheStartStaysIgnored)
{
    EditorFolder app;
    QProcess editor;
    ASSERT_TRUE(startEditor(editor, app, withoutScreen(), [] { std::signal(SIGHUP, SIG_IGN); }));
    ASSERT_TRUE(waitUntilCatching(editor.processId(), signalBit(SIGTERM) | signalBit(SIGINT)));
    EXPECT_TRUE(signalMask(editor.processId(), "SigIgn") & signalBit(SIGHUP));
    EXPECT_TRUE(sendSignal(editor, SIGHUP));
    EXPECT_FALSE(editor.waitForFinished(500)) << "a hangup ended the editor";
    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    const ProgramEnd run = waitForEnd(editor);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnlyRecord());
}

// A saving that hangs can still be stopped: a signal that comes more than 2 s
// after the first ends the editor at once, as that signal does by default;
// those within the 2 s are part of the first request. Here the saving hangs in
// telling its failure, on a standard error that nobody reads.
TEST(TerminationSignal, LaterSignalEndsAHangingSave)
{
    EditorFolder app;
    QFile::setPermissions(app.file(paths::slotFile(1)), QFileDevice::ReadOwner);
    app.makeFifo("../stderr");
    const QByteArray pipe = QFile::encodeName(app.file("../stderr"));
    const fileio::Descriptor reader(::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)); // held, never read
    ASSERT_TRUE(reader.valid());
    QProcess editor;
    editor.setStandardErrorFile(QFile::decodeName(pipe));
    ASSERT_TRUE(startEditor(editor, app));
    ASSERT_TRUE(waitUntilCatching(editor.processId(), kTermination));
    {
        const fileio::Descriptor writer(::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        ASSERT_TRUE(writer.valid());
        const QByteArray filler(4096, 'x');
        while (::write(writer.get(), filler.constData(), size_t(filler.size())) > 0) {
        }
    }

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    EXPECT_TRUE(sendSignal(editor, SIGHUP));
    EXPECT_FALSE(editor.waitForFinished(500)) << "a signal within the 2 s ended the editor";
    EXPECT_TRUE(sendSignal(editor, SIGTERM));
    EXPECT_FALSE(editor.waitForFinished(1000)) << "a signal within the 2 s ended the editor";
    // Well past the 2 s, also on a busy machine.
    QThread::msleep(std::max<qint64>(0, 3000 - sinceFirst.elapsed()));
    EXPECT_TRUE(sendSignal(editor, SIGINT));
    ASSERT_TRUE(editor.waitForFinished(2000)) << "the later signal did not end the editor";
    EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(editor.exitCode(), SIGINT);
    EXPECT_TRUE(app.read(paths::slotFile(1)) == earthOnlyRecord());
}

// A designer starts the editor from a terminal and presses Ctrl+C in it,
// closes the terminal window, or ends the session, while it runs: the level
// being edited is saved and the editor ends. The signals race with the
// saving, so each is tried several times.
TEST(TerminationSignal, SavesWhenItsTerminalOrSessionEnds)
{
    const struct {
        const char *name;
        std::function<void(TerminalSession &)> end;
    } cases[] = {
        {"Ctrl+C pressed in the terminal", [](TerminalSession &terminal) { EXPECT_TRUE(terminal.type("\x03")); }},
        {"the terminal window closed", [](TerminalSession &terminal) { terminal.close(); }},
        {"the session ended: SIGTERM and SIGCONT, then SIGHUP, to every process",
         [](TerminalSession &terminal) {
             for (const int signal : {SIGTERM, SIGCONT, SIGHUP})
                 terminal.signalShellAndJob(signal);
         }},
    };
    for (const auto &c : cases) {
        for (int attempt = 1; attempt <= 5; ++attempt) {
            SCOPED_TRACE(QString("%1, attempt %2").arg(c.name).arg(attempt).toStdString());
            EditorFolder app;
            TerminalSession terminal(app.parent());
            ASSERT_TRUE(terminal.isReady()) << "the shell gave no prompt";
            ASSERT_TRUE(terminal.start(app.program())) << "the editor did not start";
            ASSERT_TRUE(waitUntilCatching(terminal.job(), kTermination));
            c.end(terminal);
            const TerminalSession::End end = terminal.waitForJobEnd();
            ASSERT_TRUE(end.ended) << "the editor did not end";
            if (end.statusKnown) {
                EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0)
                    << (WIFSIGNALED(end.status) ? "ended by signal " : "exit status ")
                    << (WIFSIGNALED(end.status) ? WTERMSIG(end.status) : WEXITSTATUS(end.status));
            }
            EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnlyRecord()) << "the level was not saved";
        }
    }
}
