#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C in the terminal)
// as an event of the event loop: the handler only writes a byte to a socket,
// which the loop reads, so whatever is done about the signal runs as any
// other event does. Once it is made, these signals no longer end the program:
// all that arrive within 2 s of the first are one request; one that arrives
// later ends the program with its default action. One that was ignored when
// the program started stays ignored. One for the whole process: the handlers
// and their socket stay to its end, so that a signal of the same request that
// arrives while the program ends changes nothing.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);

signals:
    // Once, at the first of the signals.
    void received();

private:
    void readSignal();

    int sockets_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
};
