#include "MetaDialog.h"

#include "AppContext.h"
#include "FrameFields.h"
#include "LinkLists.h"
#include "Product.h"
#include "TagForms.h"
#include "TextSink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The insertion layer writing into the dialog's own box. The box is not a
// document: there is nothing to search for in it.
class BoxSink : public TextSink
{
public:
    explicit BoxSink(QTextEdit &box)
        : m_box(box)
    {
    }
    QString selectedText() const override
    {
        return m_box.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    bool hasSelection() const override { return m_box.textCursor().hasSelection(); }
    void insertText(const QString &text) override
    {
        QTextCursor cursor = m_box.textCursor();
        if (m_style)
            cursor.insertText(text, *m_style);
        else
            cursor.insertText(text);
        m_box.setTextCursor(cursor);
    }
    void setStyle(const QColor &color, bool bold) override
    {
        QTextCharFormat format = m_box.textCursor().charFormat();
        format.setForeground(color);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        m_style = format;
        m_box.setCurrentCharFormat(format);
    }
    bool find(const QString &) override { return false; }
    void beginStep() override { QTextCursor(m_box.document()).beginEditBlock(); }
    void endStep() override { QTextCursor(m_box.document()).endEditBlock(); }

private:
    QTextEdit &m_box;
    std::optional<QTextCharFormat> m_style;
};

} // namespace

MetaDialog::MetaDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHmeta"), QStringLiteral(" META"), env, parent)
    , m_http(editableCombo(QStringLiteral("cboHttp"), TagLists::metaHttpEquivs(), this))
    , m_name(editableCombo(QStringLiteral("cboName"), TagLists::metaNames(), this))
    , m_content(new ListCombo(this))
    , m_box(new QTextEdit(this))
{
    m_content->setObjectName(QStringLiteral("cboContent"));
    m_box->setObjectName(QStringLiteral("rtbMeta"));
    m_box->setAcceptRichText(false);
    m_box->setMinimumSize(460, 120);
    m_box->setLineWrapMode(QTextEdit::NoWrap);
    const EditorSettings &editor = m_env.context.editor;
    QFont font(editor.fontName);
    font.setPointSizeF(editor.fontSize);
    m_box->document()->setDefaultFont(font);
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
    const AppContext &c = m_env.context;
    TagLists::MetaSources s;
    for (const SettingKey &key : SettingKeys::UserNames)
        s.authors.append(readSetting(c.ini, key));
    s.copyright = readSetting(c.ini, SettingKeys::Copyright);
    s.mailto = LinkLists::mailAddresses(c.paths);
    s.webSite = Product::webSite();
    return s;
}

void MetaDialog::showContent(const TagLists::MetaContent &content)
{
    m_content->setItems(content.list);
    if (content.text)
        m_content->setText(*content.text);
}

void MetaDialog::httpEquivChosen(int index)
{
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
    m_env.layer.writePieces(box, TagForms::metaLines(fields));
}

QList<InsertionLayer::LookedText> MetaDialog::content() const
{
    QList<InsertionLayer::LookedText> runs;
    for (QTextBlock block = m_box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QColor color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
            runs.append({fragment.text(), color, format.fontWeight() >= QFont::Bold});
        }
        if (block.next().isValid())
            runs.append({QStringLiteral("\n"), QColor(Qt::black), false});
    }
    return runs;
}

void MetaDialog::write(TextSink &document)
{
    m_env.layer.insertInHead(document, content());
}
