/*
 * Makes the boxes that dialogs fill before writing, reads a box back as runs of text with their
 * colour and weight, and lets the insertion layer write into a box through BoxSink. BoxSink holds
 * either a rich box or a plain box and sends every call to whichever one it holds.
 */
#include "RichBox.h"

#include "Settings.h"

#include <QPlainTextEdit>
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
    // A size of zero or less keeps the default size of the font family.
    if (editor.fontSize > 0)
        font.setPointSizeF(editor.fontSize);
    box->document()->setDefaultFont(font);
    return box;
}

QPlainTextEdit *longBox(const QString &name, const EditorSettings &editor, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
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
            // A character with no foreground brush counts as black.
            const QColor color = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
            runs.append({fragment.text(), color, format.fontWeight() >= QFont::Bold});
        }
        // Breaks go between blocks only: the lines "a" and "b" give the runs a, newline, b, with
        // none after b.
        if (block.next().isValid())
            runs.append({QStringLiteral("\n"), QColor(Qt::black), false});
    }
    return runs;
}

QTextCursor BoxSink::cursor() const
{
    return m_rich ? m_rich->textCursor() : m_plain->textCursor();
}

void BoxSink::setCursor(const QTextCursor &cursor)
{
    if (m_rich)
        m_rich->setTextCursor(cursor);
    else
        m_plain->setTextCursor(cursor);
}

QTextDocument *BoxSink::document() const
{
    return m_rich ? m_rich->document() : m_plain->document();
}

QString BoxSink::selectedText() const
{
    // Qt gives line breaks in a selection as paragraph separators; here they come out as newline
    // characters.
    return cursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

bool BoxSink::hasSelection() const
{
    return cursor().hasSelection();
}

void BoxSink::insertText(const QString &text)
{
    QTextCursor c = cursor();
    if (m_style)
        c.insertText(text, *m_style);
    else
        c.insertText(text);
    // Writing the cursor back moves the box's caret past the inserted text, so the next write
    // follows it.
    setCursor(c);
}

void BoxSink::setStyle(const QColor &color, bool bold)
{
    QTextCharFormat format = cursor().charFormat();
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // The style is kept for every later insertText, and the current format is set so that typing
    // in the box continues in it.
    m_style = format;
    if (m_rich)
        m_rich->setCurrentCharFormat(format);
    else
        m_plain->setCurrentCharFormat(format);
}

void BoxSink::beginStep()
{
    // Writes between beginStep and endStep form one edit block of the box's document, undone
    // together.
    QTextCursor(document()).beginEditBlock();
}

void BoxSink::endStep()
{
    QTextCursor(document()).endEditBlock();
}
