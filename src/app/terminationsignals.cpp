#include "app/terminationsignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Read by the handler, on whichever thread the signal lands.
std::atomic<int> writeEnd{-1};

// Only what is safe in a signal handler: one write, errno kept. A socket
// whose buffer is full already holds the news.
void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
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
    // Taken once, a signal has its default action again: the same signal a
    // second time ends the program at once, also when the saving hangs. Each
    // signal only for itself, since a shutdown sends SIGHUP right after SIGTERM.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t k = 0; k < std::size(kSignals); ++k) {
        ::sigaction(kSignals[k], nullptr, &previous_[k]);
        // One that the program was started to ignore (nohup) stays ignored.
        if (previous_[k].sa_handler != SIG_IGN)
            ::sigaction(kSignals[k], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    for (size_t k = 0; k < std::size(kSignals); ++k)
        ::sigaction(kSignals[k], &previous_[k], nullptr);
    writeEnd = -1;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void TerminationSignals::readSignal()
{
    char bytes[64];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    emit received();
}
