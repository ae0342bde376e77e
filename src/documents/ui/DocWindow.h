#pragma once

#include "Document.h"
#include "PageView.h"
#include "RichTextBox.h"
#include "UndoHistory.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

class QMdiSubWindow;
class Ruler;

// The window of one document: its text (rtbText), the ruler strip of text mode
// (picRuler) and, once a preview has been asked for, a browser. It is a view
// over a Document and keeps no file state of its own: the caption is the
// document's.
//
// Ownership: the document controller owns the Document, which outlives every
// view of it; the window owns only its widgets.
class DocWindow : public QWidget
{
    Q_OBJECT
public:
    // The document must outlive the window.
    explicit DocWindow(Document &document, QWidget *parent = nullptr);
    ~DocWindow() override;

    Document &document() const { return m_document; }
    RichTextBox *rtbText() const { return m_text; }
    Ruler *picRuler() const { return m_ruler; }

    // Text mode shows the ruler and edits with the rich view; web mode hides it
    // and edits with the plain-text view.
    void setTextMode(bool textMode);
    // The fonts the text shows in, in text mode and in web mode; the mode
    // switch picks one. Neither is content: it never marks the document changed.
    void setModeFonts(const QFont &text, const QFont &code);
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
    // The caption in the window's frame or tab.
    void showCaption();
    // A tab shows the changed mark after the caption. A window's frame does
    // not: maximised, its title joins the main window's, which names the
    // document already.
    void showChangedMarkInTitle(bool show);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:

    Document &m_document;
    RichTextBox *m_text = nullptr;
    Ruler *m_ruler = nullptr;
    std::unique_ptr<PageView> m_page; // its widget is our child
    bool m_rulerVisible = true;
    bool m_changedMarkInTitle = false;
    std::optional<std::pair<QFont, QFont>> m_modeFonts; // text, code
    View m_view = View::Editing;
};
