#pragma once

#include <QStatusBar>

class QLabel;

// picStatusBar: the changed mark, the file size and the date. The caret
// counters, clock and name day join it with the status issue's labels.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    void showChanged(bool changed);
    bool showsChanged() const;
    void setFileSizeText(const QString &text);
    QString fileSizeText() const;
    void setDateText(const QString &text);

    QLabel *imgChange() const { return m_imgChange; }
    QLabel *imgNoChange() const { return m_imgNoChange; }

signals:
    // The user clicked imgChange: save the document.
    void saveRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_imgChange;
    QLabel *m_imgNoChange;
    QLabel *m_lblFileSize;
    QLabel *m_lblDate;
};
