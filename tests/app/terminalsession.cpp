/*
 * Runs an interactive bash on a pseudo-terminal, as a terminal window would, so that a test can
 * type a command, find the program the shell started, signal both and wait for the program's end.
 * The constructor forks the shell and waits for its first prompt; start types the program's path
 * and looks for it among the shell's children in /proc; waitForJobEnd then reaps it. The test
 * process is a child subreaper while the session lives, so a job orphaned by the shell's end is
 * reparented to the test and can be waited for. The master side is nonblocking and is drained
 * during every wait so the shell is never held up writing to it.
 */
#include "app/terminalsession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Every wait in the session gives up after 20 s.
constexpr int kWaitMs = 20000;
const QByteArray kPrompt = "qe-test$ ";

// The test's environment, with a plain prompt, no history file and a terminal
// that wants no escape sequences; made before the fork, which may then only
// call what is safe there.
std::vector<QByteArray> shellEnvironment()
{
    std::vector<QByteArray> variables;
    // The three variables are dropped here and appended below with fixed values, so each appears
    // exactly once.
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        if (!entry.startsWith("PS1=") && !entry.startsWith("HISTFILE=") && !entry.startsWith("TERM="))
            variables.push_back(entry);
    }
    variables.push_back("PS1=" + kPrompt);
    variables.push_back("HISTFILE=");
    variables.push_back("TERM=dumb");
    return variables;
}

// "pid (name) state ...": the state of process `pid`; empty when there is
// no such process.
std::optional<char> processState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The name in parentheses may itself hold ')' or spaces, so the state is taken two bytes past
    // the last ')'; in "42 (qe) S 1" the last ')' is at 6 and the state 'S' at 8.
    const qsizetype state = line.lastIndexOf(')') + 2;
    // No ')' gives 1, caught by the first test; a line ending at or just after ')' is caught by
    // the second.
    if (state < 2 || state >= line.size())
        return std::nullopt;
    return line[state];
}

} // namespace

TerminalSession::TerminalSession(const QString &folder)
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::vector<QByteArray> variables = shellEnvironment();
    // envp points into the buffers of variables, which must stay alive until execve.
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);
    // Without rc and profile files the user's own start-up cannot change the prompt or the
    // environment.
    const char *argv[] = {"bash", "--norc", "--noprofile", "+o", "history", "-i", nullptr};

    // forkpty makes the slave side the child's controlling terminal and standard streams and puts
    // the master side in master_.
    shell_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
    if (shell_ == 0) {
        // As a terminal window starts its shell: every signal at its default.
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGCHLD})
            ::sigaction(signal, &byDefault, nullptr);
        // The signal mask is kept across exec, so it is emptied here, or signals blocked in the
        // test would stay blocked in the shell.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // When chdir or execve fails the child exits with 127, and no prompt ever comes, so ready_
        // stays false.
        if (::chdir(where.constData()) == 0)
            ::execve("/bin/bash", const_cast<char **>(argv), envp.data());
        ::_exit(127);
    }
    if (shell_ < 0)
        return;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // True only when the first prompt arrived within 20 s.
    ready_ = readUntil(kPrompt);
}

TerminalSession::~TerminalSession()
{
    // Closing the master side first hangs up the shell's terminal before anything is killed.
    close();
    // One that a failed test left running.
    if (job_ > 0 && ::kill(job_, SIGKILL) == 0)
        ::waitpid(job_, nullptr, 0);
    // Killed and then waited for, so no zombie outlives the session.
    if (shell_ > 0) {
        ::kill(shell_, SIGKILL);
        ::waitpid(shell_, nullptr, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

bool TerminalSession::readAvailable(QByteArray *seen)
{
    char bytes[4096];
    ssize_t n;
    // Reads until the nonblocking read has nothing more; true only when it stopped for EAGAIN or
    // EINTR, so end of file or an error such as a hung-up terminal gives false.
    while ((n = ::read(master_, bytes, sizeof bytes)) > 0)
        seen->append(bytes, n);
    return n < 0 && (errno == EAGAIN || errno == EINTR);
}

bool TerminalSession::readUntil(const QByteArray &text)
{
    QByteArray seen;
    QElapsedTimer clock;
    clock.start();
    // poll waits up to 100 ms for output so the loop does not spin; its result is not checked,
    // readAvailable decides.
    while (!seen.contains(text) && clock.elapsed() < kWaitMs) {
        pollfd readable = {master_, POLLIN, 0};
        ::poll(&readable, 1, 100);
        if (!readAvailable(&seen))
            return false;
    }
    return seen.contains(text);
}

bool TerminalSession::type(const QByteArray &keys)
{
    // The master is nonblocking, so a full terminal buffer shows up here as a short write and
    // false.
    return ::write(master_, keys.constData(), size_t(keys.size())) == keys.size();
}

bool TerminalSession::start(const QString &program)
{
    // Single quotes keep spaces and shell characters literal; a path holding a quote would break
    // that quoting, so it is refused.
    if (program.contains('\'') || !type("'" + QFile::encodeName(program) + "'\n"))
        return false;
    // The shell's child, once it has become the program.
    const QString wanted = QFileInfo(program).canonicalFilePath();
    const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(shell_);
    QElapsedTimer clock;
    clock.start();
    do {
        QFile list(children);
        const QByteArray pids = list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
        for (const QByteArray &pid : pids.split(' ')) {
            // The children file separates pids by spaces and may end with one, which gives an
            // empty piece that is skipped.
            if (!pid.trimmed().isEmpty() && QFile::symLinkTarget("/proc/" + pid.trimmed() + "/exe") == wanted) {
                job_ = pid_t(pid.trimmed().toInt());
                return true;
            }
        }
        QByteArray output;
        // The shell echoes the typed command, among other output.
        readAvailable(&output); // keeps the terminal's buffer from filling
        QThread::msleep(5);
    } while (clock.elapsed() < kWaitMs);
    return false;
}

void TerminalSession::signalShellAndJob(int signal) const
{
    // A process whose pid is no longer known, -1, is skipped.
    for (const pid_t process : {shell_, job_})
        if (process > 0)
            ::kill(process, signal);
}

void TerminalSession::close()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

void TerminalSession::reapShell()
{
    // Reaped as soon as it ends, with shell_ set to -1, so the destructor does not kill a pid that
    // another process may have taken.
    if (shell_ > 0 && ::waitpid(shell_, nullptr, WNOHANG) == shell_)
        shell_ = -1;
}

TerminalSession::End TerminalSession::waitForJobEnd()
{
    End end;
    QElapsedTimer clock;
    clock.start();
    while (!end.ended && clock.elapsed() < kWaitMs) {
        QByteArray output;
        if (master_ >= 0)
            readAvailable(&output);
        reapShell();
        // While the shell lives the job is its child, not the test's, and waitpid fails with
        // ECHILD; after the shell ends the job is reparented here and its status can be collected.
        const pid_t reaped = ::waitpid(job_, &end.status, WNOHANG);
        if (reaped == job_) {
            end.ended = end.statusKnown = true;
        } else if (reaped < 0 && errno == ECHILD) {
            // Still the shell's: gone, or a zombie that the shell is to take.
            const auto state = processState(job_);
            // Seen only from outside: a zombie or a missing process counts as ended, with
            // statusKnown left false.
            end.ended = !state || *state == 'Z';
        }
        if (!end.ended)
            QThread::msleep(5);
    }
    // Cleared only when it ended, so after a timeout the destructor still kills the job.
    if (end.ended)
        job_ = -1;
    return end;
}
