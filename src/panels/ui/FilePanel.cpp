/*
 * A file browser with a file-type pattern combo, a drive combo, a folder list and a file list; it
 * opens, inserts, creates and deletes files and folders from the keyboard. setFolder is the single
 * way the shown folder changes: it stores the folder in m_services, moves the drive combo and
 * points the two FolderListing models at it. The folder list is a separate QStandardItemModel
 * built by showFolderRows from the folder's ancestors plus its subfolders, and it is rebuilt
 * whenever the subfolder listing resets or grows. Key presses on the two lists reach eventFilter,
 * which dispatches to the commands. Deletions go through removeAsked, which asks first, tries the
 * trash, and removes permanently only after a second yes.
 */
#include "FilePanel.h"

#include "ActiveDocument.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FolderListing.h"
#include "Document.h"
#include "Seams.h"
#include "Texts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The accessible name also serves as the tool tip.
void name(QWidget *w, const char *objectName, const QString &accessible)
{
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(accessible);
    w->setToolTip(accessible);
}

// Only the keypad's plus matches; the main keyboard's plus keeps its usual meaning.
bool isKeypadPlus(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier);
}

} // namespace

FilePanel::FilePanel(const PanelServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_cboFileType(new QComboBox(this))
    , m_dlbDrive(new QComboBox(this))
    , m_dlbDir(new QListView(this))
    , m_dlbFile(new QListView(this))
    , m_dirRows(new QStandardItemModel(this))
    , m_subfolders(new FolderListing(FolderListing::Kind::Folders, this))
    , m_files(new FolderListing(FolderListing::Kind::Files, this))
{
    setObjectName(QStringLiteral("filePanel"));
    name(m_cboFileType, "cboFileType", QStringLiteral("Typ souborů"));
    name(m_dlbDrive, "dlbDrive", QStringLiteral("Jednotka"));
    name(m_dlbDir, "dlbDir", QStringLiteral("Složky"));
    name(m_dlbFile, "dlbFile", QStringLiteral("Soubory"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(m_cboFileType);
    layout->addWidget(m_dlbDrive);
    layout->addWidget(m_dlbDir, 1);
    layout->addWidget(m_dlbFile, 1);

    // Editable with NoInsert: a typed pattern applies through currentTextChanged but is never
    // added to the list.
    m_cboFileType->setEditable(true);
    m_cboFileType->setInsertPolicy(QComboBox::NoInsert);
    m_cboFileType->addItems(FileCommands::patterns());

    // Each drive item carries its root path as item data, which driveChosen passes to setFolder.
    m_drives = FileCommands::drives(QDir::homePath(), QStorageInfo::mountedVolumes());
    for (const FileCommands::Drive &drive : m_drives)
        m_dlbDrive->addItem(drive.name, drive.root);

    m_dlbDir->setModel(m_dirRows);
    m_dlbDir->setUniformItemSizes(true);
    m_dlbDir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dlbDir->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are rebuilt both on a reset and whenever names are added, so subfolders show as
    // they are read.
    connect(m_subfolders, &QAbstractItemModel::modelReset, this, &FilePanel::showFolderRows);
    connect(m_subfolders, &QAbstractItemModel::rowsInserted, this, &FilePanel::showFolderRows);

    m_dlbFile->setModel(m_files);
    m_dlbFile->setUniformItemSizes(true);
    m_dlbFile->setLayoutMode(QListView::Batched); // 100,000 names lay out in slices
    m_dlbFile->setSelectionMode(QAbstractItemView::SingleSelection);

    for (QWidget *w : {static_cast<QWidget *>(m_dlbDir), static_cast<QWidget *>(m_dlbFile)})
        w->installEventFilter(this);

    // An empty saved pattern falls back to "*.*". These first calls come before the signal
    // connections below, so they do not run the handlers.
    setPattern(m_services.filePattern.isEmpty() ? QStringLiteral("*.*") : m_services.filePattern);
    // A saved folder that is missing or no longer a directory falls back to the home folder.
    if (!setFolder(m_services.fileDirPath))
        setFolder(QDir::homePath());

    connect(m_cboFileType, &QComboBox::currentTextChanged, this, &FilePanel::setPattern);
    // activated fires only on a user's choice, so setFolder moving the combo itself does not loop
    // back here.
    connect(m_dlbDrive, &QComboBox::activated, this, &FilePanel::driveChosen);
    connect(m_dlbDir, &QAbstractItemView::activated, this, &FilePanel::folderChosen);
    connect(m_dlbFile, &QAbstractItemView::doubleClicked, this, [this] { openSelected(); });
    // The sorted list replaces the names read so far; the chosen file stays chosen.
    connect(m_files, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_keep = m_files->fileName(m_dlbFile->currentIndex().row()); });
    connect(m_files, &QAbstractItemModel::modelReset, this, [this] {
        // After the sorted list replaces the names read so far, the file that was current is
        // selected again by its name, when there was one.
        if (!m_keep.isEmpty())
            selectFile(m_keep);
    });
}

QWidget *FilePanel::focusTarget() const
{
    return m_dlbFile;
}

bool FilePanel::setFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // An empty path or one that is not a directory changes nothing and returns false.
    if (folder.isEmpty() || !info.isDir())
        return false;
    // The path is made absolute and cleaned, such as "/home/a/../b/" to "/home/b", so it compares
    // equal to the listings' folders and to the ancestor chain.
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    m_services.fileDirPath = m_folder;

    const int drive = FileCommands::driveOf(m_drives, m_folder);
    m_dlbDrive->setCurrentIndex(drive);
    if (m_subfolders->folder() != m_folder) {
        // Another folder: the highlight starts on it, not on a row kept from before.
        m_dlbDir->setCurrentIndex(QModelIndex());
        m_subfolders->setFolder(m_folder);
        // Rebuilds the rows at once, so the ancestor chain shows before any subfolder has been
        // read.
        showFolderRows();
    }
    // The same folder again keeps the file list, and so its current file.
    if (m_files->folder() != m_folder)
        m_files->setFolder(m_folder);
    return true;
}

void FilePanel::setPattern(const QString &pattern)
{
    m_services.filePattern = pattern;
    // The blocker stops the text change from calling setPattern a second time through
    // currentTextChanged.
    if (m_cboFileType->currentText() != pattern) {
        const QSignalBlocker block(m_cboFileType);
        m_cboFileType->setCurrentText(pattern);
    }
    // The typed pattern text is turned into name filters for the file listing.
    m_files->setNameFilters(FileCommands::nameFilters(pattern));
}

void FilePanel::driveChosen(int index)
{
    // A drive that cannot be shown leaves the list on the current folder's drive.
    if (!setFolder(m_dlbDrive->itemData(index).toString()))
        m_dlbDrive->setCurrentIndex(FileCommands::driveOf(m_drives, m_folder));
}

void FilePanel::folderChosen(const QModelIndex &index)
{
    // The row's UserRole holds the folder's full path.
    if (index.isValid())
        setFolder(index.data(Qt::UserRole).toString());
}

void FilePanel::showFolderRows()
{
    // The folders from the drive's root down to the shown one, each a step
    // further in, then the shown one's subfolders.
    const QString root = m_drives.value(FileCommands::driveOf(m_drives, m_folder)).root;
    QStringList chain;
    // Walks upwards, putting each folder in front of the ones below it, until the drive root or
    // "/". For "/home/a" on root "/", the chain is ["/", "/home", "/home/a"].
    for (QString path = m_folder; !path.isEmpty(); path = QFileInfo(path).absolutePath()) {
        chain.prepend(path);
        if (path == root || path == QLatin1String("/"))
            break;
    }
    // The highlighted path is kept before clearing, so the same row can be highlighted again
    // afterwards.
    const QString highlighted = m_dlbDir->currentIndex().data(Qt::UserRole).toString();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Each row is indented two spaces per level, keeps its path in UserRole and shows it in native
    // form as the tool tip.
    const auto row = [](const QString &text, const QString &path, const QIcon &icon, int depth) {
        auto *item = new QStandardItem(icon, QString(depth * 2, QLatin1Char(' ')) + text);
        item->setData(path, Qt::UserRole);
        item->setData(QDir::toNativeSeparators(path), Qt::ToolTipRole);
        return item;
    };
    m_dirRows->clear();
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString &path = chain[depth];
        // The top row shows the whole root path; the others show only their own name.
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        m_dirRows->appendRow(row(name, path, open, depth));
    }
    const int shownRow = m_dirRows->rowCount() - 1;
    // Subfolders sit one level below the shown folder: after a chain of 3, they are indented 6
    // spaces.
    const int depth = int(chain.size());
    for (int i = 0; i < m_subfolders->rowCount(); ++i)
        m_dirRows->appendRow(row(m_subfolders->fileName(i), m_subfolders->filePath(i), closed, depth));
    // The previous highlight is kept while its path is still listed; otherwise the shown folder is
    // highlighted.
    int current = shownRow;
    for (int i = 0; i < m_dirRows->rowCount(); ++i)
        if (m_dirRows->item(i)->data(Qt::UserRole).toString() == highlighted)
            current = i;
    m_dlbDir->setCurrentIndex(m_dirRows->index(current, 0));
}

QString FilePanel::highlightedFolder() const
{
    const QString path = m_dlbDir->currentIndex().data(Qt::UserRole).toString();
    // With no row highlighted, the shown folder counts as highlighted.
    return path.isEmpty() ? m_folder : path;
}

bool FilePanel::selectFile(const QString &fileName)
{
    const int row = m_files->rowOf(fileName);
    // A name not in the listing leaves the selection as it is.
    if (row < 0)
        return false;
    m_dlbFile->setCurrentIndex(m_files->index(row));
    return true;
}

QString FilePanel::selectedFile() const
{
    const QModelIndex index = m_dlbFile->currentIndex();
    // Gives an empty string when there is no current file.
    return index.isValid() ? m_files->filePath(index.row()) : QString();
}

void FilePanel::openSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    // The one way files open: an empty new document is reused, the mode
    // follows the name, the encoding and line endings are kept for saving.
    // A name that is no valid UTF-8 opens by its bytes.
    const int row = m_dlbFile->currentIndex().row();
    // A name that can be read back exactly opens by its path; otherwise it opens by the listing's
    // native bytes, with the path kept alongside.
    const bool opened = m_files->hasExactName(row) ? m_services.documents.docOpen(path)
                                                   : m_services.documents.docOpenNative(m_files->nativePath(row), path);
    // Focus moves to the document only after a successful open.
    if (opened)
        if (DocWindow *doc = m_services.active.get())
            doc->rtbText()->setFocus();
}

void FilePanel::insertSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const UserServices &c = m_services.user;
    // Read as opening would read it, so a file inserts as it would open.
    const Document::FileContent content = Document::read(path);
    // Only a successful read inserts; a binary file gets its own warning, and any other failure
    // shows the read's error text.
    switch (content.status.kind) {
    case Document::FileStatus::Kind::Ok: break;
    case Document::FileStatus::Kind::Binary:
        c.prompts.message(c.texts.msgBinaryFile + QStringLiteral("\n") + QDir::toNativeSeparators(path), c.texts.appTitle,
                          Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    default:
        c.prompts.message(c.texts.msgOpenFailed + QStringLiteral("\n") + QDir::toNativeSeparators(path) + QStringLiteral("\n")
                              + content.status.error,
                          c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    DocWindow *doc = m_services.active.get();
    // With no active document, a new one is created to take the insertion.
    if (!doc)
        doc = m_services.documents.docNew();
    // Rich content is inserted as RTF bytes, anything else as plain text.
    if (content.rich)
        doc->rtbText()->setSelRtf(content.bytes);
    else
        doc->rtbText()->setSelText(content.plain.text);
    doc->rtbText()->setFocus();
}

bool FilePanel::removeAsked(const QString &question, const QString &path, const QByteArray &native)
{
    const UserServices &c = m_services.user;
    if (c.prompts.message(question + QStringLiteral("\n\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"\n")
                              + c.texts.msgGoesToTrash,
                          c.texts.appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question)
        != Prompts::Answer::Yes)
        return false;
    bool removed = false;
    // The native bytes are used when given; otherwise the path is encoded with QFile::encodeName.
    switch (FileCommands::moveToTrash(path, native.isEmpty() ? QFile::encodeName(path) : native)) {
    case FileCommands::Removed::Trashed:
        removed = true;
        break;
    case FileCommands::Removed::NoTrash:
        // Without a trash the user is asked again, and removeForGood runs only on a second yes,
        // thanks to the &&.
        removed = c.prompts.message(c.texts.msgNoTrash + QStringLiteral("\n\"") + QDir::toNativeSeparators(path) + QLatin1Char('"'),
                                    c.texts.appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question)
                      == Prompts::Answer::Yes
                  && (native.isEmpty() ? FileCommands::removeForGood(path) : FileCommands::removeForGood(native));
        break;
    case FileCommands::Removed::Failed:
        break;
    }
    // Only a completed removal is reported to m_services.documents through removedByUs.
    if (removed)
        m_services.documents.removedByUs(path);
    return removed;
}

void FilePanel::newFolder()
{
    const UserServices &c = m_services.user;
    const std::optional<QString> given = c.prompts.input(c.texts.sMsgNewFolder, c.texts.appTitle, QString());
    // A cancelled prompt or an empty name does nothing.
    if (!given || given->isEmpty())
        return;
    switch (FileCommands::newFolder(m_folder, *given)) {
    case FileCommands::Made::Exists:
        c.prompts.message(c.texts.sMsgFolderExists, c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
        break;
    case FileCommands::Made::BadName:
        c.prompts.message(c.texts.msgBadName, c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        break;
    case FileCommands::Made::Made:
        // Refreshing the subfolder listing shows the new folder, since its reset or new rows
        // rebuild the folder list.
        m_subfolders->refresh();
        break;
    case FileCommands::Made::Failed:
        break;
    }
}

void FilePanel::deleteFolder()
{
    const QString folder = highlightedFolder();
    // The root "/" and the root of the folder's drive are never offered for deletion.
    if (folder == QLatin1String("/") || folder == m_drives.value(FileCommands::driveOf(m_drives, folder)).root)
        return;
    if (!removeAsked(m_services.user.texts.sMsgDeleteFolder, folder))
        return;
    m_subfolders->refresh();
    // The shown folder went with it: show what holds it.
    if (m_folder == folder || m_folder.startsWith(folder + QLatin1Char('/')))
        setFolder(QFileInfo(folder).absolutePath());
}

void FilePanel::newFile()
{
    const UserServices &c = m_services.user;
    // The prompt suggests "index.htm" as the name.
    const std::optional<QString> given = c.prompts.input(c.texts.sMsgNewFile, c.texts.appTitle, QStringLiteral("index.htm"));
    if (!given || given->isEmpty())
        return;
    switch (FileCommands::newFile(m_folder, *given)) {
    case FileCommands::Made::Exists:
        c.prompts.message(c.texts.sMsgFileExists, c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
        break;
    case FileCommands::Made::BadName:
        c.prompts.message(c.texts.msgBadName, c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        break;
    case FileCommands::Made::Made:
        // Refreshing the file listing shows the new file.
        m_files->refresh();
        break;
    case FileCommands::Made::Failed:
        break;
    }
}

void FilePanel::deleteFile()
{
    const QString path = selectedFile();
    // The selected row's native bytes are passed along, so a name that is not valid UTF-8 is
    // removed by its bytes.
    if (!path.isEmpty() && removeAsked(m_services.user.texts.sMsgDeleteFile, path,
                                       m_files->nativePath(m_dlbFile->currentIndex().row())))
        m_files->refresh();
}

bool FilePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; all other events keep their usual handling.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_dlbDir) {
        if (isKeypadPlus(key)) {
            newFolder();
            return true;
        }
        // Only a bare Delete deletes; Delete with Shift or another modifier passes through.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            deleteFolder();
            return true;
        }
    } else if (watched == m_dlbFile) {
        if (isKeypadPlus(key)) {
            newFile();
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            deleteFile();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            openSelected();
            return true;
        }
        // Ctrl+Shift+J inserts the file into the document instead of opening it.
        if (key->key() == Qt::Key_J && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            insertSelected();
            return true;
        }
    }
    // Keys not handled above go on to the list as usual.
    return QWidget::eventFilter(watched, event);
}
