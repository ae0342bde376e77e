#pragma once

#include <QObject>

class MainWindow;
#include "ShellState.h"

// Text mode and web mode, the four panel flags and their Tools check items.
// Each switch changes the shell's bars, buttons and menus and the active
// document's view; with no document open only the shell changes.
class ModeController : public QObject
{
    Q_OBJECT
public:
    explicit ModeController(MainWindow &window);

    void modeText();
    void modeWeb();
    void applyCurrentMode() { m_state.webdoc ? modeWeb() : modeText(); }

    // The webdoc button after a click, and the mTweb item.
    void webdocClicked(bool pressed);
    void webMenuClicked();

    // The check items of the Tools menu.
    void toggleFormatFlag();   // mTformat: PanelFormat drives tobFormat
    void toggleWysiwygFlag();  // mTwysiwyg: PanelHTMLWysiwyg drives tobFormat
    void toggleHtmlFlag();     // mThtml: PanelHTML drives picWeb
    void toggleAtributyFlag(); // mTatributy: PanelHTMLAtributte drives tobAtribut

    // The colour-coding switch (colorcode button, mDcolorcode item).
    void dWebColorCode();
    // The step panel switch (step button, mDstep item).
    void dWebStepCode();

    // Check marks of the Tools items and mDstep, from the flags.
    void syncCheckMarks();
    // The step panel shows exactly when the shell is in web mode and step is pressed.
    void syncStepPanel();

private:
    void setPanLeftWebButtons(bool enabled);
    void setDocumentMenusForMode(bool web);
    void finishOnDocument(bool textMode);
    bool flipFlag(bool &flag, const char *item);

    MainWindow &m_window;
    ShellState &m_state;
};
