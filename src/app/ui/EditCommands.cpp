#include "EditCommands.h"

#include "ActiveDocument.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "Seams.h"
#include "StatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextDocument>

EditCommands::EditCommands(ActiveDocument &active, Clock &clock, CommandRegistry &commands, StatusBar &status,
                           QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_clock(clock)
    , m_commands(commands)
    , m_status(status)
{
    CommandRegistry &c = commands;
    c.setHandler(Command::Undo, [this] { undo(m_active.get()); });
    c.setHandler(Command::Redo, [this] { redo(m_active.get()); });
    c.setHandler(Command::Cut, [this] { cut(m_active.get()); });
    c.setHandler(Command::Copy, [this] { copy(m_active.get()); });
    c.setHandler(Command::Paste, [this] { paste(m_active.get()); });
    c.setHandler(Command::PasteRtf, [this] { pasteRtf(m_active.get()); });
    c.setHandler(Command::DateTime, [this] { dateTime(m_active.get()); });
    c.setHandler(Command::UpperCase, [this] { changeCase(m_active.get(), true); });
    c.setHandler(Command::LowerCase, [this] { changeCase(m_active.get(), false); });
    c.setHandler(Command::SelectAll, [this] {
        if (DocWindow *doc = m_active.get())
            doc->rtbText()->select(0, doc->rtbText()->document()->characterCount() - 1);
    });
    c.setHandler(Command::GoToStart, [this] {
        if (DocWindow *doc = m_active.get())
            doc->rtbText()->select(0, 0);
    });
    c.setHandler(Command::GoToEnd, [this] {
        if (DocWindow *doc = m_active.get())
            doc->rtbText()->select(doc->rtbText()->document()->characterCount() - 1, 0);
    });

    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        connect(&doc->document().history(), &UndoHistory::stateChanged, this, [this, doc] {
            if (doc == m_active.get())
                m_commands.refresh();
        });
        connect(doc->rtbText(), &RichTextBox::keyDown, this,
                [this, doc](QKeyEvent *event, bool *handled) { keyDown(doc, event, handled); });
    });
    // What the clipboard holds is asked once per change of the clipboard, not
    // per caret move: asking another program's clipboard costs a round trip.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        readClipboard();
        m_commands.refresh();
    });
    readClipboard();
}

void EditCommands::readClipboard()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_clipboardText = data && data->hasText();
    m_clipboardRtf = data && (data->hasFormat(QStringLiteral("text/rtf")) || data->hasFormat(QStringLiteral("application/rtf")));
}

void EditCommands::undo(DocWindow *doc)
{
    replay(doc, true);
}

void EditCommands::redo(DocWindow *doc)
{
    replay(doc, false);
}

void EditCommands::replay(DocWindow *doc, bool undo)
{
    if (!doc)
        return;
    // The status counters wait until the step is done, then count once.
    m_status.setSuspended(true);
    UndoHistory &history = doc->document().history();
    if (const auto selection = undo ? history.undo() : history.redo())
        doc->rtbText()->select(selection->start, selection->length);
    m_status.setSuspended(false);
    doc->rtbText()->setFocus();
}

void EditCommands::copy(DocWindow *doc)
{
    if (!doc || !doc->document().hasSelection())
        return;
    QApplication::clipboard()->setMimeData(doc->rtbText()->selectionMimeData());
}

void EditCommands::pasteRtf(DocWindow *doc)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!doc || !data)
        return;
    const QByteArray rtf = data->hasFormat(QStringLiteral("text/rtf")) ? data->data(QStringLiteral("text/rtf"))
                                                                       : data->data(QStringLiteral("application/rtf"));
    if (!rtf.isEmpty())
        doc->rtbText()->setSelRtf(rtf);
}

void EditCommands::cut(DocWindow *doc)
{
    if (!doc || !doc->document().hasSelection())
        return;
    copy(doc);
    doc->rtbText()->setSelText(QString());
}

void EditCommands::paste(DocWindow *doc)
{
    if (!doc)
        return;
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        doc->rtbText()->setSelText(text);
}

void EditCommands::dateTime(DocWindow *doc)
{
    if (doc)
        doc->rtbText()->setSelText(QLocale().toString(m_clock.now(), QLocale::ShortFormat));
}

void EditCommands::changeCase(DocWindow *doc, bool upper)
{
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    const int start = text->selStart();
    const QString selected = text->selText();
    text->setSelText(upper ? selected.toUpper() : selected.toLower());
    text->select(start, int(selected.size()));
}

void EditCommands::keyDown(DocWindow *doc, QKeyEvent *event, bool *handled)
{
    Q_UNUSED(doc);
    if (*handled || event->modifiers() != Qt::ControlModifier)
        return;
    // The keys run the commands of the action table, so the key, the menu and
    // the button do the same.
    *handled = m_commands.runShortcut(QKeySequence(event->keyCombination()));
}
