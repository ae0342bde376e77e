/*
 * Builds the modal options dialog with five tabs: address, authors, editor fonts, code colours and
 * link lists. Each tab has its own save button, and every tab but the links tab also has a button
 * that reloads the stored values. Values are read from the IniFile at construction and on reload,
 * and written through OptionsSettings, which also receives the shared EditorSettings for the
 * editor and colour saves. A failed write shows one warning naming the settings file. The links
 * tab edits one list file per protocol, offers to create a missing file, and asks about unsaved
 * edits before switching to another list.
 */
#include "OptionsDialog.h"

#include "AppPaths.h"
#include "IniFile.h"
#include "OptionsSettings.h"
#include "Seams.h"
#include "Settings.h"
#include "TagDialog.h"
#include "Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// caption labels the row and sample is the code shown in the row's colour. The row index also
// selects the entry in SettingKeys::ColorCodes, m_samples, m_swatches and m_colors.
struct ColorRow
{
    const char *caption;
    const char *sample;
};

// In the order of SettingKeys::ColorCodes.
constexpr ColorRow kColorRows[] = {
    {"Barva HTML tágu:", "<HTML>"},
    {"Barva HTML atributu:", " ALIGN="},
    {"Barva HTML hodnoty:", "\"center\""},
    {"Barva HTML speciálního znaku:", "&amp;"},
    {"Barva CSS stylu:", "text-align:"},
    {"Barva CSS hodnoty:", "center"},
    {"Barva Scriptu (ASP, PHP, ...):", "history"},
    {"Barva Script hodnoty:", ".back()"},
    {"Barva komentářů:", "<!-- -->   //   /* */   #"},
};

// These labels pair by index with kAddressNames, and m_address is filled in the same order. That
// order is the order in which fill and textsOf match values to fields.
constexpr const char *kAddressLabels[] = {"Firma:", "Jméno a příjmení:", "Ulice a č.p.:", "Město/Obec:", "PSČ:",
                                          "Země/Stát:", "Telefon:", "E-mail:", "WWW:"};
constexpr const char *kAddressNames[] = {"txtFirm", "txtName", "txtStreet", "txtCity", "txtZipCode",
                                         "txtState", "txtTelephone", "txtEmail", "txtWWW"};

// The index is both the radio button's id and m_linkOption. The list at index 0 is the one loaded
// when the dialog opens.
constexpr const char *kLinkProtocols[] = {"http://", "ftp://", "mailto:"};

// Suggested sizes only: the combo also accepts typed values from 1 to 1638, which its validator
// allows.
constexpr const char *kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// Collects the texts in field order, so the values line up with the keys they are written under.
QStringList textsOf(const QList<QLineEdit *> &fields)
{
    QStringList values;
    for (const QLineEdit *field : fields)
        values.append(field->text());
    return values;
}

// Stops at the shorter list. Example: with 9 fields and 7 values, the last two fields keep their
// text; extra values are ignored.
void fill(const QList<QLineEdit *> &fields, const QStringList &values)
{
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i)
        fields[i]->setText(values.at(i));
}

} // namespace

// The tabs are built before the Load calls because those calls fill the tabs' widgets. If the
// first protocol's list file is missing and the user declines to create it, m_linkFile stays
// empty: the links tab starts blank, and saving it only warns.
OptionsDialog::OptionsDialog(const UserServices &user, IniFile &ini, EditorSettings &editor,
                             const std::function<QStringList()> &screenFonts, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_user(user)
    , m_ini(ini)
    , m_editor(editor)
    , m_screenFonts(screenFonts)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("  Možnosti..."));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabOptions"));
    m_tabs->addTab(buildAddressTab(), QStringLiteral("Základní údaje"));
    m_tabs->addTab(buildAuthorsTab(), QStringLiteral("Autoři"));
    m_tabs->addTab(buildEditorTab(), QStringLiteral("Editor"));
    m_tabs->addTab(buildColorTab(), QStringLiteral("Barvení kódu"));
    m_tabs->addTab(buildLinksTab(), QStringLiteral("Úprava odkazů"));
    column->addWidget(m_tabs);
    auto *exit = new QPushButton(QStringLiteral("&Konec"), this);
    exit->setObjectName(QStringLiteral("cmbExit"));
    exit->setAccessibleName(QStringLiteral("Konec"));
    // Keeps Konec from becoming the dialog's default button for Enter.
    exit->setAutoDefault(false);
    // Closing writes nothing; each tab saves only through its own button.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(exit);
    column->addLayout(foot);

    LoadAddress();
    LoadAuthors();
    LoadEditor();
    LoadColorCode();
    const QString http = m_user.paths.reference(LinkLists::fileOf(QLatin1String(kLinkProtocols[0])));
    if (linkFileAvailable(http)) {
        m_linkFile = http;
        loadLinkFile();
    }
}

// The tab's layout must be the QFormLayout its builder created, because it is cast without a
// check.
QLineEdit *OptionsDialog::addField(QWidget *tab, const QString &label, const char *name)
{
    auto *form = static_cast<QFormLayout *>(tab->layout());
    auto *field = new QLineEdit(tab);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleText(label));
    form->addRow(label, field);
    return field;
}

// Without a reload name only the save button is made, and reload is not used. The row is added as
// a form row under a form layout; otherwise the layout is taken to be a box layout.
void OptionsDialog::addTabButtons(QWidget *tab, const char *saveName, const char *reloadName, void (OptionsDialog::*save)(),
                                  void (OptionsDialog::*reload)())
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *saveButton = new QPushButton(QStringLiteral("&Uložit"), tab);
    saveButton->setObjectName(QLatin1String(saveName));
    saveButton->setAccessibleName(QStringLiteral("Uložit"));
    row->addWidget(saveButton);
    connect(saveButton, &QPushButton::clicked, this, save);
    if (reloadName) {
        auto *reloadButton = new QPushButton(QStringLiteral("&Původní"), tab);
        reloadButton->setObjectName(QLatin1String(reloadName));
        reloadButton->setAccessibleName(QStringLiteral("Původní"));
        row->addWidget(reloadButton);
        connect(reloadButton, &QPushButton::clicked, this, reload);
    }
    if (auto *form = qobject_cast<QFormLayout *>(tab->layout()))
        form->addRow(row);
    else
        static_cast<QBoxLayout *>(tab->layout())->addLayout(row);
}

QWidget *OptionsDialog::buildAddressTab()
{
    auto *tab = new QWidget;
    // Created with the tab as its parent, so tab->layout() returns it inside addField.
    new QFormLayout(tab);
    for (size_t i = 0; i < std::size(kAddressNames); ++i)
        m_address.append(addField(tab, QString::fromUtf8(kAddressLabels[i]), kAddressNames[i]));
    addTabButtons(tab, "cmbDataOK", "cmbDataUpdate", &OptionsDialog::saveAddress, &OptionsDialog::LoadAddress);
    return tab;
}

QWidget *OptionsDialog::buildAuthorsTab()
{
    auto *tab = new QWidget;
    new QFormLayout(tab);
    for (int i = 1; i <= 5; ++i) {
        const QByteArray name = i == 1 ? QByteArray("txtAuthor") : "txtAuthor" + QByteArray::number(i);
        m_authors.append(addField(tab, QStringLiteral("Autor %1:").arg(i), name.constData()));
    }
    m_authors.append(addField(tab, QStringLiteral("© Copyright (Autorská práva):"), "txtCopyright"));
    addTabButtons(tab, "cmbAuhorOK", "cmbAuthorUpdate", &OptionsDialog::saveAuthors, &OptionsDialog::LoadAuthors);
    return tab;
}

QWidget *OptionsDialog::buildEditorTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    // Both combos take typing: a font that is no longer installed still shows
    // by its stored name, and a size outside the list can be given.
    m_fontName = new QComboBox(tab);
    m_fontName->setObjectName(QStringLiteral("cobFontName"));
    m_fontName->setEditable(true);
    // Typed text is not added to the list, so the list keeps only the offered fonts.
    m_fontName->setInsertPolicy(QComboBox::NoInsert);
    m_fontName->setAccessibleName(QStringLiteral("Typ písma:"));
    // The font source may be empty, in which case the combos start with no items. When it is set,
    // it is called once per combo.
    if (m_screenFonts)
        m_fontName->addItems(m_screenFonts());
    form->addRow(QStringLiteral("Typ písma:"), m_fontName);
    m_fontSize = new QComboBox(tab);
    m_fontSize->setObjectName(QStringLiteral("cobFontSize"));
    m_fontSize->setEditable(true);
    m_fontSize->setInsertPolicy(QComboBox::NoInsert);
    m_fontSize->setAccessibleName(QStringLiteral("Velikost písma:"));
    for (const char *size : kFontSizes)
        m_fontSize->addItem(QLatin1String(size));
    m_fontSize->setValidator(new QIntValidator(1, 1638, m_fontSize));
    form->addRow(QStringLiteral("Velikost písma:"), m_fontSize);
    // Documents in web mode show their code in this font.
    m_codeFont = new QComboBox(tab);
    m_codeFont->setObjectName(QStringLiteral("cobCodeFont"));
    m_codeFont->setEditable(true);
    m_codeFont->setInsertPolicy(QComboBox::NoInsert);
    m_codeFont->setAccessibleName(QStringLiteral("Písmo kódu:"));
    if (m_screenFonts)
        m_codeFont->addItems(m_screenFonts());
    form->addRow(QStringLiteral("Písmo kódu:"), m_codeFont);
    m_preview = new QLabel(QStringLiteral("Text"), tab);
    m_preview->setObjectName(QStringLiteral("lblFont"));
    m_preview->setMinimumHeight(80);
    m_preview->setMinimumWidth(240);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    form->addRow(QStringLiteral("Náhled:"), m_preview);
    // The preview follows only the name and size combos; the code font has no preview.
    connect(m_fontName, &QComboBox::currentTextChanged, this, &OptionsDialog::showPreview);
    connect(m_fontSize, &QComboBox::currentTextChanged, this, &OptionsDialog::showPreview);
    addTabButtons(tab, "cmbEditorOK", "cmbEditorUpdate", &OptionsDialog::saveEditor, &OptionsDialog::LoadEditor);
    return tab;
}

QWidget *OptionsDialog::buildColorTab()
{
    auto *tab = new QWidget;
    auto *column = new QVBoxLayout(tab);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    // Each row has a caption, a sample drawn in its colour, a swatch and a button. The lambda
    // captures i, so each button picks the colour of its own row. The key from ColorCodes makes
    // the object names unique per row, as in "lblSample" followed by the key.
    for (int i = 0; i < int(std::size(kColorRows)); ++i) {
        const QString key = QLatin1String(SettingKeys::ColorCodes[size_t(i)].key);
        const QString caption = QString::fromUtf8(kColorRows[i].caption);
        grid->addWidget(new QLabel(caption, tab), i, 0);
        // The samples are code ("<HTML>", "&amp;"): shown as typed, never as markup.
        auto *sample = new QLabel(QString::fromUtf8(kColorRows[i].sample), tab);
        sample->setTextFormat(Qt::PlainText);
        sample->setObjectName(QStringLiteral("lblSample") + key);
        QFont bold = sample->font();
        bold.setBold(true);
        sample->setFont(bold);
        grid->addWidget(sample, i, 1);
        auto *swatch = new QLabel(tab);
        swatch->setObjectName(QStringLiteral("picColor") + key);
        swatch->setFixedSize(32, 16);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        grid->addWidget(swatch, i, 2);
        auto *button = new QPushButton(QStringLiteral("Barva..."), tab);
        button->setObjectName(QStringLiteral("cmdColor") + key);
        button->setAccessibleName(QStringLiteral("Barva..."));
        button->setAccessibleDescription(caption);
        button->setToolTip(caption);
        button->setAutoDefault(false);
        grid->addWidget(button, i, 3);
        connect(button, &QPushButton::clicked, this, [this, i] { pickColor(i); });
        m_samples[size_t(i)] = sample;
        m_swatches[size_t(i)] = swatch;
    }
    // How web code is written and previewed, kept with its colours.
    const auto check = [&](const char *name, const char *caption) {
        auto *box = new QCheckBox(QString::fromUtf8(caption), tab);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(box->text().remove(QLatin1Char('&')));
        column->addWidget(box);
        return box;
    };
    m_lowerCaseTags = check("chkLowerCaseTags", "Psát značky &malými písmeny");
    m_livePreview = check("chkLivePreview", "Náhled &sleduje psaní");
    // Built the same way as the boxes above, but inline.
    m_colourOnOpen = new QCheckBox(QStringLiteral("&Obarvit kód stránky při otevření"), tab);
    m_colourOnOpen->setObjectName(QStringLiteral("chkColorOnOpen"));
    m_colourOnOpen->setAccessibleName(m_colourOnOpen->text().remove(QLatin1Char('&')));
    column->addWidget(m_colourOnOpen);
    addTabButtons(tab, "cmbColorOk", "cmbColorUpdate", &OptionsDialog::saveColorCode, &OptionsDialog::LoadColorCode);
    return tab;
}

QWidget *OptionsDialog::buildLinksTab()
{
    auto *tab = new QWidget;
    auto *column = new QVBoxLayout(tab);
    auto *options = new QHBoxLayout;
    m_linkOptions = new QButtonGroup(tab);
    // The radio ids 0 to 2 match the indexes of kLinkProtocols.
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(QLatin1String(kLinkProtocols[i]), tab);
        option->setObjectName(QStringLiteral("optLink%1").arg(i));
        option->setAccessibleName(option->text());
        m_linkOptions->addButton(option, i);
        options->addWidget(option);
    }
    options->addStretch(1);
    // setChecked emits no click, so chooseLink does not run here. This matches the constructor
    // loading the first list itself.
    m_linkOptions->button(0)->setChecked(true);
    column->addLayout(options);
    m_links = new QPlainTextEdit(tab);
    m_links->setObjectName(QStringLiteral("rtbLinks"));
    m_links->setAccessibleName(QStringLiteral("Seznam odkazů"));
    // Tab moves the focus instead of typing a tab, and without wrapping each link stays on its own
    // line.
    m_links->setTabChangesFocus(true);
    m_links->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(m_links);
    // idClicked comes only from user clicks. When chooseLink restores the previous button with
    // setChecked, it does not re-enter.
    connect(m_linkOptions, &QButtonGroup::idClicked, this, &OptionsDialog::chooseLink);
    addTabButtons(tab, "cmbLinkSave", nullptr, &OptionsDialog::saveLinks, nullptr);
    return tab;
}

// Reloading overwrites any unsaved edits in the fields.
void OptionsDialog::LoadAddress()
{
    fill(m_address, OptionsSettings::read(m_ini, SettingKeys::MyAddress));
}

void OptionsDialog::LoadAuthors()
{
    fill(m_authors, OptionsSettings::read(m_ini, OptionsSettings::authorKeys()));
}

void OptionsDialog::LoadEditor()
{
    // The name is matched ignoring case, and the stored spelling is then put into the edit text. A
    // font that is not in the list still shows by its stored name.
    const QString name = readSetting(m_ini, SettingKeys::FontName);
    const int index = m_fontName->findText(name, Qt::MatchFixedString);
    if (index >= 0)
        m_fontName->setCurrentIndex(index);
    m_fontName->setEditText(name);
    // The code font comes from EditorSettings::load rather than from the raw setting.
    const QString code = EditorSettings::load(m_ini).codeFontName;
    if (const int i = m_codeFont->findText(code, Qt::MatchFixedString); i >= 0)
        m_codeFont->setCurrentIndex(i);
    m_codeFont->setEditText(code);
    const QString size = readSetting(m_ini, SettingKeys::FontSize);
    // A size the settings file garbled shows as the designed one.
    const std::optional<int> points = OptionsSettings::fontSize(size);
    m_fontSize->setEditText(points ? QString::number(*points) : QString::fromLatin1(SettingKeys::FontSize.defaultValue));
    // The preview is refreshed once after all three combos are set.
    showPreview();
}

void OptionsDialog::LoadColorCode()
{
    // The same reading as at start-up: a value that is not a number gives the designed colour.
    const EditorSettings stored = EditorSettings::load(m_ini);
    // showColor both stores each colour in m_colors and paints its sample and swatch.
    for (size_t i = 0; i < m_colors.size(); ++i)
        showColor(int(i), stored.colors[i]);
    m_lowerCaseTags->setChecked(stored.lowerCaseTags);
    m_livePreview->setChecked(stored.livePreview);
    m_colourOnOpen->setChecked(stored.colourOnOpen);
}

void OptionsDialog::saveAddress()
{
    // A false result from the write shows the shared warning.
    if (!OptionsSettings::writeFilled(m_ini, SettingKeys::MyAddress, textsOf(m_address)))
        settingsNotSaved();
}

void OptionsDialog::saveAuthors()
{
    if (!OptionsSettings::writeFilled(m_ini, OptionsSettings::authorKeys(), textsOf(m_authors)))
        settingsNotSaved();
}

void OptionsDialog::saveEditor()
{
    if (!OptionsSettings::writeEditor(m_ini, m_editor, m_fontName->currentText(), m_fontSize->currentText(),
                                      m_codeFont->currentText()))
        settingsNotSaved();
}

// Each write is called before the && on its line, so all three run even after an earlier one
// fails. Example: if writeColors fails, ok is false, the other two still write, and one warning
// follows.
void OptionsDialog::saveColorCode()
{
    bool ok = OptionsSettings::writeColors(m_ini, m_editor, m_colors);
    ok = OptionsSettings::writeWebWriting(m_ini, m_editor, m_lowerCaseTags->isChecked(),
                                          m_livePreview->isChecked())
         && ok;
    ok = OptionsSettings::writeColourOnOpen(m_ini, m_editor, m_colourOnOpen->isChecked()) && ok;
    if (!ok)
        settingsNotSaved();
}

// The warning names the settings file's path so the user can find it.
void OptionsDialog::settingsNotSaved()
{
    m_user.prompts.message(m_user.texts.msgSettingsNotSaved + QLatin1Char('\n') + m_ini.path(), m_user.texts.appTitle,
                           Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

void OptionsDialog::showPreview()
{
    // If the size text does not parse, the font keeps its default point size.
    QFont font(m_fontName->currentText());
    font.setBold(false);
    if (const std::optional<int> size = OptionsSettings::fontSize(m_fontSize->currentText()))
        font.setPointSize(*size);
    m_preview->setFont(font);
}

void OptionsDialog::showColor(int row, const QColor &color)
{
    // m_colors is what saveColorCode writes. The sample uses the text colour, and the swatch uses
    // the background that its auto-fill paints.
    m_colors[size_t(row)] = color;
    QPalette sample = m_samples[size_t(row)]->palette();
    sample.setColor(QPalette::WindowText, color);
    m_samples[size_t(row)]->setPalette(sample);
    QPalette swatch = m_swatches[size_t(row)]->palette();
    swatch.setColor(QPalette::Window, color);
    m_swatches[size_t(row)]->setPalette(swatch);
}

void OptionsDialog::pickColor(int row)
{
    // The picker starts at the row's current colour; cancelling it changes nothing.
    if (const std::optional<QColor> chosen = m_user.prompts.color(m_colors[size_t(row)]))
        showColor(row, *chosen);
}

// Returns true if the file already exists. Otherwise it asks with No as the default; on Yes it
// writes an empty list and returns true only if that write succeeds, and on failure it shows the
// error and returns false.
bool OptionsDialog::linkFileAvailable(const QString &path)
{
    if (QFileInfo(path).isFile())
        return true;
    const Texts &t = m_user.texts;
    const QString missing = t.gMsgFileRemoved + QLatin1Char('\n') + t.gMsgCreateIt + QLatin1Char('\n')
                            + QStringLiteral("[ ") + path + QLatin1Char(']');
    // Rather than leave the user to make the file by hand, offer to make it.
    if (m_user.prompts.message(missing + QStringLiteral("\n\n") + t.msgCreateEmpty, t.appTitle, Prompts::Buttons::YesNoDefaultNo,
                               Prompts::Icon::Question)
        != Prompts::Answer::Yes)
        return false;
    const QString error = LinkLists::writeText(path, {});
    if (error.isEmpty())
        return true;
    m_user.prompts.message(t.msgLinksNotSaved + QLatin1Char('\n') + path + QLatin1Char('\n') + error, t.appTitle,
                           Prompts::Buttons::Ok, Prompts::Icon::Warning);
    return false;
}

// Clears the editor and the format first, so an empty path or an unreadable file leaves both
// empty. The fields readText returns are kept in m_linkFormat, and saveLinks writes them back with
// the new text. The modified flag is cleared so the freshly loaded text never prompts.
void OptionsDialog::loadLinkFile()
{
    m_links->clear();
    m_linkFormat = {};
    if (m_linkFile.isEmpty())
        return;
    if (const std::optional<LinkLists::ListText> list = LinkLists::readText(m_linkFile)) {
        m_linkFormat = *list;
        m_links->setPlainText(list->text);
    }
    m_links->document()->setModified(false);
}

// Returns true when nothing would be lost. Yes saves and returns true only if the save cleared the
// modified flag, so a failed write gives false. No discards the edits and returns true. Cancel, or
// closing the question, returns false.
bool OptionsDialog::linkEditsSettled()
{
    if (!m_links->document()->isModified())
        return true;
    const Texts &t = m_user.texts;
    switch (m_user.prompts.message(t.msgLinksChanged, t.appTitle, Prompts::Buttons::YesNoCancel, Prompts::Icon::Question)) {
    case Prompts::Answer::Yes:
        saveLinks();
        return !m_links->document()->isModified();
    case Prompts::Answer::No:
        return true;
    default:
        return false;
    }
}

void OptionsDialog::chooseLink(int option)
{
    // Choosing the current option while a list is loaded does nothing.
    if (option == m_linkOption && !m_linkFile.isEmpty())
        return;
    if (!linkEditsSettled()) {
        // Re-checks the previous button so the radios keep matching the list being edited.
        m_linkOptions->button(m_linkOption)->setChecked(true);
        return;
    }
    // m_linkOption changes even when the new file is unavailable.
    m_linkOption = option;
    const QString path = m_user.paths.reference(LinkLists::fileOf(QLatin1String(kLinkProtocols[option])));
    // A missing list leaves the previous one in place, to be shown and saved again.
    if (linkFileAvailable(path))
        m_linkFile = path;
    loadLinkFile();
}

void OptionsDialog::saveLinks()
{
    const Texts &t = m_user.texts;
    // Without a list file there is nothing to write to, so only a warning is shown.
    if (m_linkFile.isEmpty()) {
        m_user.prompts.message(t.msgNoLinkFile, t.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    LinkLists::ListText list = m_linkFormat;
    list.text = m_links->toPlainText();
    const QString error = LinkLists::writeText(m_linkFile, list);
    // On failure the modified flag stays set, so linkEditsSettled still reports unsaved edits.
    if (!error.isEmpty()) {
        m_user.prompts.message(t.msgLinksNotSaved + QLatin1Char('\n') + m_linkFile + QLatin1Char('\n') + error, t.appTitle,
                               Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    m_links->document()->setModified(false);
}
