#pragma once

#include "PageView.h"
#include "RichTextBox.h"
#include "UndoHistory.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMdiSubWindow;
class Ruler;

// One document: its text (rtbText), the ruler strip of text mode (picRuler) and,
// once a preview has been asked for, a browser. The window owns the document's
// file state: its caption (full path, or "Vizuvu N"), the changed mark in the
// text's Tag, and the text's encoding and line endings.
class DocWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DocWindow(const QString &caption, QWidget *parent = nullptr);
    ~DocWindow() override;

    RichTextBox *rtbText() const { return m_text; }
    UndoHistory *history() const { return m_history; }
    Ruler *picRuler() const { return m_ruler; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool isUnsaved() const;

    bool isChanged() const { return m_text->tag() == QLatin1String("*"); }
    void setChanged(bool changed);

    // Text mode shows the ruler and edits with the rich view; web mode hides it
    // and edits with the plain-text view.
    void setTextMode(bool textMode);
    bool rulerVisible() const { return m_rulerVisible; }

    // Editing shows the text, preview the page, split both (text above).
    enum class View { Editing, Preview, Split };
    void setView(View view);
    View view() const { return m_view; }

    // The preview browser, made by the preview on first use.
    void setPageView(std::unique_ptr<PageView> page);
    PageView *pageView() const { return m_page.get(); }
    QWidget *browser() const { return m_page ? m_page->widget() : nullptr; }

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
    UndoHistory *m_history = nullptr;
    Ruler *m_ruler = nullptr;
    std::unique_ptr<PageView> m_page; // its widget is our child
    bool m_rulerVisible = true;
    View m_view = View::Editing;
};
