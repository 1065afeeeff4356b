#pragma once

#include "support/programend.h"
#include "support/tempappdir.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

// The real editor, started as a designer starts it and watched from outside.

// A level of earth only: building its record puts walls around it, so the
// slot file shows whether the level was saved.
QByteArray earthOnlyRecord();
QByteArray savedEarthOnlyRecord();

// An application folder with a copy of the editor in it and `levelOne` as
// the slot file of level 1.
struct EditorFolder : TempAppDir {
    explicit EditorFolder(const QByteArray &levelOne = earthOnlyRecord());
    QString program() const { return file("qe"); }
};

// The line that tells on standard error that `path` could not be written.
QByteArray failedWriteLine(const QString &path);

// The test's environment, with no screen.
QProcessEnvironment withoutScreen();

// Starts the editor of `app` in `editor` with `arguments`, with SIGTERM,
// SIGHUP and SIGINT at their default action; `inChild` runs in the new
// process before the program does (limits, signal dispositions).
bool startEditor(QProcess &editor, const EditorFolder &app, const QProcessEnvironment &environment = withoutScreen(),
                 const std::function<void()> &inChild = {}, const QStringList &arguments = {});

// Sends `signal` to the editor while it runs; false when it has ended. (A
// plain kill of an ended process's id 0 would signal the whole test run.)
bool sendSignal(const QProcess &editor, int signal);

// A set of signals, as /proc shows them.
constexpr quint64 signalBit(int signal) { return quint64(1) << (signal - 1); }
// The signals that process `pid` catches ("SigCgt") or ignores ("SigIgn").
quint64 signalMask(qint64 pid, const char *field);
// Waits up to 20 s until process `pid` catches all of `wanted` itself.
bool waitUntilCatching(qint64 pid, quint64 wanted);
