/*
 * Shows the web-standards reference for one language in a grid. Choosing a language in the combo
 * reads its reference file, parses it into rows and colours them. Moving through the rows shows
 * the row's description below the grid. Enter or a double click inserts the row's text into the
 * active document through the insertion layer. The hidden first column holds each row's code,
 * which decides both the row's colours and what is inserted. The help button passes ShowHelp a
 * list of candidate manual files from the language's help folder.
 */
#include "WebManualPanel.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "DocWindow.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "RichTextSink.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "Texts.h"
#include "Twips.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

WebManualPanel::WebManualPanel(const PanelServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_combo(new QComboBox(this))
    , m_help(new QToolButton(this))
    , m_grid(new QTableWidget(0, 3, this))
    , m_description(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("webManualPanel"));
    const Texts &t = services.user.texts;
    m_combo->setObjectName(QStringLiteral("cboWebManual"));
    m_combo->setAccessibleName(QStringLiteral("Jazyk"));
    m_combo->addItems(WebStandards::languages());
    m_help->setObjectName(QStringLiteral("cmdWebHelp"));
    m_help->setText(QStringLiteral("?"));
    m_help->setToolTip(QStringLiteral("Nápověda"));
    m_help->setAccessibleName(QStringLiteral("Nápověda"));
    m_grid->setObjectName(QStringLiteral("mfgWebManual"));
    m_grid->setAccessibleName(QStringLiteral("Webové standardy"));
    m_grid->setHorizontalHeaderLabels({QString(), t.sLblTag.trimmed(), t.sLblDescription.trimmed()});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    // Column 0 is hidden but kept, because paintRows and insertCell read each row's code from it.
    m_grid->setColumnHidden(0, true);
    // Widths are given in twips and converted to pixels.
    m_grid->setColumnWidth(1, Twips::toPixels(2000));
    m_grid->setColumnWidth(2, Twips::toPixels(2000));
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setAccessibleName(t.sLblDescription.trimmed());
    m_description->setReadOnly(true);
    m_description->setFixedHeight(Twips::toPixels(915));

    auto *top = new QHBoxLayout;
    top->addWidget(m_combo, 1);
    top->addWidget(m_help);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_description);

    // textActivated fires only when the user chooses an item, not on setCurrentIndex, so the
    // constructor calls load itself at the end.
    connect(m_combo, &QComboBox::textActivated, this, &WebManualPanel::load);
    connect(m_help, &QToolButton::clicked, this, [this] {
        const QString l = m_combo->currentText();
        // The manuals' folders are in lower case ("help/asp/"), as the Help menu
        // names them; file names keep the language's own spelling.
        const QString folder = QStringLiteral("help/") + l.toLower() + QLatin1Char('/');
        const UserServices &c = m_services.user;
        ShowHelp({folder + l + QStringLiteral(".chm"), folder + QStringLiteral("index.htm"), folder + l + QStringLiteral(".hlp"),
                  folder + l + QStringLiteral(".pdf")},
                 c.paths, c.desktop, c.prompts, c.texts);
    });
    // Only the new row is used. Row -1, after the grid is cleared, gives a null item and an empty
    // description.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem *item = m_grid->item(row, 2);
        m_description->setPlainText(item ? item->text() : QString());
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &WebManualPanel::insertCell);
    // The filter turns Enter in the grid into an insertion.
    m_grid->installEventFilter(this);

    // The page opens on the language of the step panel's combo when it names one.
    const int start = m_combo->findText(services.shell.webLang);
    // If webLang is not in the list, HTML is chosen; if HTML is missing too, findText gives -1,
    // the combo has no current item and load gets an empty name.
    m_combo->setCurrentIndex(start >= 0 ? start : m_combo->findText(QStringLiteral("HTML")));
    load(m_combo->currentText());
}

QWidget *WebManualPanel::focusTarget() const
{
    return m_grid;
}

// Clears the grid and description first, so a missing file leaves the page empty; the missing file
// is reported by its relative name and false is returned.
bool WebManualPanel::load(const QString &language)
{
    m_grid->setRowCount(0);
    m_description->clear();
    const UserServices &c = m_services.user;
    const QString relative = WebStandards::fileName(language);
    QFile file(c.paths.reference(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        c.prompts.message(c.texts.sMsgFileMoved + QStringLiteral(" [") + relative + QStringLiteral("]. \n") + c.texts.sMsgInstallIt,
                          c.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
        return false;
    }
    const QList<WebStandards::Item> items = WebStandards::parse(file.readAll());
    // Repainting is held off while the cells are filled and coloured, then turned back on in one
    // step.
    m_grid->setUpdatesEnabled(false);
    m_grid->setRowCount(int(items.size()));
    for (int row = 0; row < items.size(); ++row) {
        const WebStandards::Item &item = items[row];
        const QString cells[3] = {item.code, item.item, item.description};
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QTableWidgetItem(cells[column]);
            // A very long description is shown whole below the grid.
            if (column == 2 && cells[column].size() > 300)
                cell->setText(cells[column].left(300) + QChar(0x2026));
            // Every cell keeps its untruncated text under UserRole, and insertCell passes that
            // text on.
            cell->setData(Qt::UserRole, cells[column]);
            m_grid->setItem(row, column, cell);
        }
    }
    paintRows(language);
    m_grid->setUpdatesEnabled(true);
    return true;
}

bool WebManualPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter from either the main keys or the keypad is accepted. The keypad flag is masked off
        // because keypad Enter carries it; any other modifier lets the key through.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_grid->currentRow() >= 0) {
            // A current cell in the hidden column 0, or no current column (-1), inserts from
            // column 1 instead, since max(1, 0) and max(1, -1) both give 1.
            insertCell(m_grid->currentRow(), std::max(1, m_grid->currentColumn()));
            return true;
        }
    }
    // Every other event goes on to the default handling.
    return QWidget::eventFilter(watched, event);
}

void WebManualPanel::paintRows(const QString &language)
{
    const EditorSettings &colors = m_services.editor;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Rows whose code has no look keep the grid's default colours.
        const std::optional<WebStandards::Look> look = WebStandards::look(language, m_grid->item(row, 0)->text());
        if (!look)
            continue;
        // The look's colour index goes through the editor settings, and black is used when there
        // is none. The text colour is set on every cell of the row, but the grey background only
        // when the look asks for it.
        const QColor text = look->color ? colors.color(*look->color) : QColor(Qt::black);
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem *cell = m_grid->item(row, column);
            if (look->grey)
                cell->setBackground(QColor(WebStandards::kGrey, WebStandards::kGrey, WebStandards::kGrey));
            cell->setForeground(text);
        }
    }
}

// Returns without writing when there is no active document or the row lacks a cell.
void WebManualPanel::insertCell(int row, int column)
{
    DocWindow *doc = m_services.active.get();
    const QTableWidgetItem *code = m_grid->item(row, 0);
    const QTableWidgetItem *cell = m_grid->item(row, column);
    if (!doc || !code || !cell)
        return;
    RichTextSink sink(*doc->rtbText());
    InsertionLayer &layer = m_services.layer;
    // The selection is saved before gSelText is read, and that text goes into
    // WebStandards::insertion together with the colour-coding switch.
    layer.saveSelection(sink);
    const WebStandards::Insertion insertion = WebStandards::insertion(
        code->text(), cell->data(Qt::UserRole).toString(), layer.gSelText(), m_services.shell.colorcode);
    // Through the insertion layer, as every web command writes: one step of
    // the history, each run in its look when colour coding is on.
    if (!insertion.runs.isEmpty()) {
        const EditorSettings &colors = m_services.editor;
        QList<InsertionLayer::LookedText> runs;
        runs.reserve(insertion.runs.size());
        for (const WebStandards::Run &run : insertion.runs)
            runs.append({run.text, run.color ? colors.color(*run.color) : QColor(Qt::black), run.bold});
        layer.writeLooked(sink, runs);
    }
    // Focus goes back to the document's text even when nothing was written.
    doc->rtbText()->setFocus();
}
