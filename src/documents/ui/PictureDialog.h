#pragma once

#include "PictureFile.h"

#include <QDialog>
#include <functional>

class Prompts;
struct Texts;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTreeView;
class ShownColumnModel;

// frmImage: browses the disks and folders for a picture, lists the files of
// the chosen type, and shows the chosen picture at full size (scrolled when
// it is larger than the area) and as a thumbnail, with its size. What
// "Použít" does with the picture is the caller's; it is enabled only while a
// picture is loaded. A file that cannot be loaded is reported at once.
class PictureDialog : public QDialog
{
    Q_OBJECT
public:
    PictureDialog(Prompts &prompts, const Texts &texts, QWidget *parent = nullptr);

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    void setType(int type);
    // Chooses a file of the list by name; false when it is not listed. The
    // picture loads in the background: pictureLoaded() says when it is there.
    bool chooseFile(const QString &name);
    QStringList listedFiles() const;

    // The loaded picture, its file's full path and name.
    const PictureFile::Picture &picture() const { return m_picture; }
    QString filePath() const;
    QString fileName() const { return m_fileName; }

    bool isLoading() const { return m_loading; }

    std::function<void()> onHelp;

signals:
    // The chosen file has been read: its picture is shown, or its error said.
    void pictureLoaded();

private:
    void listFiles();
    void fileChosen();
    void showPicture();

    Prompts &m_prompts;
    const Texts &m_texts;
    QComboBox *m_type = nullptr;
    QComboBox *m_drive = nullptr;
    QTreeView *m_dir = nullptr;
    QFileSystemModel *m_dirs = nullptr;
    ShownColumnModel *m_shownDirs = nullptr;
    QListWidget *m_files = nullptr;
    QScrollArea *m_area = nullptr;
    QLabel *m_full = nullptr;
    QLabel *m_thumb = nullptr;
    QLabel *m_height = nullptr;
    QLabel *m_width = nullptr;
    QLabel *m_size = nullptr;
    QPushButton *m_ok = nullptr;
    QString m_folder;
    QString m_fileName;
    PictureFile::Picture m_picture;
    int m_generation = 0;
    bool m_loading = false;
};
