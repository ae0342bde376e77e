#include "FolderListing.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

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
    if (!m_folder.isEmpty())
        m_watcher.removePath(m_folder);
    m_folder = folder;
    if (!m_folder.isEmpty())
        m_watcher.addPath(m_folder);
    beginResetModel();
    m_names.clear();
    endResetModel();
    start();
}

void FolderListing::setNameFilters(const QStringList &filters)
{
    m_filters = filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters;
    if (m_folder.isEmpty())
        return;
    beginResetModel();
    m_names.clear();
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
    m_complete = false;
    const quint64 generation = ++m_generation;
    m_current->store(generation);
    const QString folder = m_folder;
    const QStringList filters = m_filters;
    std::shared_ptr<std::atomic<quint64>> current = m_current;
    // Folders are listed whatever the name filters say.
    const QDir::Filters which = m_kind == Kind::Files ? QDir::Files | QDir::NoDotAndDotDot
                                                      : QDir::AllDirs | QDir::NoDotAndDotDot;
    QPointer<FolderListing> self(this);
    m_thread = QThread::create([=] {
        const auto post = [&](const QStringList &names, bool final) {
            QMetaObject::invokeMethod(self.data(), [self, generation, names, final] {
                if (self)
                    self->received(generation, names, final);
            }, Qt::QueuedConnection);
        };
        QStringList all;
        QStringList batch;
        QDirIterator it(folder, filters, which);
        while (it.hasNext()) {
            if (current->load() != generation)
                return;
            it.next();
            batch.append(it.fileName());
            if (batch.size() == kBatch) {
                all += batch;
                post(batch, false);
                batch.clear();
            }
        }
        all += batch;
        QCollator collator;
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(all.begin(), all.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        if (current->load() == generation)
            post(all, true);
    });
    m_thread->start(QThread::LowPriority);
}

void FolderListing::received(quint64 generation, const QStringList &names, bool final)
{
    if (generation != m_generation)
        return; // a listing that was replaced meanwhile
    if (final) {
        beginResetModel();
        m_names = names;
        endResetModel();
        m_complete = true;
        emit completed();
        return;
    }
    beginInsertRows(QModelIndex(), int(m_names.size()), int(m_names.size() + names.size() - 1));
    m_names += names;
    endInsertRows();
}

int FolderListing::rowOf(const QString &name) const
{
    return int(m_names.indexOf(name));
}

QString FolderListing::filePath(int row) const
{
    return row >= 0 && row < m_names.size() ? QDir(m_folder).filePath(m_names[row]) : QString();
}

int FolderListing::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        QString name = m_names[index.row()];
        // A line break in a name would break the list's rows.
        name.replace(QLatin1Char('\n'), QChar(0x21B5));
        return name;
    }
    return {};
}
