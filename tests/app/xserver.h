#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// A private X server (Xvfb) for one test, with one screen of `screen`
// pixels, and the desktop's scale set as desktops set it: Xft.dpi in the
// server's resource database (96 is 100 %, 144 is 150 %). Windows are found
// and driven with xdotool.
class XServer {
public:
    XServer(QSize screen, int dpi);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // False when Xvfb or xrdb could not do its part.
    bool isReady() const { return ready_; }
    // The test's environment, for a Qt program on this server.
    QProcessEnvironment environment() const;

    // Runs xdotool with `arguments`: its output, or nothing when it failed.
    std::optional<QByteArray> xdotool(const QStringList &arguments) const;
    // A visible window of process `pid` whose name matches the regular
    // expression `name`, other than `except`, waited for up to 20 s; empty
    // when none came.
    QString waitForWindow(qint64 pid, const QString &name, const QString &except = QString()) const;
    QSize windowSize(const QString &window) const;
    QSize screenSize() const;

private:
    QProcess server_;
    QString display_;
    bool ready_ = false;
};
