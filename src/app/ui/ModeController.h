#pragma once

#include <QObject>

class ActiveDocument;
#include "ShellState.h"

// Text mode and web mode, the four panel flags, colour coding and the step
// panel: each switch changes the shell's state and says so; the main window
// shows the bars and panels for the state, the command registry the marks.
// A mode switch also puts the active document into the mode's view.
class ModeController : public QObject
{
    Q_OBJECT
public:
    ModeController(ShellState &state, ActiveDocument &active, QObject *parent = nullptr);

    void modeText();
    void modeWeb();
    void setWebMode(bool web) { web ? modeWeb() : modeText(); }
    void applyCurrentMode() { setWebMode(m_state.webdoc); }
    void toggleMode() { setWebMode(!m_state.webdoc); }

    // The check items of the Tools menu.
    void toggleFormatFlag();   // mTformat: PanelFormat drives tobFormat in text mode
    void toggleWysiwygFlag();  // mTwysiwyg: PanelHTMLWysiwyg drives tobFormat in web mode
    void toggleHtmlFlag();     // mThtml: PanelHTML drives picWeb
    void toggleAtributyFlag(); // mTatributy: PanelHTMLAtributte drives tobAtribut

    // The colour-coding switch (colorcode button, mDcolorcode item).
    void dWebColorCode();
    // The step panel switch (step button, mDstep item).
    void dWebStepCode();
    // The line numbers of every document window, open now or later.
    void toggleLineNumbers();
    void setLineNumbers(bool on);

signals:
    void modeChanged(bool web);
    // A panel flag or switch changed: bars and panels may show differently.
    void panelsChanged();

private:
    void flip(bool &flag);

    ShellState &m_state;
    ActiveDocument &m_active;
};
