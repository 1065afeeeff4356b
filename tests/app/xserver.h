#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// A private X server (Xvfb) for one test, with one screen of `screen`
// pixels, and the desktop's scale set as desktops set it: Xft.dpi in the
// server's resource database (96 is 100 %, 144 is 150 %). `monitors` divide
// the screen as `xrandr --setmonitor` does with each one's arguments
// ("name w/mmwxh/mmh+x+y output", a name starting with * is the primary).
// Windows are found and driven with xdotool.
class XServer {
public:
    XServer(QSize screen, int dpi, const QStringList &monitors = {});
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // False when Xvfb or xrdb could not do its part.
    bool isReady() const { return ready_; }
    // The server's display name, as ":N".
    QString display() const { return display_; }
    // The test's environment, for a Qt program on this server.
    QProcessEnvironment environment() const;

    // Runs xdotool with `arguments`: its output, or nothing when it failed.
    std::optional<QByteArray> xdotool(const QStringList &arguments) const;
    // A visible window of process `pid` whose name matches the regular
    // expression `name`, other than `except`, waited for up to 20 s; empty
    // when none came.
    QString waitForWindow(qint64 pid, const QString &name, const QString &except = QString()) const;
    // Where the window is on the screen, frame excluded.
    QRect windowGeometry(const QString &window) const;
    // The primary monitor's size, the screen's where it is one.
    QSize primarySize() const;
    // Ends the server with `signal` (SIGTERM as a logout ends it, SIGKILL as
    // a crash) and waits for it, up to 20 s; false when it did not end.
    bool end(int signal);

private:
    // Runs `program` on this server with `arguments` and `input` on its
    // standard input: its output, or nothing when it failed.
    std::optional<QByteArray> runClient(const QString &program, const QStringList &arguments,
                                        const QByteArray &input = QByteArray()) const;

    QProcess server_;
    QString display_;
    bool ready_ = false;
};
