#pragma once

#include <QObject>

class QSocketNotifier;

// The desktop ending the session (logout, shut-down) or `kill` sends SIGTERM or
// SIGHUP. Their default kills the program on the spot; while an object of this
// class lives, the signal only wakes the event loop (through a pipe the
// handler writes one byte into) and `received` says which one came, so the
// program can keep what it must and end in order.
//
// One object at a time per process: the handlers are the process's.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override; // the default handlers come back

    // False when the pipe or the handlers could not be set up (the signals
    // then keep their default).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
