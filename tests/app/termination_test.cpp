#include "app/programend.h"
#include "level/boardrules.h"
#include "level/paths.h"
#include "support/levels.h"
#include "support/tempappdir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A level of earth only: building its record puts walls around it, so the
// slot file shows whether the level was saved.
levelrecord::Level earthOnly()
{
    levelrecord::Level level = plainLevel(0, 7);
    level.board.fill(1);
    return level;
}

QByteArray savedEarthOnly()
{
    levelrecord::Level level = earthOnly();
    boardrules::correctBorder(level.board, 5);
    return levelrecord::build(level);
}

// Whether the process has handlers of its own for the termination signals,
// as /proc tells: a mask of caught signals, in hexadecimal.
bool catchesTerminationSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) {
            const quint64 caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
            const auto bit = [](int signal) { return quint64(1) << (signal - 1); };
            return (caught & (bit(SIGTERM) | bit(SIGHUP) | bit(SIGINT))) == (bit(SIGTERM) | bit(SIGHUP) | bit(SIGINT));
        }
    return false;
}

// Starts the editor on `app` without a screen and sends it `signal` once it
// has taken the signals over and `settle` milliseconds more have passed.
ProgramEnd startThenSignal(const TempAppDir &app, int signal, int settle = 0)
{
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(environment);
    editor.start(app.file("qe"), {});
    if (!editor.waitForStarted())
        return {};
    QElapsedTimer clock;
    clock.start();
    while (!catchesTerminationSignals(editor.processId()) && clock.elapsed() < 20000)
        QThread::msleep(5);
    QThread::msleep(settle);
    ::kill(pid_t(editor.processId()), signal);
    return waitForEnd(editor);
}

// An application folder with the editor in it and level 1 to load.
struct Folder : TempAppDir {
    explicit Folder(const QByteArray &levelOne)
    {
        makeDataFolders();
        write(paths::slotFile(1), levelOne);
        QFile::copy(QE_EXECUTABLE, file("qe"));
        QFile::setPermissions(file("qe"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

} // namespace

// A logout, a shutdown or Ctrl+C saves what closing saves, then ends the editor.
TEST(TerminationSignal, SavesTheLevelBeingEditedAndTheTitleText)
{
    const struct {
        const char *name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Folder app(levelrecord::build(earthOnly()));
        const ProgramEnd run = startThenSignal(app, c.signal);
        ASSERT_TRUE(run.finished) << "the editor did not end";
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_TRUE(app.read(paths::slotFile(1)) == savedEarthOnly());
        EXPECT_EQ(app.read(paths::kTitleText).size(), 60);
    }
}

// The warning about an unreadable level 1 waits for an answer: the signal
// saves and ends the editor all the same, and the level shown replaces the file.
TEST(TerminationSignal, EndsTheEditorFromAWaitingMessageBox)
{
    Folder app(QByteArray(930, '\x01'));
    const ProgramEnd run = startThenSignal(app, SIGTERM, 300); // the box is up by then
    ASSERT_TRUE(run.finished) << "the editor did not end";
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const auto saved = levelrecord::parse(app.read(paths::slotFile(1)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board[7], 5);
}

TEST(TerminationSignal, FailedSaveIsToldOnStandardErrorWithStatusOne)
{
    Folder app(levelrecord::build(earthOnly()));
    QFile::setPermissions(app.file(paths::slotFile(1)), QFileDevice::ReadOwner);
    const ProgramEnd run = startThenSignal(app, SIGTERM);
    ASSERT_TRUE(run.finished) << "the editor did not end";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QString("Nie można zapisać pliku:\n" + app.file(paths::slotFile(1)) + '\n').toUtf8()))
        << run.standardError.toStdString();
    EXPECT_TRUE(app.read(paths::slotFile(1)) == levelrecord::build(earthOnly()));
    EXPECT_FALSE(app.exists(paths::kTitleText)) << "the first failure ends the saving";
}
