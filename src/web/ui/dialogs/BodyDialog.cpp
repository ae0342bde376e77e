/*
 * Builds the frmHbody dialog for a page's BODY tag, with a live sample box. BodyPreview paints a
 * tiled picture under four labels whose text colours stand for the link and text colours, and its
 * window colour stands for the page background. Each colour row in BodyDialog pairs a text field
 * with a picker button: the picker starts from the sample's current colour, and the chosen colour
 * goes to both the sample and the field. Choosing a background file loads a preview tile. write
 * collects every field into a Fields set for TagForms::body.
 */
#include "BodyDialog.h"

#include "ButtonIcons.h"
#include "FrameFields.h"
#include "HexColor.h"
#include "InsertionLayer.h"
#include "PicturePreview.h"
#include "Seams.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaller = 0;

// The colour is kept in the label's WindowText palette role, so textColour reads back exactly what
// setTextColour set; the colour rows use this pair both to seed the picker and to show the result.
void setTextColour(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The hourglass while a picture loads.
struct BusyCursor
{
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

// Preview

BodyPreview::BodyPreview(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("picBody"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(300, 150);
    // With auto fill on, the frame paints its palette's Window colour itself, which is how
    // setBackground's colour shows without custom painting.
    setAutoFillBackground(true);
    setBackground(Qt::white);
    // The link samples are underlined and the text sample is not, as they would look on a page.
    const auto sample = [this](const char *name, const QString &text, const QColor &color, bool underline) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        if (underline) {
            QFont font = label->font();
            font.setUnderline(true);
            label->setFont(font);
        }
        setTextColour(label, color);
        return label;
    };
    // The colours browsers use when a page names none.
    m_alink = sample("lblAlink", QStringLiteral("Aktivovaný odkaz"), QColor(0xFF, 0, 0), true);
    m_link = sample("lblLink", QStringLiteral("Standardní odkaz"), QColor(0, 0, 0xFF), true);
    m_vlink = sample("lblVlink", QStringLiteral("Použitý odkaz"), QColor(0x80, 0, 0x80), true);
    m_text = sample("lblText", QStringLiteral("Barva textu"), QColor(Qt::black), false);
    auto *column = new QVBoxLayout(this);
    // The labels are stacked in the order active link, link, visited link, text, each centred in
    // the box.
    for (QLabel *label : {m_alink, m_link, m_vlink, m_text})
        column->addWidget(label, 0, Qt::AlignHCenter);
}

void BodyPreview::setTile(const QPixmap &tile)
{
    m_tile = tile;
    // update only schedules a repaint; paintEvent then draws the new tile. clearTile stores a null
    // pixmap, which paintEvent skips.
    update();
}

void BodyPreview::clearTile()
{
    m_tile = QPixmap();
    update();
}

void BodyPreview::setBackground(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor BodyPreview::background() const
{
    return palette().color(QPalette::Window);
}

void BodyPreview::paintEvent(QPaintEvent *event)
{
    // The picture repeats over the whole box, from its top left corner, as a
    // page's background does, however small it is.
    if (!m_tile.isNull()) {
        QPainter painter(this);
        // The tile is drawn before QFrame::paintEvent so the frame border lands on top of it; the
        // fill colour is already underneath, and the child labels paint over the tile afterwards.
        painter.drawTiledPixmap(contentsRect(), m_tile);
    }
    QFrame::paintEvent(event);
}

// Dialog

BodyDialog::BodyDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHbody"), QStringLiteral(" BODY"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboBackground"), TagLists::protocolsWebOnly(), env.user.texts.gFilterImage,
                         env.user, this))
    , m_preview(new BodyPreview(this))
{
    addRow(QStringLiteral("Obrázek v pozadí:"), QStringLiteral("BACKGROUND="), m_url);
    beginGroup(QStringLiteral("Barva dokumentu"));
    // Unlike the other rows, picking a background colour also empties the picture address and
    // removes the tile.
    m_bgcolor = colourRow(
        QStringLiteral("Barva pozadí:"), QStringLiteral("BGCOLOR="), QStringLiteral("txtBgcolor"), QStringLiteral("cmdBgColor"),
        [this] { return m_preview->background(); },
        [this](const QColor &c) {
            m_preview->setBackground(c);
            // A colour instead of a picture.
            m_url->url()->setEditText(QString());
            m_preview->clearTile();
        });
    m_textColor = colourRow(
        QStringLiteral("Barva textu:"), QStringLiteral("TEXT="), QStringLiteral("txtText"), QStringLiteral("cmdText"),
        [this] { return textColour(m_preview->lblText()); }, [this](const QColor &c) { setTextColour(m_preview->lblText(), c); });
    endGroup();
    beginGroup(QStringLiteral("Barva odkazů"));
    m_alink = colourRow(
        QStringLiteral("Aktivovaný:"), QStringLiteral("ALINK="), QStringLiteral("txtAlink"), QStringLiteral("cmdAlink"),
        [this] { return textColour(m_preview->lblAlink()); }, [this](const QColor &c) { setTextColour(m_preview->lblAlink(), c); });
    m_link = colourRow(
        QStringLiteral("Odkaz:"), QStringLiteral("LINK="), QStringLiteral("txtLink"), QStringLiteral("cmdLink"),
        [this] { return textColour(m_preview->lblLink()); }, [this](const QColor &c) { setTextColour(m_preview->lblLink(), c); });
    m_vlink = colourRow(
        QStringLiteral("Použitý:"), QStringLiteral("VLINK="), QStringLiteral("txtVlink"), QStringLiteral("cmdVlink"),
        [this] { return textColour(m_preview->lblVlink()); }, [this](const QColor &c) { setTextColour(m_preview->lblVlink(), c); });
    endGroup();
    m_classStyle = addClassStyle(kCaller);
    // The sample box is added after the class and style fields, so it sits at the bottom of the
    // dialog.
    addWide(m_preview);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("body.htm"))});

    // The preview follows the URL field's fileChosen signal.
    connect(m_url, &UrlField::fileChosen, this, &BodyDialog::pictureChosen);
}

// Puts a text field and a colour button in one row and returns the field, which write reads later.
// `current` seeds the picker and `show` paints the sample. For example, choosing pure red calls
// show with red and writes HexColor of red into the field.
QLineEdit *BodyDialog::colourRow(const QString &label, const QString &tooltip, const QString &field, const QString &button,
                                 const std::function<QColor()> &current, const std::function<void(const QColor &)> &show)
{
    QLineEdit *text = textField(field, this);
    auto *pick = new QPushButton(this);
    pick->setObjectName(button);
    pick->setIcon(buttonIcon(QString(), QStringLiteral("tobPanLeft/color")));
    pick->setToolTip(tooltip);
    pick->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(text, 1);
    row->addWidget(pick);
    addRow(label, tooltip, row);
    connect(pick, &QPushButton::clicked, this, [this, text, current, show] {
        const std::optional<QColor> chosen = m_env.user.prompts.color(current());
        // A cancelled picker gives no value, and an invalid colour is ignored; in both cases
        // neither the sample nor the field changes.
        if (!chosen || !chosen->isValid())
            return;
        show(*chosen);
        text->setText(HexColor(*chosen));
    });
    return text;
}

void BodyDialog::pictureChosen(const QString &path)
{
    // A background picture takes the place of a colour, so the BGCOLOR field is emptied first.
    m_bgcolor->clear();
    PicturePreview::Preview preview;
    {
        // The busy cursor covers only the read. Its scope closes before any message box opens, so
        // the hourglass is not left over a prompt.
        BusyCursor busy;
        // Only the top left corner of a large picture shows behind the text.
        const QSize box = m_preview->size();
        // The sample box's own size is passed as both size arguments, with the top-left fit.
        preview = PicturePreview::read(path, box, box, PicturePreview::Fit::TopLeft);
    }
    // Only a Shown status yields a tile; every other status removes the old one.
    if (preview.status == PicturePreview::Status::Shown) {
        m_preview->setTile(QPixmap::fromImage(preview.image));
        return;
    }
    // The old picture is no longer the background: it goes from the preview too.
    m_preview->clearTile();
    const UserServices &c = m_env.user;
    // For TooLarge, the message is filled with the picture's width and height from preview.size
    // and followed by the path with native separators. Any other failure gets the general
    // no-background message with no icon.
    if (preview.status == PicturePreview::Status::TooLarge)
        // A picture all the same: the address stays, only the preview is missing.
        c.prompts.message(c.texts.msgPictureTooLarge.arg(preview.size.width()).arg(preview.size.height())
                              + QLatin1Char('\n') + QDir::toNativeSeparators(path),
                          c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Information);
    else
        c.prompts.message(c.texts.gMsgNoBackground, c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
}

// All nine fields are passed even when empty; TagForms::body decides what the tag contains, and
// nothing is inserted when it gives no element.
void BodyDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText())
        .set(Field::BgColor, m_bgcolor->text())
        .set(Field::ALink, m_alink->text())
        .set(Field::Link, m_link->text())
        .set(Field::VLink, m_vlink->text())
        .set(Field::Text, m_textColor->text())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text());
    if (const std::optional<Element> element = TagForms::element(TagForms::body(), fields))
        m_env.layer.insertElement(document, *element);
}
