#pragma once

#include "UserServices.h"

#include <QStringList>
#include <functional>

class IniFile;
struct EditorSettings;
struct PickerState;
struct ShellState;

// What the web commands, their tag dialogs and the CSS editor use of the
// application. Holds no state of its own; the application owns what it
// refers to.
struct WebServices
{
    UserServices user;
    // The colours of coded markup.
    const EditorSettings &editor;
    // Whether the document is a web page and its markup is coloured.
    const ShellState &shell;
    // The author and copyright the META dialog offers.
    const IniFile &ini;
    // Which dialog field the class and style pickers answer to.
    PickerState &pickers;
    // The screen's font families, in the system's order.
    std::function<QStringList()> screenFonts;
};
