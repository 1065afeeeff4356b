#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// An interactive bash on a pseudo-terminal of its own, which is its
// controlling terminal: a designer's terminal window, with the test holding
// the master side. While a session lives, this process takes in the orphans of
// the shell, so a program started from it can be waited for once the shell
// has gone.
class TerminalSession {
public:
    explicit TerminalSession(const QString &folder);
    ~TerminalSession();
    TerminalSession(const TerminalSession &) = delete;
    TerminalSession &operator=(const TerminalSession &) = delete;

    // False when the shell did not come to its prompt.
    bool isReady() const { return ready_; }
    pid_t shell() const { return shell_; }

    // Types `program` at the prompt, as a foreground job, and waits until it
    // runs: its process id, or -1.
    pid_t start(const QString &program);
    // Closes the terminal window: the master side goes.
    void close();

    // How a process started from the shell ended, once it has.
    struct End {
        bool ended = false;       // within 20 s
        bool statusKnown = false; // false when the shell took the status
        int status = 0;           // as waitpid tells
    };
    End waitForEnd(pid_t job);

private:
    // What the terminal shows, read as it comes; false once it has closed.
    bool readAvailable(QByteArray *seen);
    bool readUntil(const QByteArray &text);
    void reapShell();

    int master_ = -1;
    pid_t shell_ = -1;
    bool ready_ = false;
};
