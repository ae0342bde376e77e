/*
 * Builds the META dialog: two editable combos name an HTTP-EQUIV or a NAME, a content combo offers
 * values for it, and a rich box collects the finished META lines. Choosing an entry from either
 * combo clears the other and refills the content list from TagLists, using values read from the
 * settings and the link lists. add writes the lines for the current fields at the box's caret, and
 * write inserts the whole box in the document's head.
 */
#include "MetaDialog.h"

#include "AppPaths.h"
#include "FrameFields.h"
#include "IniFile.h"
#include "LinkLists.h"
#include "Product.h"
#include "RichBox.h"
#include "Settings.h"
#include "TagForms.h"
#include "TextSink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

MetaDialog::MetaDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHmeta"), QStringLiteral(" META"), env, parent)
    , m_http(editableCombo(QStringLiteral("cboHttp"), TagLists::metaHttpEquivs(), this))
    , m_name(editableCombo(QStringLiteral("cboName"), TagLists::metaNames(), this))
    , m_content(new ListCombo(this))
    , m_box(richBox(QStringLiteral("rtbMeta"), env.editor, this))
{
    m_content->setObjectName(QStringLiteral("cboContent"));
    m_box->setMinimumSize(460, 120);
    m_box->setAccessibleName(QStringLiteral("META"));

    addRow(QStringLiteral("HTTP-ekvivalent:"), QStringLiteral("HTTP-EQUIV="), m_http);
    addRow(QStringLiteral("Jméno:"), QStringLiteral("NAME="), m_name);
    auto *contentRow = new QHBoxLayout;
    contentRow->addWidget(m_content, 1);
    auto *addButton = new QPushButton(QStringLiteral("&Přidat"), this);
    addButton->setObjectName(QStringLiteral("cmdAdd"));
    addButton->setAccessibleName(QStringLiteral("Přidat"));
    addButton->setAutoDefault(false);
    contentRow->addWidget(addButton, 0, Qt::AlignTop);
    addRow(QStringLiteral("Obsah:"), QStringLiteral("CONTENT="), contentRow);
    addWide(m_box);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("meta.htm"))});

    // Choosing an item fills the content; typing into either combo does not.
    connect(m_http, &QComboBox::activated, this, &MetaDialog::httpEquivChosen);
    connect(m_name, &QComboBox::activated, this, &MetaDialog::nameChosen);
    connect(addButton, &QPushButton::clicked, this, &MetaDialog::add);
}

TagLists::MetaSources MetaDialog::sources() const
{
    TagLists::MetaSources s;
    // One author entry per user-name setting key, in the keys' order, empty ones included.
    for (const SettingKey &key : SettingKeys::UserNames)
        s.authors.append(readSetting(m_env.ini, key));
    s.copyright = readSetting(m_env.ini, SettingKeys::Copyright);
    s.mailto = LinkLists::mailAddresses(m_env.user.paths);
    s.webSite = Product::webSite();
    return s;
}

void MetaDialog::showContent(const TagLists::MetaContent &content)
{
    m_content->setItems(content.list);
    // The content text is set only when the chosen entry supplies one.
    if (content.text)
        m_content->setText(*content.text);
}

void MetaDialog::httpEquivChosen(int index)
{
    // Clearing NAME leaves only one of the two attributes filled after a choice from the list.
    m_name->setEditText(QString());
    showContent(TagLists::httpEquivContent(m_http->itemText(index), sources()));
}

void MetaDialog::nameChosen(int index)
{
    m_http->setEditText(QString());
    showContent(TagLists::nameContent(m_name->itemText(index), sources()));
}

void MetaDialog::add()
{
    Fields fields;
    fields.set(Field::HttpEquiv, m_http->currentText())
        .set(Field::Name, m_name->currentText())
        .set(Field::Content, m_content->text());
    BoxSink box(*m_box);
    // Each press adds more lines at the caret; nothing reaches the document until write.
    m_env.layer.writePieces(box, TagForms::metaLines(fields));
}

QList<InsertionLayer::LookedText> MetaDialog::content() const
{
    return lookedText(*m_box->document());
}

void MetaDialog::write(TextSink &document)
{
    // The box's colours and weight go along with its text.
    m_env.layer.insertInHead(document, content());
}
