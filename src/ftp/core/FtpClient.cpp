/*
 * Runs FTP jobs on one worker thread by queuing lambdas to a worker object that lives there. Each
 * reply is queued back to this object's thread, so done callbacks run on the owner's thread in job
 * order. m_pending counts jobs not yet answered. busyChanged fires when the count moves from 0 to
 * 1 and back to 0. The session's cancel flag is cleared when a new batch starts and after the last
 * reply.
 */
#include "FtpClient.h"

#include <QElapsedTimer>

FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
    , m_session(std::make_unique<FtpSession>())
{
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    // The worker is deleted on its own thread once the thread's loop ends.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

FtpClient::~FtpClient()
{
    // Cancelling first ends a running job. The queued close runs after every job queued before it,
    // with the flag cleared so it can still reach the server.
    m_session->cancel();
    FtpSession *session = m_session.get();
    QMetaObject::invokeMethod(m_worker, [session] {
        session->resetCancel();
        session->close();
    }, Qt::QueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FtpClient::run(Work work, Done done)
{
    // The first job of a batch clears any earlier cancel.
    if (m_pending++ == 0) {
        m_session->resetCancel();
        emit busyChanged(true);
    }
    FtpSession *session = m_session.get();
    QMetaObject::invokeMethod(m_worker, [this, session, work = std::move(work), done = std::move(done)] {
        FtpReply reply = work(*session);
        QMetaObject::invokeMethod(this, [this, reply = std::move(reply), done] {
            if (--m_pending == 0)
                emit busyChanged(false);
            if (done)
                done(reply);
            // The flag is cleared only after the last done callback has run. A cancel therefore
            // stays set for every queued job until the last one is answered.
            if (m_pending == 0)
                m_session->resetCancel();
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void FtpClient::post(std::function<void(FtpSession &)> work)
{
    FtpSession *session = m_session.get();
    QMetaObject::invokeMethod(m_worker, [session, work = std::move(work)] { work(*session); }, Qt::QueuedConnection);
}

void FtpClient::cancel()
{
    if (m_pending > 0)
        m_session->cancel();
}

FtpSession::Progress FtpClient::reporter()
{
    auto clock = std::make_shared<QElapsedTimer>();
    // The first report always passes because the timer is not yet valid. Later reports pass once
    // 100 ms have gone by, or when the transfer is complete.
    return [this, clock](qint64 done, qint64 total) {
        // Curl calls this many times a second; the window needs a few.
        if (clock->isValid() && clock->elapsed() < 100 && done != total)
            return;
        clock->start();
        emit progress(done, total);
    };
}
