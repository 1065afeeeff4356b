#include "app/xserver.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace {
constexpr int kWaitMs = 20000;
}

XServer::XServer(QSize screen, int dpi)
{
    // Xvfb picks a free display and names it on standard output. It keeps
    // the resources when xrdb, so far its only client, disconnects.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                           QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.endsWith('\n') && server_.waitForReadyRead(std::max(0, kWaitMs - int(clock.elapsed()))))
        number += server_.readAllStandardOutput();
    if (!number.endsWith('\n'))
        return;
    display_ = ':' + QString::fromLatin1(number.trimmed());

    QProcess resources;
    resources.setProcessEnvironment(environment());
    resources.start("xrdb", {"-nocpp", "-merge"});
    resources.write(QString("Xft.dpi: %1\n").arg(dpi).toLatin1());
    resources.closeWriteChannel();
    ready_ = resources.waitForFinished(kWaitMs) && resources.exitStatus() == QProcess::NormalExit && resources.exitCode() == 0;
}

XServer::~XServer()
{
    server_.terminate();
    if (!server_.waitForFinished(5000))
        server_.kill();
    server_.waitForFinished();
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

std::optional<QByteArray> XServer::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(kWaitMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

QString XServer::waitForWindow(qint64 pid, const QString &name, const QString &except) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        const auto found = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", name});
        for (const QByteArray &line : found.value_or(QByteArray()).split('\n'))
            if (!line.isEmpty() && QString::fromLatin1(line) != except)
                return QString::fromLatin1(line);
        QThread::msleep(20);
    } while (clock.elapsed() < kWaitMs);
    return QString();
}

QSize XServer::windowSize(const QString &window) const
{
    QSize size;
    for (const QByteArray &line : xdotool({"getwindowgeometry", "--shell", window}).value_or(QByteArray()).split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

QSize XServer::screenSize() const
{
    const QList<QByteArray> numbers = xdotool({"getdisplaygeometry"}).value_or(QByteArray()).trimmed().split(' ');
    return numbers.size() == 2 ? QSize(numbers[0].toInt(), numbers[1].toInt()) : QSize();
}
