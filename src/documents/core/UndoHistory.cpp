#include "UndoHistory.h"

#include <QTextDocument>

UndoHistory::UndoHistory(QTextDocument *document)
    : QObject(document)
    , m_document(document)
{
    document->setUndoRedoEnabled(true);
    // The stack merges a change into the previous step only while the document
    // counts as modified; the editor keeps its own changed mark, so the flag is
    // cleared as soon as it is set and every change stays a step.
    connect(document, &QTextDocument::modificationChanged, this, [document](bool modified) {
        if (modified)
            document->setModified(false);
    });
    connect(document, &QTextDocument::undoAvailable, this, &UndoHistory::stateChanged);
    connect(document, &QTextDocument::redoAvailable, this, &UndoHistory::stateChanged);
}

bool UndoHistory::canUndo() const
{
    return m_document->isUndoAvailable();
}

bool UndoHistory::canRedo() const
{
    return m_document->isRedoAvailable();
}

std::optional<UndoHistory::Selection> UndoHistory::undo()
{
    return replay(true);
}

std::optional<UndoHistory::Selection> UndoHistory::redo()
{
    return replay(false);
}

std::optional<UndoHistory::Selection> UndoHistory::replay(bool undo)
{
    if (m_replaying || !(undo ? canUndo() : canRedo()))
        return std::nullopt;
    m_replaying = true;
    // Where the step put text back: from the first change to the end of the last.
    int from = -1, to = -1;
    const auto connection = connect(m_document, &QTextDocument::contentsChange, this, [&](int position, int, int added) {
        from = from < 0 ? position : std::min(from, position);
        to = std::max(to, position + added);
    });
    QTextCursor cursor(m_document);
    undo ? m_document->undo(&cursor) : m_document->redo(&cursor);
    disconnect(connection);

    std::optional<Selection> selection;
    if (from >= 0) {
        const int length = to - from;
        QTextCursor piece(m_document);
        piece.setPosition(from);
        piece.setPosition(std::min(to, m_document->characterCount() - 1), QTextCursor::KeepAnchor);
        const QString text = piece.selectedText();
        const bool lineBreak = text == QString(QChar::ParagraphSeparator);
        if (length > 1 && !text.isEmpty() && !lineBreak)
            selection = Selection{from, length};
        else
            selection = Selection{from + int(text.size()), 0};
    }
    m_replaying = false;
    emit stateChanged();
    return selection;
}

UndoHistory::Step::Step(QTextDocument *document)
    : m_cursor(document)
{
    m_cursor.beginEditBlock();
}

UndoHistory::Step::~Step()
{
    m_cursor.endEditBlock();
}
