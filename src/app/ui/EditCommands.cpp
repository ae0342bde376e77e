/*
 * Registers the edit and case commands with the command registry, each with an enable rule, a menu
 * item and sometimes a tool bar button. Every handler reads m_active.get() when run, so it acts on
 * whichever document is active, and each helper returns at once on null. The clipboard flags are
 * read on each clipboard change and the registry refreshed; for every new document, undo history
 * changes refresh the commands and Ctrl keys are routed to the registry's shortcuts.
 */
#include "EditCommands.h"

#include "ActiveDocument.h"
#include "AppContext.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "StatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextDocument>

EditCommands::EditCommands(ActiveDocument &active, AppContext &context, CommandRegistry &commands, StatusBar &status,
                           QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_context(context)
    , m_commands(commands)
    , m_status(status)
{
    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    CommandRegistry &c = commands;
    c.add(C::Undo, E::CanUndo, [this] { undo(m_active.get()); })
        .menu({M::Edit, "mEundo", "&Zpět", "Ctrl+Z"})
        .button({B::Main, "undo", "Zpět (Ctrl+Z)", "edit-undo"});
    c.add(C::Redo, E::CanRedo, [this] { redo(m_active.get()); })
        .menu({M::Edit, "mEredo", "&Nazpět", "Ctrl+Y"})
        .button({B::Main, "redo", "Nazpět (Ctrl+Y)", "edit-redo"});
    c.add(C::Cut, E::Selection, [this] { cut(m_active.get()); })
        .menu({M::Edit, "mEcut", "&Vyjmout", "Ctrl+X"})
        .button({B::Main, "cut", "Vyjmout (Ctrl+X)", "edit-cut"});
    c.add(C::Copy, E::Selection, [this] { copy(m_active.get()); })
        .menu({M::Edit, "mEcopy", "&Kopírovat", "Ctrl+C"})
        .button({B::Main, "copy", "Kopírovat (Ctrl+C)", "edit-copy"});
    c.add(C::Paste, E::ClipboardText, [this] { paste(m_active.get()); })
        .menu({M::Edit, "mEpaste", "V&ložit", "Ctrl+V"})
        .button({B::Main, "paste", "Vložit (Ctrl+V)", "edit-paste"});
    c.add(C::PasteRtf, E::ClipboardRtf, [this] { pasteRtf(m_active.get()); })
        .menu({M::Edit, "mEpastertf", "Vložit jako RTF"});
    c.add(C::SelectAll, E::NotEmpty, [this] {
            // characterCount includes the closing paragraph separator, so one less covers the
            // whole text: "abc" counts 4 and selects 0 to 3.
            if (DocWindow *doc = m_active.get())
                doc->rtbText()->select(0, doc->rtbText()->document()->characterCount() - 1);
        })
        .menu({M::Edit, "mEselectall", "Vybrat &vše", "Ctrl+A"});
    c.add(C::DateTime, E::Document, [this] { dateTime(m_active.get()); })
        .menu({M::Edit, "mEdatetime", "&Datum a čas", "F5"});
    c.add(C::GoToStart, E::Document, [this] {
            if (DocWindow *doc = m_active.get())
                doc->rtbText()->select(0, 0);
        })
        .menu({M::Edit, "mEgotostart", "Na &začátek"});
    c.add(C::GoToEnd, E::Document, [this] {
            // Puts the caret after the last character with nothing selected.
            if (DocWindow *doc = m_active.get())
                doc->rtbText()->select(doc->rtbText()->document()->characterCount() - 1, 0);
        })
        .menu({M::Edit, "mEgotoend", "Na &konec"});
    c.add(C::UpperCase, E::Document, [this] { changeCase(m_active.get(), true); })
        .menu({M::Format, "mFoupper", "VELKÁ PÍSMENA"});
    c.add(C::LowerCase, E::Document, [this] { changeCase(m_active.get(), false); })
        .menu({M::Format, "mFolower", "malá písmena"});

    connect(&active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        // A change in a window that is not active does not refresh the items, which show only the
        // active document.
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
    // Read once now, so the flags are right before the clipboard first changes.
    readClipboard();
}

void EditCommands::readClipboard()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_clipboardText = data && data->hasText();
    // Rich text counts under either MIME name.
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
    // The history returns the changed range to reselect; with nothing to replay it returns no
    // range and the selection stays as it was.
    if (const auto selection = undo ? history.undo() : history.redo())
        doc->rtbText()->select(selection->start, selection->length);
    m_status.setSuspended(false);
    doc->rtbText()->setFocus();
}

void EditCommands::copy(DocWindow *doc)
{
    // With nothing selected, copy leaves the clipboard as it was.
    if (!doc || doc->rtbText()->selLength() == 0)
        return;
    QApplication::clipboard()->setMimeData(doc->rtbText()->selectionMimeData());
}

void EditCommands::pasteRtf(DocWindow *doc)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!doc || !data)
        return;
    // text/rtf is preferred when both names are present.
    const QByteArray rtf = data->hasFormat(QStringLiteral("text/rtf")) ? data->data(QStringLiteral("text/rtf"))
                                                                       : data->data(QStringLiteral("application/rtf"));
    if (!rtf.isEmpty())
        doc->rtbText()->setSelRtf(rtf);
}

void EditCommands::cut(DocWindow *doc)
{
    if (!doc || doc->rtbText()->selLength() == 0)
        return;
    // The text reaches the clipboard before it is deleted.
    copy(doc);
    doc->rtbText()->setSelText(QString());
}

void EditCommands::paste(DocWindow *doc)
{
    if (!doc)
        return;
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard text leaves the selection untouched.
    if (!text.isEmpty())
        doc->rtbText()->setSelText(text);
}

void EditCommands::dateTime(DocWindow *doc)
{
    if (doc)
        doc->rtbText()->setSelText(QLocale().toString(m_context.clock.now(), QLocale::ShortFormat));
}

void EditCommands::changeCase(DocWindow *doc, bool upper)
{
    if (!doc)
        return;
    RichTextBox *text = doc->rtbText();
    const int start = text->selStart();
    const QString selected = text->selText();
    text->setSelText(upper ? selected.toUpper() : selected.toLower());
    // Reselects the changed text: "abc" selected at 5 becomes "ABC" selected from 5 for 3
    // characters.
    text->select(start, int(selected.size()));
}

void EditCommands::keyDown(DocWindow *doc, QKeyEvent *event, bool *handled)
{
    Q_UNUSED(doc);
    // Only plain Ctrl combinations, not Ctrl+Shift and the like, and only keys nothing else
    // handled.
    if (*handled || event->modifiers() != Qt::ControlModifier)
        return;
    // The keys run the commands of the action table, so the key, the menu and
    // the button do the same.
    *handled = m_commands.runShortcut(QKeySequence(event->keyCombination()));
}
