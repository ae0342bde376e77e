/*
 * Builds an IMG dialog whose rows are each an attribute, with a scrolling preview of the picture
 * picked through the URL field, and writes the IMG element through TagForms and the insertion
 * layer. The URL field's fileChosen signal drives pictureChosen, which reads the file once, fills
 * height and width from its real size, and either shows the picture or reports why it can't. The
 * preview area holds a label that carries the pixmap, and the label keeps its own size, so a
 * picture bigger than the area scrolls. write reads every field at that moment, so the sizes
 * written are whatever the user left in them.
 */
#include "ImageDialog.h"

#include "DialogParts.h"
#include "FrameFields.h"
#include "InsertionLayer.h"
#include "PicturePreview.h"
#include "Seams.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace {

// The number the CLASS and STYLE buttons pass, which the picker caller table maps to frmHimg and
// its txtClass and txtStyle fields.
constexpr int kCaller = 2;
// The picture stands this far in from the preview's edges.
constexpr int kMargin = 8;
// Pictures up to this many points a side are previewed at their own size.
constexpr int kLargestUnscaled = 2048;

} // namespace

ImageDialog::ImageDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHimg"), QStringLiteral(" IMG"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboHref"), TagLists::protocolsWebOnly(), env.user.texts.gFilterImage,
                         env.user, this))
    , m_alt(textField(QStringLiteral("txtAlt"), this))
    , m_align(listCombo(QStringLiteral("cboAlign"), TagLists::imageAligns(), this))
    , m_border(editableCombo(QStringLiteral("cboBorder"), TagLists::numbers(0, 10), this))
    , m_height(textField(QStringLiteral("txtHeight"), this))
    , m_width(textField(QStringLiteral("txtWidth"), this))
    , m_hspace(textField(QStringLiteral("txtHspace"), this))
    , m_vspace(textField(QStringLiteral("txtVspace"), this))
    , m_usemap(textField(QStringLiteral("txtUsemap"), this))
    , m_ismap(checkBox(QStringLiteral("chkIsmap"), QStringLiteral("Obrázek je mapa"), QStringLiteral("ISMAP"), this))
    , m_preview(new QScrollArea(this))
    , m_picture(new QLabel)
{
    // USEMAP starts with the fragment mark, so a map name typed after it forms a same-page
    // reference.
    m_usemap->setText(QStringLiteral("#"));
    addRow(QStringLiteral("URL adresa k obrázku:"), QStringLiteral("SRC="), m_url);
    addRow(QStringLiteral("Popisek:"), QStringLiteral("ALT="), m_alt);
    addRow(QStringLiteral("Zarovnání:"), QStringLiteral("ALIGN="), m_align);
    addRow(QStringLiteral("Ohraničení:"), QStringLiteral("BORDER="), m_border);
    addRow(QStringLiteral("Výška:"), QStringLiteral("HEIGHT="), m_height);
    addRow(QStringLiteral("Šířka:"), QStringLiteral("Width="), m_width);
    addRow(QStringLiteral("Odsazení horizontálně:"), QStringLiteral("HSPACE="), m_hspace);
    addRow(QStringLiteral("Odsazení vertikálně:"), QStringLiteral("VSPACE="), m_vspace);
    addRow(QStringLiteral("Použít jako mapu:"), QStringLiteral("USEMAP="), m_usemap);
    addWide(m_ismap);
    m_classStyle = addClassStyle(kCaller);

    m_preview->setObjectName(QStringLiteral("picMain"));
    m_preview->setFixedSize(340, 200);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setAccessibleName(QStringLiteral("Náhled obrázku"));
    m_picture->setObjectName(QStringLiteral("picImg"));
    m_picture->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is made without a parent, and setWidget gives it to the scroll area. With
    // widgetResizable off, the label keeps the size adjustSize gives it, and scroll bars appear
    // when it outgrows the viewport.
    m_preview->setWidget(m_picture);
    m_preview->setWidgetResizable(false);
    addWide(m_preview);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("img.htm"))});

    connect(m_url, &UrlField::fileChosen, this, &ImageDialog::pictureChosen);
}

void ImageDialog::pictureChosen(const QString &path)
{
    PicturePreview::Preview preview;
    {
        // The wait cursor covers only the read and is restored before any message box opens.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Up to this size the preview shows the picture as it is, to scroll
        // through; a larger one is scaled to fit the visible preview.
        const QSize visible = m_preview->maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
        // The room inside the margins sets the scaled size: the label's margins of 8 on every side
        // take 16 points off each dimension of the viewport.
        preview = PicturePreview::read(path, QSize(kLargestUnscaled, kLargestUnscaled), visible,
                                       PicturePreview::Fit::Scaled);
        QGuiApplication::restoreOverrideCursor();
    }
    // The sizes are this picture's or none: never those of the one before.
    m_height->setText(preview.size.isValid() ? QString::number(preview.size.height()) : QString());
    m_width->setText(preview.size.isValid() ? QString::number(preview.size.width()) : QString());
    const UserServices &c = m_env.user;
    switch (preview.status) {
    case PicturePreview::Status::Shown:
        m_picture->setPixmap(QPixmap::fromImage(preview.image));
        // adjustSize grows or shrinks the label to the new pixmap plus its margins, which sets how
        // far the area scrolls.
        m_picture->adjustSize();
        break;
    case PicturePreview::Status::TooLarge:
        // An oversized picture clears the old one so it is not taken for this file, while its
        // measured width and height still go into the fields and the message.
        m_picture->clear();
        m_picture->adjustSize();
        c.prompts.message(c.texts.msgPictureTooLarge.arg(preview.size.width()).arg(preview.size.height())
                              + QLatin1Char('\n') + QDir::toNativeSeparators(path),
                          c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Information);
        break;
    case PicturePreview::Status::Unreadable:
        // What was previewed stays, as the message says.
        c.prompts.message(c.texts.msgPictureUnreadable + QLatin1Char('\n') + QDir::toNativeSeparators(path),
                          c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        break;
    }
}

void ImageDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Align, m_align->currentText())
        .set(Field::Alt, m_alt->text())
        .set(Field::Border, m_border->currentText())
        .set(Field::Height, m_height->text())
        .set(Field::Width, m_width->text())
        .set(Field::HSpace, m_hspace->text())
        .set(Field::VSpace, m_vspace->text())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text())
        .tick(Field::IsMap, m_ismap->isChecked())
        .set(Field::UseMap, m_usemap->text())
        .set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText());
    // If TagForms gives no element for these fields, nothing is inserted.
    if (const std::optional<Element> element = TagForms::element(TagForms::image(), fields))
        m_env.layer.insertElement(document, *element);
}
