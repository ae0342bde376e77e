/*
 * Connects the options dialog to the settings file: read collects each key's value, and the write
 * functions store values through writeSetting and copy them into the EditorSettings the program
 * runs with. Each write function keeps going after a failed write and combines the results;
 * writeSetting comes before "&& ok", so it is still called after an earlier failure. Empty or
 * invalid text is skipped rather than written.
 */
#include "OptionsSettings.h"

#include "IniFile.h"

namespace OptionsSettings {

namespace {

constexpr std::array<SettingKey, 6> kAuthorKeys{{
    SettingKeys::UserNames[0], SettingKeys::UserNames[1], SettingKeys::UserNames[2],
    SettingKeys::UserNames[3], SettingKeys::UserNames[4], SettingKeys::Copyright,
}};

// The largest size the font machinery takes.
constexpr int kMaxFontSize = 1638;

} // namespace

std::span<const SettingKey> authorKeys()
{
    return kAuthorKeys;
}

QStringList read(const IniFile &ini, std::span<const SettingKey> keys)
{
    QStringList values;
    for (const SettingKey &key : keys)
        values.append(readSetting(ini, key));
    return values;
}

bool writeFilled(const IniFile &ini, std::span<const SettingKey> keys, const QStringList &values)
{
    bool ok = true;
    // Stops at the shorter of keys and values, so extra entries on either side are ignored.
    for (size_t i = 0; i < keys.size() && qsizetype(i) < values.size(); ++i)
        if (!values.at(qsizetype(i)).isEmpty())
            ok = writeSetting(ini, keys[i], values.at(qsizetype(i))) && ok;
    return ok;
}

std::optional<int> fontSize(const QString &text)
{
    // Parsed as qint16, then only 1..1638 is kept: "12" gives 12, while "0" and "2000" give
    // nothing.
    const std::optional<qint16> size = SettingValue::toInteger<qint16>(text);
    if (!size || *size < 1 || *size > kMaxFontSize)
        return std::nullopt;
    return int(*size);
}

bool writeEditor(const IniFile &ini, EditorSettings &editor, const QString &fontName, const QString &fontSize,
                 const QString &codeFontName)
{
    bool ok = true;
    const QString name = fontName.trimmed();
    if (!name.isEmpty()) {
        ok = writeSetting(ini, SettingKeys::FontName, name) && ok;
        editor.fontName = name;
    }
    if (const std::optional<int> size = OptionsSettings::fontSize(fontSize)) {
        ok = writeSetting(ini, SettingKeys::FontSize, QString::number(*size)) && ok;
        editor.fontSize = *size;
    }
    if (const QString code = codeFontName.trimmed(); !code.isEmpty()) {
        ok = writeSetting(ini, SettingKeys::CodeFontName, code) && ok;
        editor.codeFontName = code;
    }
    // Runs even when no field was written.
    editor.useInstalledFonts();
    return ok;
}

bool writeColors(const IniFile &ini, EditorSettings &editor, const std::array<QColor, 9> &colors)
{
    bool ok = true;
    for (size_t i = 0; i < colors.size(); ++i) {
        // ColorCodes[i] pairs with colors[i]; the editor takes every colour even when its write
        // failed.
        ok = writeSetting(ini, SettingKeys::ColorCodes[i], QString::number(SettingValue::numberFromColor(colors[i]))) && ok;
        editor.colors[i] = colors[i];
    }
    return ok;
}

bool writeWebWriting(const IniFile &ini, EditorSettings &editor, bool lowerCaseTags, bool livePreview)
{
    bool ok = writeSetting(ini, SettingKeys::LowerCaseTags, SettingValue::fromBool(lowerCaseTags));
    ok = writeSetting(ini, SettingKeys::LivePreview, SettingValue::fromBool(livePreview)) && ok;
    editor.lowerCaseTags = lowerCaseTags;
    editor.livePreview = livePreview;
    return ok;
}

bool writeColourOnOpen(const IniFile &ini, EditorSettings &editor, bool on)
{
    // The editor takes the switch before the write and keeps it even if the write fails.
    editor.colourOnOpen = on;
    return writeSetting(ini, SettingKeys::ColorOnOpen, SettingValue::fromBool(on));
}

} // namespace OptionsSettings
