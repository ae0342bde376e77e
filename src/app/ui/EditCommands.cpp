#include "EditCommands.h"

#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "MainWindow.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QToolBar>

EditCommands::EditCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    CommandRegistry &c = window.commands();
    c.setHandler(Command::Undo, [this] { undo(m_window.activeDocument()); });
    c.setHandler(Command::Redo, [this] { redo(m_window.activeDocument()); });
    c.setHandler(Command::Cut, [this] { cut(m_window.activeDocument()); });
    c.setHandler(Command::Copy, [this] { copy(m_window.activeDocument()); });
    c.setHandler(Command::Paste, [this] { paste(m_window.activeDocument()); });
    c.setHandler(Command::PasteRtf, [this] { pasteRtf(m_window.activeDocument()); });
    c.setHandler(Command::DateTime, [this] { dateTime(m_window.activeDocument()); });
    c.setHandler(Command::UpperCase, [this] { changeCase(m_window.activeDocument(), true); });
    c.setHandler(Command::LowerCase, [this] { changeCase(m_window.activeDocument(), false); });
    c.setHandler(Command::GoToStart, [this] {
        if (DocWindow *doc = m_window.activeDocument())
            doc->rtbText()->select(0, 0);
    });
    c.setHandler(Command::GoToEnd, [this] {
        if (DocWindow *doc = m_window.activeDocument())
            doc->rtbText()->select(doc->rtbText()->document()->characterCount() - 1, 0);
    });

    connect(&window.documents(), &DocumentController::documentCreated, this, [this](DocWindow *doc) {
        connect(doc->history(), &UndoHistory::stateChanged, this, [this, doc] {
            if (doc == m_window.activeDocument())
                undoSync();
        });
        connect(doc->rtbText(), &RichTextBox::selChange, this, [this, doc] {
            if (doc == m_window.activeDocument() && !doc->history()->isReplaying())
                syncClipboardCommands();
        });
        connect(doc->rtbText(), &RichTextBox::keyDown, this,
                [this, doc](QKeyEvent *event, bool *handled) { keyDown(doc, event, handled); });
    });
    connect(&window.documents(), &DocumentController::activatedDocument, this, [this] {
        undoSync();
        syncClipboardCommands();
    });
    // What the clipboard holds is asked once per change of the clipboard, not
    // per caret move: asking another program's clipboard costs a round trip.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        readClipboard();
        syncClipboardCommands();
    });
    readClipboard();
}

void EditCommands::undoSync()
{
    DocWindow *doc = m_window.activeDocument();
    const bool canUndo = doc && doc->history()->canUndo();
    const bool canRedo = doc && doc->history()->canRedo();
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEundo")), canUndo);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEredo")), canRedo);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QStringLiteral("undo")), canUndo);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QStringLiteral("redo")), canRedo);
}

void EditCommands::syncClipboardCommands()
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    const bool selection = doc->rtbText()->selLength() > 0;
    const bool text = m_clipboardText;
    const bool rtf = m_clipboardRtf;
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEcut")), selection);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEcopy")), selection);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEpaste")), text);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEpastertf")), rtf);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mEselectall")), !doc->rtbText()->isEmpty());
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QStringLiteral("cut")), selection);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QStringLiteral("copy")), selection);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobMain(), QStringLiteral("paste")), text);
}

void EditCommands::readClipboard()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_clipboardText = data && data->hasText();
    m_clipboardRtf = data && (data->hasFormat(QStringLiteral("text/rtf")) || data->hasFormat(QStringLiteral("application/rtf")));
}

void EditCommands::undo(DocWindow *doc)
{
    replay(doc, &UndoHistory::undo);
}

void EditCommands::redo(DocWindow *doc)
{
    replay(doc, &UndoHistory::redo);
}

void EditCommands::replay(DocWindow *doc, void (UndoHistory::*step)())
{
    if (!doc)
        return;
    // The status counters wait until the step is done, then count once.
    m_window.statusBarWidget()->setSuspended(true);
    (doc->history()->*step)();
    m_window.statusBarWidget()->setSuspended(false);
    undoSync();
    syncClipboardCommands();
}

void EditCommands::copy(DocWindow *doc)
{
    if (!doc || doc->rtbText()->selLength() == 0)
        return;
    // Rich text for word processors, plain text for everything else.
    auto *data = new QMimeData;
    const QByteArray rtf = doc->rtbText()->selRtf();
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    data->setText(doc->rtbText()->selText());
    QApplication::clipboard()->setMimeData(data);
}

void EditCommands::pasteRtf(DocWindow *doc)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!doc || !data)
        return;
    const QByteArray rtf = data->hasFormat(QStringLiteral("text/rtf")) ? data->data(QStringLiteral("text/rtf"))
                                                                       : data->data(QStringLiteral("application/rtf"));
    if (rtf.isEmpty())
        return;
    doc->rtbText()->setSelRtf(rtf);
    doc->setChanged(true);
}

void EditCommands::cut(DocWindow *doc)
{
    if (!doc || doc->rtbText()->selLength() == 0)
        return;
    copy(doc);
    doc->rtbText()->setSelText(QString());
}

void EditCommands::paste(DocWindow *doc)
{
    if (!doc)
        return;
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    doc->rtbText()->setSelText(text);
    doc->setChanged(true);
}

void EditCommands::dateTime(DocWindow *doc)
{
    if (doc)
        doc->rtbText()->setSelText(QLocale().toString(m_window.context().clock.now(), QLocale::ShortFormat));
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
    if (*handled || event->modifiers() != Qt::ControlModifier)
        return;
    switch (event->key()) {
    case Qt::Key_Z:
        undo(doc);
        *handled = true;
        break;
    case Qt::Key_Y:
        redo(doc);
        *handled = true;
        break;
    case Qt::Key_V:
        paste(doc);
        *handled = true;
        break;
    case Qt::Key_C:
        copy(doc); // the text's own copy runs as well
        break;
    case Qt::Key_X:
        cut(doc);
        break;
    case Qt::Key_Q:
        if (!m_window.context().shell.webdoc) {
            m_window.commands().run(Command::Strike);
            *handled = true;
        }
        break;
    default:
        break;
    }
}
