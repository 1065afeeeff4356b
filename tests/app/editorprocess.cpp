/*
 * Helpers that run the real editor as a child process and watch it from outside. They build the
 * expected slot-file bytes of an earth-only level before and after a save, fill a temporary
 * application folder with a copy of the editor, and start it with the termination signals reset.
 * They also read the child's signal dispositions from /proc, so a test can wait with
 * waitUntilCatching until the editor catches a signal before sending it with sendSignal.
 */
#include "app/editorprocess.h"

#include "level/boardrules.h"
#include "level/paths.h"
#include "support/levels.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>

namespace {
levelrecord::Level earthOnly()
{
    levelrecord::Level level = plainLevel(0, 7);
    level.board.fill(1);
    return level;
}
} // namespace

QByteArray earthOnlyRecord()
{
    return levelrecord::build(earthOnly());
}

QByteArray savedEarthOnlyRecord()
{
    levelrecord::Level level = earthOnly();
    // What the editor writes on saving: the same level with its border corrected, which is how a
    // saved slot file is told from the unsaved one.
    boardrules::correctBorder(level.board, 5);
    return levelrecord::build(level);
}

EditorFolder::EditorFolder(const QByteArray &levelOne)
{
    makeDataFolders();
    write(paths::slotFile(1), levelOne);
    QFile::copy(QE_EXECUTABLE, file("qe"));
    QFile::setPermissions(file("qe"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray failedWriteLine(const QString &path)
{
    return QString("Nie można zapisać pliku:\n" + path + '\n').toUtf8();
}

QProcessEnvironment withoutScreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

bool startEditor(QProcess &editor, const EditorFolder &app, const QProcessEnvironment &environment,
                 const std::function<void()> &inChild, const QStringList &arguments)
{
    editor.setProcessEnvironment(environment);
    // As a desktop or a terminal starts it, whatever this test was started
    // with (nohup ignores SIGHUP): the termination signals at their default.
    editor.setChildProcessModifier([inChild] {
        // Runs in the child between fork and exec; an ignored disposition survives exec, so
        // without this reset the editor could start with SIGTERM ignored.
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(signal, SIG_DFL);
        if (inChild)
            inChild();
    });
    editor.start(app.program(), arguments);
    return editor.waitForStarted();
}

bool sendSignal(const QProcess &editor, int signal)
{
    const qint64 pid = editor.processId();
    // An ended QProcess reports pid 0, and kill with 0 signals the whole process group.
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

quint64 signalMask(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon keeps the field from matching a longer name that begins with it; the hexadecimal
    // value has signal n at bit n-1, as signalBit builds it.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16);
    return 0;
}

bool waitUntilCatching(qint64 pid, quint64 wanted)
{
    QElapsedTimer clock;
    clock.start();
    // An unreadable status gives 0, so for a process that has ended this keeps polling until the
    // 20 s run out.
    while ((signalMask(pid, "SigCgt") & wanted) != wanted) {
        if (clock.elapsed() > 20000)
            return false;
        QThread::msleep(5);
    }
    return true;
}
