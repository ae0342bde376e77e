#pragma once

#include "RichTextBox.h"

#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

// One document: its text (rtbText), the ruler strip of text mode (picRuler) and,
// once a preview has been asked for, a browser. The window owns the document's
// file state: its caption (full path, or "Vizuvu N"), the changed mark in the
// text's Tag, and the text's encoding and line endings.
class DocWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DocWindow(const QString &caption, QWidget *parent = nullptr);

    RichTextBox *rtbText() const { return m_text; }
    QWidget *picRuler() const { return m_ruler; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool isUnsaved() const;

    bool isChanged() const { return m_text->tag() == QLatin1String("*"); }
    void setChanged(bool changed);

    // Text mode shows the ruler and edits with the rich view; web mode hides it
    // and edits with the plain-text view.
    void setTextMode(bool textMode);
    bool rulerVisible() const { return m_rulerVisible; }

    // Split view (source above, page below) for DocLayout.
    void setSplitView(bool split);
    bool splitView() const { return m_split; }
    // The preview browser, created by the preview on first use.
    void setBrowser(QWidget *browser);
    QWidget *browser() const { return m_browser; }

    void docLayout();

    QMdiSubWindow *subWindow() const;

signals:
    void captionChanged(const QString &caption);
    void changedMarkChanged(bool changed);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_caption;
    RichTextBox *m_text = nullptr;
    QWidget *m_ruler = nullptr;
    QPointer<QWidget> m_browser;
    bool m_rulerVisible = true;
    bool m_split = false;
};
