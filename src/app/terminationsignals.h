#pragma once

#include <QObject>
#include <csignal>
#include <iterator>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C in the terminal)
// as an event of the event loop: the handler only writes a byte to a socket,
// which the loop reads, so whatever is done about the signal runs as any
// other event does. While it lives, the first of each of these signals no
// longer ends the program; a second of the same does, and one that was
// ignored when the program started stays ignored.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // Once, at the first of the signals.
    void received();

private:
    void readSignal();

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction previous_[std::size(kSignals)] = {};
    int sockets_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
};
