/*
 * Registers the two insert commands and carries out each one. The picture path runs from
 * InsertPicture, which makes the picture dialog once and keeps it, to apply on acceptance. apply
 * puts the image's bytes into the text, or an IMG element built by imgElement through the
 * insertion layer. The object path runs from InsertObject through its own dialog to embedFile,
 * which stores the file's bytes with a picture from objectPicture. Every new document's text box
 * sends activated objects to openObject, which writes them into numbered folders under one
 * temporary folder and hands them to the desktop.
 */
#include "PictureCommands.h"

#include "ActiveDocument.h"
#include "AppContext.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "ElementWriter.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "RichTextSink.h"

#include "InsertObjectDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

PictureCommands::PictureCommands(ActiveDocument &active, AppContext &context, CommandRegistry &commands,
                                 InsertionLayer &layer, QWidget *window)
    : QObject(window)
    , m_active(active)
    , m_context(context)
    , m_layer(layer)
    , m_window(window)
{
    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    CommandRegistry &c = commands;
    // A web document opens the dialog in web mode (1), any other in text mode (0).
    c.add(C::InsertImage, E::Document, [this] { InsertPicture(m_context.shell.webdoc ? 1 : 0); })
        .menu({M::Format, "mFoimage", "Vložit obrázek..."})
        .button({B::Format, "image", "Vložit obrázek", "insert-image"});
    c.add(C::InsertOle, E::TextMode, [this] { InsertObject(); })
        .menu({M::Format, "mFoole", "OLE objekt..."})
        .button({B::Format, "ole", "OLE objekt", "insert-object"});
    // Hooked up for each document as it is created, so objects open from every document window,
    // not just the first.
    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        connect(doc->rtbText(), &RichTextBox::objectActivated, this, &PictureCommands::openObject);
    });
}

void PictureCommands::InsertObject()
{
    // Only one object dialog at a time; asking again while one is open does nothing.
    if (!m_active.get() || m_objectDialog)
        return;
    m_objectDialog = new InsertObjectDialog(m_context.prompts, m_window);
    m_objectDialog->setAttribute(Qt::WA_DeleteOnClose);
    InsertObjectDialog *dialog = m_objectDialog;
    // The raw pointer is captured because the member is cleared first; the dialog deletes itself
    // only later, through the event loop, so its path can still be read here.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        m_objectDialog.clear();
        if (result == QDialog::Accepted)
            embedFile(dialog->path());
    });
    m_objectDialog->open();
}

bool PictureCommands::embedFile(const QString &path)
{
    DocWindow *doc = m_active.get();
    if (!doc)
        return false;
    QFile file(path);
    QByteArray data;
    // A failed open leaves data empty and sets file.error(), which the next check catches.
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    // A folder is refused as well, reported under the open-error number since the file itself may
    // show none.
    if (file.error() != QFileDevice::NoError || QFileInfo(path).isDir()) {
        const Texts &t = m_context.texts;
        const int number = QFileInfo(path).isDir() ? int(QFileDevice::OpenError) : int(file.error());
        m_context.prompts.message(t.gMsgErrNumber + QString::number(number) + t.gMsgErrDescription + QStringLiteral("\n")
                                      + QStringLiteral("Soubor nelze přečíst: ") + QDir::toNativeSeparators(path),
                                  t.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return false;
    }
    // The file's whole content is stored, with its name and the icon picture standing for it in
    // the text.
    doc->rtbText()->insertObject(objectPicture(path), QFileInfo(path).fileName(), data);
    doc->rtbText()->setFocus();
    return true;
}

QImage PictureCommands::objectPicture(const QString &path)
{
    const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
    const QString name = QFileInfo(path).fileName();
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // Long names are cut in the middle to fit 140 pixels; the picture is the text width plus 8,
    // but at least 48: text 100 px wide gives 108, text 30 px wide gives 48.
    const QString shown = metrics.elidedText(name, Qt::ElideMiddle, 140);
    const int width = std::max(48, metrics.horizontalAdvance(shown) + 8);
    // 36 pixels hold the icon (2 above, 32 of icon, 2 below), then one text line plus 2.
    QImage picture(width, 36 + metrics.height() + 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QPixmap pixmap = icon.pixmap(32, 32);
    // With no icon for the type, the theme's generic text icon is tried, and failing that an
    // outline square is drawn where the icon would be.
    if (pixmap.isNull())
        pixmap = QIcon::fromTheme(QStringLiteral("text-x-generic")).pixmap(32, 32);
    // Centred: a picture 108 wide puts the icon at x 38.
    if (!pixmap.isNull())
        p.drawPixmap((width - 32) / 2, 2, pixmap);
    else
        p.drawRect((width - 28) / 2, 4, 28, 28);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 36, width, metrics.height() + 2), Qt::AlignHCenter | Qt::AlignTop, shown);
    return picture;
}

void PictureCommands::openObject(const QString &name, const QByteArray &data)
{
    // Each opening gets a folder of its own, so a file still open elsewhere is
    // never written over; they all go when the program ends.
    if (!m_opened)
        m_opened = std::make_unique<QTemporaryDir>();
    // Backslashes become slashes first so fileName() drops any folder part either way:
    // "a\\b\\c.doc" gives "c.doc".
    QString safe = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // Names that would point at the folder itself or its parent are replaced, keeping the file
    // inside its own folder.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("objekt");
    // The counter numbers the folders from 1 upward for the program's run.
    const QString folder = m_opened->filePath(QString::number(++m_openCount));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(safe);
    QFile file(path);
    if (!m_opened->isValid() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        const Texts &t = m_context.texts;
        m_context.prompts.message(t.gMsgErrNumber + QString::number(int(file.error())) + t.gMsgErrDescription
                                      + QStringLiteral("\nObjekt nelze uložit k otevření: ") + path,
                                  t.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    // Closed before opening so everything written is on disk when the other program reads it.
    file.close();
    if (!m_context.desktop.open(QUrl::fromLocalFile(path)))
        m_context.prompts.message(QStringLiteral("Pro tento druh souboru systém nemá program, který by ho otevřel:\n") + path,
                                  m_context.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

// Backslashes become slashes: ("C:\\pics\\a.png", 20, 30) gives SRC "C:/pics/a.png", HEIGHT "20",
// WIDTH "30", ALT "a.png".
Element PictureCommands::imgElement(const QString &path, int height, int width)
{
    QString source = path;
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    Element img;
    img.tag = QStringLiteral("IMG");
    img.paired = false;
    img.attributes = {{QStringLiteral("SRC"), source, true},
                      {QStringLiteral("HEIGHT"), QString::number(height), true},
                      {QStringLiteral("WIDTH"), QString::number(width), true},
                      {QStringLiteral("ALT"), QFileInfo(source).fileName(), true}};
    return img;
}

void PictureCommands::InsertPicture(int imageWeb)
{
    if (!m_active.get())
        return;
    // Kept for apply, which reads the mode only once the dialog is accepted.
    m_imageWeb = imageWeb;
    // The guarded pointer is null again if the dialog was ever deleted, and then a new one is
    // made.
    if (!m_dialog) {
        // Made once: it keeps its folder and type while the program runs.
        m_dialog = new PictureDialog(m_context.prompts, m_context.texts, m_window);
        m_dialog->onHelp = [this] {
            ShowHelp({QStringLiteral("help/default/VORNA.chm"), QStringLiteral("help/default/open_image.htm"),
                      QStringLiteral("help/default/VORNA.hlp"), QStringLiteral("help/default/VORNA.pdf")},
                     m_context.paths, m_context.desktop, m_context.prompts, m_context.texts);
        };
        connect(m_dialog, &QDialog::accepted, this, &PictureCommands::apply);
    }
    m_dialog->open();
}

void PictureCommands::apply()
{
    DocWindow *doc = m_active.get();
    // The document used is the one active when the dialog is accepted; nothing happens without one
    // or without a readable picture.
    const PictureFile::Picture &picture = m_dialog->picture();
    if (!doc || !picture.ok())
        return;
    RichTextBox *text = doc->rtbText();
    if (m_imageWeb == 0) {
        text->insertPicture(picture.image, picture.bytes);
    } else {
        // The selection goes back in after the tag.
        RichTextSink sink(*text);
        // The tag's HEIGHT and WIDTH are the loaded image's own pixel size.
        Element img = imgElement(m_dialog->filePath(), picture.image.height(), picture.image.width());
        img.placement = Placement::InFront;
        m_layer.insertElement(sink, img);
    }
    text->setFocus();
}
