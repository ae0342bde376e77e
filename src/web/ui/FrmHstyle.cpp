/*
 * A CSS style dialog: the upper tabs gather property fields, the lower tabs hold the declarations
 * box being built and a style-sheet editor, and a side column of picture buttons sends the result
 * out. Use appends the current tab's declarations to the box, and the output buttons then write
 * them into the active document as a STYLE= attribute or a class rule, hand them to a caller
 * through styleChosen, or move the whole rule into the sheet box. Which output buttons show
 * depends on whether the dialog was opened for a document or for a field, and both they and Save
 * are enabled only while their box has text. The selector combo and the own-selector field clear
 * each other, so only one of them supplies the selector.
 */
#include "FrmHstyle.h"

#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "DocWindow.h"
#include "FrameFields.h"
#include "HelpOpener.h"
#include "HexColor.h"
#include "RichTextSink.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TextEditSink.h"
#include "Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The page is joined to the help/css/ folder as the second entry of the topic; the other three
// entries are fixed.
HelpTopic cssHelpTopic(const QString &page)
{
    return {QStringLiteral("help/css/CSS.chm"), QStringLiteral("help/css/") + page, QStringLiteral("help/css/CSS.hlp"),
            QStringLiteral("help/css/CSS.pdf")};
}

// The picture buttons of the right-hand column: name, tool tip, the theme's
// picture and the drawn one's short label.
struct SideButton
{
    const char *name;
    const char *tooltip;
    const char *icon;
    const char *label;
};
// The order here is the order of the column. The names matter too: buildButtons connects each slot
// by matching its name, and it picks the output buttons by the "cmdAs" prefix or cmdToFile, so
// renaming an entry silently unwires it.
constexpr SideButton kSideButtons[] = {
    {"cmdUse", "Použít", "list-add", "+"},
    {"cmdClear", "Vyčistit", "edit-clear", "\u2205"},
    {"cmdAsStyle2", "Vložit do dialogu pole: STYLE=", "go-previous", "\u00abS"},
    {"cmdAsStyle", "Vložit jako přímý styl: STYLE=", "format-text-direction-ltr", "S="},
    {"cmdAsClass", "Vložit jako třídu stylu:  CLASS=", "insert-text", "C="},
    {"cmdToFile", "Přesunout do souboru s kaskádovými styly", "document-save-as", "CSS"},
    {"cmdHelp", "Nápověda", "help-contents", "?"},
    {"cmdCancel", "Zavřít", "window-close", "\u00d7"},
};

} // namespace

FrmHstyle::FrmHstyle(ActiveDocument &active, const UserServices &user, const EditorSettings &editor,
                     const ShellState &shell, const std::function<QStringList()> &screenFonts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_active(active)
    , m_user(user)
    , m_editor(editor)
    , m_shell(shell)
    , m_screenFonts(screenFonts)
    , m_sheetFile(user.prompts, user.texts)
{
    setObjectName(QStringLiteral("frmHstyle"));
    setWindowTitle(QStringLiteral(" Kaskádový styl - CSS"));

    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setUsesScrollButtons(false);
    left->addWidget(m_tabs);
    // m_tabs is assigned before buildTabs runs because colourField and unitCombo parent their
    // controls to it.
    buildTabs();

    m_lower = new QTabWidget(this);
    m_lower->setObjectName(QStringLiteral("SSTab2"));
    auto *rulePage = new QWidget(m_lower);
    auto *sheetPage = new QWidget(m_lower);
    m_lower->addTab(rulePage, QStringLiteral("Kaskádový styl"));
    m_lower->addTab(sheetPage, QStringLiteral("Soubor se styly"));
    buildRule(rulePage);
    buildSheet(sheetPage);
    left->addWidget(m_lower, 1);

    auto *column = new QVBoxLayout;
    outer->addLayout(column);
    buildButtons(column);
    // This call comes last because it reads m_outputs, m_rtbStyle, m_rtbCss and m_cmdSave, which
    // only the build calls above create. With both boxes empty, the dialog starts with its outputs
    // and Save disabled.
    updateStates();
}

void FrmHstyle::buildButtons(QLayout *column)
{
    for (const SideButton &b : kSideButtons) {
        const QString tip = QString::fromUtf8(b.tooltip);
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(b.name));
        // The icon gets the theme name and a key made from "frmHstyle/" and the short label, for
        // example "frmHstyle/+" for cmdUse.
        button->setIcon(buttonIcon(QLatin1String(b.icon), QStringLiteral("frmHstyle/") + QString::fromUtf8(b.label)));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setAutoDefault(false);
        button->setIconSize(QSize(24, 24));
        column->addWidget(button);
        const QString name = QLatin1String(b.name);
        // A name that none of these branches matches gets a button that does nothing when clicked.
        if (name == QLatin1String("cmdUse"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdUse);
        else if (name == QLatin1String("cmdClear"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdClear);
        else if (name == QLatin1String("cmdAsStyle2"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdAsStyle2);
        else if (name == QLatin1String("cmdAsStyle"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdAsStyle);
        else if (name == QLatin1String("cmdAsClass"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdAsClass);
        else if (name == QLatin1String("cmdToFile"))
            connect(button, &QPushButton::clicked, this, &FrmHstyle::cmdToFile);
        else if (name == QLatin1String("cmdHelp"))
            connect(button, &QPushButton::clicked, this, [this] {
                ShowHelp(cssHelpTopic(QStringLiteral("index.htm")), m_user.paths, m_user.desktop, m_user.prompts,
                         m_user.texts);
            });
        else if (name == QLatin1String("cmdCancel"))
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        // This collects four buttons (cmdAsStyle2, cmdAsStyle, cmdAsClass, cmdToFile); the openFor
        // methods show and hide them and updateStates enables them.
        if (name.startsWith(QLatin1String("cmdAs")) || name == QLatin1String("cmdToFile"))
            m_outputs.append(button);
    }
    // The cast requires the caller to pass a QVBoxLayout; the constructor does.
    static_cast<QVBoxLayout *>(column)->addStretch(1);
}

void FrmHstyle::buildRule(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    auto *selectorLabel = new QLabel(QStringLiteral("Selektor:"), page);
    selectorLabel->setToolTip(QStringLiteral("b nebo b, strong, big"));
    m_selector = editableCombo(QStringLiteral("cboSelector"), CssDeclarations::selectorTags(), page);
    m_ownSelector = textField(QStringLiteral("txtSelector"), page);
    m_className = textField(QStringLiteral("txtClass"), page);
    m_pseudo = editableCombo(QStringLiteral("cboPseudo"), CssDeclarations::pseudoClasses(), page);
    m_important = new QCheckBox(QStringLiteral("Nejvyšší důležitost"), page);
    m_important->setObjectName(QStringLiteral("chkImportant"));
    m_important->setToolTip(QStringLiteral("!important"));
    m_selector->setAccessibleName(QStringLiteral("Selektor:"));
    m_ownSelector->setAccessibleName(QStringLiteral("Selektor:"));
    m_className->setAccessibleName(QStringLiteral("Třída CSS:"));
    m_pseudo->setAccessibleName(QStringLiteral("Pseudo-Třída:"));
    selectorLabel->setBuddy(m_selector);
    auto *classLabel = new QLabel(QStringLiteral("Třída CSS:"), page);
    classLabel->setBuddy(m_className);
    auto *pseudoLabel = new QLabel(QStringLiteral("Pseudo-Třída:"), page);
    pseudoLabel->setBuddy(m_pseudo);
    grid->addWidget(selectorLabel, 0, 0);
    grid->addWidget(m_selector, 0, 1);
    grid->addWidget(m_ownSelector, 0, 2);
    grid->addWidget(classLabel, 1, 0);
    grid->addWidget(m_className, 1, 1, 1, 2);
    grid->addWidget(pseudoLabel, 2, 0);
    grid->addWidget(m_pseudo, 2, 1);
    grid->addWidget(m_important, 2, 2);

    auto *braces = new QHBoxLayout;
    braces->addWidget(new QLabel(QStringLiteral("{"), page), 0, Qt::AlignTop);
    m_rtbStyle = new QTextEdit(page);
    m_rtbStyle->setObjectName(QStringLiteral("rtbStyle"));
    m_rtbStyle->setAccessibleName(QStringLiteral("Deklarace stylu"));
    m_rtbStyle->setAcceptRichText(false);
    m_rtbStyle->setTabChangesFocus(true);
    m_rtbStyle->setLineWrapMode(QTextEdit::NoWrap);
    braces->addWidget(m_rtbStyle, 1);
    braces->addWidget(new QLabel(QStringLiteral("}"), page), 0, Qt::AlignBottom);
    grid->addLayout(braces, 3, 0, 1, 3);

    // Only non-empty text empties the combo, so clearing this field by hand leaves the combo's
    // choice alone.
    connect(m_ownSelector, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_selector->setEditText(QString());
    });
    // The activated signal comes only from the user's choice, so setting the combo's text in code
    // does not clear the own field.
    connect(m_selector, &QComboBox::activated, this, [this] { m_ownSelector->clear(); });
    // Choosing a pseudo-class also puts the tag that tagForPseudo gives for it into the selector
    // combo, replacing any own selector.
    connect(m_pseudo, &QComboBox::activated, this, [this](int index) {
        m_ownSelector->clear();
        m_selector->setEditText(CssDeclarations::tagForPseudo(m_pseudo->itemText(index)));
    });
    // Every edit of the declarations box re-runs updateStates, so emptying the box disables the
    // output buttons at once.
    connect(m_rtbStyle, &QTextEdit::textChanged, this, &FrmHstyle::updateStates);
}

void FrmHstyle::buildSheet(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    m_rtbCss = new QTextEdit(page);
    m_rtbCss->setObjectName(QStringLiteral("rtbCss"));
    m_rtbCss->setAccessibleName(QStringLiteral("Soubor se styly"));
    m_rtbCss->setAcceptRichText(false);
    m_rtbCss->setTabChangesFocus(true);
    m_rtbCss->setLineWrapMode(QTextEdit::NoWrap);
    column->addWidget(m_rtbCss, 1);
    auto *buttons = new QHBoxLayout;
    auto *open = new QPushButton(QStringLiteral("&Otevřít"), page);
    open->setObjectName(QStringLiteral("cmdOpen"));
    open->setAccessibleName(QStringLiteral("Otevřít"));
    open->setAutoDefault(false);
    m_cmdSave = new QPushButton(QStringLiteral("&Uložit"), page);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setAccessibleName(QStringLiteral("Uložit"));
    m_cmdSave->setAutoDefault(false);
    buttons->addWidget(open);
    buttons->addWidget(m_cmdSave);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &FrmHstyle::cmdOpen);
    connect(m_cmdSave, &QPushButton::clicked, this, &FrmHstyle::cmdSave);
    connect(m_rtbCss, &QTextEdit::textChanged, this, &FrmHstyle::updateStates);
}

// Appends one row at grid->rowCount(), with the caption in column 0 and the fields side by side in
// column 1. Labels and buttons keep their size while the other fields share the width equally, a
// help button closes the row when help is given, and the caption's buddy is the first field.
void FrmHstyle::row(QGridLayout *grid, const QString &label, const QList<QWidget *> &fields, const char *help,
                    const char *page)
{
    const int r = grid->rowCount();
    auto *caption = new QLabel(label, grid->parentWidget());
    grid->addWidget(caption, r, 0);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : fields) {
        const bool fixed = qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w);
        line->addWidget(w, fixed ? 0 : 1);
        // A field made of several controls names each of them.
        QList<QWidget *> parts = w->findChildren<QWidget *>();
        parts.append(w);
        for (QWidget *part : std::as_const(parts))
            if (part->accessibleName().isEmpty() && (part == w || qobject_cast<QComboBox *>(part)))
                part->setAccessibleName(label);
    }
    // When help is null, page is never read.
    if (help)
        line->addWidget(helpButton(QLatin1String(help), QLatin1String(page)));
    grid->addLayout(line, r, 1);
    if (!fields.isEmpty())
        caption->setBuddy(fields.first());
}

QPushButton *FrmHstyle::helpButton(const QString &name, const QString &page)
{
    return ::helpButton(this, name, [this, page] {
        ShowHelp(cssHelpTopic(page), m_user.paths, m_user.desktop, m_user.prompts, m_user.texts);
    });
}

// The text field and swatch names come from the button name without its first three letters:
// "cmdBorderColor" gives "txtBorderColor" and "lblBorderColor". The swatch keeps its colour in the
// "swatchColor" property so the picker opens on the last choice. It returns text, button and
// swatch in that order for row, and sets `text` and `swatch` through the references.
QList<QWidget *> FrmHstyle::colourField(QLineEdit *&text, const QString &buttonName, QLabel *&swatch,
                                        const QColor &initial, const std::function<void()> &chosen)
{
    QWidget *page = m_tabs;
    const QString field = QStringLiteral("txt") + buttonName.mid(3);
    text = textField(field, page);
    auto *button = new QPushButton(page);
    button->setObjectName(buttonName);
    button->setIcon(buttonIcon(QString(), QStringLiteral("tobPanLeft/color")));
    button->setToolTip(QStringLiteral("Barva"));
    button->setAccessibleName(QStringLiteral("Barva"));
    button->setAutoDefault(false);
    swatch = new QLabel(page);
    swatch->setObjectName(QStringLiteral("lbl") + buttonName.mid(3));
    swatch->setFixedSize(24, 18);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(initial.name()));
    swatch->setProperty("swatchColor", initial);
    QLineEdit *edit = text;
    QLabel *shown = swatch;
    connect(button, &QPushButton::clicked, this, [this, edit, shown, chosen] {
        // A cancelled or invalid colour leaves the swatch, the text and the callback untouched.
        const std::optional<QColor> colour = m_user.prompts.color(shown->property("swatchColor").value<QColor>());
        if (!colour || !colour->isValid())
            return;
        // The swatch and text are updated before `chosen` runs, so the callback already sees the
        // new hex text.
        shown->setProperty("swatchColor", *colour);
        shown->setStyleSheet(QStringLiteral("background-color: %1").arg(colour->name()));
        edit->setText(HexColor(*colour));
        if (chosen)
            chosen();
    });
    // The border colour button is the only colour button kept in a member.
    if (buttonName == QLatin1String("cmdBorderColor"))
        m_borderColorButton = button;
    return {text, button, swatch};
}

// Without percent, every "%" entry is removed from the units. The preset becomes the edit text
// even when it is not one of the items.
QComboBox *FrmHstyle::unitCombo(const QString &name, bool percent, const QString &preset)
{
    QStringList units = CssDeclarations::units();
    if (!percent)
        units.removeAll(QStringLiteral("%"));
    QComboBox *combo = editableCombo(name, units, m_tabs);
    combo->setEditText(preset);
    combo->setMinimumContentsLength(4);
    return combo;
}

// The document shows cmdAsStyle, cmdAsClass and cmdToFile and hides cmdAsStyle2. open() returns at
// once, and results come later through accept.
void FrmHstyle::openForDocument()
{
    for (QPushButton *b : m_outputs)
        b->setVisible(b->objectName() != QLatin1String("cmdAsStyle2"));
    open();
}

// A field shows only cmdAsStyle2, whose result goes out through styleChosen rather than into a
// document.
void FrmHstyle::openForField()
{
    for (QPushButton *b : m_outputs)
        b->setVisible(b->objectName() == QLatin1String("cmdAsStyle2"));
    open();
}

void FrmHstyle::updateStates()
{
    // Only a document with no characters at all counts as empty, so a box holding just spaces or
    // line breaks still enables the outputs.
    const bool declarations = !m_rtbStyle->document()->isEmpty();
    for (QPushButton *b : m_outputs)
        b->setEnabled(declarations);
    m_cmdSave->setEnabled(!m_rtbCss->document()->isEmpty());
}

void FrmHstyle::cmdUse()
{
    const int tab = m_tabs->currentIndex();
    // The second tab is the border tab. The current kind's position in borderKinds picks the
    // writer: index 2 is even and goes to cBorderNormal, index 3 is odd and goes to
    // cBorderNormal2. A text not in the list writes nothing.
    if (tab == 1) {
        // The border's own two writers decide by the kind chosen.
        const qsizetype kind = CssDeclarations::borderKinds().indexOf(m_border->currentText());
        if (kind >= 0)
            kind % 2 == 0 ? cBorderNormal() : cBorderNormal2();
        return;
    }
    // Every other tab builds its declarations from fields() for its own index and appends them to
    // the declarations box with the importance flag and colour coding.
    TextEditSink box(*m_rtbStyle);
    CssOutputs::addDeclarations(box, CssDeclarations::forTab(tab, fields(), m_shell.colorcode),
                                m_important->isChecked(), m_shell.colorcode, m_editor);
}

void FrmHstyle::cBorderNormal()
{
    CssFields f = fields();
    // The writer checks the parity itself, so calling it directly with an odd kind writes nothing;
    // past that check both writers add the same border declarations.
    if (CssDeclarations::borderKinds().indexOf(f.border) % 2 != 0)
        return;
    TextEditSink box(*m_rtbStyle);
    CssOutputs::addDeclarations(box, CssDeclarations::border(f), m_important->isChecked(), m_shell.colorcode,
                                m_editor);
}

void FrmHstyle::cBorderNormal2()
{
    CssFields f = fields();
    if (CssDeclarations::borderKinds().indexOf(f.border) % 2 != 1)
        return;
    TextEditSink box(*m_rtbStyle);
    CssOutputs::addDeclarations(box, CssDeclarations::border(f), m_important->isChecked(), m_shell.colorcode,
                                m_editor);
}

void FrmHstyle::cmdClear()
{
    clearTab(m_tabs->currentIndex());
}

// The box's styled runs go into the rule, so its colouring can travel with the text.
QList<CssOutputs::Run> FrmHstyle::boxRuns() const
{
    return looksOf(*m_rtbStyle->document());
}

// The class name is used twice, as the rule's own name and as part of the composed selector.
CssOutputs::Rule FrmHstyle::rule() const
{
    const QString name = m_className->text();
    return {name,
            CssDeclarations::selector(m_selector->currentText(), m_ownSelector->text(), name, m_pseudo->currentText()),
            m_rtbStyle->toPlainText(), boxRuns()};
}

// The dialog is accepted even with no active document, so the output is then simply dropped.
void FrmHstyle::writeIntoDocument(const std::function<void(TextSink &)> &write)
{
    // With no document there is nowhere to write; the dialog closes all the same.
    if (DocWindow *doc = m_active.get()) {
        // The write callback is called once, synchronously, on the document's rich-text box.
        RichTextSink sink(*doc->rtbText());
        write(sink);
    }
    accept();
}

void FrmHstyle::cmdAsStyle()
{
    const QString text = m_rtbStyle->toPlainText();
    // The lambda captures by reference, which holds because writeIntoDocument calls it before it
    // returns.
    writeIntoDocument([&](TextSink &sink) { CssOutputs::asStyle(sink, text, m_shell.colorcode, m_editor); });
}

void FrmHstyle::cmdAsStyle2()
{
    // The declarations are joined into one line and handed to whoever listens, and no document is
    // needed.
    emit styleChosen(CssDeclarations::oneLine(m_rtbStyle->toPlainText()));
    accept();
}

void FrmHstyle::cmdAsClass()
{
    const CssOutputs::Rule r = rule();
    writeIntoDocument([&](TextSink &sink) {
        // The class writer also receives the text of the message gMsgStyleInHead.
        CssOutputs::asClass(sink, r, m_shell.colorcode, m_editor, m_user.texts.gMsgStyleInHead);
    });
}

// The dialog stays open so the next rule can be built.
void FrmHstyle::cmdToFile()
{
    TextEditSink sheet(*m_rtbCss);
    // The rule is read before the fields below are cleared, since it is made from them. Clearing
    // m_rtbStyle then fires textChanged, and updateStates disables the output buttons again.
    CssOutputs::toSheet(sheet, rule());
    m_selector->setEditText(QString());
    m_ownSelector->clear();
    m_className->clear();
    m_pseudo->setEditText(QString());
    m_rtbStyle->clear();
    m_important->setChecked(false);
}

void FrmHstyle::cmdOpen()
{
    // An empty path means the user cancelled.
    const QString path = m_user.prompts.openFileName(QString(), m_user.texts.gFilterCss, QString());
    if (path.isEmpty())
        return;
    // When load gives no text, the sheet box keeps what it had.
    if (const std::optional<QString> text = m_sheetFile.load(path))
        m_rtbCss->setPlainText(*text);
}

void FrmHstyle::cmdSave()
{
    const QString path = m_user.prompts.saveFileName(QString(), m_user.texts.gFilterCss, QString());
    if (path.isEmpty())
        return;
    // The result of the save is not checked here, and the sheet box stays as it is.
    m_sheetFile.save(path, m_rtbCss->toPlainText());
}
