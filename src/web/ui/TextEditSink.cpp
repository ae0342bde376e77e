/*
 * Lets the writing code work on a QTextEdit through the TextSink interface: read and replace the
 * selection, set the look of what is written next, search, and group edits into undo steps.
 * looksOf does the reverse and reads a document back as runs of text, each with one colour and one
 * boldness.
 */
#include "TextEditSink.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

QString TextEditSink::selectedText() const
{
    QString text = m_edit.textCursor().selectedText();
    // QTextCursor reports paragraph breaks in a selection as U+2029, so they are turned into "\n"
    // for callers.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool TextEditSink::hasSelection() const
{
    return m_edit.textCursor().hasSelection();
}

void TextEditSink::insertText(const QString &text)
{
    QTextCursor cursor = m_edit.textCursor();
    // The text takes the edit's current format, which is the look setStyle last merged. Writing
    // the cursor back moves the visible caret to just after the inserted text.
    cursor.insertText(text, m_edit.currentCharFormat());
    m_edit.setTextCursor(cursor);
}

void TextEditSink::setStyle(const QColor &color, bool bold)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Merging changes only colour and weight, so the font family and size of the current format
    // stay.
    m_edit.mergeCurrentCharFormat(format);
}

bool TextEditSink::find(const QString &what)
{
    const QTextCursor current = m_edit.textCursor();
    // The search starts at the selection's start, so a selection that already holds the word finds
    // it again. With no selection, the whole document is searched from its start.
    const int from = current.hasSelection() ? current.selectionStart() : 0;
    const QTextCursor found = m_edit.document()->find(what, from, QTextDocument::FindWholeWords);
    // With a selection, a match that ends past it counts as not found. For a selection of 10–20, a
    // match at 15–18 is taken and one at 18–21 is refused.
    if (found.isNull() || (current.hasSelection() && found.selectionEnd() > current.selectionEnd()))
        return false;
    m_edit.setTextCursor(found);
    return true;
}

void TextEditSink::beginStep()
{
    // A temporary cursor is enough here. endStep must follow, so that the edits in between undo as
    // one step.
    QTextCursor(m_edit.document()).beginEditBlock();
}

void TextEditSink::endStep()
{
    QTextCursor(m_edit.document()).endEditBlock();
}

QList<CssOutputs::Run> looksOf(const QTextDocument &document)
{
    QList<CssOutputs::Run> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's own format is the starting look, so the newline after an empty block still
        // gets a look.
        QTextCharFormat last = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            last = fragment.charFormat();
            out.append({fragment.text(), last.foreground().color(), last.fontWeight() >= QFont::Bold});
        }
        // A "\n" run goes only between blocks, never after the last one, and it carries the look
        // of the block's last fragment.
        if (block.next().isValid())
            out.append({QStringLiteral("\n"), last.foreground().color(), last.fontWeight() >= QFont::Bold});
    }
    return out;
}
