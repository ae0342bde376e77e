#pragma once

#include <QString>
#include <optional>

class IniFile;
struct ShellState;

// The Application section: what start-up reads into the shell and shut-down
// writes back. A value that does not convert leaves the designed value alone.
struct SessionSettings
{
    std::optional<int> windowState;      // 0 normal, 1 minimised, 2 maximised
    std::optional<double> panelLeft;     // twips
    QString fileDirPath;
    QString filePattern;
    QString webLang;
    std::optional<int> stepCode;         // the step button's value
    std::optional<bool> stepPanelVisible;
    std::optional<bool> colorCode;
    std::optional<bool> lineNumbers;
    bool webMode = false;
    bool tabbedView = false;             // documents as tabs; anything but a number is off

    // Reads the keys into the returned values and the four panel flags into state.
    static SessionSettings read(const IniFile &ini, ShellState &state, const QString &defaultFolder);
};

// What shut-down writes, each key on its own; a key that cannot be written does
// not stop the others. Returns the number of keys written.
struct SessionSnapshot
{
    int windowState = 0;
    bool panelFormat = true, panelHTML = true, panelHTMLAtributte = true, panelHTMLWysiwyg = true;
    double panelLeft = 2760;
    QString fileDirPath;
    QString filePattern;
    QString webLang;
    int stepCode = 0;
    bool colorCode = false;
    bool lineNumbers = false;
    int typeWorks = 0;
    bool tabbedView = false;

    int write(const IniFile &ini) const;
};
