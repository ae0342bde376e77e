#pragma once

#include <QString>

// The shell's switches, shared by every document window. The tool bar buttons and
// menu check marks show these values; the values, not the widgets, are the truth.
struct ShellState
{
    // Mode: the webdoc button (web mode when pressed).
    bool webdoc = false;
    // Colour coding and the step panel (tobPanLeft colorcode / step).
    bool colorcode = false;
    bool step = false;
    // The line-number gutter beside every document's text.
    bool lineNumbers = false;
    // Split view of the preview (tobPanLeft screenhalf), for every document.
    bool screenhalf = false;
    QString webLang = QStringLiteral("HTML");

    // Panel flags. Before the settings file is read they are false, so a flag whose
    // stored value is not a Boolean stays false.
    bool PanelFormat = false;
    bool PanelHTML = false;
    bool PanelHTMLAtributte = false;
    bool PanelHTMLWysiwyg = false;

    // Widths in twips.
    double panelLeftWidth = 2760;
    double panelStepWidth = 2760;

    // Documents created since start-up; "Vizuvu N" numbers are never reused.
    int gDocCount = 0;

    // Typing-time colouring: inside a tag, inside a CSS rule.
    bool gInTag = false;
    bool gInRule = false;
    // The entries last taken from the step panel.
    QString gHtmlTag;
    QString gHtmlAttribute;
    QString gCssProperty;
    // Print defaults.
    int marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
    bool gPrintNow = false;

    // Spelling: marks while typing, and the dictionary's language.
    bool spellCheck = true;
    QString spellLanguage = QStringLiteral("cs_CZ");

    // The documents show as tabs of the document area instead of windows in it.
    bool tabbedView = false;

    // The page of the left panel on show (0 files ... 3 web standards), or -1.
    int leftPage = -1;
};
