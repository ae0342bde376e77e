#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class ShownColumnModel;
class QFileSystemWatcher;
class QTimer;
class QListWidget;
class QTreeView;

// The local side of the FTP window: Drive1 (the mounted file systems), Dir1
// (their folders as a tree) and File1 (the files of the chosen folder). File1
// follows its folder: files other programs create, rename or remove show up
// without a click.
class LocalPane : public QWidget
{
    Q_OBJECT
public:
    explicit LocalPane(QWidget *parent = nullptr);

    QString folder() const { return m_folder; }
    // Shows the folder; one that cannot be shown falls back to "/".
    void setFolder(const QString &path);
    // The name of the file selected in File1, or "" when none is.
    QString selectedFile() const;
    // Lists File1 again (after a download).
    void refresh();

protected:
    bool event(QEvent *event) override;

private:
    void chooseDrive(int index);
    void fillDrives();

    QComboBox *m_drives;
    QTreeView *m_dirs;
    QFileSystemModel *m_model;
    ShownColumnModel *m_shownDirs = nullptr;
    QListWidget *m_files;
    QFileSystemWatcher *m_watcher;
    // Many changes at once (a program unpacking files) list the folder once.
    QTimer *m_relist;
    QString m_folder;
};
