#include "app/terminationsignals.h"

#include "app/onerequest.h"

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

// The first signal's time. A 32-bit atomic is changed without a lock on every
// architecture Debian builds Qt for: ARM before v6 through the kernel's
// compare-and-swap helper, which is why clang calls it only "sometimes"
// lock-free there.
std::atomic<std::uint32_t> firstSignalAt{onerequest::kNone};
static_assert(ATOMIC_INT_LOCK_FREE != 0 && sizeof(int) == sizeof(std::uint32_t), "the handler may not wait for a lock");

std::uint32_t monotonicMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint32_t(now.tv_sec) * 1000u + std::uint32_t(now.tv_nsec / 1'000'000);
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
    const std::uint32_t now = onerequest::stamp(monotonicMs());
    std::uint32_t first = onerequest::kNone;
    if (firstSignalAt.compare_exchange_strong(first, now)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    } else if (!onerequest::sameRequest(first, now)) {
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
