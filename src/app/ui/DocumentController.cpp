/*
 * Runs the document life cycle in the main window's MDI area: docNew makes each window, and
 * docOpen, docSave and docSaveAs go through loadInto and saveTo, which report failures in a
 * message box. Every close, from a command or from the frame's close box, passes through
 * eventFilter, which asks to save, may keep the window, and stores its window state for the next
 * new window. Activation updates menus, title, mode and status bar, and m_lastActivated skips the
 * per-document steps when the same window comes back. Once the last window has closed, the shell's
 * own menus return.
 */
#include "DocumentController.h"

#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentRules.h"
#include "MainWindow.h"
#include "ModeController.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>
#include <QToolBar>

namespace {

// Shows the busy pointer for as long as a command works.
struct BusyCursor
{
    // The override cursors form a stack, so nested BusyCursors, as when docOpen creates a window
    // and then loads into it, each restore only their own.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// Object names of the main tool bar buttons that every activation enables.
constexpr const char *kActivationButtons[] = {"close", "closeall", "save", "saveas", "cut", "copy", "paste",
                                              "search", "searchnext", "replacenext", "printview", "print",
                                              "undo", "redo", "help", "exit"};

// 0 is normal, 1 minimized and 2 maximized; docNew reads the same numbers back.
int windowStateOf(const QMdiSubWindow *sub)
{
    if (sub->isMinimized())
        return 1;
    if (sub->isMaximized())
        return 2;
    return 0;
}

} // namespace

DocumentController::DocumentController(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_context(window.context())
{
    // Qt also emits this with a null window once no window is active, which activated uses to
    // check for an empty shell.
    connect(window.mdiArea(), &QMdiArea::subWindowActivated, this, &DocumentController::activated);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any existing start page as it was. False when opening or committing fails.
bool DocumentController::dWebNew() const
{
    QSaveFile file(m_context.paths.startPage());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<HTML><HEAD><TITLE>document</TITLE></HEAD><BODY></BODY></HTML>\r\n");
    return file.commit();
}

DocWindow *DocumentController::docNew()
{
    BusyCursor busy;
    ShellState &state = m_context.shell;
    // The counter is never lowered, so untitled numbers are not reused after a window closes: the
    // third new document is numbered 3 even if the first two are gone.
    ++state.gDocCount;
    auto *doc = new DocWindow(DocumentRules::untitledCaption(state.gDocCount));

    // Load sequence of the window.
    if (!QFile::exists(m_context.paths.startPage())) {
        // The folders must exist before the start page can be written into them.
        m_context.paths.ensureWritableFolders();
        dWebNew();
    }
    QFont font(m_context.editor.fontName);
    font.setPointSizeF(m_context.editor.fontSize);
    doc->rtbText()->setDefaultFont(font);
    doc->rtbText()->setSelColor(Qt::black);
    doc->setTextMode(!state.webdoc);

    // Emitted before the window is added and activated, so whatever receivers connect here is in
    // place when activated runs.
    emit documentCreated(doc);
    QMdiSubWindow *sub = m_window.mdiArea()->addSubWindow(doc);
    // An accepted close deletes the frame and the document in it; closeDocument relies on this.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(QStringLiteral("frmDocFrame"));
    sub->setWindowTitle(doc->caption());
    // Every close of this frame, the close box included, goes to eventFilter first.
    sub->installEventFilter(this);
    // The frame's own menu would claim Ctrl+W and Ctrl+F4, which are the
    // document's Close and Exit.
    if (QMenu *system = sub->systemMenu())
        for (QAction *action : system->actions())
            action->setShortcuts({});
    // A changed caption retitles the main window only when its document is the active one.
    connect(doc, &DocWindow::captionChanged, this, [this, doc] {
        if (doc == m_window.activeDocument())
            showTitle(doc);
    });
    connect(doc, &DocWindow::changedMarkChanged, this, [this, doc](bool) {
        if (doc == m_window.activeDocument())
            showFileState(doc);
    });

    // The state the last closed window was in; a missing or non-numeric setting counts as 0, a
    // normal window.
    const auto windowState = SettingValue::toNumber(readSetting(m_context.ini, SettingKeys::DocWindowState));
    const int stateNumber = windowState ? int(*windowState) : 0;
    // A normal window gets two thirds of the free area, so its text is usable at once.
    const QSize area = m_window.mdiArea()->viewport()->size();
    // A viewport of 900x600 gives 600x400; one of 450x300 gives 400x300, since 300 and 200 fall
    // below the minimums.
    sub->resize(std::max(area.width() * 2 / 3, 400), std::max(area.height() * 2 / 3, 300));
    if (stateNumber == 2)
        sub->showMaximized();
    else if (stateNumber == 1)
        sub->showMinimized();
    else
        sub->show();
    m_window.mdiArea()->setActiveSubWindow(sub);

    // Runs after the window is active, so the shell's current mode reaches the new window.
    m_window.modes().applyCurrentMode();

    // Cleared last, so a new document starts unchanged whatever the steps above did.
    doc->setChanged(false);
    showFileState(doc);
    doc->rtbText()->setFocus();
    return doc;
}

bool DocumentController::docOpen(const QString &givenPath)
{
    // Only a new, empty document is taken over; an empty file someone opened
    // keeps its window.
    DocWindow *doc = m_window.activeDocument();
    // The active window is reused only when its text is empty and it was never saved; in every
    // other case a new window is made.
    if (!doc || !doc->rtbText()->isEmpty() || !doc->isUnsaved())
        doc = docNew();

    QString path = givenPath;
    if (path.isEmpty()) {
        const auto &filters = m_context.shell.webdoc ? m_context.texts.gFilterWeb : m_context.texts.gFilterText;
        // An empty path means the dialog was cancelled.
        path = m_context.prompts.openFileName(QString(), filters, dialogFolder(doc));
        if (path.isEmpty())
            return false;
    }
    // Absolute, so the caption, later saves and the dialog folder do not depend on the working
    // directory.
    path = QFileInfo(path).absoluteFilePath();
    // The mode goes first, so the text is laid out once, in the view and width
    // it will be shown in; a failed load puts the old mode back.
    const bool wasWeb = m_context.shell.webdoc;
    applyModeForName(path);
    if (!loadInto(doc, path)) {
        wasWeb ? m_window.modes().modeWeb() : m_window.modes().modeText();
        return false;
    }

    doc->setChanged(false);
    // The caption holds the file's path from here on: docSave writes back to it, and showFileState
    // and dialogFolder read it as a path.
    doc->setCaption(QDir::toNativeSeparators(path));
    m_window.mdiArea()->setActiveSubWindow(doc->subWindow());
    showFileState(doc);
    doc->docLayout();
    return true;
}

bool DocumentController::loadInto(DocWindow *doc, const QString &path)
{
    BusyCursor busy;
    const RichTextBox::FileResult result = doc->rtbText()->loadFile(path);
    if (result.ok)
        return true;
    // The message is the reason, the path, then the loader's error text when it gave one, each on
    // its own line.
    const QString why = result.binary ? m_context.texts.msgBinaryFile : m_context.texts.msgOpenFailed;
    m_context.prompts.message(why + QStringLiteral("\n") + QDir::toNativeSeparators(path)
                                  + (result.error.isEmpty() ? QString() : QStringLiteral("\n") + result.error),
                              m_context.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    return false;
}

bool DocumentController::docSave(DocWindow *doc)
{
    if (!doc)
        return false;
    // A document never saved has no path in its caption, so saving it asks for a name.
    if (doc->isUnsaved())
        return docSaveAs(doc);
    if (!saveTo(doc, doc->caption()))
        return false;
    doc->setChanged(false);
    showFileState(doc);
    return true;
}

bool DocumentController::docSaveAs(DocWindow *doc)
{
    if (!doc)
        return false;
    const auto &filters = m_context.shell.webdoc ? m_context.texts.gFilterWeb : m_context.texts.gFilterText;
    QString path = m_context.prompts.saveFileName(QString(), filters, dialogFolder(doc));
    if (path.isEmpty())
        return false;
    path = QFileInfo(path).absoluteFilePath();
    if (!saveTo(doc, path))
        return false;
    doc->setCaption(QDir::toNativeSeparators(path));
    doc->setChanged(false);
    // The mode follows the new name as it does on open.
    applyModeForName(path);
    showFileState(doc);
    doc->docLayout();
    return true;
}

bool DocumentController::saveTo(DocWindow *doc, const QString &path)
{
    BusyCursor busy;
    // The format follows the name the file gets, so a new document saved as
    // "x.rtf" is rich text and "x.txt" is plain text.
    const auto type = DocumentRules::savesAsRtf(path) ? RichTextBox::FileType::Rtf : RichTextBox::FileType::Text;
    const RichTextBox::FileResult result = doc->rtbText()->saveFile(path, type);
    if (result.ok)
        return true;
    m_context.prompts.message(m_context.texts.msgSaveFailed + QStringLiteral("\n") + QDir::toNativeSeparators(path)
                                  + (result.error.isEmpty() ? QString() : QStringLiteral("\n") + result.error),
                              m_context.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    return false;
}

void DocumentController::openFiles(const QStringList &paths)
{
    // Each path is opened on its own; a failure shows its message and the rest still open.
    for (const QString &path : paths)
        docOpen(path);
    if (DocWindow *doc = m_window.activeDocument())
        doc->rtbText()->setFocus();
}

void DocumentController::saveAll()
{
    // Each window is activated before its save, so a Save As dialog belongs to the window the user
    // sees; a cancelled save does not stop the loop.
    for (DocWindow *doc : m_window.documentWindows()) {
        m_window.mdiArea()->setActiveSubWindow(doc->subWindow());
        docSave(doc);
    }
}

bool DocumentController::askToSave(DocWindow *doc)
{
    if (!doc->isChanged())
        return true;
    const QString text = m_context.texts.gMsgSaveChanges + QStringLiteral("\n [ ") + doc->caption() + QStringLiteral(" ] ");
    switch (m_context.prompts.message(text, m_context.texts.appTitle, Prompts::Buttons::YesNoCancel,
                                      Prompts::Icon::Question)) {
    case Prompts::Answer::Yes:
        return docSave(doc); // a cancelled or failed save keeps the window
    case Prompts::Answer::No:
        return true;
    default:
        // Cancel, or closing the box without an answer, keeps the window.
        return false;
    }
}

bool DocumentController::closeDocument(DocWindow *doc)
{
    if (!doc)
        return true;
    // QPointer, because an accepted close may already have deleted the frame by the time it is
    // checked.
    QPointer<QMdiSubWindow> sub = doc->subWindow();
    if (!sub)
        return true;
    sub->close(); // goes through eventFilter, which asks
    // With delete-on-close the deletion may come later, so a hidden frame counts as closed too.
    const bool closed = sub.isNull() || sub->isHidden();
    if (closed)
        showShellMenusIfEmpty();
    return closed;
}

void DocumentController::showShellMenusIfEmpty()
{
    if (!m_window.documentWindows().isEmpty())
        return;
    m_window.showDocumentMenus(false);
    showTitle(nullptr);
}

void DocumentController::showTitle(const DocWindow *doc)
{
    // The title names the active document, as the task bar and window lists show it.
    const QString &app = m_context.texts.appTitle;
    // With no document the title is the application's name alone; otherwise it is the name, " -
    // [", the caption and "]".
    m_window.setWindowTitle(doc ? app + QStringLiteral(" - [") + doc->caption() + QLatin1Char(']') : app);
}

bool DocumentController::closeAll()
{
    // Stops at the first document the user keeps; the ones before it are already closed.
    for (DocWindow *doc : m_window.documentWindows()) {
        m_window.mdiArea()->setActiveSubWindow(doc->subWindow());
        if (!closeDocument(doc))
            return false;
    }
    return true;
}

void DocumentController::exitFromDocument(DocWindow *doc)
{
    // The main window closes only when the document did.
    if (closeDocument(doc))
        m_window.close();
}

void DocumentController::sendByEmail(DocWindow *doc)
{
    if (!doc)
        return;
    // The built string is taken as already percent-encoded.
    m_context.desktop.open(QUrl::fromEncoded(DocumentRules::mailtoUrl(doc->rtbText()->text()).toUtf8()));
}

bool DocumentController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        auto *sub = qobject_cast<QMdiSubWindow *>(watched);
        auto *doc = sub ? qobject_cast<DocWindow *>(sub->widget()) : nullptr;
        if (doc) {
            // Ignoring the event and returning true keeps the window and stops the close.
            if (!askToSave(doc)) {
                event->ignore();
                return true;
            }
            // Read back by docNew for the next new window.
            writeSetting(m_context.ini, SettingKeys::DocWindowState, QString::number(windowStateOf(sub)));
            // Cleared at once, since the QPointer only nulls when the window is deleted later; the
            // next activation then does its full work.
            if (m_lastActivated == doc)
                m_lastActivated = nullptr;
            // The close box comes here too; once the window is gone, check the menus.
            QTimer::singleShot(0, this, &DocumentController::showShellMenusIfEmpty);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DocumentController::activated(QMdiSubWindow *sub)
{
    auto *doc = sub ? qobject_cast<DocWindow *>(sub->widget()) : nullptr;
    if (!doc) {
        // Only the last window's closing leaves the shell with its own menus.
        showShellMenusIfEmpty();
        return;
    }
    m_window.showDocumentMenus(true);
    showTitle(doc);
    // Coming back to the same window, for example after a dialog, skips the mode, preview and
    // button steps below.
    if (doc == m_lastActivated)
        return;
    m_lastActivated = doc;

    ModeController &modes = m_window.modes();
    modes.syncCheckMarks();
    // Every window shows the shell's mode, whichever mode it was made in.
    doc->setTextMode(!m_context.shell.webdoc);
    emit activatedDocument(doc); // the preview applies the split view
    modes.syncStepPanel();
    for (const char *key : kActivationButtons)
        CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QLatin1String(key)), true);
    showFileState(doc);
}

void DocumentController::showFileState(DocWindow *doc)
{
    StatusBar *status = m_window.statusBarWidget();
    if (!doc) {
        status->showChanged(false);
        return;
    }
    status->showChanged(doc->isChanged());
    // An unsaved document shows size 0; a saved one shows the size of its file on disk, not of the
    // text being edited.
    const qint64 size = doc->isUnsaved() ? 0 : QFileInfo(doc->caption()).size();
    status->setFileSizeText(DocumentRules::fileSizeText(size, QLocale()));
}

void DocumentController::applyModeForName(const QString &path)
{
    DocumentRules::isWebFile(path) ? m_window.modes().modeWeb() : m_window.modes().modeText();
}

QString DocumentController::dialogFolder(const DocWindow *doc) const
{
    // The folder of the document's file, or the shared file folder for a document never saved.
    if (doc && !doc->isUnsaved())
        return QFileInfo(doc->caption()).absolutePath();
    return m_context.fileDirPath;
}
