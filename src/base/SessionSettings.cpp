/*
 * Moves the Application section between the settings file and the program: read converts each
 * stored value, keeping only those that convert and pass their range checks, and writes the four
 * panel flags straight into ShellState; SessionSnapshot::write puts every key back and counts the
 * successes.
 */
#include "SessionSettings.h"

#include "IniFile.h"
#include "Settings.h"
#include "ShellState.h"

SessionSettings SessionSettings::read(const IniFile &ini, ShellState &state, const QString &defaultFolder)
{
    using namespace SettingKeys;
    SessionSettings s;

    // A fraction in range is cut, so 1.5 gives 1; 3 or -1 leaves windowState empty.
    if (const auto n = SettingValue::toNumber(readSetting(ini, WindowState)); n && *n >= 0 && *n <= 2)
        s.windowState = int(*n);

    const auto flag = [&](const SettingKey &key, bool &target) {
        if (const auto b = SettingValue::toBool(readSetting(ini, key)))
            target = *b;
    };
    flag(PanelFormat, state.PanelFormat);
    flag(PanelHTML, state.PanelHTML);
    flag(PanelHTMLAtributte, state.PanelHTMLAtributte);
    flag(PanelHTMLWysiwyg, state.PanelHTMLWysiwyg);

    if (const auto n = SettingValue::toNumber(readSetting(ini, PanelLeft)); n && *n > 0)
        s.panelLeft = *n;

    s.fileDirPath = readSetting(ini, FileDirPath);
    if (s.fileDirPath.isEmpty())
        s.fileDirPath = defaultFolder;
    s.filePattern = readSetting(ini, FilePattern);
    s.webLang = readSetting(ini, WebLang);

    // One key feeds two values: "2" gives stepCode 2 and a visible panel, "True" no stepCode but a
    // visible panel, and "0" stepCode 0 and a hidden panel.
    const QString step = readSetting(ini, StepCode);
    if (const auto n = SettingValue::toInteger<int>(step))
        s.stepCode = *n;
    s.stepPanelVisible = SettingValue::toBool(step);

    s.colorCode = SettingValue::toBool(readSetting(ini, ColorCodeOn));
    s.lineNumbers = SettingValue::toBool(readSetting(ini, LineNumbers));

    // Only a non-zero number turns these on; text such as "True" is no number and reads as off.
    const auto mode = SettingValue::toNumber(readSetting(ini, TypeWorks));
    s.webMode = mode && *mode != 0;
    const auto tabs = SettingValue::toNumber(readSetting(ini, TabbedView));
    s.tabbedView = tabs && *tabs != 0;
    return s;
}

int SessionSnapshot::write(const IniFile &ini) const
{
    using namespace SettingKeys;
    using namespace SettingValue;
    int written = 0;
    const auto put = [&](const SettingKey &key, const QString &value) { written += writeSetting(ini, key, value) ? 1 : 0; };
    put(WindowState, QString::number(windowState));
    put(PanelFormat, fromBool(panelFormat));
    put(PanelHTML, fromBool(panelHTML));
    put(PanelHTMLAtributte, fromBool(panelHTMLAtributte));
    put(PanelHTMLWysiwyg, fromBool(panelHTMLWysiwyg));
    put(PanelLeft, fromNumber(panelLeft));
    put(FileDirPath, fileDirPath);
    put(FilePattern, filePattern);
    put(WebLang, webLang);
    put(StepCode, QString::number(stepCode));
    put(TypeWorks, QString::number(typeWorks));
    // Written as 1 or 0 because it is read back through toNumber, where "True" would turn it off.
    put(TabbedView, QString::number(tabbedView ? 1 : 0));
    put(ColorCodeOn, colorCode ? QStringLiteral("1") : QStringLiteral("0"));
    put(LineNumbers, lineNumbers ? QStringLiteral("1") : QStringLiteral("0"));
    return written;
}
