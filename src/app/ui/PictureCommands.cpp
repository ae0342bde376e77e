#include "PictureCommands.h"

#include "ActiveDocument.h"
#include "AppContext.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "ElementWriter.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "RichTextSink.h"

#include <QFileInfo>

PictureCommands::PictureCommands(ActiveDocument &active, AppContext &context, CommandRegistry &commands,
                                 InsertionLayer &layer, QWidget *window)
    : QObject(window)
    , m_active(active)
    , m_context(context)
    , m_layer(layer)
    , m_window(window)
{
    commands.setHandler(Command::InsertImage, [this] { InsertPicture(m_context.shell.webdoc ? 1 : 0); });
}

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
    m_imageWeb = imageWeb;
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
    const PictureFile::Picture &picture = m_dialog->picture();
    if (!doc || !picture.ok())
        return;
    RichTextBox *text = doc->rtbText();
    if (m_imageWeb == 0) {
        text->insertPicture(picture.image, picture.bytes);
    } else {
        // The selection goes back in after the tag.
        RichTextSink sink(*text);
        const Element img = imgElement(m_dialog->filePath(), picture.image.height(), picture.image.width());
        m_layer.insert(sink, ElementWriter::templ(img) + QStringLiteral("{S}"));
    }
    text->setFocus();
}
