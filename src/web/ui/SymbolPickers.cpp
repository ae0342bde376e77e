/*
 * Draws the symbol grid and builds the two picker dialogs around it. SymbolGrid paints one cell
 * per code and turns mouse moves, clicks and keys into point, which sets the current cell and
 * emits pointed, and take, which keeps a border and emits taken. SymbolPicker feeds pointed to its
 * large preview and code label, and taken to the subclass's take, which collects the character.
 * FrmSymbols collects plain characters in a label, while FrmSymbolsHTML writes numeric references
 * into an editable box. Accepting runs the subclass's write, which inserts the collected text into
 * the active document.
 */
#include "SymbolPickers.h"

#include "ActiveDocument.h"
#include "CssOutputs.h"
#include "DocWindow.h"
#include "HelpOpener.h"
#include "RichTextSink.h"
#include "Settings.h"
#include "ShellState.h"
#include "SymbolGridAccessible.h"
#include "Symbols.h"
#include "TextEditSink.h"
#include "Twips.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kCells = Symbols::kLast - Symbols::kFirst + 1;
// Rows round up: with 223 codes and 24 columns, as the header gives, (223 + 23) / 24 = 10 rows,
// the last one partly empty.
constexpr int kRows = (kCells + Symbols::kColumns - 1) / Symbols::kColumns;

QFont cellFont(const QFont &font)
{
    QFont f = font;
    // Only size and weight change; the family stays the one passed in, so each picker shows its
    // own font.
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

} // namespace

// Grid

SymbolGrid::SymbolGrid(const QFont &font, QWidget *parent)
    : QWidget(parent)
    , m_font(cellFont(font))
    , m_cell(Twips::toPixels(375))
{
    // Every grid calls this; only the first call installs the factory.
    installSymbolGridAccessibility();
    setObjectName(QStringLiteral("picSymbols"));
    setAccessibleName(QStringLiteral("Znaky"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A fixed size keeps the layout from stretching the grid, so the cell arithmetic in codeAt and
    // cellRect matches what is painted.
    setFixedSize(sizeHint());
}

QSize SymbolGrid::sizeHint() const
{
    return {Symbols::kColumns * m_cell + 1, kRows * m_cell + 1};
}

QRect SymbolGrid::cellRect(int code) const
{
    const int index = code - Symbols::kFirst;
    // Example: index 25 with 24 columns is column 1, row 1, so the cell starts at (m_cell,
    // m_cell).
    return {(index % Symbols::kColumns) * m_cell, (index / Symbols::kColumns) * m_cell, m_cell, m_cell};
}

int SymbolGrid::codeAt(const QPoint &point) const
{
    // Negative points are rejected first, since integer division would round them toward zero into
    // the first row or column.
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / m_cell;
    const int row = point.y() / m_cell;
    // Without this, a point right of the last column would wrap into the next row's codes.
    if (column >= Symbols::kColumns)
        return -1;
    const int code = Symbols::kFirst + row * Symbols::kColumns + column;
    // Points in the empty tail of the last row, or below it, give -1.
    return code <= Symbols::kLast ? code : -1;
}

void SymbolGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(m_font);
    for (int code = Symbols::kFirst; code <= Symbols::kLast; ++code) {
        const QRect cell = cellRect(code);
        p.setPen(Qt::black);
        if (Symbols::isDefined(code))
            p.drawText(cell, Qt::AlignCenter, QString(Symbols::character(code)));
        // The taken border is inset 1 pixel and the focus frame 3 pixels, so one cell can show
        // both.
        if (m_taken.contains(code)) {
            p.setPen(QPen(Qt::darkBlue, 2));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
        if (code == m_current && hasFocus()) {
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p.drawRect(cell.adjusted(3, 3, -3, -3));
        }
    }
}

void SymbolGrid::point(int code)
{
    // The -1 that codeAt gives off the cells leaves the current cell as it is, and another move
    // within the same cell neither repaints nor signals.
    if (code < 0 || code == m_current)
        return;
    m_current = code;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        // The child index is the code's offset from kFirst, the same mapping the accessible grid
        // uses.
        focus.setChild(code - Symbols::kFirst);
        QAccessible::updateAccessibility(&focus);
    }
    emit pointed(code);
}

void SymbolGrid::take(int code)
{
    // An empty cell (a code the code page does not define) has nothing to give.
    if (!Symbols::isDefined(code))
        return;
    m_taken.insert(code);
    // Taking also points at the cell, so the preview shows the taken character.
    point(code);
    update();
    emit taken(code);
}

void SymbolGrid::mouseMoveEvent(QMouseEvent *event)
{
    point(codeAt(event->position().toPoint()));
}

void SymbolGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        take(codeAt(event->position().toPoint()));
}

void SymbolGrid::keyPressEvent(QKeyEvent *event)
{
    // Before any cell is current, the keys work from the first code: Right points at kFirst + 1
    // and Space takes kFirst.
    const int current = m_current < 0 ? Symbols::kFirst : m_current;
    int next = current;
    switch (event->key()) {
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_Up: next = current - Symbols::kColumns; break;
    case Qt::Key_Down: next = current + Symbols::kColumns; break;
    case Qt::Key_Space: take(current); return;
    // Other keys go to QWidget, so they can still reach the dialog.
    default: QWidget::keyPressEvent(event); return;
    }
    // Moves that would leave the code range are dropped; Left from column 0 reaches the last cell
    // of the row above, since codes run on across rows.
    if (next >= Symbols::kFirst && next <= Symbols::kLast)
        point(next);
}

// The frame both pickers share

SymbolPicker::SymbolPicker(const QString &name, const QString &caption, const QFont &font, const QString &helpPage,
                           const UserServices &user, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_user(user)
    , m_grid(new SymbolGrid(font, this))
    , m_preview(new QLabel(this))
    , m_codes(new QLabel(this))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    // Each opening makes a new picker, and this frees it when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // The dialog takes the size its contents need and cannot be resized.
    m_column->setSizeConstraint(QLayout::SetFixedSize);
    m_column->addWidget(m_grid);

    QFont big = font;
    big.setPointSize(36);
    m_preview->setObjectName(QStringLiteral("lblPreview"));
    m_preview->setFont(big);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFixedSize(Twips::toPixels(1000), Twips::toPixels(1000));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAutoFillBackground(true);
    m_codes->setObjectName(QStringLiteral("lblCodes"));
    auto *under = new QHBoxLayout;
    under->addWidget(m_preview);
    auto *right = new QVBoxLayout;
    right->addWidget(m_codes);
    right->addStretch(1);
    under->addLayout(right, 1);
    m_column->addLayout(under);

    connect(m_grid, &SymbolGrid::pointed, this, [this](int code) {
        m_preview->setText(Symbols::isDefined(code) ? QString(Symbols::character(code)) : QString());
        m_codes->setText(Symbols::codes(code));
    });
    // take is virtual, so the subclass decides what a taken code becomes.
    connect(m_grid, &SymbolGrid::taken, this, [this](int code) { take(code); });

    auto *buttons = new QHBoxLayout;
    auto *help = new QPushButton(QStringLiteral("Nápo&věda"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setToolTip(QStringLiteral("Nápověda"));
    help->setAccessibleName(QStringLiteral("Nápověda"));
    // Only Použít is the default button, so Enter accepts the dialog and writes.
    help->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("&Použít"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setAccessibleName(QStringLiteral("Použít"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Zrušit"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleName(QStringLiteral("Zrušit"));
    cancel->setAutoDefault(false);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    m_column->addLayout(buttons);
    // accept emits accepted, which each subclass connects to its write; reject writes nothing.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this, helpPage] {
        const HelpTopic topic{QStringLiteral("help/default/VORNA.chm"), QStringLiteral("help/default/") + helpPage,
                              QStringLiteral("help/default/VORNA.hlp"), QStringLiteral("help/default/VORNA.pdf")};
        ShowHelp(topic, m_user.paths, m_user.desktop, m_user.prompts, m_user.texts);
    });
}

void SymbolPicker::addCollected(QWidget *collected, QWidget *extra)
{
    auto *label = new QLabel(QStringLiteral("Vybrané znaky:"), this);
    label->setBuddy(collected);
    collected->setAccessibleName(QStringLiteral("Vybrané znaky:"));
    // Above the buttons, below the preview.
    m_column->insertWidget(m_column->count() - 1, label);
    m_column->insertWidget(m_column->count() - 1, collected);
    if (extra)
        m_column->insertWidget(m_column->count() - 1, extra);
}

// frmSymbols

FrmSymbols::FrmSymbols(const QString &fontName, ActiveDocument &active, const UserServices &user, QWidget *parent)
    : SymbolPicker(QStringLiteral("frmSymbols"), QStringLiteral(" Symboly ..."), QFont(fontName),
                   QStringLiteral("symbols.htm"), user, parent)
    , m_fontName(fontName)
    , m_insert(new QLabel(this))
{
    // m_active belongs to the base class, so it is set here rather than in the initialiser list.
    m_active = &active;
    m_insert->setObjectName(QStringLiteral("lblInsert"));
    m_insert->setTextFormat(Qt::PlainText);
    m_insert->setFont(QFont(fontName, 12));
    m_insert->setFrameShape(QFrame::Panel);
    m_insert->setMinimumHeight(Twips::toPixels(400));
    auto *fontName_ = new QLabel(QStringLiteral("Písmo: ") + fontName, this);
    fontName_->setObjectName(QStringLiteral("lblFontName"));
    addCollected(m_insert, fontName_);
    connect(this, &QDialog::accepted, this, &FrmSymbols::write);
}

QString FrmSymbols::collected() const
{
    return m_collected;
}

void FrmSymbols::take(int code)
{
    // Characters build up in order; taking the same one twice adds it twice.
    m_collected += Symbols::character(code);
    m_insert->setText(m_collected);
}

void FrmSymbols::write()
{
    DocWindow *doc = m_active ? m_active->get() : nullptr;
    if (!doc)
        return;
    RichTextBox *box = doc->rtbText();
    RichTextSink sink(*box);
    sink.beginStep();
    // The bar names no font before its list is filled: the text keeps its own.
    if (!m_fontName.isEmpty())
        box->setSelFontName(m_fontName);
    // setSelText replaces any selection with the collected characters, in the font set just above
    // when a name was given.
    box->setSelText(m_collected);
    sink.endStep();
}

// frmSymbolsHTML

FrmSymbolsHTML::FrmSymbolsHTML(ActiveDocument &active, const UserServices &user, const EditorSettings &editor,
                               const ShellState &shell, QWidget *parent)
    : SymbolPicker(QStringLiteral("frmSymbolsHTML"), QStringLiteral(" HTML symboly ..."), QFont(QStringLiteral("Arial")),
                   QStringLiteral("symbols_html.htm"), user, parent)
    , m_editor(editor)
    , m_shell(shell)
    , m_insert(new QTextEdit(this))
{
    m_active = &active;
    m_insert->setObjectName(QStringLiteral("rtbInsert"));
    m_insert->setAcceptRichText(false);
    m_insert->setTabChangesFocus(true);
    m_insert->setFixedHeight(Twips::toPixels(900));
    addCollected(m_insert);
    connect(this, &QDialog::accepted, this, &FrmSymbolsHTML::write);
}

void FrmSymbolsHTML::take(int code)
{
    TextEditSink sink(*m_insert);
    const QList<Piece> pieces = Symbols::htmlReferencePieces(Symbols::character(code));
    // The reference is written into the box with the editor's looks and the shell's colour codes,
    // so the user can still edit it before accepting.
    CssOutputs::write(sink, CssOutputs::runs(pieces, m_editor), m_shell.colorcode);
}

void FrmSymbolsHTML::write()
{
    DocWindow *doc = m_active ? m_active->get() : nullptr;
    if (!doc)
        return;
    RichTextSink sink(*doc->rtbText());
    // looksOf reads the box back as the user left it, edits included; the last argument is true
    // here, where take passes the shell's colorcode.
    CssOutputs::write(sink, looksOf(*m_insert->document()), true);
}
