#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QTreeView;

// The local side of the FTP window: Drive1 (the mounted file systems), Dir1
// (their folders as a tree) and File1 (the files of the chosen folder).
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

private:
    void chooseDrive(int index);
    void fillDrives();

    QComboBox *m_drives;
    QTreeView *m_dirs;
    QFileSystemModel *m_model;
    QListWidget *m_files;
    QString m_folder;
};
