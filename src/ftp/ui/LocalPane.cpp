/*
 * Keeps m_folder as the single current folder and shows it three ways: the drive box picks its
 * longest matching mount point, the tree selects it, and the list holds its plain files.
 * setFolder() is the way in, both from outside and from the drive box; a click in the tree sets
 * m_folder directly. refresh() lists the files again and moves the single watch to m_folder.
 * Watcher changes reach refresh() through the 100 ms single-shot m_relist timer, and window
 * activation calls it as well.
 */
#include "LocalPane.h"

#include "ShownColumnModel.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

LocalPane::LocalPane(QWidget *parent)
    : QWidget(parent)
    , m_drives(new QComboBox(this))
    , m_dirs(new QTreeView(this))
    , m_model(new QFileSystemModel(this))
    , m_files(new QListWidget(this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_relist(new QTimer(this))
{
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setAccessibleName(QStringLiteral("Disk"));
    m_dirs->setObjectName(QStringLiteral("Dir1"));
    m_dirs->setAccessibleName(QStringLiteral("Složky"));
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Soubory"));

    // The tree shows folders only, without . and ..; the files go to m_files.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    // The names alone, for screen readers too (not size, type and date).
    m_shownDirs = new ShownColumnModel(0, m_model, this);
    m_dirs->setModel(m_shownDirs);
    m_dirs->setHeaderHidden(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drives);
    layout->addWidget(m_dirs, 1);
    layout->addWidget(m_files, 1);

    m_relist->setSingleShot(true);
    m_relist->setInterval(100);
    connect(m_relist, &QTimer::timeout, this, &LocalPane::refresh);
    // Each change restarts the 100 ms timer, so a burst of changes lists the folder once, 100 ms
    // after the last one.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_relist, qOverload<>(&QTimer::start));

    fillDrives();
    connect(m_drives, &QComboBox::activated, this, &LocalPane::chooseDrive);
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &shown) {
        const QModelIndex index = m_shownDirs->mapToSource(shown);
        // The shown index is mapped back to the file-system model. An invalid index, or the folder
        // already shown, changes nothing.
        if (index.isValid() && m_model->filePath(index) != m_folder) {
            m_folder = m_model->filePath(index);
            refresh();
        }
    });
    setFolder(QDir::homePath());
}

void LocalPane::fillDrives()
{
    m_drives->clear();
    // "/" always comes first, so index 0 is the fallback drive; each other mount point is added
    // once.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    m_drives->addItems(roots);
}

void LocalPane::chooseDrive(int index)
{
    const QString root = m_drives->itemText(index);
    // A drive whose root is no longer a folder leads to "/".
    setFolder(QFileInfo(root).isDir() ? root : QStringLiteral("/"));
}

void LocalPane::setFolder(const QString &path)
{
    const QFileInfo info(path);
    m_folder = info.isDir() ? info.absoluteFilePath() : QStringLiteral("/");
    // The drive is the longest mount point the folder lies under.
    int best = 0;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemText(i);
        // A root counts only when the folder equals it or lies under root plus "/", so /mnt/data
        // does not match /mnt/d. With roots / and /home, the folder /home/u picks /home, which is
        // 5 characters against 1.
        if ((m_folder == root || m_folder.startsWith(root.endsWith(u'/') ? root : root + u'/'))
            && root.size() > m_drives->itemText(best).size())
            best = i;
    }
    m_drives->setCurrentIndex(best);
    const QModelIndex index = m_shownDirs->mapFromSource(m_model->index(m_folder));
    {
        // Blocked so the tree's currentChanged handler does not set m_folder and list the files a
        // second time; refresh() runs once below.
        const QSignalBlocker block(m_dirs->selectionModel());
        m_dirs->setCurrentIndex(index);
    }
    m_dirs->scrollTo(index);
    refresh();
}

QString LocalPane::selectedFile() const
{
    const QListWidgetItem *item = m_files->currentItem();
    // A current item that is not selected counts as no file.
    return item && item->isSelected() ? item->text() : QString();
}

bool LocalPane::event(QEvent *event)
{
    // A folder the watcher cannot follow (too many watches, a network mount)
    // is listed again whenever the window comes back to the front.
    if (event->type() == QEvent::WindowActivate && !m_folder.isEmpty())
        refresh();
    return QWidget::event(event);
}

void LocalPane::refresh()
{
    // The watcher follows m_folder only: any other folder it watches is dropped before this one is
    // added.
    if (!m_watcher->directories().contains(m_folder)) {
        if (!m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        m_watcher->addPath(m_folder);
    }
    // The selection is kept by name across the new listing; if that file has vanished, nothing
    // stays selected.
    const QString selected = selectedFile();
    m_files->clear();
    // Hidden and system files are listed too, sorted by name.
    m_files->addItems(QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name));
    const auto found = m_files->findItems(selected, Qt::MatchExactly);
    if (!selected.isEmpty() && !found.isEmpty())
        m_files->setCurrentItem(found.first());
}
