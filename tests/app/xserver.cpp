/*
 * Runs a private Xvfb for one test and drives programs on it. The constructor starts Xvfb with
 * `-displayfd 1`, reads the display number it writes on standard output, then merges Xft.dpi with
 * xrdb and sets each monitor with xrandr; `ready_` becomes true only when every step succeeds.
 * Every client, xdotool included, runs through `runClient` with this server's environment and
 * counts as failed on a timeout, a crash or a nonzero status.
 */
#include "app/xserver.h"

#include "support/programend.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <csignal>

namespace {
constexpr int kWaitMs = 20000;
}

XServer::XServer(QSize screen, int dpi, const QStringList &monitors)
{
    // Xvfb picks a free display and names it on standard output. It keeps
    // the resources and monitors when xrdb and xrandr, so far its only
    // clients, disconnect.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                           QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // Each wait gets only the time left of the 20 s; a server that never started ends the loop at
    // once.
    while (!number.endsWith('\n') && server_.waitForReadyRead(std::max(0, kWaitMs - int(clock.elapsed()))))
        number += server_.readAllStandardOutput();
    if (!number.endsWith('\n'))
        return;
    // A line such as "5\n" gives the display name ":5".
    display_ = ':' + QString::fromLatin1(number.trimmed());

    // `-nocpp` keeps xrdb from preprocessing the input; with a dpi of 144 it merges "Xft.dpi:
    // 144".
    if (!runClient("xrdb", {"-nocpp", "-merge"}, QString("Xft.dpi: %1\n").arg(dpi).toLatin1()))
        return;
    for (const QString &monitor : monitors)
        if (!runClient("xrandr", QStringList{"--setmonitor"} + monitor.split(' ')))
            return;
    ready_ = true;
}

XServer::~XServer()
{
    endServer(server_);
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

std::optional<QByteArray> XServer::runClient(const QString &program, const QStringList &arguments,
                                             const QByteArray &input) const
{
    QProcess client;
    client.setProcessEnvironment(environment());
    client.start(program, arguments);
    client.write(input);
    // Closing the channel gives the client end of input, also when `input` is empty.
    client.closeWriteChannel();
    if (!client.waitForFinished(kWaitMs) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return std::nullopt;
    return client.readAllStandardOutput();
}

std::optional<QByteArray> XServer::xdotool(const QStringList &arguments) const
{
    return runClient("xdotool", arguments);
}

QString XServer::waitForWindow(qint64 pid, const QString &name, const QString &except) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        const auto found = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", name});
        // A failed search counts as no window, so polling goes on until a match or the deadline.
        for (const QByteArray &line : found.value_or(QByteArray()).split('\n'))
            if (!line.isEmpty() && QString::fromLatin1(line) != except)
                return QString::fromLatin1(line);
        // The do-while makes at least one search even when the deadline has passed.
        QThread::msleep(20);
    } while (clock.elapsed() < kWaitMs);
    return QString();
}

QRect XServer::windowGeometry(const QString &window) const
{
    QRect geometry;
    // `--shell` prints lines X=, Y=, WIDTH= and HEIGHT=; a failed run leaves the default, empty
    // QRect.
    for (const QByteArray &line : xdotool({"getwindowgeometry", "--shell", window}).value_or(QByteArray()).split('\n')) {
        if (line.startsWith("X="))
            geometry.moveLeft(line.mid(2).toInt());
        if (line.startsWith("Y="))
            geometry.moveTop(line.mid(2).toInt());
        if (line.startsWith("WIDTH="))
            geometry.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            geometry.setHeight(line.mid(7).toInt());
    }
    return geometry;
}

QSize XServer::primarySize() const
{
    const QList<QByteArray> numbers = xdotool({"getdisplaygeometry"}).value_or(QByteArray()).trimmed().split(' ');
    // Any output other than two numbers, a failed run included, gives an empty size.
    return numbers.size() == 2 ? QSize(numbers[0].toInt(), numbers[1].toInt()) : QSize();
}

bool XServer::end(int signal)
{
    const qint64 pid = server_.processId();
    // False without a process id, when kill fails, or when the server has not ended within 20 s.
    return pid > 0 && ::kill(pid_t(pid), signal) == 0 && server_.waitForFinished(kWaitMs);
}
