/*
 * Builds the TABLE dialog with four attribute tabs (table, row, cell, header cell) and a content
 * tab that holds the cell text box, the table box and the TR/TD/TH toggles. Pressing a toggle
 * reads its tab into Fields, and m_rows opens or closes that element and returns the pieces to
 * write. written() puts those pieces into the table box through the insertion layer, then
 * showState() updates the checks, enablement and counters from m_rows. On OK, write() wraps the
 * table box's content between the opening and closing framing built from the table tab. The cell
 * tabs must exist before any toggle is connected or read, because m_td, m_th, m_bgcolor and
 * m_trBgcolor are empty until the constructor body fills them.
 */
#include "TableDialog.h"

#include "ButtonIcons.h"
#include "DialogParts.h"
#include "FrameFields.h"
#include "HexColor.h"
#include "InsertionLayer.h"
#include "RichBox.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TagLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Each CLASS/STYLE pair gets its own caller number. The pickers are told this number, and the
// dialog environment's style-field map is keyed by it, so a shared number would let one pair's
// STYLE field replace another's.
constexpr int kTableCaller = 3;
constexpr int kRowCaller = 4;
constexpr int kCellCaller = 5;
constexpr int kHeaderCellCaller = 6;
// Each caption is used twice: as the visible label next to its counter, and as the start of that
// counter's accessible name.
constexpr const char *kTotalCellsCaption = "Celkem buněk v řádku:";
constexpr const char *kCellsCaption = "Buňka v řádku:";

// A counter shows its number; a screen reader reads the caption with it.
void showCount(QLabel *counter, const char *caption, int number)
{
    counter->setNum(number);
    // For example, "Buňka v řádku:" and 3 give the accessible name "Buňka v řádku: 3", so the
    // spoken name changes with every update as well as the visible number.
    counter->setAccessibleName(QString::fromUtf8(caption) + QLatin1Char(' ') + QString::number(number));
}

} // namespace

// The control names of the cell tab and the header-cell tab.
struct TableDialog::CellNames
{
    // title is read as UTF-8 for the tab caption. All the other names are read as Latin-1 object
    // names.
    const char *title;
    const char *part; // of the CLASS and STYLE fields
    // The number handed to addClassStyle for this tab's CLASS/STYLE pair.
    int caller;
    // Object names for the tab's controls: the combos, the text fields, then the colour field, its
    // button and its swatch.
    const char *align, *valign, *chr, *charoff, *colspan, *rowspan, *height, *width, *bgcolor, *bgButton, *swatch;
    // The help button's object name and the manual page it opens.
    const char *help, *page;
};

TableDialog::TableDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHtable"), QStringLiteral(" TABLE"), env, parent)
    , m_caption(textField(QStringLiteral("txtCaption"), this))
    , m_captionAlign(listCombo(QStringLiteral("cboCalign"), TagLists::captionAligns(), this))
    , m_align(listCombo(QStringLiteral("cboAlign"), TagLists::tableAligns(), this))
    , m_border(editableCombo(QStringLiteral("cboBorder"), TagLists::numbers(0, 10), this))
    , m_height(textField(QStringLiteral("txtHeight"), this))
    , m_width(textField(QStringLiteral("txtWidth"), this))
    , m_cellPadding(textField(QStringLiteral("txtCellPadding"), this))
    , m_cellSpacing(textField(QStringLiteral("txtCellSpacing"), this))
    , m_frame(listCombo(QStringLiteral("cboFrame"), TagLists::tableFrames(), this))
    , m_rules(listCombo(QStringLiteral("cboRules"), TagLists::tableRules(), this))
    , m_trAlign(listCombo(QStringLiteral("cboTrAlign"), TagLists::cellAligns(), this))
    , m_trValign(listCombo(QStringLiteral("cboTrValign"), TagLists::cellVAligns(), this))
    , m_cell(richBox(QStringLiteral("rtbCell"), env.editor, this))
    , m_table(longBox(QStringLiteral("rtbTable"), env.editor, this))
    , m_tr(tagToggle(QStringLiteral("chkTr"), QStringLiteral("TR"), this))
    , m_tdButton(tagToggle(QStringLiteral("chkTd"), QStringLiteral("TD"), this))
    , m_thButton(tagToggle(QStringLiteral("chkTh"), QStringLiteral("TH"), this))
    , m_lblTr(new QLabel(this))
    , m_lblTd(new QLabel(this))
    , m_lblTh(new QLabel(this))
    , m_totalCells(new QLabel(QStringLiteral("0"), this))
    , m_cells(new QLabel(QStringLiteral("0"), this))
{
    // The tab widget spans the outer grid. Each beginPage below sends rows into a new page until
    // endGroup points them back at the outer grid.
    auto *tabs = new QTabWidget(this);
    addWide(tabs);

    beginPage(tabs, QStringLiteral("Tabulka"));
    addRow(QStringLiteral("Nadpis tabulky:"), QStringLiteral("<CAPTION>"), m_caption);
    addRow(QStringLiteral("Zarovnání nadpisu:"), QStringLiteral("<CAPTION ALIGN=>"), m_captionAlign);
    addRow(QStringLiteral("Zarovnání tabulky:"), QStringLiteral("ALIGN="), m_align);
    addRow(QStringLiteral("Ohraničení:"), QStringLiteral("BORDER="), m_border);
    addRow(QStringLiteral("Výška:"), QStringLiteral("HEIGHT="), m_height);
    addRow(QStringLiteral("Šířka:"), QStringLiteral("WIDTH="), m_width);
    // colourRow adds its own labelled row, so BGCOLOR sits between WIDTH and CELLPADDING. It
    // returns only the text field, which write() reads.
    m_bgcolor = colourRow(QStringLiteral("txtBgcolor"), QStringLiteral("cmdBgColor"), QStringLiteral("lblBgColor"));
    addRow(QStringLiteral("Odsazení v buňkách:"), QStringLiteral("CELLPADDING="), m_cellPadding);
    addRow(QStringLiteral("Odsazení mezi buňkami:"), QStringLiteral("CELLSPACING="), m_cellSpacing);
    addRow(QStringLiteral("Viditelnost ramečku:"), QStringLiteral("FRAME="), m_frame);
    addRow(QStringLiteral("Pravidla pro ramečky:"), QStringLiteral("RULES="), m_rules);
    // With no part, this pair's controls are named txtClass, txtStyle, cmdClass and cmdStyle.
    m_tableClass = addClassStyle(kTableCaller);
    addWide(alignedRight(helpButton(QStringLiteral("cmdHelpT1"), QStringLiteral("table.htm")), this));
    endGroup();

    beginPage(tabs, QStringLiteral("Řádek"));
    addRow(QStringLiteral("Zarovnání horizontálně:"), QStringLiteral("ALIGN="), m_trAlign);
    addRow(QStringLiteral("Zarovnání vertikálně:"), QStringLiteral("VALIGN="), m_trValign);
    m_trBgcolor = colourRow(QStringLiteral("txtTrBgcolor"), QStringLiteral("cmdTrBgcolor"), QStringLiteral("lblTrBgcolor"));
    m_trClass = addClassStyle(kRowCaller, QStringLiteral("Tr"));
    addWide(alignedRight(helpButton(QStringLiteral("cmdHelpT2"), QStringLiteral("tr.htm")), this));
    endGroup();

    // The two name sets differ only in title, part, caller and object names. addCellTab builds the
    // same layout from each one.
    const CellNames td{"Buňka", "Td", kCellCaller, "cboTdAlign", "cboTdValign", "txtChar", "txtCharoff", "txtColspan",
                       "txtRowspan", "txtTdHeight", "txtTdWidth", "txtTdBgcolor", "cmdTdBgcolor", "lblTdBgcolor",
                       "cmdHelpT3", "td.htm"};
    const CellNames th{" Hlavičková buňka", "Th", kHeaderCellCaller, "cboThAlign", "cboThValign", "txtThChar",
                       "txtThCharoff", "txtThColspan", "txtThRowspan", "txtThHeight", "txtThWidth", "txtThBgColor",
                       "cmdThBgColor", "lblThBgColor", "cmdHelpT4", "th.htm"};
    // The call order fixes the tab order: Tabulka, Řádek, cell, header cell, and then Obsah.
    m_td = addCellTab(tabs, td);
    m_th = addCellTab(tabs, th);

    beginPage(tabs, QStringLiteral("Obsah"));
    auto *cellRow = new QHBoxLayout;
    cellRow->addWidget(m_cell, 1);
    cellRow->addWidget(fileTextButton(QStringLiteral("cmdFile"), m_cell, env.user, this), 0, Qt::AlignTop);
    // The cell box is four lines of its own font tall.
    m_cell->setFixedHeight(m_cell->fontMetrics().height() * 4);
    // cellRow is passed as a layout, so addRow gives both the cell box and the file button the
    // label as their accessible name, unless they already have one.
    addRow(QStringLiteral("Obsah buňky:"), QString(), cellRow);
    auto *content = new QWidget(this);
    auto *contentRow = new QHBoxLayout(content);
    contentRow->setContentsMargins(0, 0, 0, 0);
    m_table->setMinimumSize(360, 200);
    // addWide does not name controls, so the table box gets its accessible name here.
    m_table->setAccessibleName(QStringLiteral("TABLE"));
    contentRow->addWidget(m_table, 1);
    auto *toggles = new QGridLayout;
    int line = 0;
    for (const auto &[button, label, name] : {std::tuple{m_tr, m_lblTr, "lblTr"}, std::tuple{m_tdButton, m_lblTd, "lblTd"},
                                              std::tuple{m_thButton, m_lblTh, "lblTh"}}) {
        label->setObjectName(QLatin1String(name));
        // Plain text, so tag previews with angle brackets show literally instead of being parsed
        // as rich text.
        label->setTextFormat(Qt::PlainText);
        // Each toggle goes in column 0 with its preview label beside it in column 1, one grid row
        // per tag.
        toggles->addWidget(button, line, 0);
        toggles->addWidget(label, line, 1);
        ++line;
    }
    // The stretch row under the three toggles keeps them at the top when the table box is taller.
    toggles->setRowStretch(line, 1);
    contentRow->addLayout(toggles);
    addWide(content);
    // This endGroup sends the counters below into the outer grid, under the tabs rather than
    // inside the Obsah page.
    endGroup();

    auto *counters = new QWidget(this);
    auto *countRow = new QHBoxLayout(counters);
    countRow->setContentsMargins(0, 0, 0, 0);
    for (const auto &[caption, value, name] : {std::tuple{kTotalCellsCaption, m_totalCells, "lblTotalCells"},
                                               std::tuple{kCellsCaption, m_cells, "lblCells"}}) {
        value->setObjectName(QLatin1String(name));
        // Sets each counter to 0 with its accessible name before any row exists.
        showCount(value, caption, 0);
        countRow->addWidget(new QLabel(QString::fromUtf8(caption), counters));
        countRow->addWidget(value);
        countRow->addSpacing(16);
    }
    countRow->addStretch(1);
    addWide(counters);
    // The other four help buttons sit inside their pages. Only the fifth goes in the bottom row
    // with OK and Cancel.
    finish({helpButton(QStringLiteral("cmdHelpT5"), QStringLiteral("table.htm"))});

    connect(m_tr, &QPushButton::clicked, this, &TableDialog::toggleRow);
    // Both cell toggles call toggleCell. The flag picks the tab, the open state in m_rows and the
    // preview label.
    connect(m_tdButton, &QPushButton::clicked, this, [this] { toggleCell(false); });
    connect(m_thButton, &QPushButton::clicked, this, [this] { toggleCell(true); });
    // The previews start from empty Fields, so they show bare tags until a toggle is used.
    m_lblTr->setText(TagAssembly::preview(TagForms::tableRow(), Fields()));
    m_lblTd->setText(TagAssembly::preview(TagForms::tableCell(), Fields()));
    m_lblTh->setText(TagAssembly::preview(TagForms::tableHeaderCell(), Fields()));
    // Sets the initial checks, enablement and counters from the fresh m_rows.
    showState();
}

// Adds a BGCOLOR row: a text field, a colour button and a 24×18 swatch that starts white. The
// button offers the swatch's current colour as the starting choice. A cancelled or invalid choice
// changes nothing; otherwise the swatch takes the colour and the field gets it as HexColor text.
// Typing in the field does not change the swatch.
QLineEdit *TableDialog::colourRow(const QString &field, const QString &button, const QString &swatchName)
{
    QLineEdit *text = textField(field, this);
    auto *pick = new QPushButton(this);
    pick->setObjectName(button);
    pick->setIcon(buttonIcon(QString(), QStringLiteral("tobPanLeft/color")));
    pick->setToolTip(QStringLiteral("BGCOLOR="));
    // With auto-default off, focusing this button does not take Enter away from OK.
    pick->setAutoDefault(false);
    auto *swatch = new QLabel(this);
    swatch->setObjectName(swatchName);
    swatch->setFixedSize(24, 18);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    QPalette white = swatch->palette();
    white.setColor(QPalette::Window, Qt::white);
    swatch->setPalette(white);
    auto *row = new QHBoxLayout;
    row->addWidget(text, 1);
    row->addWidget(pick);
    row->addWidget(swatch);
    addRow(QStringLiteral("Barva pozadí:"), QStringLiteral("BGCOLOR="), row);
    connect(pick, &QPushButton::clicked, this, [this, text, swatch] {
        const std::optional<QColor> chosen = m_env.user.prompts.color(swatch->palette().color(QPalette::Window));
        if (!chosen || !chosen->isValid())
            return;
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, *chosen);
        swatch->setPalette(p);
        text->setText(HexColor(*chosen));
    });
    return text;
}

// Builds one cell-type page from n. The rows run ALIGN, VALIGN, CHAR, CHAROFF, COLSPAN, ROWSPAN,
// HEIGHT and WIDTH, then BGCOLOR, CLASS/STYLE and a right-aligned help button. The returned
// CellFields is what cellFields later reads.
TableDialog::CellFields TableDialog::addCellTab(QTabWidget *tabs, const CellNames &n)
{
    beginPage(tabs, QString::fromUtf8(n.title));
    // Value-initialised, so every pointer is null until it is set below.
    CellFields c{};
    c.align = listCombo(QLatin1String(n.align), TagLists::cellAligns(), this);
    c.valign = listCombo(QLatin1String(n.valign), TagLists::cellVAligns(), this);
    c.chr = textField(QLatin1String(n.chr), this);
    c.charoff = textField(QLatin1String(n.charoff), this);
    c.colspan = textField(QLatin1String(n.colspan), this);
    c.rowspan = textField(QLatin1String(n.rowspan), this);
    c.height = textField(QLatin1String(n.height), this);
    c.width = textField(QLatin1String(n.width), this);
    addRow(QStringLiteral("Zarovnání horizontálně:"), QStringLiteral("ALIGN="), c.align);
    addRow(QStringLiteral("Zarovnání vertikálně:"), QStringLiteral("VALIGN="), c.valign);
    addRow(QStringLiteral("Zarovnávací znak:"), QStringLiteral("CHAR="), c.chr);
    addRow(QStringLiteral("Offset zarovnáva. znaku:"), QStringLiteral("CHAROFF="), c.charoff);
    addRow(QStringLiteral("Spojit buňky v sloupcích:"), QStringLiteral("COLSPAN="), c.colspan);
    addRow(QStringLiteral("Spojit buňky v řádcích:"), QStringLiteral("ROWSPAN="), c.rowspan);
    addRow(QStringLiteral("Výška:"), QStringLiteral("HEIGHT="), c.height);
    addRow(QStringLiteral("Šířka:"), QStringLiteral("WIDTH="), c.width);
    // colourRow takes its three object names from n, so the cell and header-cell tabs get distinct
    // names.
    c.bgcolor = colourRow(QLatin1String(n.bgcolor), QLatin1String(n.bgButton), QLatin1String(n.swatch));
    c.classStyle = addClassStyle(n.caller, QLatin1String(n.part));
    addWide(alignedRight(helpButton(QLatin1String(n.help), QLatin1String(n.page)), this));
    endGroup();
    return c;
}

// Called on each TR toggle, so the attributes used are whatever the row tab holds at the moment
// the button is pressed.
Fields TableDialog::rowFields() const
{
    Fields f;
    f.set(Field::Align, m_trAlign->currentText())
        .set(Field::VAlign, m_trValign->currentText())
        .set(Field::BgColor, m_trBgcolor->text())
        .set(Field::Class, m_trClass.txtClass->text())
        .set(Field::Style, m_trClass.txtStyle->text());
    return f;
}

// Static because it only reads the tab it is given. The same code serves TD and TH.
Fields TableDialog::cellFields(const CellFields &c)
{
    Fields f;
    f.set(Field::Align, c.align->currentText())
        .set(Field::VAlign, c.valign->currentText())
        .set(Field::Char, c.chr->text())
        .set(Field::CharOff, c.charoff->text())
        .set(Field::ColSpan, c.colspan->text())
        .set(Field::RowSpan, c.rowspan->text())
        .set(Field::Height, c.height->text())
        .set(Field::Width, c.width->text())
        .set(Field::BgColor, c.bgcolor->text())
        .set(Field::Class, c.classStyle.txtClass->text())
        .set(Field::Style, c.classStyle.txtStyle->text());
    return f;
}

void TableDialog::written(const QList<Piece> &pieces)
{
    // BoxSink points the insertion layer at the table box instead of the document.
    BoxSink box(*m_table);
    m_env.layer.writePieces(box, pieces);
    // The state is refreshed after writing, so the toggles and counters match what m_rows now
    // holds.
    showState();
    // Focus goes back to the table box so typing continues where the pieces were written.
    m_table->setFocus();
}

void TableDialog::toggleRow()
{
    const Fields fields = rowFields();
    // m_rows decides whether this press opens or closes a row, and returns the pieces to write.
    written(m_rows.toggleRow(fields));
    m_lblTr->setText(TagAssembly::preview(TagForms::tableRow(), fields));
}

void TableDialog::toggleCell(bool header)
{
    const Fields fields = cellFields(header ? m_th : m_td);
    // The cell's content is the box's text; the box is emptied for the next cell.
    const bool closing = header ? m_rows.headerOpen() : m_rows.cellOpen();
    // Opening a cell passes no content. Closing it passes the box's text, so a TD closed with
    // "abc" in the box gets "abc" as its content.
    const QString content = closing ? m_cell->toPlainText() : QString();
    written(header ? m_rows.toggleHeaderCell(fields, content) : m_rows.toggleCell(fields, content));
    // The box is cleared only after its text has been handed over, and only on closing.
    if (closing)
        m_cell->clear();
    if (header)
        m_lblTh->setText(TagAssembly::preview(TagForms::tableHeaderCell(), fields));
    else
        m_lblTd->setText(TagAssembly::preview(TagForms::tableCell(), fields));
}

// Buttons and counters as the rows stand.
void TableDialog::showState()
{
    m_tr->setChecked(m_rows.rowOpen());
    m_tdButton->setChecked(m_rows.cellOpen());
    m_thButton->setChecked(m_rows.headerOpen());
    // Both cell toggles share one enablement rule from m_rows.
    m_tdButton->setEnabled(m_rows.cellsEnabled());
    m_thButton->setEnabled(m_rows.cellsEnabled());
    showCount(m_cells, kCellsCaption, m_rows.cells());
    showCount(m_totalCells, kTotalCellsCaption, m_rows.totalCells());
}

// Gathers the table tab into Fields. TagAssembly::table turns these, together with the shell's
// colour codes, into before, empty and after texts.
void TableDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Caption, m_caption->text())
        .set(Field::CaptionAlign, m_captionAlign->currentText())
        .set(Field::Align, m_align->currentText())
        .set(Field::Border, m_border->currentText())
        .set(Field::Height, m_height->text())
        .set(Field::Width, m_width->text())
        .set(Field::CellPadding, m_cellPadding->text())
        .set(Field::CellSpacing, m_cellSpacing->text())
        .set(Field::Frame, m_frame->currentText())
        .set(Field::Rules, m_rules->currentText())
        .set(Field::BgColor, m_bgcolor->text())
        .set(Field::Class, m_tableClass.txtClass->text())
        .set(Field::Style, m_tableClass.txtStyle->text());
    InsertionLayer &layer = m_env.layer;
    const TagAssembly::Framing framing = TagAssembly::table(fields, m_env.shell.colorcode);
    // A box with nothing typed and nothing toggled counts as empty, and then framing.empty takes
    // the place of the content.
    const bool empty = m_table->document()->isEmpty();
    // Everything is written as one looked sequence. The framing texts get the layer's looks; the
    // box content keeps its own looks from lookedText.
    layer.writeLooked(document, layer.looksOf(framing.before)
                                    + (empty ? layer.looksOf(framing.empty) : lookedText(*m_table->document()))
                                    + layer.looksOf(framing.after));
}
