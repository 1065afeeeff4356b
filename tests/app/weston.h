#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>

// A private Wayland compositor for one test: weston's headless backend with
// one output of `output` pixels at the whole scale `scale`, in a runtime
// folder of its own.
class Weston {
public:
    Weston(QSize output, int scale);
    ~Weston();
    Weston(const Weston &) = delete;
    Weston &operator=(const Weston &) = delete;

    // False when weston did not open its socket, or a Qt program could not
    // use it; then `problem` says what is missing and how to get it.
    bool isReady() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // The test's environment, for a Qt program on this compositor that
    // traces the protocol it speaks on standard error.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir runtime_;
    QProcess compositor_;
    QString problem_;
};

// What a client of the compositor asked for until it gave its first window
// a buffer, read from its protocol trace.
struct FirstBuffer {
    int connections = 0; // one for each application made
    int bufferScale = 0; // device pixels per surface pixel
    QSize size;          // in device pixels
};

// Reads `client`'s trace until its first buffer, for up to 20 s; an empty
// size when none came.
FirstBuffer waitForFirstBuffer(QProcess &client);
