/*
 * Manages the preview side of document windows. The page view comes from a plug-in module, loaded
 * once on first need through a factory function. A window's view switches between editing, preview
 * and split, and the ShellState screenhalf flag decides which one a window gets when it is
 * activated. Saved pages are previewed from their file after docSave, and untitled ones from a
 * temporary page. While live preview is on and a page view is shown, each edit restarts a
 * per-window single-shot timer, and when the timer fires the current text is shown in place.
 */
#include "WebPreview.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "Texts.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>

WebPreview::WebPreview(ActiveDocument &active, ShellState &shell, const EditorSettings &editor, const UserServices &user,
                       const QStringList &previewModules, DocumentController &documents, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_editor(editor)
    , m_user(user)
    , m_previewModules(previewModules)
    , m_documents(documents)
{
    connect(&active, &ActiveDocument::activated, this, [this](DocWindow *doc) {
        // Activations without a window are ignored.
        if (doc)
            activated(doc);
    });
    connect(&active, &ActiveDocument::created, this, &WebPreview::follow);
}

void WebPreview::follow(DocWindow *doc)
{
    // The timer is the window's: a window closed while a refresh is pending
    // takes its refresh with it.
    auto *pause = new QTimer(doc);
    pause->setObjectName(QStringLiteral("livePreviewTimer"));
    pause->setSingleShot(true);
    // Each change restarts the timer, so steady typing keeps postponing the refresh until a pause
    // of kLiveDelayMs.
    pause->setInterval(kLiveDelayMs);
    connect(pause, &QTimer::timeout, this, [this, doc] { showLive(doc); });
    connect(doc->document().textDocument(), &QTextDocument::contentsChanged, pause, [this, doc, pause] {
        if (followsTyping(doc))
            pause->start();
    });
}

bool WebPreview::followsTyping(const DocWindow *doc) const
{
    // All three must hold: the option is on, the window has a page view, and that view is not in
    // editing mode.
    return m_editor.livePreview && doc->pageView() && doc->view() != DocWindow::View::Editing;
}

QString WebPreview::livePath(const DocWindow *doc) const
{
    const Document &document = doc->document();
    if (!document.isUntitled())
        return QFileInfo(document.path()).absoluteFilePath();
    // Untitled documents use the temporary page's path, the same file preparePage writes.
    return QFileInfo(m_user.paths.tempPage()).absoluteFilePath();
}

void WebPreview::showLive(DocWindow *doc)
{
    if (followsTyping(doc))
        doc->pageView()->showText(doc->document().text(), livePath(doc));
}

bool WebPreview::ensureBrowser(DocWindow *doc)
{
    if (doc->pageView())
        return true;
    // Loading is tried at most once. After a failure, m_moduleFailed stops further attempts and
    // messages. The candidates are tried in order, and the first one that exports the symbol is
    // used.
    if (!m_create && !m_moduleFailed) {
        QStringList tried;
        for (const QString &candidate : m_previewModules) {
            // QLibrary's destructor does not unload the library, so the resolved pointer stays
            // usable after this scope.
            QLibrary module(candidate);
            if (auto create = module.resolve("vorna_create_page_view")) {
                m_create = reinterpret_cast<void *>(create);
                break;
            }
            tried << QDir::toNativeSeparators(candidate) + QStringLiteral(": ") + module.errorString();
        }
        if (!m_create) {
            m_moduleFailed = true;
            m_user.prompts.message(m_user.texts.msgPreviewMissing + QStringLiteral("\n") + tried.join(QLatin1Char('\n')),
                                      m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        }
    }
    if (!m_create)
        return false;
    PageView *page = reinterpret_cast<CreatePageView>(m_create)(doc);
    // The window owns the created view.
    doc->setPageView(std::unique_ptr<PageView>(page));
    return true;
}

QString WebPreview::preparePage(DocWindow *doc)
{
    if (!doc->document().isUntitled())
        return m_documents.docSave(doc) ? doc->document().path() : QString();
    // The page goes out as UTF-8 with a byte-order mark, so the browser reads
    // the letters right whatever the page declares.
    m_user.paths.ensureWritableFolders();
    const QString path = m_user.paths.tempPage();
    QSaveFile file(path);
    const QByteArray bytes = TextFile::encode(doc->document().text(), {TextFormat::Encoding::Utf8Bom, TextFormat::LineEnding::LF});
    // QSaveFile replaces the file only on commit, so a failed write leaves the earlier page as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QString();
    return path;
}

void WebPreview::navigate(DocWindow *doc)
{
    const QString path = preparePage(doc);
    if (!path.isEmpty() && doc->pageView())
        doc->pageView()->navigate(path);
}

void WebPreview::dWebView(DocWindow *doc)
{
    if (!doc || !ensureBrowser(doc))
        return;
    doc->setView(DocWindow::View::Preview);
    navigate(doc);
}

void WebPreview::dWebEdit(DocWindow *doc)
{
    if (!doc)
        return;
    doc->setView(DocWindow::View::Editing);
    doc->rtbText()->setFocus();
}

void WebPreview::showSplit(DocWindow *doc)
{
    // Without a browser, the window falls back to editing.
    if (!ensureBrowser(doc)) {
        dWebEdit(doc);
        return;
    }
    doc->setView(DocWindow::View::Split);
    doc->rtbText()->setFocus();
    navigate(doc);
}

void WebPreview::dWebScreenHalf(DocWindow *doc)
{
    if (!doc)
        return;
    // The window's check mark is its split view; the flag follows the new mark.
    m_shell.screenhalf = doc->view() != DocWindow::View::Split;
    if (m_shell.screenhalf)
        showSplit(doc);
    else
        dWebEdit(doc);
}

void WebPreview::dWebRefresh(DocWindow *doc)
{
    if (!doc)
        return;
    // The page is saved or written before the reload, even with no page view; the result is not
    // used.
    preparePage(doc);
    if (!doc->pageView())
        return;
    // A page that follows the typing shows the text as it is now.
    const QUrl shown = doc->pageView()->url();
    // The live text is shown only when the view is not showing a local file and its URL path
    // equals livePath. Otherwise the view reloads.
    if (followsTyping(doc) && !shown.isLocalFile() && shown.path() == livePath(doc))
        showLive(doc);
    else
        doc->pageView()->reload();
}

void WebPreview::dWebBrowser(DocWindow *doc)
{
    if (!doc)
        return;
    const QString path = preparePage(doc);
    if (!path.isEmpty())
        m_user.desktop.open(QUrl::fromLocalFile(path));
}

void WebPreview::back(DocWindow *doc)
{
    if (doc && doc->pageView())
        doc->pageView()->back();
}

void WebPreview::activated(DocWindow *doc)
{
    // The flag applies to every window that becomes active.
    if (m_shell.screenhalf)
        showSplit(doc);
    else
        dWebEdit(doc);
}
