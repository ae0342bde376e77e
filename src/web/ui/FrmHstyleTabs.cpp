// The ten tabs of the CSS editor: their fields, how the fields exclude or
// enable each other, what they hold, and how each tab is emptied.
#include "FrmHstyle.h"

#include "FrameFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Turns a brace list of ASCII literals into the entries of a combo box; most lists begin with an
// empty entry so the field can be left blank.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out.append(QString::fromLatin1(item));
    return out;
}

// Built once on first use and shared by the picture choosers of tabs 0 and 3; each entry pairs a
// caption with a semicolon-separated list of patterns.
const QList<FileFilter> &pictureFilters()
{
    static const QList<FileFilter> filters{
        {QStringLiteral("Web obrázky (*.gif,*.jpg,*.pnp)"), QStringLiteral("*.gif;*.jpg;*.png")},
        {QStringLiteral("Všechny soubory (*.*)"), QStringLiteral("*.*")},
    };
    return filters;
}

// Two fields of which only one may hold text: typing into either empties the other.
void exclusive(QComboBox *a, QLineEdit *b)
{
    // Only non-empty text clears the partner. Clearing the partner fires its own signal with empty
    // text, which the reverse handler ignores, so the two handlers cannot bounce. Example: typing
    // 2 into the border width empties the keyword combo, and its empty text then leaves the 2
    // alone.
    QObject::connect(a, &QComboBox::editTextChanged, b, [b](const QString &text) {
        if (!text.isEmpty())
            b->clear();
    });
    QObject::connect(b, &QLineEdit::textChanged, a, [a](const QString &text) {
        if (!text.isEmpty())
            a->setEditText(QString());
    });
}

// Works the same way for two combos, as with the numeric and keyword font sizes. Emptying one's
// edit text emits editTextChanged on it, and the empty-text check stops the echo there.
void exclusive(QComboBox *a, QComboBox *b)
{
    QObject::connect(a, &QComboBox::editTextChanged, b, [b](const QString &text) {
        if (!text.isEmpty())
            b->setEditText(QString());
    });
    QObject::connect(b, &QComboBox::editTextChanged, a, [a](const QString &text) {
        if (!text.isEmpty())
            a->setEditText(QString());
    });
}

// A small sample of a border style, drawn.
QPixmap borderSample(const QString &style)
{
    // The pixmap is 60 by 24 to match the fixed size of the border preview label. Solid, and any
    // name not handled below, falls to the plain rectangle branch.
    QPixmap pixmap(60, 24);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    QPen pen(Qt::black, 2);
    if (style == QLatin1String("dashed"))
        pen.setStyle(Qt::DashLine);
    else if (style == QLatin1String("dotted"))
        pen.setStyle(Qt::DotLine);
    // The box spans x 3 to 55 and y 3 to 19, which leaves a margin inside the 60 by 24 pixmap for
    // the 2-pixel pen.
    const QRect box(3, 3, 53, 17);
    // Double is drawn as two 1-pixel rectangles, the inner one inset 3 pixels on every side, from
    // (6,6) to (52,16).
    if (style == QLatin1String("double")) {
        pen.setWidth(1);
        p.setPen(pen);
        p.drawRect(box);
        p.drawRect(box.adjusted(3, 3, -3, -3));
    } else if (style == QLatin1String("groove") || style == QLatin1String("ridge") || style == QLatin1String("inset")
               || style == QLatin1String("outset")) {
        // Groove and inset draw the top and left edges dark grey and the bottom and right light
        // grey; ridge and outset swap the two greys. All four use 3-pixel lines.
        const bool darkTop = style == QLatin1String("groove") || style == QLatin1String("inset");
        p.setPen(QPen(darkTop ? Qt::darkGray : Qt::lightGray, 3));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(QPen(darkTop ? Qt::lightGray : Qt::darkGray, 3));
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    } else {
        p.setPen(pen);
        p.drawRect(box);
    }
    return pixmap;
}

} // namespace

// Each tab's index is its position in this array, from 0 for background to 9 for the last tab.
// clearTab and the tab groups in the header use these numbers, so reordering the entries breaks
// clearTab. The builders run in list order while the array is initialised, and each one fills its
// member pointers, so m_tabs must already exist.
void FrmHstyle::buildTabs()
{
    const std::pair<const char *, QWidget *> tabs[] = {
        {"Pozadí", backgroundTab()}, {"Ohraničení", borderTab()}, {"Písmo", fontTab()},
        {"Seznam", listTab()},       {"Odsazení", marginTab()},   {"Text", textTab()},
        {"Text2", text2Tab()},       {"Velikost", sizeTab()},     {"Pozice", positionTab()},
        {"Ostatní", otherTab()},
    };
    // The captions are UTF-8 literals with non-ASCII letters, hence fromUtf8 rather than Latin-1.
    for (const auto &[caption, page] : tabs)
        m_tabs->addTab(page, QString::fromUtf8(caption));
}

// Background colour and background image exclude each other. Picking a colour with the button, or
// typing one, empties the URL, and typing a URL empties the colour.
QWidget *FrmHstyle::backgroundTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    row(grid, QStringLiteral("Barva pozadí:"),
        colourField(m_backgroundColor, QStringLiteral("cmdBackgroundColor"), m_backgroundSwatch, Qt::white,
                    [this] { m_bgUrl->url()->setEditText(QString()); }),
        "cmdHelpB4", "backgroundColor.htm");
    // The URL combo of this field gets a new object name below, and entries added to it are
    // inserted in alphabetical order.
    m_bgUrl = new UrlField(QStringLiteral("cboHref"), {QString(), QStringLiteral("http://")}, pictureFilters(), m_user, page);
    m_bgUrl->url()->setObjectName(QStringLiteral("cboUrl"));
    m_bgUrl->chooser()->setObjectName(QStringLiteral("cmdFile"));
    m_bgUrl->setChooserTitle(QStringLiteral("background-image: url"));
    m_bgUrl->url()->setInsertPolicy(QComboBox::InsertAlphabetically);
    row(grid, QStringLiteral("Obrázek v pozadí:"), {m_bgUrl}, "cmdHelpB1", "backgroundImage.htm");
    m_backgroundRepeat = editableCombo(QStringLiteral("cboBackgroundRepeat"),
                                       list({"", "no-repeat", "repeat", "repeat-x", "repeat-y"}), page);
    row(grid, QStringLiteral("Opakování obrázku:"), {m_backgroundRepeat}, "cmdHelpB2", "backgroundRepeat.htm");
    m_backgroundPosition = editableCombo(QStringLiteral("cboBackgroundPosition"),
                                         list({"", "bottom", "center", "left", "right", "top"}), page);
    row(grid, QStringLiteral("Pozice načítání obrázku:"), {m_backgroundPosition}, "cmdHelpB3", "backgroundPosition.htm");
    m_backgroundAttachment = new QCheckBox(QStringLiteral("Fixovat obrázek v pozadí"), page);
    m_backgroundAttachment->setObjectName(QStringLiteral("chkBackgroundAttachment"));
    row(grid, QString(), {m_backgroundAttachment}, "cmdHelpB5", "backgroundAttachment.htm");
    // An empty stretching row below the last one keeps the rows packed at the top of the page;
    // most tabs end the same way.
    grid->setRowStretch(grid->rowCount(), 1);

    // Repeat, position and attachment are enabled only while the URL text is non-empty. A
    // non-empty URL also wipes the colour text.
    const auto urlChanged = [this](const QString &text) {
        if (!text.isEmpty())
            m_backgroundColor->clear();
        for (QWidget *w : std::initializer_list<QWidget *>{m_backgroundRepeat, m_backgroundPosition, m_backgroundAttachment})
            w->setEnabled(!text.isEmpty());
    };
    connect(m_bgUrl->url(), &QComboBox::editTextChanged, this, urlChanged);
    connect(m_backgroundColor, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_bgUrl->url()->setEditText(QString());
    });
    // A connection does not fire for the starting state, so the handler is run once by hand. This
    // disables the three image-dependent fields while the URL is still empty.
    urlChanged(QString());
    return page;
}

// Every field after the kind combo is enabled only while the kind has text. The kind starts empty,
// so all of them start disabled until a kind is chosen or set, as clearTab(1) does with border:.
QWidget *FrmHstyle::borderTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_border = editableCombo(QStringLiteral("cboBorder"), CssDeclarations::borderKinds(), page);
    row(grid, QStringLiteral("Ohraničení:"), {m_border}, "cmdHelpBo1", "border.htm");
    row(grid, QStringLiteral("Barva:"), colourField(m_borderColor, QStringLiteral("cmdBorderColor"), m_borderSwatch, Qt::white),
        "cmdHelpBo3", "borderColor.htm");
    m_borderStyle = editableCombo(QStringLiteral("cboBorderStyleC"),
                                  list({"dashed", "dotted", "double", "groove", "inset", "outset", "ridge", "solid", "none"}), page);
    m_borderPreview = new QLabel(page);
    m_borderPreview->setObjectName(QStringLiteral("imgBorderStyle"));
    m_borderPreview->setFixedSize(60, 24);
    row(grid, QStringLiteral("Styl:"), {m_borderStyle, m_borderPreview}, "cmdHelpBo2", "borderStyle.htm");
    m_borderWidthKeyword = editableCombo(QStringLiteral("cboBorderWidthC"), list({"", "medium", "thick", "thin"}), page);
    m_borderWidth = textField(QStringLiteral("txtBorderWidthC"), page);
    // Passes percent as false and keeps the default pt preset for the border width unit.
    m_borderWidthUnit = unitCombo(QStringLiteral("cboBorderWidthCt"), false);
    row(grid, QStringLiteral("Šířka:"), {m_borderWidthKeyword, m_borderWidth, m_borderWidthUnit}, "cmdHelpBo4", "borderWidth.htm");
    grid->setRowStretch(grid->rowCount(), 1);

    // A border width is either a keyword or a number with a unit; typing into one clears the
    // other.
    exclusive(m_borderWidthKeyword, m_borderWidth);
    // The preview follows the style text as it is typed or picked.
    connect(m_borderStyle, &QComboBox::editTextChanged, this, &FrmHstyle::showBorderStyle);
    const auto kindChanged = [this](const QString &text) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_borderColor, m_borderColorButton, m_borderStyle,
                                                           m_borderWidthKeyword, m_borderWidth, m_borderWidthUnit})
            w->setEnabled(!text.isEmpty());
    };
    connect(m_border, &QComboBox::editTextChanged, this, kindChanged);
    // Run once so the dependent fields start disabled, matching the empty kind.
    kindChanged(QString());
    return page;
}

// The font colour swatch starts black, unlike the white swatches of the background and border
// tabs.
QWidget *FrmHstyle::fontTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    row(grid, QStringLiteral("Barva:"), colourField(m_color, QStringLiteral("cmdColor"), m_colorSwatch, Qt::black),
        "cmdHelpF3", "color.htm");
    m_fontFamily = editableCombo(QStringLiteral("cboFontFamily"),
                                 list({"", "cursive", "fantasy", "monospace", "sans-serif", "serif"}), page);
    // Screen fonts form a checkable list next to the generic family combo; fields() collects every
    // checked name.
    m_fonts = new QListWidget(page);
    m_fonts->setObjectName(QStringLiteral("lstFontFamily"));
    m_fonts->setAccessibleName(QStringLiteral("Typ písma:"));
    m_fonts->setSortingEnabled(true);
    // The list shows about five rows, measured from its own font height.
    m_fonts->setFixedHeight(m_fonts->fontMetrics().height() * 5);
    // An empty screenFonts function is skipped rather than called, which leaves the list empty.
    if (m_screenFonts) {
        for (const QString &name : m_screenFonts()) {
            auto *item = new QListWidgetItem(name, m_fonts);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    row(grid, QStringLiteral("Typ písma:"), {m_fontFamily, m_fonts}, "cmdHelpF1", "fontFamily.htm");
    m_fontSize = editableCombo(QStringLiteral("cboFontSize"),
                               list({"", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"}),
                               page);
    m_fontSize2 = editableCombo(QStringLiteral("cboFontSize2"),
                                list({"", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger",
                                      "smaller"}),
                                page);
    row(grid, QStringLiteral("Velikost písma:"), {m_fontSize, m_fontSize2}, "cmdHelpF2", "fontSize.htm");
    m_fontWeight = editableCombo(QStringLiteral("cboFontWeight"),
                                 list({"", "bold", "bolder", "lighter", "normal", "100", "200", "300", "400", "500", "600",
                                       "700", "800", "900"}),
                                 page);
    row(grid, QStringLiteral("Tučné:"), {m_fontWeight}, "cmdHelpF5", "fontWeight.htm");
    m_fontStyle = editableCombo(QStringLiteral("cboFontStyle"), list({"", "italic", "oblique", "normal"}), page);
    row(grid, QStringLiteral("Kurzíva:"), {m_fontStyle}, "cmdHelpF6", "fontStyle.htm");
    m_textDecoration = editableCombo(QStringLiteral("cboTextDecoration"),
                                     list({"", "blink", "line-through", "overline", "underline", "none"}), page);
    row(grid, QStringLiteral("Dekorativní:"), {m_textDecoration}, "cmdHelpF7", "textDecoration.htm");
    m_fontVariant = editableCombo(QStringLiteral("cboFontVariant"), list({"", "small-caps", "normal"}), page);
    row(grid, QStringLiteral("Velká písmena:"), {m_fontVariant}, "cmdHelpF4", "fontVariant.htm");
    // Numeric size and keyword size exclude each other. For example, picking 12 empties a keyword
    // such as large.
    exclusive(m_fontSize, m_fontSize2);
    return page;
}

// The bullet preview and its label are refreshed whenever the type text changes.
QWidget *FrmHstyle::listTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_listUrl = new UrlField(QStringLiteral("cboLhref"), {QString(), QStringLiteral("http://")}, pictureFilters(), m_user, page);
    m_listUrl->url()->setObjectName(QStringLiteral("cboLurl"));
    m_listUrl->chooser()->setObjectName(QStringLiteral("cmdLfile"));
    m_listUrl->setChooserTitle(QStringLiteral("list-style-image: url"));
    row(grid, QStringLiteral("Odrážka jako obrázek:"), {m_listUrl}, "cmdHelpL1", "listStyleImage.htm");
    m_listPosition = editableCombo(QStringLiteral("cboListPosition"), list({"", "inside", "outside"}), page);
    row(grid, QStringLiteral("Pozice odrážky:"), {m_listPosition}, "cmdHelpL2", "listStylePosition.htm");
    m_listType = editableCombo(QStringLiteral("cboListType"),
                               list({"circle", "disc", "square", "decimal", "lower-alpha", "lower-roman", "upper-alpha",
                                     "upper-roman", "none"}),
                               page);
    m_listPreview = new QLabel(page);
    m_listPreview->setObjectName(QStringLiteral("imgListType"));
    m_listPreview->setMinimumWidth(24);
    m_lblListType = new QLabel(page);
    m_lblListType->setObjectName(QStringLiteral("lblListType"));
    m_lblListType->setMinimumWidth(100);
    row(grid, QStringLiteral("Typ odrážky:"), {m_listType, m_listPreview, m_lblListType}, "cmdHelpL3", "listStyleType.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    connect(m_listType, &QComboBox::editTextChanged, this, &FrmHstyle::showListType);
    // The type starts at disc. The explicit showListType call after it makes the preview right
    // even if setting the text emitted no change.
    m_listType->setEditText(QStringLiteral("disc"));
    showListType();
    return page;
}

// The kind combos list whole property names with their colons, such as margin-left:. Each row
// takes one value and one unit for the chosen property.
QWidget *FrmHstyle::marginTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_marginKind = editableCombo(QStringLiteral("cboMargin"),
                                 list({"", "margin:", "margin-bottom:", "margin-left:", "margin-right:", "margin-top:"}), page);
    m_margin = textField(QStringLiteral("txtMargin"), page);
    m_marginUnit = unitCombo(QStringLiteral("cboMargin2"));
    row(grid, QStringLiteral("Vnější odsazení:"), {m_marginKind, m_margin, m_marginUnit}, "cmdHelpM1", "margin.htm");
    m_paddingKind = editableCombo(QStringLiteral("cboPadding"),
                                  list({"", "padding:", "padding-bottom:", "padding-left:", "padding-right:", "padding-top:"}),
                                  page);
    m_padding = textField(QStringLiteral("txtPadding"), page);
    m_paddingUnit = unitCombo(QStringLiteral("cboPadding2"));
    row(grid, QStringLiteral("Vnitřní odsazení:"), {m_paddingKind, m_padding, m_paddingUnit}, "cmdHelpP1", "padding.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Each spacing value has its own unit combo; all are preset to pt except the first-line indent.
QWidget *FrmHstyle::textTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_letterSpacing = textField(QStringLiteral("txtLetterSpacing"), page);
    m_letterSpacingUnit = unitCombo(QStringLiteral("cboLetterSpacing"));
    row(grid, QStringLiteral("Odsazení mezi písmeny:"), {m_letterSpacing, m_letterSpacingUnit}, "cmdHelpT1", "letterSpacing.htm");
    m_wordSpacing = textField(QStringLiteral("txtWordSpacing"), page);
    m_wordSpacingUnit = unitCombo(QStringLiteral("cboWordSpacing"));
    row(grid, QStringLiteral("Odsazení mezi slovy:"), {m_wordSpacing, m_wordSpacingUnit}, "cmdHelpT2", "wordSpacing.htm");
    m_lineHeight = textField(QStringLiteral("txtLineHeight"), page);
    m_lineHeightUnit = unitCombo(QStringLiteral("cboLineHeight"));
    row(grid, QStringLiteral("Výška řádku:"), {m_lineHeight, m_lineHeightUnit}, "cmdHelpT3", "lineHeight.htm");
    m_textIndent = textField(QStringLiteral("txtTextIndent"), page);
    // The text indent is the only unit combo preset to mm rather than pt; clearTab(5) restores the
    // same presets.
    m_textIndentUnit = unitCombo(QStringLiteral("cboTextIndent"), true, QStringLiteral("mm"));
    row(grid, QStringLiteral("Odsazení 1 řádku:"), {m_textIndent, m_textIndentUnit}, "cmdHelpT4", "textIndent.htm");
    m_textAlign = editableCombo(QStringLiteral("cboTextAlign"), list({"", "center", "justify", "left", "right"}), page);
    row(grid, QStringLiteral("Horizontální zarovnání:"), {m_textAlign}, "cmdHelpT5", "textAlign.htm");
    m_verticalAlign = editableCombo(QStringLiteral("cboVerticalAlign"),
                                    list({"", "auto", "baseline", "bottom", "middle", "text-bottom", "text-top", "top", "sub",
                                          "super"}),
                                    page);
    row(grid, QStringLiteral("Vertikální zarovnání / horní a dolní index:"), {m_verticalAlign}, "cmdHelpT6", "verticalAlign.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *FrmHstyle::text2Tab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_textTransform = editableCombo(QStringLiteral("cboTextTransform"),
                                    list({"", "capitalize", "lowercase", "uppercase", "none"}), page);
    row(grid, QStringLiteral("Transformování:"), {m_textTransform}, "cmdHelpT7", "textTransform.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *FrmHstyle::sizeTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_height = textField(QStringLiteral("txtHeight"), page);
    m_heightUnit = unitCombo(QStringLiteral("cboHeight"));
    row(grid, QStringLiteral("Výška:"), {m_height, m_heightUnit}, "cmdHelpS1", "height.htm");
    m_width = textField(QStringLiteral("txtWidth"), page);
    m_widthUnit = unitCombo(QStringLiteral("cboWidth"));
    row(grid, QStringLiteral("Šířka:"), {m_width, m_widthUnit}, "cmdHelpS2", "width.htm");
    m_overflow = editableCombo(QStringLiteral("cboOverflow"), list({"", "auto", "hidden", "scroll", "visible"}), page);
    row(grid, QStringLiteral("Chování obsahu:"), {m_overflow}, "cmdHelpS3", "overflow.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *FrmHstyle::positionTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_position = editableCombo(QStringLiteral("cboPosition"), list({"", "absolute", "fixed", "relative", "static"}), page);
    row(grid, QStringLiteral("Pozice:"), {m_position}, "cmdHelpPo1", "position.htm");
    // The side combo, named cboSize, lists offsets with their colons. The value and unit after it
    // give the distance for that one side.
    m_side = editableCombo(QStringLiteral("cboSize"), list({"", "bottom:", "left:", "right:", "top:"}), page);
    m_size = textField(QStringLiteral("txtSize"), page);
    m_sizeUnit = unitCombo(QStringLiteral("cboSize2"));
    row(grid, QStringLiteral("Umístění:"), {m_side, m_size, m_sizeUnit}, "cmdHelpPo2", "bottom.htm");
    // The layer order is a plain text field with no unit combo.
    m_zIndex = textField(QStringLiteral("txtZindex"), page);
    row(grid, QStringLiteral("Vrstva:"), {m_zIndex}, "cmdHelpPo3", "zIndex.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *FrmHstyle::otherTab()
{
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    m_clear = editableCombo(QStringLiteral("cboClear"), list({"", "both", "left", "right", "none"}), page);
    row(grid, QStringLiteral("Přiléhaní k okraji:"), {m_clear}, "cmdHelpO1", "clear.htm");
    m_display = editableCombo(QStringLiteral("cboDisplay"), list({"", "block", "inline", "list-item", "none"}), page);
    row(grid, QStringLiteral("Vyobrazení:"), {m_display}, "cmdHelpO2", "display.htm");
    m_float = editableCombo(QStringLiteral("cboFloat"), list({"", "left", "right", "none"}), page);
    row(grid, QStringLiteral("Zarovnat plovoucí tág:"), {m_float}, "cmdHelpO3", "float.htm");
    m_visibility = editableCombo(QStringLiteral("cboVisibility"), list({"", "collapse", "hidden", "inherit", "visible"}), page);
    row(grid, QStringLiteral("Viditelnost:"), {m_visibility}, "cmdHelpO4", "visibility.htm");
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Blank text, none, or any text that is not one of the listed styles clears the preview; only
// exact list entries get a drawn sample. For example, typing dash on the way to dashed shows
// nothing until the word is complete.
void FrmHstyle::showBorderStyle()
{
    const QString style = m_borderStyle->currentText();
    if (style.isEmpty() || style == QLatin1String("none") || m_borderStyle->findText(style, Qt::MatchExactly) < 0)
        m_borderPreview->clear();
    else
        m_borderPreview->setPixmap(borderSample(style));
}

// Bullet shapes show a glyph in the preview, and numbered types show a sample sequence in the
// label. None, or any type not in the table, leaves both empty, because they are cleared first and
// nothing matches.
void FrmHstyle::showListType()
{
    struct Shown
    {
        const char *type;
        const char *shape;
        const char *label;
    };
    // Entries are UTF-8 strings, so the glyphs are read with fromUtf8; the bullet shapes have an
    // empty label and the numbered types an empty shape.
    static constexpr Shown kShown[] = {
        {"circle", "○", ""},   {"disc", "●", ""}, {"square", "■", ""},
        {"decimal", "", "1, 2, 3, 4 ..."}, {"lower-alpha", "", "a, b, c, d ..."}, {"lower-roman", "", "i, ii, iii, iv ..."},
        {"upper-alpha", "", "A, B, C, D ..."}, {"upper-roman", "", "I, II, III, IV ..."},
    };
    const QString type = m_listType->currentText();
    m_listPreview->clear();
    m_lblListType->clear();
    for (const Shown &s : kShown) {
        if (type == QLatin1String(s.type)) {
            m_listPreview->setText(QString::fromUtf8(s.shape));
            m_lblListType->setText(QString::fromUtf8(s.label));
        }
    }
}

// Takes a snapshot of every field's current text with no checks. Disabled fields are still read,
// so a repeat value left behind after the URL is emptied still reaches CssFields. For an editable
// combo, currentText is whatever is typed in it, not only a listed entry.
CssFields FrmHstyle::fields() const
{
    CssFields f;
    f.backgroundColor = m_backgroundColor->text();
    f.bgProtocol = m_bgUrl->protocolText();
    f.bgUrl = m_bgUrl->urlText();
    f.backgroundRepeat = m_backgroundRepeat->currentText();
    f.backgroundPosition = m_backgroundPosition->currentText();
    f.backgroundAttachment = m_backgroundAttachment->isChecked();
    f.border = m_border->currentText();
    f.borderColor = m_borderColor->text();
    f.borderStyle = m_borderStyle->currentText();
    f.borderWidthKeyword = m_borderWidthKeyword->currentText();
    f.borderWidth = m_borderWidth->text();
    f.borderWidthUnit = m_borderWidthUnit->currentText();
    f.color = m_color->text();
    f.fontFamily = m_fontFamily->currentText();
    // Only checked screen fonts are added, in the list's current order, which is sorted because
    // sorting was enabled when the list was built.
    for (int i = 0; i < m_fonts->count(); ++i)
        if (m_fonts->item(i)->checkState() == Qt::Checked)
            f.fonts.append(m_fonts->item(i)->text());
    f.fontSize = m_fontSize->currentText();
    f.fontSize2 = m_fontSize2->currentText();
    f.fontWeight = m_fontWeight->currentText();
    f.fontStyle = m_fontStyle->currentText();
    f.textDecoration = m_textDecoration->currentText();
    f.fontVariant = m_fontVariant->currentText();
    f.listProtocol = m_listUrl->protocolText();
    f.listUrl = m_listUrl->urlText();
    f.listPosition = m_listPosition->currentText();
    f.listType = m_listType->currentText();
    f.marginKind = m_marginKind->currentText();
    f.margin = m_margin->text();
    f.marginUnit = m_marginUnit->currentText();
    f.paddingKind = m_paddingKind->currentText();
    f.padding = m_padding->text();
    f.paddingUnit = m_paddingUnit->currentText();
    f.letterSpacing = m_letterSpacing->text();
    f.letterSpacingUnit = m_letterSpacingUnit->currentText();
    f.wordSpacing = m_wordSpacing->text();
    f.wordSpacingUnit = m_wordSpacingUnit->currentText();
    f.lineHeight = m_lineHeight->text();
    f.lineHeightUnit = m_lineHeightUnit->currentText();
    f.textIndent = m_textIndent->text();
    f.textIndentUnit = m_textIndentUnit->currentText();
    f.textAlign = m_textAlign->currentText();
    f.verticalAlign = m_verticalAlign->currentText();
    f.textTransform = m_textTransform->currentText();
    f.height = m_height->text();
    f.heightUnit = m_heightUnit->currentText();
    f.width = m_width->text();
    f.widthUnit = m_widthUnit->currentText();
    f.overflow = m_overflow->currentText();
    f.position = m_position->currentText();
    f.side = m_side->currentText();
    f.size = m_size->text();
    f.sizeUnit = m_sizeUnit->currentText();
    f.zIndex = m_zIndex->text();
    f.clear = m_clear->currentText();
    f.display = m_display->currentText();
    f.floatKind = m_float->currentText();
    f.visibility = m_visibility->currentText();
    return f;
}

// Restores one tab, numbered as in buildTabs, to its starting values; a number outside 0 to 9
// changes nothing.
void FrmHstyle::clearTab(int tab)
{
    // Only combos and line edits are emptied. Any other widget passed here is skipped, which is
    // why the checkbox, labels and swatches are reset separately.
    const auto empty = [](std::initializer_list<QWidget *> widgets) {
        for (QWidget *w : widgets) {
            if (auto *combo = qobject_cast<QComboBox *>(w))
                combo->setEditText(QString());
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->clear();
        }
    };
    // The swatch keeps its colour in a dynamic property and paints it through a style sheet. For
    // example, Qt::white becomes background-color: #ffffff.
    const auto swatch = [](QLabel *label, const QColor &colour) {
        label->setProperty("swatchColor", colour);
        label->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
    };
    const QString pt = QStringLiteral("pt");
    switch (tab) {
    case 0:
        empty({m_bgUrl->protocol(), m_bgUrl->url(), m_backgroundColor, m_backgroundRepeat, m_backgroundPosition});
        swatch(m_backgroundSwatch, Qt::white);
        m_backgroundAttachment->setChecked(false);
        break;
    case 1:
        // The border kind resets to border: rather than blank, so the kind handler enables the
        // border fields again.
        m_border->setEditText(QStringLiteral("border:"));
        swatch(m_borderSwatch, Qt::white);
        empty({m_borderColor, m_borderStyle, m_borderWidthKeyword, m_borderWidth});
        m_borderPreview->clear();
        m_borderWidthUnit->setEditText(pt);
        break;
    case 2:
        // The font family resets to sans-serif, not empty, and the checked screen fonts are left
        // as they are.
        m_fontFamily->setEditText(QStringLiteral("sans-serif"));
        empty({m_fontSize, m_fontSize2, m_color, m_fontVariant, m_fontWeight, m_fontStyle, m_textDecoration});
        swatch(m_colorSwatch, Qt::black);
        break;
    case 3:
        empty({m_listUrl->url(), m_listPosition});
        // The type goes back to disc, whose table entry has a filled bullet glyph and no label
        // text.
        m_listType->setEditText(QStringLiteral("disc"));
        m_lblListType->clear();
        break;
    case 4:
        empty({m_marginKind, m_margin, m_paddingKind, m_padding});
        m_marginUnit->setEditText(pt);
        m_paddingUnit->setEditText(pt);
        break;
    case 5:
        empty({m_letterSpacing, m_wordSpacing, m_textIndent, m_lineHeight, m_textAlign, m_verticalAlign});
        m_letterSpacingUnit->setEditText(pt);
        m_wordSpacingUnit->setEditText(pt);
        // The units go back to the presets chosen at construction: pt, except mm for the indent.
        m_textIndentUnit->setEditText(QStringLiteral("mm"));
        m_lineHeightUnit->setEditText(pt);
        break;
    case 6:
        empty({m_textTransform});
        break;
    case 7:
        empty({m_height, m_width, m_overflow});
        m_heightUnit->setEditText(pt);
        m_widthUnit->setEditText(pt);
        break;
    case 8:
        empty({m_position, m_side, m_size, m_zIndex});
        m_sizeUnit->setEditText(pt);
        break;
    case 9:
        empty({m_clear, m_display, m_float, m_visibility});
        break;
    }
}
