#include "RichBox.h"

#include "Settings.h"

#include <QTextBlock>
#include <QTextEdit>

QTextEdit *richBox(const QString &name, const EditorSettings &editor, QWidget *parent)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    QFont font(editor.fontName);
    if (editor.fontSize > 0)
        font.setPointSizeF(editor.fontSize);
    box->document()->setDefaultFont(font);
    return box;
}

QList<InsertionLayer::LookedText> lookedText(const QTextDocument &box)
{
    QList<InsertionLayer::LookedText> runs;
    for (QTextBlock block = box.begin(); block.isValid(); block = block.next()) {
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

QString BoxSink::selectedText() const
{
    return m_box.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

bool BoxSink::hasSelection() const
{
    return m_box.textCursor().hasSelection();
}

void BoxSink::insertText(const QString &text)
{
    QTextCursor cursor = m_box.textCursor();
    if (m_style)
        cursor.insertText(text, *m_style);
    else
        cursor.insertText(text);
    m_box.setTextCursor(cursor);
}

void BoxSink::setStyle(const QColor &color, bool bold)
{
    QTextCharFormat format = m_box.textCursor().charFormat();
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    m_style = format;
    m_box.setCurrentCharFormat(format);
}

void BoxSink::beginStep()
{
    QTextCursor(m_box.document()).beginEditBlock();
}

void BoxSink::endStep()
{
    QTextCursor(m_box.document()).endEditBlock();
}
