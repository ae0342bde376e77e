#include "DocWindow.h"

#include "DocLayout.h"
#include "Ruler.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

constexpr int kRulerHeightTwips = 280;
constexpr double kTwipsPerPixel = 15.0;

} // namespace

DocWindow::DocWindow(Document &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_text(new RichTextBox(document, this))
    , m_ruler(new Ruler(this))
{
    setObjectName(QStringLiteral("frmDoc"));
    m_text->setObjectName(QStringLiteral("rtbText"));
    m_text->setAccessibleName(QStringLiteral("Text dokumentu"));
    m_ruler->setAccessibleName(QStringLiteral("Pravítko"));
    setFocusProxy(m_text);
    showCaption();
    connect(&document, &Document::pathChanged, this, &DocWindow::showCaption);
    connect(&document, &Document::changedMarkChanged, this, &DocWindow::showCaption);
}

void DocWindow::showCaption()
{
    const QString caption = m_document.caption();
    setWindowTitle(caption);
    QMdiSubWindow *sub = subWindow();
    if (!sub)
        return;
    if (!m_changedMarkInTitle) {
        sub->setWindowTitle(caption);
        return;
    }
    // "[*]" is where the tab shows the changed mark; one in the name itself
    // is doubled so it stays as it is.
    QString title = caption;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    sub->setWindowTitle(title + QLatin1String("[*]"));
    sub->setWindowModified(m_document.isChanged());
}

void DocWindow::showChangedMarkInTitle(bool show)
{
    m_changedMarkInTitle = show;
    showCaption();
}

void DocWindow::setModeFonts(const QFont &text, const QFont &code)
{
    m_modeFonts = std::pair{text, code};
}

void DocWindow::setTextMode(bool textMode)
{
    // The font changes while the cheap plain layout is in place: after the
    // switch to web mode, before the switch to text mode. The rich layout then
    // lays the text out once, in the font it will show in.
    const auto useModeFont = [this, textMode] {
        if (!m_modeFonts)
            return;
        const QFont &font = textMode ? m_modeFonts->first : m_modeFonts->second;
        if (m_text->defaultFont() != font)
            m_text->setDefaultFont(font);
    };
    if (textMode)
        useModeFont();
    m_text->setViewKind(textMode ? RichTextBox::View::Rich : RichTextBox::View::Plain);
    if (!textMode)
        useModeFont();
    m_rulerVisible = textMode;
    m_ruler->setVisible(textMode);
    docLayout();
}

DocWindow::~DocWindow()
{
    // Everything that shows the document goes before the window reports its
    // end, since its owner may close the document on that report.
    setFocusProxy(nullptr);
    m_page.reset();
    delete m_text;
}

void DocWindow::setView(View view)
{
    m_view = view;
    QWidget *page = browser();
    // While only the page shows, the keys are the page's: the hidden text never
    // takes one, and activating the window focuses the page.
    const bool pageOnly = view == View::Preview && page;
    const bool textHadFocus = m_text->isAncestorOf(QApplication::focusWidget());
    setFocusProxy(pageOnly ? page : m_text);
    m_text->setVisible(!pageOnly);
    if (page)
        page->setVisible(view != View::Editing);
    docLayout();
    if (pageOnly && (textHadFocus || isActiveWindow()))
        page->setFocus();
}

void DocWindow::setPageView(std::unique_ptr<PageView> page)
{
    m_page = std::move(page);
    if (QWidget *w = browser()) {
        w->setParent(this);
        w->setVisible(m_view != View::Editing);
    }
    docLayout();
}

void DocWindow::docLayout()
{
    const int rulerHeight = int(kRulerHeightTwips / kTwipsPerPixel);
    const DocLayoutGeometry g = ::docLayout(width(), height(), m_view == View::Split, m_rulerVisible, rulerHeight);
    m_text->setGeometry(g.text);
    if (m_rulerVisible)
        m_ruler->setGeometry(g.ruler);
    if (QWidget *page = browser())
        page->setGeometry(g.browser);
}

QMdiSubWindow *DocWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void DocWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    docLayout();
}
