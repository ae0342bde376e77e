#pragma once

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>

// The files of one folder that match the name filters (or its subfolders), as
// a list model. The
// folder is read on a thread of its own: the names arrive in batches while it
// is read (so the first ones show at once), then sorted as a person reads them
// ("file2" before "file10"), the sorting done on that thread too. A folder of
// 100,000 files never holds up the window. Changes on disk (a file made or
// removed) are picked up by reading the folder again.
class FolderListing : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class Kind { Files, Folders };
    explicit FolderListing(Kind kind = Kind::Files, QObject *parent = nullptr);
    ~FolderListing() override;

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    void setNameFilters(const QStringList &filters);
    // Reads the folder again.
    void refresh();

    // The row of a file name, -1 when it is not (yet) listed.
    int rowOf(const QString &name) const;
    QString fileName(int row) const { return m_names.value(row); }
    QString filePath(int row) const;
    // The file's name as the disk holds it, byte for byte; filePath() shows a
    // name that is no valid UTF-8 with replacement marks and cannot open it.
    QByteArray nativePath(int row) const;
    // The shown name is the file's name exactly.
    bool hasExactName(int row) const;
    // The folder has been read completely since it was last set.
    bool isComplete() const { return m_complete; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // The whole folder is listed and sorted.
    void completed();

private:
    void start();
    void stop();
    struct Entry
    {
        QString name;
        QByteArray native;
    };
    void received(quint64 generation, const QList<Entry> &names, bool final);

    Kind m_kind;
    QString m_folder;
    QStringList m_filters{QStringLiteral("*")};
    QStringList m_names;
    QList<QByteArray> m_native; // row for row with m_names
    bool m_complete = false;
    quint64 m_generation = 0;
    std::shared_ptr<std::atomic<quint64>> m_current;
    QThread *m_thread = nullptr;
    QFileSystemWatcher m_watcher;
    bool m_refreshPending = false;
};
