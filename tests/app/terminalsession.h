#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// An interactive bash on a pseudo-terminal of its own, which is its
// controlling terminal: a designer's terminal window, with the test holding
// the master side. While a session lives, this process takes in the orphans of
// the shell, so a program started from it can be waited for once the shell
// has gone; a program left running is killed with the session.
class TerminalSession {
public:
    explicit TerminalSession(const QString &folder);
    ~TerminalSession();
    TerminalSession(const TerminalSession &) = delete;
    TerminalSession &operator=(const TerminalSession &) = delete;

    // False when the shell did not come to its prompt.
    bool isReady() const { return ready_; }

    // Types `keys` into the terminal, as a designer does.
    bool type(const QByteArray &keys);
    // Types `program` at the prompt, as a foreground job, and waits until it
    // runs: false when it did not come.
    bool start(const QString &program);
    pid_t job() const { return job_; }
    // Sends `signal` to the shell and to the job, while they are there.
    void signalShellAndJob(int signal) const;
    // Closes the terminal window: the master side goes.
    void close();

    // How the job ended, once it has.
    struct End {
        bool ended = false;       // within 20 s
        bool statusKnown = false; // false when the shell took the status
        int status = 0;           // as waitpid tells
    };
    End waitForJobEnd();

private:
    // What the terminal shows, read as it comes; false once it has closed.
    bool readAvailable(QByteArray *seen);
    bool readUntil(const QByteArray &text);
    void reapShell();

    int master_ = -1;
    pid_t shell_ = -1;
    pid_t job_ = -1;
    bool ready_ = false;
};
