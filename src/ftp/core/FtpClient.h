#pragma once

#include "FtpSession.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

// What one job of the worker brought back.
struct FtpReply
{
    FtpStatus change;              // the change of folder that came first, if the job made one
    FtpStatus status;              // the job's own step
    QList<FtpEntry> entries;       // a listing
    QByteArray certificate;        // the server's certificate (DER) when it was refused
};

// The FTP session on a worker thread, so the window stays live while a slow or
// dead server keeps a call waiting. Jobs run one after another in the order
// given; each one's answer comes back on the thread that owns this object.
class FtpClient : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<FtpReply(FtpSession &)>;
    using Done = std::function<void(const FtpReply &)>;

    explicit FtpClient(QObject *parent = nullptr);
    // Cancels what runs, says goodbye to the server and waits for the worker:
    // a cancelled call ends within about a second.
    ~FtpClient() override;

    void run(Work work, Done done = {});
    // A job nobody waits for (saying goodbye): it neither makes the client busy
    // nor answers.
    void post(std::function<void(FtpSession &)> work);
    // Ends the running job (and any queued one) with FtpError::Cancelled.
    void cancel();
    // Jobs given and not yet answered.
    bool busy() const { return m_pending > 0; }

    // A progress callback for a transfer job; reports reach progress() a few
    // times a second, on the owner's thread.
    FtpSession::Progress reporter();

signals:
    void progress(qint64 done, qint64 total);
    void busyChanged(bool busy);

private:
    QThread m_thread;
    QObject *m_worker = nullptr;
    std::unique_ptr<FtpSession> m_session;
    int m_pending = 0;
};
