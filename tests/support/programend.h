#pragma once

#include <QByteArray>
#include <QProcess>

// How a started program of the editor's ended.
struct ProgramEnd {
    bool finished = false; // by itself and normally, within its time
    int exitCode = -1;
    QByteArray standardError;
};

// Waits for `process` to end, killing it after 20 s: a hang is an outcome too.
inline ProgramEnd waitForEnd(QProcess &process)
{
    ProgramEnd end;
    end.finished = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit;
    if (!end.finished) {
        process.kill();
        process.waitForFinished();
    }
    end.exitCode = process.exitCode();
    end.standardError = process.readAllStandardError();
    return end;
}

// Ends a server that a test started: asked to end, killed after 5 s.
inline void endServer(QProcess &server)
{
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished();
}
