/*
 * Switches between text and web mode and flips the shell's panel flags. Each change is written
 * into the shared ShellState before modeChanged or panelsChanged is emitted, so listeners read the
 * new state. A mode switch then puts the active document, if there is one, into the mode's view
 * and gives its editor focus. Line numbers apply to every open document and, through the created
 * connection, to each one opened later.
 */
#include "ModeController.h"

#include "ActiveDocument.h"
#include "DocWindow.h"
#include "ShellState.h"

ModeController::ModeController(ShellState &state, ActiveDocument &active, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_active(active)
{
    // A newly created document takes the current line-number setting.
    connect(&active, &ActiveDocument::created, this,
            [this](DocWindow *doc) { doc->rtbText()->setLineNumbers(m_state.lineNumbers); });
}

void ModeController::modeText()
{
    m_state.webdoc = false;
    // Emitted before the document changes view, and emitted even when no document is open.
    emit modeChanged(false);
    if (DocWindow *doc = m_active.get()) {
        doc->setTextMode(true); // ruler and view, then DocLayout
        // Black for what is typed next; a selection keeps its own colours, so a
        // mode switch never recolours text the user has selected.
        if (!doc->document().hasSelection())
            doc->rtbText()->setSelColor(Qt::black);
        doc->rtbText()->setFocus();
    }
}

void ModeController::modeWeb()
{
    m_state.webdoc = true;
    emit modeChanged(true);
    if (DocWindow *doc = m_active.get()) {
        doc->setTextMode(false);
        if (!doc->document().hasSelection())
            doc->rtbText()->setSelColor(Qt::black);
        doc->rtbText()->setFocus();
    }
}

// Every panel toggle goes through here, so each toggle emits panelsChanged once.
void ModeController::flip(bool &flag)
{
    flag = !flag;
    emit panelsChanged();
}

void ModeController::toggleFormatFlag()
{
    flip(m_state.PanelFormat);
}

void ModeController::toggleWysiwygFlag()
{
    flip(m_state.PanelHTMLWysiwyg);
}

void ModeController::toggleHtmlFlag()
{
    flip(m_state.PanelHTML);
}

void ModeController::toggleAtributyFlag()
{
    flip(m_state.PanelHTMLAtributte);
}

void ModeController::dWebColorCode()
{
    flip(m_state.colorcode);
}

void ModeController::toggleLineNumbers()
{
    setLineNumbers(!m_state.lineNumbers);
}

void ModeController::setLineNumbers(bool on)
{
    m_state.lineNumbers = on;
    // Updates every open document, not only the active one.
    for (DocWindow *doc : m_active.all())
        doc->rtbText()->setLineNumbers(on);
    emit panelsChanged();
}

void ModeController::dWebStepCode()
{
    flip(m_state.step);
}
