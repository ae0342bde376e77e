#pragma once

#include <QObject>

class DocWindow;
class MainWindow;
class QKeyEvent;
class UndoHistory;

// Undo and redo, the clipboard, select all, date and time, start and end, upper
// and lower case, and the keys that reach them from the text.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    explicit EditCommands(MainWindow &window);

    void undo(DocWindow *doc);
    void redo(DocWindow *doc);
    void cut(DocWindow *doc);
    void copy(DocWindow *doc);
    void paste(DocWindow *doc);
    void pasteRtf(DocWindow *doc);
    void dateTime(DocWindow *doc);
    void changeCase(DocWindow *doc, bool upper);

    // Menu items and buttons of undo and redo follow the active document's history.
    void undoSync();
    // Cut, copy, paste, paste as RTF and select all follow the selection and the clipboard.
    void syncClipboardCommands();

    // Ctrl+Z, Ctrl+Y, Ctrl+V, Ctrl+C and Ctrl+X from the text, and the
    // formatting keys of text mode that no menu carries.
    void keyDown(DocWindow *doc, QKeyEvent *event, bool *handled);

private:
    void replay(DocWindow *doc, void (UndoHistory::*step)());
    void readClipboard();

    MainWindow &m_window;
    bool m_clipboardText = false;
    bool m_clipboardRtf = false;
};
