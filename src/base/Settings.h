#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <limits>
#include <optional>

class IniFile;

// One key of the settings file with its default.
struct SettingKey
{
    const char *section;
    const char *key;
    const char *defaultValue;
};

// Every key the program reads or writes, in one table.
namespace SettingKeys {
inline constexpr SettingKey WindowState{"Application", "WindowState", "0"};
inline constexpr SettingKey PanelFormat{"Application", "PanelFormat", "True"};
inline constexpr SettingKey PanelHTML{"Application", "PanelHTML", "True"};
inline constexpr SettingKey PanelHTMLAtributte{"Application", "PanelHTMLAtributte", "True"};
inline constexpr SettingKey PanelHTMLWysiwyg{"Application", "PanelHTMLWysiwyg", "True"};
inline constexpr SettingKey PanelLeft{"Application", "PanelLeft", "2760"};
// The old default was the first drive's root; here the user's home stands in
// for it (see Settings::defaultFolder).
inline constexpr SettingKey FileDirPath{"Application", "FileDirPath", ""};
inline constexpr SettingKey FilePattern{"Application", "FilePattern", "*.*"};
inline constexpr SettingKey WebLang{"Application", "WebLang", "HTML"};
inline constexpr SettingKey StepCode{"Application", "StepCode", "0"};
inline constexpr SettingKey TypeWorks{"Application", "TypeWorks", "0"};
inline constexpr SettingKey TabbedView{"Application", "TabbedView", "0"};
// The colour-coding switch and the line-number gutter, as left at the last exit.
inline constexpr SettingKey ColorCodeOn{"Application", "ColorCode", "0"};
inline constexpr SettingKey LineNumbers{"Application", "LineNumbers", "0"};
// Whether a web page opened in web mode with colour coding on is coloured.
inline constexpr SettingKey ColorOnOpen{"ColorCode", "OnOpen", "True"};
inline constexpr SettingKey FontName{"Editor", "FontName", "Arial CE"};
inline constexpr SettingKey FontSize{"Editor", "FontSize", "10"};
// The font of documents in web mode: code reads best in a monospace font.
inline constexpr SettingKey CodeFontName{"Editor", "CodeFontName", "DejaVu Sans Mono"};
inline constexpr SettingKey DocWindowState{"Editor", "WindowState", "0"};
// Inserted markup with its element and attribute names in lower case.
inline constexpr SettingKey LowerCaseTags{"Editor", "LowerCaseTags", "False"};
// The preview of a web document follows the typing.
inline constexpr SettingKey LivePreview{"Editor", "LivePreview", "True"};
inline constexpr SettingKey SpellCheck{"Spell", "Check", "True"};
inline constexpr SettingKey SpellLanguage{"Spell", "Language", "cs_CZ"};
inline constexpr SettingKey Copyright{"Copy", "Copyright", "\u00a9"};

// The code colours, in the order of ColorCode below.
inline constexpr std::array<SettingKey, 9> ColorCodes{{
    {"ColorCode", "HTMLTag", "16711680"},
    {"ColorCode", "HTMLAttribute", "32768"},
    {"ColorCode", "HTMLValue", "16744576"},
    {"ColorCode", "HTMLChar", "16711935"},
    {"ColorCode", "CSSStyle", "16512"},
    {"ColorCode", "CSSValue", "32896"},
    {"ColorCode", "Script", "192"},
    {"ColorCode", "ScriptValue", "16576"},
    {"ColorCode", "Comment", "8421504"},
}};

inline constexpr std::array<SettingKey, 9> MyAddress{{
    {"MyAddress", "Firm", ""}, {"MyAddress", "Name", ""}, {"MyAddress", "Street", ""},
    {"MyAddress", "City", ""}, {"MyAddress", "ZipCode", ""}, {"MyAddress", "State", ""},
    {"MyAddress", "Telephone", ""}, {"MyAddress", "E-mail", ""}, {"MyAddress", "WWW", ""},
}};

inline constexpr std::array<SettingKey, 5> UserNames{{
    {"User", "Name1", "no name"}, {"User", "Name2", "no name"}, {"User", "Name3", "no name"},
    {"User", "Name4", "no name"}, {"User", "Name5", "no name"},
}};
} // namespace SettingKeys

enum class ColorCode { HTMLTag, HTMLAttribute, HTMLValue, HTMLChar, CSSStyle, CSSValue, Script, ScriptValue, Comment };

// How the settings file spells values: colours as red + 256*green + 65536*blue,
// Booleans as True/False, numbers as decimal text.
namespace SettingValue {
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor &color);
// "True"/"False" in any case, or a number (non-zero is true); anything else has no value.
std::optional<bool> toBool(const QString &text);
// A decimal number, with '.' or ',' as the separator; nothing when it is not one
// (infinity and NaN are not).
std::optional<double> toNumber(const QString &text);
// The number without its fraction, when the type holds it: casting one it does
// not hold is undefined, and a settings file may say 1e300.
template <typename Integer>
std::optional<Integer> toInteger(const QString &text)
{
    using Limits = std::numeric_limits<Integer>;
    const std::optional<double> n = toNumber(text);
    if (!n || *n <= double(Limits::min()) - 1 || *n >= double(Limits::max()) + 1)
        return std::nullopt;
    return Integer(*n);
}
QString fromBool(bool value);
QString fromNumber(double value);
} // namespace SettingValue

// Reads one key of the table, with its own default.
QString readSetting(const IniFile &ini, const SettingKey &key);
bool writeSetting(const IniFile &ini, const SettingKey &key, const QString &value);

// The values read at start-up that the rest of the program works from. The
// panel flags and the mode live in ShellState; these are the editor defaults.
struct EditorSettings
{
    QString fontName = QStringLiteral("Arial CE");
    QString codeFontName = QStringLiteral("DejaVu Sans Mono");
    double fontSize = 10;
    std::array<QColor, 9> colors{};
    bool lowerCaseTags = false;
    bool livePreview = true;
    bool colourOnOpen = true;

    QColor color(ColorCode code) const { return colors[size_t(code)]; }

    static EditorSettings load(const IniFile &ini);

    // The fonts of text mode and of web mode, by their stored names; each
    // draws with the nearest installed family when its own is not installed.
    QFont textFont() const;
    QFont codeFont() const;
    // Makes the stored names draw with installed families (see FontNames);
    // before the first document, and again when the names change.
    void useInstalledFonts() const;
};
