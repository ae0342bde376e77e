#pragma once

#include <QObject>

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class QKeyEvent;
class StatusBar;
class Clock;
class UndoHistory;

// Undo and redo, the clipboard, select all, date and time, start and end, upper
// and lower case, and the keys that reach them from the text.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    EditCommands(ActiveDocument &active, Clock &clock, CommandRegistry &commands, StatusBar &status,
                 QObject *parent = nullptr);

    void undo(DocWindow *doc);
    void redo(DocWindow *doc);
    void cut(DocWindow *doc);
    void copy(DocWindow *doc);
    void paste(DocWindow *doc);
    void pasteRtf(DocWindow *doc);
    void dateTime(DocWindow *doc);
    void changeCase(DocWindow *doc, bool upper);

    // What the clipboard holds, asked once per change of the clipboard.
    bool clipboardHasText() const { return m_clipboardText; }
    bool clipboardHasRtf() const { return m_clipboardRtf; }

    // Ctrl+Z, Ctrl+Y, Ctrl+V, Ctrl+C and Ctrl+X from the text, and the
    // formatting keys of text mode that no menu carries.
    void keyDown(DocWindow *doc, QKeyEvent *event, bool *handled);

private:
    void replay(DocWindow *doc, bool undo);
    void readClipboard();

    ActiveDocument &m_active;
    Clock &m_clock;
    CommandRegistry &m_commands;
    StatusBar &m_status;
    bool m_clipboardText = false;
    bool m_clipboardRtf = false;
};
