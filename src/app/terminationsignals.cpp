#include "app/terminationsignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Read by the handler, on whichever thread the signal lands.
std::atomic<int> writeEnd{-1};

// Signals that arrive together are one request: a terminal's hangup comes
// from the kernel and again from the shell, a session's end as SIGTERM, then
// SIGHUP. Only one that comes later, while the program still runs (a saving
// that hangs), ends it, as a second Ctrl+C is meant to.
constexpr std::int64_t kOneRequestNs = 2'000'000'000;
constexpr std::int64_t kNoSignalYet = -1;
std::atomic<std::int64_t> firstSignalAt{kNoSignalYet};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the handler may not wait for a lock");

std::int64_t monotonicNs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The default action of `signal`, taken once the handler returns: the signal
// is blocked while its handler runs.
void endBySignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// Only what is safe in a signal handler: the clock, one write, errno kept. A
// socket whose buffer is full already holds the news.
void onSignal(int signal)
{
    const int saved = errno;
    const std::int64_t now = monotonicNs();
    std::int64_t first = kNoSignalYet;
    if (firstSignalAt.compare_exchange_strong(first, now)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    } else if (now - first > kOneRequestNs) {
        endBySignal(signal);
    }
    errno = saved;
}
} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0)
        return; // the signals keep ending the program as before
    writeEnd = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction inherited = {};
        ::sigaction(signal, nullptr, &inherited);
        // One that the program was started to ignore (nohup) stays ignored.
        if (inherited.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

void TerminationSignals::readSignal()
{
    char bytes[64];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    emit received();
}
