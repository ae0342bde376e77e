/*
 * Lets the user pick a picture file: the drive box and folder tree choose the folder, the type box
 * chooses the name patterns, and the file list shows the matching files of that folder. Choosing a
 * file starts a decode on a worker thread. A generation counter lets only the newest choice's
 * result reach the dialog, which then shows the picture at full size and as a thumbnail with its
 * height, width and size, and enables Použít. The tree, the drive box and the list all meet in
 * m_folder. setFolder assigns it before moving the tree, so the tree's handler sees no change and
 * the files are listed once.
 */
#include "PictureDialog.h"

#include "Seams.h"
#include "ShownColumnModel.h"
#include "Texts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStorageInfo>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The thumbnail's side: 2295 twips.
constexpr int kThumb = 153;

} // namespace

PictureDialog::PictureDialog(Prompts &prompts, const Texts &texts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("frmImage"));
    setWindowTitle(QStringLiteral(" Otevřít ..."));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);

    // Entries follow PictureFile::fileTypes() in order, so a row index is the type index that
    // listFiles passes to PictureFile::patterns.
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cboType"));
    m_type->setAccessibleName(QStringLiteral("Typ souboru"));
    for (const PictureFile::FileType &t : PictureFile::fileTypes())
        m_type->addItem(QString::fromUtf8(t.entry));
    m_type->setCurrentIndex(PictureFile::kStartType);

    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive"));
    m_drive->setAccessibleName(QStringLiteral("Disk"));
    // Root and home come first; each mounted, ready volume is added after them, and a root already
    // listed is skipped, so no root appears twice.
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    m_drive->addItems(roots);

    m_dirs = new QFileSystemModel(this);
    // Folders only, without . and ..; the files come from listFiles, not from this model.
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirs->setRootPath(QDir::rootPath());
    m_dir = new QTreeView(this);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_dir->setAccessibleName(QStringLiteral("Složky"));
    // The names alone, for screen readers too (not size, type and date).
    m_shownDirs = new ShownColumnModel(0, m_dirs, this);
    m_dir->setModel(m_shownDirs);
    m_dir->setHeaderHidden(true);
    m_dir->setMinimumSize(220, 200);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File"));
    m_files->setAccessibleName(QStringLiteral("Soubory"));
    m_files->setMinimumWidth(180);

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("picMain"));
    m_area->setAccessibleName(QStringLiteral("Obrázek"));
    m_area->setBackgroundRole(QPalette::Dark);
    m_area->setMinimumSize(320, 260);
    // Made without a parent: setWidget makes the label the scroll area's child, and the scroll
    // area then deletes it.
    m_full = new QLabel;
    m_full->setObjectName(QStringLiteral("picImg"));
    m_full->setContentsMargins(8, 8, 8, 8);
    m_area->setWidget(m_full);
    m_thumb = new QLabel(this);
    m_thumb->setObjectName(QStringLiteral("imgView"));
    m_thumb->setFixedSize(kThumb, kThumb);
    m_thumb->setAlignment(Qt::AlignCenter);
    m_thumb->setFrameShape(QFrame::StyledPanel);

    // Makes a value label whose text can be selected, so height, width and size can be copied.
    const auto value = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    };
    m_height = value("lblHeight");
    m_width = value("lblWidth");
    m_size = value("lblSize");
    auto *numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("Výška:"), m_height);
    numbers->addRow(QStringLiteral("Šířka:"), m_width);
    numbers->addRow(QStringLiteral("Velikost:"), m_size);

    m_ok = new QPushButton(QStringLiteral("&Použít"), this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    // Off until a picture has loaded; showPicture keeps it in step with m_picture.ok().
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("&Zrušit"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *help = new QPushButton(QStringLiteral("Nápo&věda"), this);
    help->setObjectName(QStringLiteral("cmdHelp1"));
    help->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addWidget(m_drive);
    left->addWidget(m_dir, 1);
    left->addWidget(m_type);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_files, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_thumb);
    side->addLayout(numbers);
    side->addStretch();
    for (QPushButton *b : {m_ok, cancel, help})
        side->addWidget(b);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle);
    layout->addWidget(m_area, 1);
    layout->addLayout(side);

    // Any type change relists the current folder; setType with the index already shown emits
    // nothing and so does not relist.
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { listFiles(); });
    connect(m_drive, &QComboBox::textActivated, this, [this](const QString &root) {
        // An unreadable disk leaves the folder where it was.
        if (QDir(root).isReadable())
            setFolder(root);
        else
            m_drive->setCurrentText(QDir::rootPath());
    });
    // The tree's index is mapped back to the file system model to read its path. Comparing it with
    // m_folder skips the relist when setFolder moved the tree itself, because setFolder assigns
    // m_folder first and then lists the files on its own.
    connect(m_dir->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &shown) {
        const QModelIndex index = m_shownDirs->mapToSource(shown);
        if (index.isValid() && m_dirs->filePath(index) != m_folder) {
            m_folder = m_dirs->filePath(index);
            listFiles();
        }
    });
    // Every change of the current row goes through fileChosen, which bumps the generation and so
    // drops the result of any load still running.
    connect(m_files, &QListWidget::currentRowChanged, this, &PictureDialog::fileChosen);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp();
    });

    // Starting in the home folder also fills the file list for the start type.
    setFolder(QDir::homePath());
}

void PictureDialog::setFolder(const QString &folder)
{
    // Made absolute and cleaned of . and .. parts and a trailing slash: with /home/u as the
    // working directory, "docs/../pics/" becomes /home/u/pics.
    m_folder = QDir::cleanPath(QDir(folder).absolutePath());
    const QModelIndex index = m_shownDirs->mapFromSource(m_dirs->index(m_folder));
    // A folder the tree cannot show leaves the tree where it was; the files of m_folder are listed
    // all the same.
    if (index.isValid()) {
        m_dir->setCurrentIndex(index);
        m_dir->scrollTo(index);
    }
    listFiles();
}

void PictureDialog::setType(int type)
{
    m_type->setCurrentIndex(type);
}

void PictureDialog::listFiles()
{
    // Files only, matched by the current type's patterns and sorted by name without regard to
    // case; a missing folder gives an empty list.
    const QStringList patterns = PictureFile::patterns(m_type->currentIndex());
    const QStringList names = QDir(m_folder).entryList(patterns, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase);
    m_files->clear();
    m_files->addItems(names);
}

QStringList PictureDialog::listedFiles() const
{
    QStringList names;
    for (int i = 0; i < m_files->count(); ++i)
        names.append(m_files->item(i)->text());
    return names;
}

bool PictureDialog::chooseFile(const QString &name)
{
    // Only a whole-name match counts.
    const QList<QListWidgetItem *> found = m_files->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Making the item current starts the load through currentRowChanged and fileChosen. If that
    // row is already current, no signal fires and no new load starts, yet true is still returned.
    m_files->setCurrentItem(found.first());
    return true;
}

QString PictureDialog::filePath() const
{
    // Empty while no file is chosen; otherwise the name is joined to m_folder, so /home/u/pics and
    // a.png give /home/u/pics/a.png.
    return m_fileName.isEmpty() ? QString() : QDir(m_folder).filePath(m_fileName);
}

void PictureDialog::fileChosen()
{
    QListWidgetItem *item = m_files->currentItem();
    m_fileName = item ? item->text() : QString();
    // The old picture is dropped and shown as empty at once, so Použít is off while the new one
    // loads.
    m_picture = {};
    showPicture();
    // Each choice gets a new number. The finished handler below compares its own number with
    // m_generation, so an earlier load that happens to end later is ignored.
    const int generation = ++m_generation;
    m_loading = !m_fileName.isEmpty();
    if (!m_loading)
        return;
    // A photo of fifty million dots takes a second to decode: that happens
    // beside the window, which goes on answering; a newer choice wins.
    m_size->setText(QStringLiteral("Načítání..."));
    // Shared by the worker and the handler, so the result lives as long as either needs it. The
    // path is copied when the thread is made, so a later folder change does not reach this load.
    auto result = std::make_shared<PictureFile::Picture>();
    QThread *thread = QThread::create([result, path = filePath()] { *result = PictureFile::load(path); });
    // The thread object deletes itself after it finishes, whether or not its result is used.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // With the dialog as context, this runs in the dialog's thread once the decode ends. A stale
    // generation returns early and leaves m_loading and m_picture to the newer load.
    connect(thread, &QThread::finished, this, [this, result, generation] {
        if (generation != m_generation)
            return;
        m_loading = false;
        m_picture = std::move(*result);
        showPicture();
        // A failed load still emits pictureLoaded, after its error has been shown.
        if (!m_picture.error.isEmpty())
            m_prompts.message(m_picture.error, m_texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        emit pictureLoaded();
    });
    thread->start();
}

void PictureDialog::showPicture()
{
    // Without a good picture, the labels are emptied and the full-size label is shrunk to nothing,
    // so the scroll area has nothing to scroll.
    const bool ok = m_picture.ok();
    m_ok->setEnabled(ok);
    if (!ok) {
        m_full->clear();
        m_full->resize(0, 0);
        m_thumb->clear();
        m_height->clear();
        m_width->clear();
        m_size->clear();
        return;
    }
    const QImage &image = m_picture.image;
    m_full->setPixmap(QPixmap::fromImage(image));
    // 16 extra pixels cover the label's 8-pixel margin on each side.
    m_full->resize(image.size() + QSize(16, 16));
    // Scaled to fit in 149 by 149 with its shape kept, so a 3000 by 2000 picture becomes 149 by
    // 99. Above four million dots, such as 2500 by 2000, the fast transform is used.
    m_thumb->setPixmap(QPixmap::fromImage(
        image.scaled(kThumb - 4, kThumb - 4, Qt::KeepAspectRatio,
                     image.width() * image.height() > 4000000 ? Qt::FastTransformation : Qt::SmoothTransformation)));
    m_height->setText(QString::number(image.height()));
    m_width->setText(QString::number(image.width()));
    // The byte count of the picture's data, worded by PictureFile::sizeText.
    m_size->setText(PictureFile::sizeText(m_picture.bytes.size()));
}
