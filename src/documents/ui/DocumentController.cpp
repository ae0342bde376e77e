#include "DocumentController.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "IniFile.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "Texts.h"
#include "DocWindow.h"
#include "DocumentRules.h"
#include "JournalWriter.h"
#include "RecoveryJournal.h"
#include "RtfParser.h"
#include "RtfText.h"
#include "TextFile.h"
#include "WindowArrangement.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Shows the busy pointer for as long as a command works.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

int windowStateOf(const QMdiSubWindow *sub)
{
    if (sub->isMinimized())
        return 1;
    if (sub->isMaximized())
        return 2;
    return 0;
}

} // namespace

DocumentController::DocumentController(QMdiArea &area, ShellState &shell, const UserServices &user, IniFile &ini,
                                       const EditorSettings &editor, const QString &fileDirPath,
                                       ActiveDocument &active, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_shell(shell)
    , m_user(user)
    , m_ini(ini)
    , m_editor(editor)
    , m_fileDirPath(fileDirPath)
    , m_active(active)
{
    connect(&area, &QMdiArea::subWindowActivated, this, &DocumentController::activated);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentController::fileChangedOnDisk);
    // Coming back to the program from another one is when the user learns of
    // what that other program did to an open file.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkDisk(m_active.get());
    });
}

DocumentController::~DocumentController()
{
    // Windows still open go before their documents; their reports of going
    // find nothing left to close.
    const std::vector<Open> open = std::move(m_documents);
    m_documents.clear();
    for (const Open &o : open)
        for (const QPointer<QObject> &view : o.views)
            if (auto *window = static_cast<DocWindow *>(view.data())) {
                if (QMdiSubWindow *sub = window->subWindow())
                    delete sub;
                else
                    delete window;
            }
}

QList<Document *> DocumentController::documents() const
{
    QList<Document *> list;
    for (const Open &o : m_documents)
        list.append(o.document.get());
    return list;
}

void DocumentController::viewGone(Document *document, const QObject *view)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [document](const Open &o) { return o.document.get() == document; });
    if (it == m_documents.end())
        return;
    it->views.removeIf([view](const QPointer<QObject> &v) { return v.isNull() || v.data() == view; });
    if (it->views.isEmpty())
        m_documents.erase(it);
}

void DocumentController::startRecovery()
{
    m_recovery = std::make_unique<RecoveryStore>(m_user.paths.userData(QStringLiteral("recovery")));
    if (m_recovery->open())
        return;
    m_recovery.reset();
    m_user.prompts.message(m_user.texts.msgRecoveryOff + QStringLiteral("\n")
                                  + QDir::toNativeSeparators(m_user.paths.userData(QStringLiteral("recovery"))),
                              m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

int DocumentController::offerRecovery()
{
    if (!m_recovery)
        return 0;
    const QList<RecoveryStore::Found> found = m_recovery->orphans();
    QList<const RecoveryStore::Found *> usable;
    for (const RecoveryStore::Found &f : found) {
        if (f.status == Journal::ReadStatus::Ok)
            usable.append(&f);
        else
            tell(f.status == Journal::ReadStatus::Corrupt ? m_user.texts.msgRecoveryCorrupt
                                                          : m_user.texts.msgRecoveryNewer,
                 f.file, QString());
    }
    if (usable.isEmpty()) {
        m_recovery->discardOrphans();
        return 0;
    }
    // Only an explicit "no" throws the user's text away; Escape or closing
    // the box leaves the journals for the next start.
    const Prompts::Answer answer = m_user.prompts.message(m_user.texts.msgRecoveryOffer.arg(usable.size()),
                                                             m_user.texts.appTitle, Prompts::Buttons::YesNoCancel,
                                                             Prompts::Icon::Question);
    if (answer != Prompts::Answer::Yes && answer != Prompts::Answer::No) {
        m_recovery->keepOrphans();
        return 0;
    }
    int restored = 0;
    if (answer == Prompts::Answer::Yes) {
        for (const RecoveryStore::Found *f : usable) {
            DocWindow *doc = docNew();
            // The file the edit started from: an outside change since is
            // asked about on saving and when the window comes up.
            doc->document().restore(f->entry.path, f->entry.format, f->entry.content, f->entry.rich, f->entry.base);
            doc->rtbText()->select(0, 0);
            watch(doc);
            ++restored;
        }
    }
    m_recovery->discardOrphans();
    return restored;
}

void DocumentController::endRecovery()
{
    if (m_recovery)
        m_recovery->close();
}

void DocumentController::keepJournals()
{
    if (!m_recovery)
        return;
    for (DocWindow *doc : m_active.all())
        for (JournalWriter *writer : doc->document().findChildren<JournalWriter *>(QString(), Qt::FindDirectChildrenOnly))
            writer->keep();
    // Lets go of the folder's lock and leaves the folder: the next start finds it.
    m_recovery.reset();
}

void DocumentController::watch(DocWindow *doc)
{
    const QString path = doc->document().path();
    if (!path.isEmpty() && QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
}

void DocumentController::fileChangedOnDisk(const QString &path)
{
    // A file replaced by renaming drops out of the watch list; keep watching it.
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
    // Our own saves come here too; the disk check sees they match and says nothing.
    DocWindow *doc = m_active.get();
    if (doc && doc->document().path() == path && QGuiApplication::applicationState() == Qt::ApplicationActive)
        QTimer::singleShot(0, this, [this, doc = QPointer<DocWindow>(doc)] { checkDisk(doc); });
}

void DocumentController::removedByUs(const QString &path)
{
    const QString gone = QFileInfo(path).absoluteFilePath();
    for (DocWindow *doc : m_active.all()) {
        Document &document = doc->document();
        const QString own = document.path();
        if (own.isEmpty() || (own != gone && !own.startsWith(gone + QLatin1Char('/'))))
            continue;
        m_watcher.removePath(own);
        document.acceptDiskState();
        document.setChanged(true); // its text is nowhere else now
    }
}

void DocumentController::checkDisk(DocWindow *doc)
{
    if (!doc || m_checkingDisk)
        return;
    m_checkingDisk = true;
    Document &document = doc->document();
    const QString shown = QDir::toNativeSeparators(document.path());
    switch (document.diskState()) {
    case Document::DiskState::Changed:
        if (m_user.prompts.message(m_user.texts.msgChangedOnDisk.arg(shown), m_user.texts.appTitle,
                                      Prompts::Buttons::YesNo, Prompts::Icon::Question)
            == Prompts::Answer::Yes) {
            loadInto(doc, document.path());
        } else {
            document.acceptDiskState();
            document.setChanged(true); // theirs is on disk, the user's is here
        }
        break;
    case Document::DiskState::Missing:
        m_user.prompts.message(m_user.texts.msgMissingOnDisk.arg(shown), m_user.texts.appTitle,
                                  Prompts::Buttons::Ok, Prompts::Icon::Warning);
        document.acceptDiskState();
        document.setChanged(true);
        break;
    case Document::DiskState::Same:
    case Document::DiskState::NoFile:
        break;
    }
    m_checkingDisk = false;
}

bool DocumentController::dWebNew() const
{
    QSaveFile file(m_user.paths.startPage());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<HTML><HEAD><TITLE>document</TITLE></HEAD><BODY></BODY></HTML>\r\n");
    return file.commit();
}

DocWindow *DocumentController::docNew()
{
    BusyCursor busy;
    ShellState &state = m_shell;
    ++state.gDocCount;
    m_documents.push_back({std::make_unique<Document>(state.gDocCount), {}});
    Document &document = *m_documents.back().document;
    auto *doc = new DocWindow(document);
    m_documents.back().views.append(doc);
    // The window's widgets are gone when it reports its end.
    connect(doc, &QObject::destroyed, this, [this, document = &document](QObject *gone) { viewGone(document, gone); });
    if (m_recovery)
        // Rich text keeps its formats as RTF; a large plain text (shown by the
        // plain layout even in text mode) is kept as text, which takes a few
        // milliseconds where RTF of 10 MB would take half a second.
        new JournalWriter(document, m_recovery->fileFor(++m_journals),
                          [this, view = QPointer<DocWindow>(doc)] {
                              return !m_shell.webdoc && view
                                     && view->rtbText()->shownKind() == RichTextBox::View::Rich;
                          },
                          &document);

    // Load sequence of the window.
    if (!QFile::exists(m_user.paths.startPage())) {
        m_user.paths.ensureWritableFolders();
        dWebNew();
    }
    doc->setModeFonts(m_editor.textFont(), m_editor.codeFont());
    doc->rtbText()->setSelColor(Qt::black);
    doc->setTextMode(!state.webdoc);

    m_active.announceCreated(doc);
    const QMdiSubWindow *previous = m_area.currentSubWindow();
    QMdiSubWindow *sub = m_area.addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(QStringLiteral("frmDocFrame"));
    // A frame without a picture of its own would show the toolkit's logo.
    sub->setWindowIcon(m_area.window()->windowIcon());
    doc->showChangedMarkInTitle(m_area.viewMode() == QMdiArea::TabbedView);
    sub->installEventFilter(this);
    // The frame's own menu would claim Ctrl+W and Ctrl+F4, which are the
    // document's Close and Exit.
    if (QMenu *system = sub->systemMenu())
        for (QAction *action : system->actions())
            action->setShortcuts({});

    const int stateNumber = SettingValue::toInteger<int>(readSetting(m_ini, SettingKeys::DocWindowState)).value_or(0);
    // A normal window takes the free area, the next ones follow it one title bar on.
    WindowArrangement::placeNew(m_area, *sub, previous);
    // Tabs are neither minimised nor maximised: the tab view shows each whole.
    const bool tabs = m_area.viewMode() == QMdiArea::TabbedView;
    if (tabs)
        sub->show();
    else if (stateNumber == 2)
        sub->showMaximized();
    else if (stateNumber == 1)
        sub->showMinimized();
    else
        sub->show();
    m_area.setActiveSubWindow(sub);

    doc->document().setChanged(false);
    doc->rtbText()->setFocus();
    return doc;
}

bool DocumentController::docOpen(const QString &givenPath)
{
    // Only a new, empty document is taken over; an empty file someone opened
    // keeps its window.
    DocWindow *doc = m_active.get();
    if (!doc || !doc->document().isEmpty() || !doc->document().isUntitled())
        doc = docNew();

    QString path = givenPath;
    if (path.isEmpty()) {
        const auto &filters = m_shell.webdoc ? m_user.texts.gFilterWeb : m_user.texts.gFilterText;
        path = m_user.prompts.openFileName(QString(), filters, dialogFolder(doc));
        if (path.isEmpty())
            return false;
    }
    path = QFileInfo(path).absoluteFilePath();
    // The mode goes first, so the text is laid out once, in the view and width
    // it will be shown in; a failed load puts the old mode back.
    const bool wasWeb = m_shell.webdoc;
    requestModeForName(path);
    if (!loadInto(doc, path)) {
        emit modeRequested(wasWeb);
        return false;
    }
    m_area.setActiveSubWindow(doc->subWindow());
    doc->docLayout();
    emit fileUsed(QFile::encodeName(path));
    return true;
}

bool DocumentController::docOpenNative(const QByteArray &nativePath, const QString &shown)
{
    BusyCursor busy;
    QFile file;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    QByteArray bytes;
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        bytes = file.readAll();
    if (fd < 0 || file.error() != QFileDevice::NoError) {
        const QString error = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        if (fd >= 0 && !file.isOpen())
            ::close(fd);
        tell(m_user.texts.msgOpenFailed, shown, error);
        return false;
    }
    const bool rich = DocumentRules::savesAsRtf(shown) && RtfParser::isRtf(bytes);
    const DecodedText decoded = rich ? DecodedText{} : TextFile::decode(bytes);
    if (decoded.binary) {
        tell(m_user.texts.msgBinaryFile, shown, QString());
        return false;
    }
    DocWindow *doc = m_active.get();
    if (!doc || !doc->document().isEmpty() || !doc->document().isUntitled())
        doc = docNew();
    requestModeForName(shown);
    if (rich)
        doc->document().restore(QString(), TextFormat{}, bytes, true);
    else
        doc->document().restore(QString(), decoded.format, decoded.text.toUtf8(), false);
    // A copy of a file that stays on disk: nothing to lose on closing it.
    doc->document().setChanged(false);
    doc->rtbText()->select(0, 0);
    m_area.setActiveSubWindow(doc->subWindow());
    doc->docLayout();
    emit fileUsed(nativePath);
    return true;
}

void DocumentController::tell(const QString &message, const QString &path, const QString &error)
{
    m_user.prompts.message(message + QStringLiteral("\n") + QDir::toNativeSeparators(path)
                                  + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                              m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

bool DocumentController::loadInto(DocWindow *doc, const QString &path)
{
    BusyCursor busy;
    const Document::FileStatus status = doc->document().load(path);
    if (status.ok()) {
        doc->rtbText()->select(0, 0);
        watch(doc);
        return true;
    }
    const bool binary = status.kind == Document::FileStatus::Kind::Binary;
    tell(binary ? m_user.texts.msgBinaryFile : m_user.texts.msgOpenFailed, path, status.error);
    return false;
}

bool DocumentController::docSave(DocWindow *doc)
{
    if (!doc)
        return false;
    if (doc->document().isUntitled())
        return docSaveAs(doc);
    return saveTo(doc, doc->document().path());
}

bool DocumentController::docSaveAs(DocWindow *doc)
{
    if (!doc)
        return false;
    const auto &filters = m_shell.webdoc ? m_user.texts.gFilterWeb : m_user.texts.gFilterText;
    QString path = m_user.prompts.saveFileName(QString(), filters, dialogFolder(doc));
    if (path.isEmpty())
        return false;
    path = QFileInfo(path).absoluteFilePath();
    if (!saveTo(doc, path))
        return false;
    requestModeForName(path);
    doc->docLayout();
    return true;
}

bool DocumentController::saveTo(DocWindow *doc, const QString &path)
{
    BusyCursor busy;
    // The format follows the name the file gets, so a new document saved as
    // "x.rtf" is rich text and "x.txt" is plain text.
    Document::FileStatus status = doc->document().save(path);
    Document::Encoding encoding = Document::Encoding::Keep;
    if (status.kind == Document::FileStatus::Kind::ChangedOnDisk) {
        // Never over another program's changes without the user's word.
        const auto answer = m_user.prompts.message(
            m_user.texts.msgOverwriteChanged.arg(QDir::toNativeSeparators(path)), m_user.texts.appTitle,
            Prompts::Buttons::YesNo, Prompts::Icon::Warning);
        if (answer != Prompts::Answer::Yes)
            return false;
        status = doc->document().save(path, encoding, Document::Overwrite::Always);
    }
    if (status.kind == Document::FileStatus::Kind::DoesNotFit) {
        // Never a "?" for the user's text: the file changes its encoding, or stays as it was.
        const auto answer = m_user.prompts.message(m_user.texts.msgDoesNotFit, m_user.texts.appTitle,
                                                      Prompts::Buttons::YesNo, Prompts::Icon::Question);
        if (answer != Prompts::Answer::Yes)
            return false;
        status = doc->document().save(path, Document::Encoding::Utf8, Document::Overwrite::Always);
    }
    if (status.ok()) {
        watch(doc);
        emit fileUsed(QFile::encodeName(path));
        return true;
    }
    tell(m_user.texts.msgSaveFailed, path, status.error);
    return false;
}

void DocumentController::openFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        docOpen(path);
    if (DocWindow *doc = m_active.get())
        doc->rtbText()->setFocus();
}

void DocumentController::saveAll()
{
    for (DocWindow *doc : m_active.all()) {
        m_area.setActiveSubWindow(doc->subWindow());
        docSave(doc);
    }
}

bool DocumentController::askToSave(DocWindow *doc)
{
    if (!doc->document().isChanged())
        return true;
    const QString text = m_user.texts.gMsgSaveChanges + QStringLiteral("\n [ ") + doc->document().caption()
                         + QStringLiteral(" ] ");
    switch (m_user.prompts.message(text, m_user.texts.appTitle, Prompts::Buttons::YesNoCancel,
                                      Prompts::Icon::Question)) {
    case Prompts::Answer::Yes:
        return docSave(doc); // a cancelled or failed save keeps the window
    case Prompts::Answer::No:
        return true;
    default:
        return false;
    }
}

bool DocumentController::closeDocument(DocWindow *doc)
{
    if (!doc)
        return true;
    QPointer<QMdiSubWindow> sub = doc->subWindow();
    if (!sub)
        return true;
    sub->close(); // goes through eventFilter, which asks
    const bool closed = sub.isNull() || sub->isHidden();
    if (closed)
        announceIfNoneLeft();
    return closed;
}

void DocumentController::announceIfNoneLeft()
{
    if (!m_active.all().isEmpty())
        return;
    m_lastActivated = nullptr;
    m_active.announceActivated(nullptr);
}

bool DocumentController::closeAll()
{
    for (DocWindow *doc : m_active.all()) {
        m_area.setActiveSubWindow(doc->subWindow());
        if (!closeDocument(doc))
            return false;
    }
    return true;
}

void DocumentController::exitFromDocument(DocWindow *doc)
{
    if (closeDocument(doc))
        emit quitRequested();
}

void DocumentController::sendByEmail(DocWindow *doc)
{
    if (!doc)
        return;
    m_user.desktop.open(QUrl::fromEncoded(DocumentRules::mailtoUrl(doc->document().text()).toUtf8()));
}

bool DocumentController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        auto *sub = qobject_cast<QMdiSubWindow *>(watched);
        auto *doc = sub ? qobject_cast<DocWindow *>(sub->widget()) : nullptr;
        if (doc) {
            if (!askToSave(doc)) {
                event->ignore();
                return true;
            }
            writeSetting(m_ini, SettingKeys::DocWindowState, QString::number(windowStateOf(sub)));
            if (const QString path = doc->document().path(); !path.isEmpty())
                m_watcher.removePath(path);
            if (m_lastActivated == doc)
                m_lastActivated = nullptr;
            // The close box comes here too; once the window is gone, check what is left.
            QTimer::singleShot(0, this, &DocumentController::announceIfNoneLeft);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DocumentController::activated(QMdiSubWindow *sub)
{
    auto *doc = sub ? qobject_cast<DocWindow *>(sub->widget()) : nullptr;
    if (!doc) {
        // Only the last window's closing leaves the shell without a document.
        announceIfNoneLeft();
        return;
    }
    if (doc == m_lastActivated)
        return;
    m_lastActivated = doc;
    // Every window shows the shell's mode, whichever mode it was made in.
    doc->setTextMode(!m_shell.webdoc);
    m_active.announceActivated(doc);
    QTimer::singleShot(0, this, [this, doc = QPointer<DocWindow>(doc)] {
        if (doc && doc == m_active.get())
            checkDisk(doc);
    });
}

void DocumentController::requestModeForName(const QString &path)
{
    emit modeRequested(DocumentRules::isWebFile(path));
}

QString DocumentController::dialogFolder(const DocWindow *doc) const
{
    if (doc && !doc->document().isUntitled())
        return QFileInfo(doc->document().path()).absolutePath();
    return m_fileDirPath;
}
