#pragma once

#include <QObject>

class RichTextBox;

// The undo and redo history of one document, one step per change of the text.
//
// The steps live in the document's own undo stack, which stores each change
// itself (where, what went, what came, with its formats) and replays it
// exactly, so memory grows with the changes and not with the document. The
// stack would merge neighbouring keystrokes into one step; here every change
// stays a step of its own.
class UndoHistory : public QObject
{
    Q_OBJECT
public:
    explicit UndoHistory(RichTextBox *text);

    bool canUndo() const;
    bool canRedo() const;
    // True while an undo or redo edits the text: such edits record nothing and
    // leave the changed mark alone.
    bool isReplaying() const { return m_replaying; }

    // A restored piece longer than one character (and not a line break) comes
    // back selected; otherwise the caret stands after it.
    void undo();
    void redo();

signals:
    // The availability of undo or redo may have changed.
    void stateChanged();

private:
    void replay(bool undo);

    RichTextBox *m_text;
    bool m_replaying = false;
};
