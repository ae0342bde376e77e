#pragma once

#include <QObject>
#include <QTextCursor>
#include <optional>

class QTextDocument;

// The undo and redo history of one document, one step per change of the text.
//
// The steps live in the document's own undo stack, which stores each change
// itself (where, what went, what came, with its formats) and replays it
// exactly, so memory grows with the changes and not with the document. The
// stack would merge neighbouring keystrokes into one step; here every change
// stays a step of its own, and a command that writes several pieces groups
// them into one step with a Step.
class UndoHistory : public QObject
{
    Q_OBJECT
public:
    explicit UndoHistory(QTextDocument *document);

    bool canUndo() const;
    bool canRedo() const;
    // True while an undo or redo edits the text: such edits record nothing and
    // leave the changed mark alone.
    bool isReplaying() const { return m_replaying; }

    // Where the caret goes after a step: a restored piece longer than one
    // character (and not a line break) comes back selected; otherwise the caret
    // stands after it. Nothing when no text moved (no step, or only formats
    // came back): the caret then stays where it is.
    struct Selection
    {
        int start = 0;
        int length = 0;
    };
    std::optional<Selection> undo();
    std::optional<Selection> redo();

    // Every edit of the document while a Step lives is one step of the history.
    // Steps nest; the outermost one closes the step.
    class Step
    {
    public:
        explicit Step(QTextDocument *document);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        QTextCursor m_cursor;
    };

signals:
    // The availability of undo or redo may have changed.
    void stateChanged();

private:
    std::optional<Selection> replay(bool undo);

    QTextDocument *m_document;
    bool m_replaying = false;
};
