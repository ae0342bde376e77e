/*
 * Switches a document window between editing, preview and split views, and keeps the left
 * toolbar's buttons and the menu items in step. The browser comes from a module loaded on first
 * need: ensureBrowser resolves its factory once, remembers a failure so the warning appears once,
 * and gives each window its own page view. preparePage decides what the browser shows, the saved
 * file or a temporary UTF-8 copy of an unsaved text. The shared screenhalf flag carries the split
 * choice from window to window and is applied on activation.
 */
#include "WebPreview.h"

#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QLibrary>
#include <QSaveFile>
#include <QToolBar>

WebPreview::WebPreview(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_context(window.context())
{
}

bool WebPreview::ensureBrowser(DocWindow *doc)
{
    if (doc->pageView())
        return true;
    // The resolved factory is kept for all windows, and a failed search is not repeated.
    if (!m_create && !m_moduleFailed) {
        QStringList tried;
        // Candidates are tried in order and the first one exporting the factory wins; the errors
        // of the others are collected.
        for (const QString &candidate : m_context.previewModules) {
            QLibrary module(candidate);
            if (auto create = module.resolve("vorna_create_page_view")) {
                m_create = reinterpret_cast<void *>(create);
                break;
            }
            tried << QDir::toNativeSeparators(candidate) + QStringLiteral(": ") + module.errorString();
        }
        if (!m_create) {
            m_moduleFailed = true;
            // The warning lists each candidate with its load error, one per line.
            m_context.prompts.message(m_context.texts.msgPreviewMissing + QStringLiteral("\n") + tried.join(QLatin1Char('\n')),
                                      m_context.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        }
    }
    if (!m_create)
        return false;
    // The factory is called with the window, and the window takes ownership of the page view.
    PageView *page = reinterpret_cast<CreatePageView>(m_create)(doc);
    doc->setPageView(std::unique_ptr<PageView>(page));
    return true;
}

QString WebPreview::preparePage(DocWindow *doc)
{
    // A document that is not isUnsaved is saved first and its caption, with forward slashes, is
    // the page; a failed save returns an empty path.
    if (!doc->isUnsaved())
        return m_window.documents().docSave(doc) ? QDir::fromNativeSeparators(doc->caption()) : QString();
    // The page goes out as UTF-8 with a byte-order mark, so the browser reads
    // the letters right whatever the page declares.
    m_context.paths.ensureWritableFolders();
    // One temporary page in the cache folder serves every unsaved document and is overwritten each
    // time.
    const QString path = m_context.paths.tempPage();
    QSaveFile file(path);
    const QByteArray bytes = TextFile::encode(doc->rtbText()->text(), {TextFormat::Encoding::Utf8Bom, TextFormat::LineEnding::LF});
    // QSaveFile replaces the file only on commit, so any failure leaves the previous page and
    // returns an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QString();
    return path;
}

void WebPreview::navigate(DocWindow *doc)
{
    const QString path = preparePage(doc);
    // Nothing is loaded when no page could be prepared or the window has no browser.
    if (!path.isEmpty() && doc->pageView())
        doc->pageView()->navigate(path);
}

void WebPreview::setButtons(bool editPressed, bool viewPressed, bool pageCommands, bool splitPressed)
{
    QToolBar *bar = m_window.tobPanLeft();
    m_window.button(bar, QStringLiteral("edit"))->setChecked(editPressed);
    m_window.button(bar, QStringLiteral("view"))->setChecked(viewPressed);
    m_window.button(bar, QStringLiteral("screenhalf"))->setChecked(splitPressed);
    // Refresh and back only make sense with a page shown.
    CommandRegistry::setRuleEnabled(m_window.button(bar, QStringLiteral("refresh")), pageCommands);
    CommandRegistry::setRuleEnabled(m_window.button(bar, QStringLiteral("back")), pageCommands);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mDrefresh")), pageCommands);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mDback")), pageCommands);
    m_window.menuItem(QStringLiteral("mDscreenhalf"))->setChecked(splitPressed);
}

void WebPreview::dWebView(DocWindow *doc)
{
    // Without a browser the window keeps its current view and buttons.
    if (!doc || !ensureBrowser(doc))
        return;
    setButtons(false, true, true, false);
    doc->setView(DocWindow::View::Preview);
    navigate(doc);
}

void WebPreview::dWebEdit(DocWindow *doc)
{
    // The buttons are reset even when there is no window.
    setButtons(true, false, false, false);
    if (!doc)
        return;
    doc->setView(DocWindow::View::Editing);
    doc->rtbText()->setFocus();
}

void WebPreview::showSplit(DocWindow *doc)
{
    // No browser: split view falls back to editing.
    if (!ensureBrowser(doc)) {
        dWebEdit(doc);
        return;
    }
    setButtons(false, false, true, true);
    doc->setView(DocWindow::View::Split);
    doc->rtbText()->setFocus();
    navigate(doc);
}

void WebPreview::dWebScreenHalf(DocWindow *doc)
{
    if (!doc)
        return;
    // The window's check mark is its split view; the flag follows the new mark.
    m_context.shell.screenhalf = doc->view() != DocWindow::View::Split;
    // The flag was just flipped against the current view: a split window goes back to editing, any
    // other goes to split.
    if (m_context.shell.screenhalf)
        showSplit(doc);
    else
        dWebEdit(doc);
}

void WebPreview::dWebRefresh(DocWindow *doc)
{
    if (!doc)
        return;
    // The page is written again so the reload shows the current text.
    preparePage(doc);
    if (doc->pageView())
        doc->pageView()->reload();
}

void WebPreview::dWebBrowser(DocWindow *doc)
{
    if (!doc)
        return;
    // The page opens in the desktop's own browser instead of the built-in one.
    const QString path = preparePage(doc);
    if (!path.isEmpty())
        m_context.desktop.open(QUrl::fromLocalFile(path));
}

void WebPreview::back(DocWindow *doc)
{
    if (doc && doc->pageView())
        doc->pageView()->back();
}

void WebPreview::activated(DocWindow *doc)
{
    // Activation applies the remembered split choice; any other window is put into editing.
    if (m_context.shell.screenhalf)
        showSplit(doc);
    else
        dWebEdit(doc);
}
