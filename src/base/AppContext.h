#pragma once

#include "AppPaths.h"
#include "FormatState.h"
#include "IniFile.h"
#include "PickerState.h"
#include "SearchState.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "Texts.h"

#include <QStringList>
#include <functional>

// What the whole program shares: where its files are, its settings, texts and
// switches, and the seams to the outside world. Owned by main() or by a test.
struct AppContext
{
    AppPaths paths;
    IniFile ini;
    Texts texts;
    ShellState shell;
    SearchState search;
    FormatState format;
    EditorSettings editor;
    PickerState pickers;
    Prompts &prompts;
    Shell &desktop;
    Clock &clock;
    // The screen's font families, in the system's order.
    std::function<QStringList()> screenFonts;
    // Where the preview browser module may be, in order.
    QStringList previewModules;
    // Where the spelling dictionaries (<language>.aff, .dic) are; empty: no
    // spell checking at all (a test of something else loads none).
    QString spellDictionaries = QStringLiteral("/usr/share/hunspell");
    // Unsaved documents are journalled for recovery after a crash.
    bool recovery = true;
    // Folder and pattern of the file panel, kept for the settings file.
    QString fileDirPath;
    QString filePattern = QStringLiteral("*.*");

    AppContext(const AppPaths &appPaths, Prompts &p, Shell &s, Clock &c)
        : paths(appPaths), ini(appPaths.iniFile()), prompts(p), desktop(s), clock(c)
    {
    }
};
