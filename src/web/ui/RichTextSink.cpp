#include "RichTextSink.h"

#include "RichTextBox.h"

#include <QTextCursor>

QString RichTextSink::selectedText() const
{
    return m_text.selText();
}

bool RichTextSink::hasSelection() const
{
    return m_text.selLength() > 0;
}

void RichTextSink::insertText(const QString &text)
{
    m_text.setSelText(text);
}

void RichTextSink::setStyle(const QColor &color, bool bold)
{
    m_text.setSelColor(color);
    m_text.setSelBold(bold);
}

// One cursor for all the runs, and the caret moved once: the view does not
// follow each run, which for a table of thousands of rows is most of the time.
void RichTextSink::insertRuns(const QList<Run> &runs)
{
    QTextCursor cursor = m_text.textCursor();
    QTextCharFormat format = cursor.charFormat();
    cursor.removeSelectedText();
    for (const Run &run : runs) {
        format.setForeground(run.color);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(run.text, format);
    }
    m_text.setTextCursor(cursor);
}

bool RichTextSink::find(const QString &what)
{
    return m_text.find(what, true) >= 0;
}

// Edit blocks belong to the document, not to a cursor: any cursor opens and
// closes them, and they nest.
void RichTextSink::beginStep()
{
    QTextCursor(m_text.document()).beginEditBlock();
}

void RichTextSink::endStep()
{
    QTextCursor(m_text.document()).endEditBlock();
}
