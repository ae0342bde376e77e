#pragma once

#include "FileCommands.h"
#include "PanelHost.h"

#include <QWidget>

class QComboBox;
class FolderListing;
class QListView;
class QStandardItemModel;

// picFile: the pattern combo (cboFileType), the drive list (dlbDrive), the
// folder list (dlbDir: the folders from the drive's root down to the shown
// one, then its subfolders; Enter or a double click opens one) and the file
// list (dlbFile). Folders are read off the
// UI thread, so a folder of 100,000 files fills in while the window keeps
// working. Files open through the document controller,
// exactly as File > Open opens them.
class FilePanel : public QWidget
{
    Q_OBJECT
public:
    FilePanel(const PanelServices &services, QWidget *parent = nullptr);

    QWidget *focusTarget() const;
    QComboBox *cboFileType() const { return m_cboFileType; }
    QComboBox *dlbDrive() const { return m_dlbDrive; }
    QListView *dlbDir() const { return m_dlbDir; }
    QListView *dlbFile() const { return m_dlbFile; }

    QString folder() const { return m_folder; }
    // Shows a folder; false (and nothing changes) when it is not one.
    bool setFolder(const QString &folder);
    void setPattern(const QString &pattern);
    // Selects a file of the shown folder by name.
    bool selectFile(const QString &name);
    QString selectedFile() const;

    // The commands of the lists' keys.
    void openSelected();
    void insertSelected();
    void newFolder();
    void deleteFolder();
    void newFile();
    void deleteFile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void driveChosen(int index);
    void folderChosen(const QModelIndex &index);
    void showFolderRows();
    // The folder of the folder list's highlighted row (the shown one when none is).
    QString highlightedFolder() const;
    // Asks, then moves to the trash (or, where there is none, removes for good
    // after asking again).
    // `native` is the name's bytes where they are known.
    bool removeAsked(const QString &question, const QString &path, const QByteArray &native = QByteArray());

    PanelServices m_services;
    QList<FileCommands::Drive> m_drives;
    QString m_folder;
    QString m_keep; // the chosen file while the list is replaced
    QComboBox *m_cboFileType;
    QComboBox *m_dlbDrive;
    QListView *m_dlbDir;
    QListView *m_dlbFile;
    QStandardItemModel *m_dirRows;
    FolderListing *m_subfolders;
    FolderListing *m_files;
};
