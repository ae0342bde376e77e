#pragma once

#include <QWidget>

class PageIssueModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;
struct PageIssue;
struct PageReport;

// The panel under the documents that lists what a page check found: a
// header with the counts, the progress of a check going on with its cancel
// button, and the findings. A double click or Enter on a finding asks to go
// to its place; Escape asks to go back to the text.
class PageCheckPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PageCheckPanel(QWidget *parent = nullptr);

    // Some ten lines of findings; the documents keep the rest.
    QSize sizeHint() const override;

    PageIssueModel &model() const { return *m_model; }
    QTreeView *list() const { return m_list; }
    QLabel *header() const { return m_header; }

    // A check is going on; the list empties.
    void showRunning();
    void setProgress(int perMille);
    void showReport(const PageReport &report);
    // The checked document went away: its findings point nowhere now.
    void showGone();

signals:
    void issueActivated(const PageIssue &issue);
    void cancelRequested();
    void tidyRequested();
    void closeRequested();
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProgress(bool running);

    PageIssueModel *m_model;
    QLabel *m_header;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QPushButton *m_tidy;
    QToolButton *m_close;
    QTreeView *m_list;
};
