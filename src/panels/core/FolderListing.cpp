/*
 * Reads one folder on a worker thread and feeds the names into the list model on the GUI thread.
 * Each start() raises a generation number and stores it in an atomic shared with the thread; the
 * thread stops reading as soon as that value changes. stop() zeroes the atomic and waits for the
 * thread, so at most one reader runs at a time. Unsorted batches are appended while the folder is
 * read, then a final sorted list replaces every row. received() drops any post whose generation is
 * no longer current, and the watcher triggers a delayed re-read.
 */
#include "FolderListing.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <qplatformdefs.h>

#include <dirent.h>
#include <sys/stat.h>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Matches per partial post; each batch costs one queued call and one row insertion on the GUI
// thread.
constexpr int kBatch = 2000;

} // namespace

FolderListing::FolderListing(Kind kind, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_current(std::make_shared<std::atomic<quint64>>(0))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A burst of changes (a copy of many files) reads the folder once.
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        // Changes within 150 ms share one re-read. The flag blocks new timers until this one
        // fires, so copying 500 files starts a few reads, not 500.
        QTimer::singleShot(150, this, [this] {
            m_refreshPending = false;
            refresh();
        });
    });
}

FolderListing::~FolderListing()
{
    stop();
}

void FolderListing::setFolder(const QString &folder)
{
    // The old folder is unwatched before the new one is watched, so only the shown folder triggers
    // re-reads. The rows are cleared at once, so old names never show under the new folder.
    if (!m_folder.isEmpty())
        m_watcher.removePath(m_folder);
    m_folder = folder;
    if (!m_folder.isEmpty())
        m_watcher.addPath(m_folder);
    beginResetModel();
    m_names.clear();
    m_native.clear();
    endResetModel();
    start();
}

void FolderListing::setNameFilters(const QStringList &filters)
{
    // An empty list means every file. With no folder set yet the filters are only stored, and the
    // next setFolder uses them.
    m_filters = filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters;
    if (m_folder.isEmpty())
        return;
    beginResetModel();
    m_names.clear();
    m_native.clear();
    endResetModel();
    start();
}

void FolderListing::refresh()
{
    if (!m_folder.isEmpty())
        start();
}

void FolderListing::stop()
{
    // Generations start at 1, so 0 never matches a reader. A reader sees the change at its next
    // entry and returns, and wait() blocks until it has.
    m_current->store(0);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void FolderListing::start()
{
    stop();
    // isComplete() stays false until this listing's final list arrives.
    m_complete = false;
    const quint64 generation = ++m_generation;
    m_current->store(generation);
    // Everything the thread reads is copied here, because the by-value lambda must not touch
    // members the GUI thread may change. The wildcards are compiled once, case-insensitively.
    const QString folder = m_folder;
    std::shared_ptr<std::atomic<quint64>> current = m_current;
    // Folders are listed whatever the name filters say; file names match
    // them whatever their case.
    const Kind kind = m_kind;
    QList<QRegularExpression> patterns;
    for (const QString &filter : m_filters)
        patterns.append(QRegularExpression::fromWildcard(filter, Qt::CaseInsensitive));
    // Lets each queued call find out whether the model has been destroyed before it runs.
    QPointer<FolderListing> self(this);
    m_thread = QThread::create([=] {
        const auto post = [&](const QList<Entry> &names, bool final) {
            QMetaObject::invokeMethod(self.data(), [self, generation, names, final] {
                if (self)
                    self->received(generation, names, final);
            }, Qt::QueuedConnection);
        };
        QList<Entry> all;
        QList<Entry> batch;
        // Read with the system's own calls: Qt's iterator leaves out names
        // that are not valid UTF-8, and such files must be listed too.
        const QByteArray native = QFile::encodeName(folder);
        DIR *dir = ::opendir(native.constData());
        // A folder that cannot be opened skips the loop, yet an empty final list is still posted,
        // so the rows clear and completed() fires.
        while (dirent *entry = dir ? ::readdir(dir) : nullptr) {
            if (current->load() != generation) {
                ::closedir(dir);
                return;
            }
            const QByteArray raw(entry->d_name);
            // Hidden names, "." and ".." are not listed, as before.
            if (raw.startsWith('.'))
                continue;
            // The entry's type where the folder says it; a link is followed.
            bool isFile = entry->d_type == DT_REG;
            bool isFolder = entry->d_type == DT_DIR;
            // Some filesystems report DT_UNKNOWN for every entry, so stat is needed there too.
            // stat follows links, so a link to a folder counts as a folder.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                QT_STATBUF st;
                if (QT_STAT((native + '/' + raw).constData(), &st) != 0) // a link that leads nowhere
                    continue;
                isFile = S_ISREG(st.st_mode);
                isFolder = S_ISDIR(st.st_mode);
            }
            if (kind == Kind::Files ? !isFile : !isFolder)
                continue;
            const QString name = QString::fromUtf8(raw); // bad bytes show as replacement marks
            if (kind == Kind::Files
                && std::none_of(patterns.begin(), patterns.end(), [&](const QRegularExpression &p) { return p.match(name).hasMatch(); }))
                continue;
            // The decoded name and the raw bytes are both kept, so the row can later be opened or
            // removed by its exact bytes.
            batch.append({name, raw});
            // Every 2000 matches go out as one unsorted batch; the same entries also stay in all
            // for the final sort.
            if (batch.size() == kBatch) {
                all += batch;
                post(batch, false);
                batch.clear();
            }
        }
        if (dir)
            ::closedir(dir);
        all += batch;
        QCollator collator;
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Names the collator ranks equal are ordered by their raw bytes, so the order is total and
        // repeats on every read.
        std::sort(all.begin(), all.end(), [&](const Entry &a, const Entry &b) {
            const int order = collator.compare(a.name, b.name);
            return order != 0 ? order < 0 : a.native < b.native;
        });
        // The final post is skipped when a newer listing began during the sort.
        if (current->load() == generation)
            post(all, true);
    });
    m_thread->start(QThread::LowPriority);
}

void FolderListing::received(quint64 generation, const QList<Entry> &names, bool final)
{
    if (generation != m_generation)
        return; // a listing that was replaced meanwhile
    // The final list replaces the rows instead of appending, because the batches already shown are
    // in read order.
    if (final) {
        beginResetModel();
        m_names.clear();
        m_native.clear();
        for (const Entry &e : names) {
            m_names.append(e.name);
            m_native.append(e.native);
        }
        endResetModel();
        m_complete = true;
        emit completed();
        return;
    }
    // Batches are appended after the rows already present. After refresh() the old rows are still
    // there, so new batches follow them until the final list replaces everything.
    beginInsertRows(QModelIndex(), int(m_names.size()), int(m_names.size() + names.size() - 1));
    for (const Entry &e : names) {
        m_names.append(e.name);
        m_native.append(e.native);
    }
    endInsertRows();
}

int FolderListing::rowOf(const QString &name) const
{
    // Searches the decoded names linearly; when two names decode alike, the first one's row is
    // returned.
    return int(m_names.indexOf(name));
}

QString FolderListing::filePath(int row) const
{
    return row >= 0 && row < m_names.size() ? QDir(m_folder).filePath(m_names[row]) : QString();
}

QByteArray FolderListing::nativePath(int row) const
{
    // Built from the folder's encoded bytes and the entry's raw bytes, never from the decoded
    // name.
    return row >= 0 && row < m_native.size() ? QFile::encodeName(m_folder) + '/' + m_native[row] : QByteArray();
}

bool FolderListing::hasExactName(int row) const
{
    // False when decoding replaced bytes, because encoding the shown name back then gives
    // different bytes.
    return row >= 0 && row < m_native.size() && QFile::encodeName(m_names[row]) == m_native[row];
}

int FolderListing::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    // Display, tooltip and accessible text all get the same name; every other role gets nothing.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        QString name = m_names[index.row()];
        // A line break in a name would break the list's rows.
        name.replace(QLatin1Char('\n'), QChar(0x21B5));
        return name;
    }
    return {};
}
