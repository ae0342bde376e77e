#pragma once

#include <QStatusBar>

class QLabel;
class QMenu;
class QToolButton;

// picStatusBar, left to right: the logo (imgWeb), the file size, the changed
// mark, the caret counters, the date, the clock and the name day. It only shows
// what it is given; StatusWiring.cpp feeds it and answers its clicks.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    // The maker's web site behind imgWeb.
    static inline const QString kWebAddress = QStringLiteral("https://kalvi-editor.cz");

    explicit StatusBar(QWidget *parent = nullptr);

    void showChanged(bool changed);
    bool showsChanged() const;
    void setFileSizeText(const QString &text);
    QString fileSizeText() const;
    void setDateText(const QString &text);
    QString dateText() const;
    void setTimeText(const QString &text);
    QString timeText() const;
    void setNameDayText(const QString &text);
    QString nameDayText() const;

    // How the active document is stored ("UTF-8 · LF"); empty and disabled
    // without a document. A click opens encodingMenu(), which the wiring fills.
    void setEncodingText(const QString &text);
    QString encodingText() const;
    QToolButton *encodingButton() const { return m_lblEncoding; }
    QMenu *encodingMenu() const { return m_encodingMenu; }

    // Lines in the text, caret line and column (from 1), selected characters.
    // Ignored while suspended.
    void setCaret(int lines, int line, int column, int selection);

    // Undo and redo suspend the counters while they replay; resuming asks for
    // a fresh count (resumed()).
    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspended; }

    QLabel *imgChange() const { return m_imgChange; }
    QLabel *imgNoChange() const { return m_imgNoChange; }

signals:
    // The user clicked imgChange: save the document.
    void saveRequested();
    // The user clicked the file size, date, time or name day: type this text.
    void captionClicked(const QString &caption);
    // The user clicked the logo: open the web site.
    void webRequested();
    // Counting is back on after setSuspended(false).
    void resumed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_imgWeb;
    QLabel *m_lblFileSize;
    QLabel *m_imgChange;
    QLabel *m_imgNoChange;
    QLabel *m_lblTotalLine;
    QLabel *m_lblLine;
    QLabel *m_lblChar;
    QLabel *m_lblSelect;
    QToolButton *m_lblEncoding;
    QMenu *m_encodingMenu;
    QLabel *m_lblDate;
    QLabel *m_lblTime;
    QLabel *m_lblNameDay;
    bool m_suspended = false;
};
