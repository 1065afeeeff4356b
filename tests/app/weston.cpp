/*
 * Runs a private weston compositor for one test and reads back what a Qt client asked of it. The
 * constructor checks for Qt's Wayland plugin and a runtime folder, then starts weston's headless
 * backend with its socket in that folder, and waits up to 20 s for the socket file; any failure
 * leaves a message in `problem_` and stops there. `environment()` points a client at the same
 * folder and socket and turns on libwayland's protocol trace, which `waitForFirstBuffer` parses
 * from the client's standard error. The destructor ends weston through `endServer`.
 */
#include "app/weston.h"

#include "support/programend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
constexpr int kWaitMs = 20000;
const QString kSocket = QStringLiteral("wayland-qe");
const QString kInstall = QStringLiteral("%1 not installed; the tests' command, scripts/run-tests, installs it");
} // namespace

Weston::Weston(QSize output, int scale)
{
    // Qt's own plugin for Wayland comes in a package of its own.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    // This is checked first: without the plugin a Qt client cannot use the compositor even when
    // weston runs.
    if (platforms.entryList({"libqwayland-*.so"}).isEmpty()) {
        problem_ = kInstall.arg("Qt's Wayland plugin (Debian's qt6-wayland) is");
        return;
    }
    if (!runtime_.isValid()) {
        problem_ = "no runtime folder for weston: " + runtime_.errorString();
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    compositor_.setProcessEnvironment(environment);
    // The backend's size is in the output's own pixels, before its scale.
    compositor_.start("weston", {"--backend=headless-backend.so", "--no-config", "--socket=" + kSocket,
                                 QString("--scale=%1").arg(scale), QString("--width=%1").arg(output.width() / scale),
                                 QString("--height=%1").arg(output.height() / scale)});
    // Fails when the weston program cannot be launched at all, hence the message about installing
    // it.
    if (!compositor_.waitForStarted()) {
        problem_ = kInstall.arg("weston is");
        return;
    }
    // A client is answered only once weston has set up everything, so its
    // socket is enough.
    QElapsedTimer clock;
    clock.start();
    const auto listening = [this] { return QFileInfo::exists(runtime_.filePath(kSocket)); };
    // `waitForFinished(10)` is both the 10 ms pause between polls and an early stop when weston
    // exits before its socket appears.
    while (!listening() && !compositor_.waitForFinished(10) && clock.elapsed() < kWaitMs) {
    }
    if (!listening() || compositor_.state() != QProcess::Running)
        problem_ = "weston did not open its socket; it said:\n" + QString::fromLocal8Bit(compositor_.readAllStandardError());
}

Weston::~Weston()
{
    endServer(compositor_);
}

QProcessEnvironment Weston::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.insert("WAYLAND_DISPLAY", kSocket);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    // Qt's own title bar would widen the buffer beyond the window.
    environment.insert("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // libwayland then prints every request and event on standard error, which is what
    // `waitForFirstBuffer` reads.
    environment.insert("WAYLAND_DEBUG", "client");
    return environment;
}

FirstBuffer waitForFirstBuffer(QProcess &client)
{
    // "[time]  -> wl_shm_pool@15.create_buffer(new id wl_buffer@16, 0, 2691, 1851, 10764, 0)"
    static const QRegularExpression buffer(R"(create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),)");
    static const QRegularExpression bufferScale(R"(set_buffer_scale\((\d+)\))");
    FirstBuffer first;
    client.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    // Lines already buffered are used without waiting; otherwise it waits only for what is left of
    // the 20 s.
    while (clock.elapsed() < kWaitMs &&
           (client.canReadLine() || client.waitForReadyRead(std::max(0, kWaitMs - int(clock.elapsed()))))) {
        // A partial line stays buffered until the rest of it arrives.
        if (!client.canReadLine())
            continue;
        const QString line = QString::fromLatin1(client.readLine());
        // Each application opens a connection of its own and asks for its registry.
        if (line.contains("-> wl_display@1.get_registry("))
            ++first.connections;
        if (const auto match = bufferScale.match(line); match.hasMatch())
            first.bufferScale = match.captured(1).toInt();
        // The first buffer ends the reading, so only scales set before it count, the last of them
        // winning.
        if (const auto match = buffer.match(line); match.hasMatch()) {
            first.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
            return first;
        }
    }
    // On a timeout or a closed stream the size stays empty, with the counts seen so far.
    return first;
}
