#include "PageCheckJob.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>


PageCheckJob::PageCheckJob(QObject *parent)
    : QObject(parent)
{
}

PageCheckJob::~PageCheckJob()
{
    cancel();
}

void PageCheckJob::start(QString text, const PageCheck::Options &options)
{
    cancel();
    m_control = std::make_shared<PageCheck::Control>();
    m_options = options;
    m_watcher = new QFutureWatcher<PageReport>(this);
    QFutureWatcher<PageReport> *watcher = m_watcher;
    connect(watcher, &QFutureWatcher<PageReport>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher == m_watcher)
            done();
    });
    // The run holds the text and its control itself: nothing of ours is
    // touched from the worker.
    watcher->setFuture(QtConcurrent::run([text = std::move(text), options, control = m_control] {
        return PageCheck::run(text, options, control.get());
    }));
}

void PageCheckJob::cancel()
{
    if (m_control)
        m_control->cancelled = true;
    m_control.reset();
    // Its report is dropped when it comes; the watcher goes with it.
    m_watcher = nullptr;
}

int PageCheckJob::progress() const
{
    return m_control ? m_control->progress.load() : 0;
}

void PageCheckJob::done()
{
    const PageReport report = m_watcher->result();
    m_watcher = nullptr;
    m_control.reset();
    emit finished(report, m_options);
}
