#include "UndoHistory.h"

#include "RichTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

UndoHistory::UndoHistory(RichTextBox *text)
    : QObject(text)
    , m_text(text)
{
    QTextDocument *doc = text->document();
    doc->setUndoRedoEnabled(true);
    // The stack merges a change into the previous step only while the document
    // counts as modified; the editor keeps its own changed mark, so the flag is
    // cleared as soon as it is set and every change stays a step.
    connect(doc, &QTextDocument::modificationChanged, this, [doc](bool modified) {
        if (modified)
            doc->setModified(false);
    });
    connect(doc, &QTextDocument::undoAvailable, this, &UndoHistory::stateChanged);
    connect(doc, &QTextDocument::redoAvailable, this, &UndoHistory::stateChanged);
}

bool UndoHistory::canUndo() const
{
    return m_text->document()->isUndoAvailable();
}

bool UndoHistory::canRedo() const
{
    return m_text->document()->isRedoAvailable();
}

void UndoHistory::undo()
{
    replay(true);
}

void UndoHistory::redo()
{
    replay(false);
}

void UndoHistory::replay(bool undo)
{
    QTextDocument *doc = m_text->document();
    if (m_replaying || !(undo ? canUndo() : canRedo())) {
        m_text->setFocus();
        return;
    }
    m_replaying = true;
    // Where the step put text back: from the first change to the end of the last.
    int from = -1, to = -1;
    const auto connection = connect(doc, &QTextDocument::contentsChange, this, [&](int position, int, int added) {
        from = from < 0 ? position : std::min(from, position);
        to = std::max(to, position + added);
    });
    QTextCursor cursor = m_text->textCursor();
    undo ? doc->undo(&cursor) : doc->redo(&cursor);
    disconnect(connection);

    if (from >= 0) {
        const int length = to - from;
        QTextCursor piece(doc);
        piece.setPosition(from);
        piece.setPosition(std::min(to, doc->characterCount() - 1), QTextCursor::KeepAnchor);
        const QString text = piece.selectedText();
        const bool lineBreak = text == QString(QChar::ParagraphSeparator);
        if (length > 1 && !text.isEmpty() && !lineBreak)
            m_text->select(from, length);
        else
            m_text->select(from + int(text.size()), 0);
    }
    m_replaying = false;
    emit stateChanged();
    m_text->setFocus();
}
