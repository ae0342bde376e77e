#pragma once

#include "PageCheck.h"

#include <QObject>
#include <QString>
#include <memory>

template<typename T> class QFutureWatcher;

// One page check at a time, on a worker thread: the caller's thread never
// waits for the checker. A new start or cancel() lets the run going on finish
// on its own (it stops reading the page at once) and drops its report;
// so does destroying the job, so the window or the document may go any time.
class PageCheckJob : public QObject
{
    Q_OBJECT
public:
    explicit PageCheckJob(QObject *parent = nullptr);
    ~PageCheckJob() override;

    // Checks `text`; finished() follows unless the run is cancelled first.
    void start(QString text, const PageCheck::Options &options = {});
    void cancel();
    bool isRunning() const { return m_control != nullptr; }
    // How far the run has got, 0 to 1000.
    int progress() const;

signals:
    void finished(const PageReport &report, const PageCheck::Options &options);

private:
    void done();

    std::shared_ptr<PageCheck::Control> m_control;
    PageCheck::Options m_options;
    QFutureWatcher<PageReport> *m_watcher = nullptr;
};
