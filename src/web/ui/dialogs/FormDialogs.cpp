/*
 * Builds the FORM, INPUT, SELECT and TEXTAREA tag dialogs on TagDialog's row helpers. Each row
 * pairs a label with the attribute it fills, and each dialog gets a class/style block marked with
 * its own caller number. Each write reads the widgets' current texts into a Fields set and hands
 * the element built from a TagForms template to the insertion layer. INPUT switches between three
 * frames by type, either when the type text changes or through preset. SELECT assembles its
 * content in a box: two toggle buttons write opening or closing OPTGROUP and OPTION tags there,
 * and write frames the box's content with the SELECT tags.
 */
#include "FormDialogs.h"

#include "DialogParts.h"
#include "FrameFields.h"
#include "HtmlCatalogue.h"
#include "InsertionLayer.h"
#include "RichBox.h"
#include "Settings.h"
#include "ShellState.h"
#include "TagAssembly.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Caller numbers passed to addClassStyle, one for each class/style block in this file. SELECT has
// three blocks: its own, the group's and the option's.
constexpr int kFormCaller = 8;
constexpr int kInputCaller = 10;
constexpr int kSelectCaller = 11;
constexpr int kGroupCaller = 12;
constexpr int kOptionCaller = 13;
constexpr int kTextareaCaller = 14;

// Applies one preset entry to a widget: Unchanged leaves its visibility as it is, Shown shows it,
// and any other value hides it.
void showAs(QWidget *widget, Group group)
{
    if (group != Group::Unchanged)
        widget->setVisible(group == Group::Shown);
}

} // namespace

// FORM

FormDialog::FormDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHform"), QStringLiteral(" FORM"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboHref"), TagLists::protocolsWithMail(), env.user.texts.gFilterLink,
                         env.user, this))
    , m_method(editableCombo(QStringLiteral("cboMethods"), TagLists::formMethods(), this))
    , m_type(editableCombo(QStringLiteral("cboType"), TagLists::mediaTypes(), this))
    , m_name(textField(QStringLiteral("txtName"), this))
    , m_accept(editableCombo(QStringLiteral("cboAccept"), TagLists::charsets(), this))
    , m_target(new TargetPair(this))
{
    // editableCombo starts with empty text, so this gives the method a default value.
    m_method->setEditText(QStringLiteral("get"));
    addRow(QStringLiteral("URL adresa k aplikaci, která data zpracuje:"), QStringLiteral("ACTION="), m_url);
    addRow(QStringLiteral("Metoda odeslání:"), QStringLiteral("METHOD="), m_method);
    addRow(QStringLiteral("Typ odeslaných dat:"), QStringLiteral("Enctype="), m_type);
    addRow(QStringLiteral("Jméno:"), QStringLiteral("NAME="), m_name);
    addRow(QStringLiteral("Povolené kódování:"), QStringLiteral("Accept-Charset="), m_accept);
    addRow(QStringLiteral("Cílové okno:"), QStringLiteral("TARGET="), m_target);
    // The class and style fields of this block are read back in write.
    m_classStyle = addClassStyle(kFormCaller);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("form.htm"))});
}

void FormDialog::write(TextSink &document)
{
    Fields fields;
    // TargetPair empties one target field whenever the other is filled, so normally at most one of
    // Target and OwnTarget carries text.
    fields.set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText())
        .set(Field::AcceptCharset, m_accept->currentText())
        .set(Field::Type, m_type->currentText())
        .set(Field::Method, m_method->currentText())
        .set(Field::Name, m_name->text())
        .set(Field::Target, m_target->comboText())
        .set(Field::OwnTarget, m_target->ownText())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text());
    // The FORM template and the filled fields make the element, which the layer inserts into the
    // document.
    m_env.layer.insertElement(document, *TagForms::element(TagForms::form(), fields));
}

// INPUT

InputDialog::InputDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHinput"), QStringLiteral(" INPUT"), env, parent)
    , m_name(textField(QStringLiteral("txtName"), this))
    , m_accessKey(listCombo(QStringLiteral("cboAccesskey"), TagLists::accessKeys(), this))
    , m_id(textField(QStringLiteral("txtId"), this))
    , m_tabIndex(textField(QStringLiteral("txtTabindex"), this))
    , m_value(textField(QStringLiteral("txtValue"), this))
    , m_title(textField(QStringLiteral("txtTitle"), this))
    , m_type(editableCombo(QStringLiteral("cboType"), TagLists::inputTypes(), this))
    , m_disabled(checkBox(QStringLiteral("chkDisabled"), QStringLiteral("Zneaktivování pole"), QStringLiteral("DISABLED"), this))
{
    addRow(QStringLiteral("Typ pole:"), QStringLiteral("TYPE="), m_type);
    addRow(QStringLiteral("Jméno pole:"), QStringLiteral("NAME="), m_name);
    addRow(QStringLiteral("Klávesová zkratka (Alt+znak):"), QStringLiteral("ACCESSKEY="), m_accessKey);
    addRow(QStringLiteral("Identifikátor ID:"), QStringLiteral("ID="), m_id);
    addRow(QStringLiteral("Tabelační pozice:"), QStringLiteral("TABINDEX="), m_tabIndex);
    addRow(QStringLiteral("Hodnota pole:"), QStringLiteral("VALUE="), m_value);
    addRow(QStringLiteral("Popisek:"), QStringLiteral("TITLE="), m_title);
    m_classStyle = addClassStyle(kInputCaller);
    // The DISABLED box spans the whole width under the labelled rows.
    addWide(m_disabled);

    // The three frames lie in one place; the type decides which one shows.
    m_fileTextPassword = beginGroup(QString());
    m_fileTextPassword->setObjectName(QStringLiteral("frFileTextPassword"));
    // Rows added between beginGroup and endGroup are placed inside that frame.
    m_maxLength = textField(QStringLiteral("txtMaxlength"), this);
    m_size = textField(QStringLiteral("txtSize"), this);
    m_accept = editableCombo(QStringLiteral("cboAccept"), TagLists::mediaTypes(), this);
    addRow(QStringLiteral("Maximální počet znaků v poli:"), QStringLiteral("MAXLENGTH="), m_maxLength);
    addRow(QStringLiteral("Velikost (délka) pole:"), QStringLiteral("SIZE="), m_size);
    // addRow returns the label. It is kept so that showFrames and preset can hide or show the
    // ACCEPT label together with its combo.
    m_acceptLabel = addRow(QStringLiteral("Akceptované typy souboru:"), QStringLiteral("ACCEPT="), m_accept);
    m_acceptLabel->setObjectName(QStringLiteral("Label2"));
    endGroup();
    m_checkRadio = beginGroup(QString());
    m_checkRadio->setObjectName(QStringLiteral("frCheckRadio"));
    m_checked = checkBox(QStringLiteral("chkChecked"), QStringLiteral("Zatržení pole"), QStringLiteral("CHECKED"), this);
    addWide(m_checked);
    endGroup();
    m_image = beginGroup(QString());
    m_image->setObjectName(QStringLiteral("frImage"));
    m_align = editableCombo(QStringLiteral("cboAlign"), TagLists::inputAligns(), this);
    m_alt = textField(QStringLiteral("txtAlt"), this);
    // The image source offers only web protocols and the image file filter.
    m_src = new UrlField(QStringLiteral("cboHref"), TagLists::protocolsWebOnly(), env.user.texts.gFilterImage,
                         env.user, this);
    addRow(QStringLiteral("Zarovnání:"), QStringLiteral("ALIGN="), m_align);
    addRow(QStringLiteral("Alternativní text:"), QStringLiteral("ALT="), m_alt);
    addRow(QStringLiteral("URL adresa k obrázku:"), QStringLiteral("SRC="), m_src);
    endGroup();
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("input.htm"))});

    // As designed: a text field, its frame with all three of its fields.
    m_type->setEditText(QStringLiteral("text"));
    m_checkRadio->hide();
    m_image->hide();
    // The signal is connected after the starting type is set, so that setEditText above does not
    // run showFrames. From here on, any change of the type text, typed or picked, switches the
    // frames.
    connect(m_type, &QComboBox::currentTextChanged, this, &InputDialog::showFrames);
}

// Hides all five widgets first and then shows only those the type needs. The comparison is exact
// and case-sensitive, so "Text" or any type not listed leaves everything hidden. For example,
// "file" shows the frame plus the ACCEPT row, while "text" shows the frame with ACCEPT hidden.
void InputDialog::showFrames(const QString &type)
{
    for (QWidget *frame : {static_cast<QWidget *>(m_fileTextPassword), static_cast<QWidget *>(m_checkRadio),
                           static_cast<QWidget *>(m_image), static_cast<QWidget *>(m_acceptLabel),
                           static_cast<QWidget *>(m_accept)})
        frame->hide();
    if (type == u"text" || type == u"password") {
        m_fileTextPassword->show();
    } else if (type == u"file") {
        m_fileTextPassword->show();
        m_acceptLabel->show();
        m_accept->show();
    } else if (type == u"checkbox" || type == u"radio") {
        m_checkRadio->show();
    } else if (type == u"image") {
        m_image->show();
    }
}

// Finds the row for the type in HtmlCatalogue::inputPresets, puts the type into the combo and
// applies that row's visibility to each frame. When no row matches, nothing changes, including the
// type text.
void InputDialog::preset(const QString &type)
{
    for (const InputPresetRow &row : HtmlCatalogue::inputPresets()) {
        if (type != QLatin1String(row.type))
            continue;
        {
            // Blocking the signal keeps showFrames from running, so frames whose row entry is
            // Unchanged keep their current visibility instead of the one showFrames would give.
            const QSignalBlocker quiet(m_type);
            m_type->setEditText(type);
        }
        showAs(m_checkRadio, row.checkRadio);
        showAs(m_fileTextPassword, row.fileTextPassword);
        // The label and its combo both follow row.accept, so they show and hide together.
        showAs(m_acceptLabel, row.accept);
        showAs(m_accept, row.accept);
        showAs(m_image, row.image);
        // The first matching row wins.
        return;
    }
}

void InputDialog::write(TextSink &document)
{
    Fields fields;
    // Checked and Disabled are ticked from the box states; the image source goes in as the
    // Protocol and Url fields.
    fields.set(Field::AccessKey, m_accessKey->currentText())
        .set(Field::Accept, m_accept->currentText())
        .set(Field::Align, m_align->currentText())
        .set(Field::Alt, m_alt->text())
        .tick(Field::Checked, m_checked->isChecked())
        .set(Field::Class, m_classStyle.txtClass->text())
        .tick(Field::Disabled, m_disabled->isChecked())
        .set(Field::Id, m_id->text())
        .set(Field::MaxLength, m_maxLength->text())
        .set(Field::Name, m_name->text())
        .set(Field::Size, m_size->text())
        .set(Field::Protocol, m_src->protocolText())
        .set(Field::Url, m_src->urlText())
        .set(Field::Style, m_classStyle.txtStyle->text())
        .set(Field::TabIndex, m_tabIndex->text())
        .set(Field::Title, m_title->text())
        .set(Field::Type, m_type->currentText())
        .set(Field::Value, m_value->text());
    m_env.layer.insertElement(document, *TagForms::element(TagForms::input(), fields));
}

// SELECT

SelectDialog::SelectDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHselect"), QStringLiteral(" SELECT"), env, parent)
    , m_name(textField(QStringLiteral("txtName"), this))
    , m_id(textField(QStringLiteral("txtId"), this))
    , m_size(textField(QStringLiteral("txtSize"), this))
    , m_multiple(checkBox(QStringLiteral("chkMultiple"), QStringLiteral("Výběr více položek najednou"),
                          QStringLiteral("MULTIPLE"), this))
    , m_label(textField(QStringLiteral("txtLabel"), this))
    , m_value(textField(QStringLiteral("txtValue"), this))
    , m_optionLabel(textField(QStringLiteral("txtOptionLabel"), this))
    , m_selected(checkBox(QStringLiteral("chkSelected"), QStringLiteral("Výchozí položka (pouze jednou)"),
                          QStringLiteral("SELECTED"), this))
    , m_box(longBox(QStringLiteral("rtbSelect"), env.editor, this))
    , m_group(tagToggle(QStringLiteral("chkGroup"), QStringLiteral("OPTGROUP"), this))
    , m_option(tagToggle(QStringLiteral("chkOption"), QStringLiteral("OPTION"), this))
{
    // Three tabs hold the SELECT, OPTGROUP and OPTION attributes; each beginPage … endGroup block
    // fills one tab.
    auto *tabs = new QTabWidget(this);
    addWide(tabs);
    beginPage(tabs, QStringLiteral("Roletka"));
    addRow(QStringLiteral("Jméno roletky:"), QStringLiteral("NAME="), m_name);
    addRow(QStringLiteral("Identifikátor ID:"), QStringLiteral("ID="), m_id);
    addRow(QStringLiteral("Počet zobrazených položek:"), QStringLiteral("SIZE="), m_size);
    addWide(m_multiple);
    m_selectClass = addClassStyle(kSelectCaller);
    // The help button of each tab sits on its own full-width line, pushed to the right.
    addWide(alignedRight(helpButton(QStringLiteral("cmdHelpS1"), QStringLiteral("select.htm")), this));
    endGroup();
    beginPage(tabs, QStringLiteral("Skupina položek"));
    addRow(QStringLiteral("Štítek:"), QStringLiteral("LABEL="), m_label);
    m_groupClass = addClassStyle(kGroupCaller, QStringLiteral("Group"));
    addWide(alignedRight(helpButton(QStringLiteral("cmdHelpS2"), QStringLiteral("optgroup.htm")), this));
    endGroup();
    beginPage(tabs, QStringLiteral("Položka"));
    addRow(QStringLiteral("Odeslaná hodnota:"), QStringLiteral("VALUE="), m_value);
    addRow(QStringLiteral("Štítek:"), QStringLiteral("LABEL="), m_optionLabel);
    addWide(m_selected);
    m_optionClass = addClassStyle(kOptionCaller, QStringLiteral("Option"));
    addWide(alignedRight(helpButton(QStringLiteral("cmdHelpS3"), QStringLiteral("option.htm")), this));
    endGroup();

    // The box and the toggle column sit side by side. The box takes the spare width, and the
    // toggles stay at the top with a stretch under them.
    auto *boxRow = new QWidget(this);
    auto *row = new QHBoxLayout(boxRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_box->setMinimumSize(420, 140);
    m_box->setAccessibleName(QStringLiteral("SELECT"));
    row->addWidget(m_box, 1);
    auto *toggles = new QVBoxLayout;
    toggles->addWidget(m_group);
    toggles->addWidget(m_option);
    toggles->addStretch(1);
    row->addLayout(toggles);
    addWide(boxRow);
    finish({});

    connect(m_group, &QPushButton::clicked, this, &SelectDialog::toggleGroup);
    connect(m_option, &QPushButton::clicked, this, &SelectDialog::toggleOption);
}

// A toggle's pressed state is its element being open: the click has already
// flipped it.
void SelectDialog::toggleGroup()
{
    // The toggle's pressed state picks the tag. It writes an opening OPTGROUP with LABEL, class
    // and style followed by a newline, or a closing OPTGROUP when the button has just been
    // released. So the first click opens a group and the next click closes it.
    Fields fields;
    fields.set(Field::Label, m_label->text())
        .set(Field::Class, m_groupClass.txtClass->text())
        .set(Field::Style, m_groupClass.txtStyle->text());
    // BoxSink writes into the box rather than into the document.
    BoxSink box(*m_box);
    m_env.layer.writePieces(box, m_group->isChecked()
                                     ? TagAssembly::opening(TagForms::optgroup(), fields, QStringLiteral("\n"))
                                     : TagAssembly::closing("OPTGROUP"));
    // Focus goes back to the box, so typing continues there.
    m_box->setFocus();
}

void SelectDialog::toggleOption()
{
    // Works like toggleGroup, but the opening OPTION gets no trailing newline, so the option text
    // typed next stays on the same line as its tag.
    Fields fields;
    fields.set(Field::Label, m_optionLabel->text())
        .set(Field::Value, m_value->text())
        .tick(Field::Selected, m_selected->isChecked())
        .set(Field::Class, m_optionClass.txtClass->text())
        .set(Field::Style, m_optionClass.txtStyle->text());
    BoxSink box(*m_box);
    m_env.layer.writePieces(box, m_option->isChecked() ? TagAssembly::opening(TagForms::option(), fields)
                                                       : TagAssembly::closing("OPTION"));
    m_box->setFocus();
}

void SelectDialog::write(TextSink &document)
{
    // The SELECT's own attributes frame the box; the group and option fields were already used by
    // the toggles.
    Fields fields;
    fields.set(Field::Name, m_name->text())
        .set(Field::Id, m_id->text())
        .set(Field::Size, m_size->text())
        .tick(Field::Multiple, m_multiple->isChecked())
        .set(Field::Class, m_selectClass.txtClass->text())
        .set(Field::Style, m_selectClass.txtStyle->text());
    InsertionLayer &layer = m_env.layer;
    // TagAssembly::select gives the opening and closing text, built with the shell's colour code.
    const TagAssembly::Framing framing = TagAssembly::select(fields, m_env.shell.colorcode);
    // The order is opening, box content, closing, joined into one writeLooked call. The box
    // content is read from its document as looked text, so its formatting comes along.
    layer.writeLooked(document, layer.looksOf(framing.before) + lookedText(*m_box->document()) + layer.looksOf(framing.after));
}

// TEXTAREA

TextareaDialog::TextareaDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHtextarea"), QStringLiteral(" TEXTAREA"), env, parent)
    , m_name(textField(QStringLiteral("txtName"), this))
    , m_accessKey(listCombo(QStringLiteral("cboAccesskey"), TagLists::accessKeys(), this))
    , m_id(textField(QStringLiteral("txtId"), this))
    , m_tabIndex(textField(QStringLiteral("txtTabindex"), this))
    , m_cols(textField(QStringLiteral("txtCols"), this))
    , m_rows(textField(QStringLiteral("txtRows"), this))
{
    addRow(QStringLiteral("Jméno pole:"), QStringLiteral("NAME="), m_name);
    addRow(QStringLiteral("Klávesová zkratka (Alt+znak):"), QStringLiteral("ACCESSKEY="), m_accessKey);
    addRow(QStringLiteral("Identifikátor ID:"), QStringLiteral("ID="), m_id);
    addRow(QStringLiteral("Tabelační pozice:"), QStringLiteral("TABINDEX="), m_tabIndex);
    addRow(QStringLiteral("Počet znaků v jednom řádku (velikost pole):"), QStringLiteral("COLS="), m_cols);
    addRow(QStringLiteral("Počet zobrazených řádků:"), QStringLiteral("ROWS="), m_rows);
    m_classStyle = addClassStyle(kTextareaCaller);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("textarea.htm"))});
}

void TextareaDialog::write(TextSink &document)
{
    Fields fields;
    // Same pattern as the other dialogs: the TEXTAREA template and these fields make the element
    // the layer inserts.
    fields.set(Field::Name, m_name->text())
        .set(Field::Id, m_id->text())
        .set(Field::Cols, m_cols->text())
        .set(Field::Rows, m_rows->text())
        .set(Field::AccessKey, m_accessKey->currentText())
        .set(Field::TabIndex, m_tabIndex->text())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text());
    m_env.layer.insertElement(document, *TagForms::element(TagForms::textarea(), fields));
}
