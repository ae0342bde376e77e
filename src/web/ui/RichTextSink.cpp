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
