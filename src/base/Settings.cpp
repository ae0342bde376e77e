/*
 * Converts between the settings file's text and typed values, and builds EditorSettings from the
 * keys of the Editor and ColorCode sections. Every reader passes a key's own table default to the
 * ini file, then converts; a value that fails to convert falls back to a table default or the
 * struct's initial value.
 */
#include "Settings.h"

#include "FontNames.h"
#include "IniFile.h"

#include <cmath>

namespace SettingValue {

QColor colorFromNumber(qint64 number)
{
    // Byte 0 is red, byte 1 green and byte 2 blue; higher bits are dropped. 258 = 2 + 1 × 256
    // gives red 2, green 1, blue 0.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor &color)
{
    return qint64(color.red()) + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
}

std::optional<bool> toBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // After the two words a number decides: "0" is false, "2,5" is 2.5 and true, and "yes" has no
    // value.
    if (const auto n = toNumber(t))
        return *n != 0;
    return std::nullopt;
}

std::optional<double> toNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || t.isEmpty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString fromNumber(double value)
{
    // Fifteen significant digits and no trailing zeros, so 2760 is written "2760".
    return QString::number(value, 'g', 15);
}

} // namespace SettingValue

QString readSetting(const IniFile &ini, const SettingKey &key)
{
    return ini.read(QLatin1String(key.section), QLatin1String(key.key), QString::fromUtf8(key.defaultValue));
}

bool writeSetting(const IniFile &ini, const SettingKey &key, const QString &value)
{
    return ini.write(QLatin1String(key.section), QLatin1String(key.key), value);
}

EditorSettings EditorSettings::load(const IniFile &ini)
{
    EditorSettings s;
    s.fontName = readSetting(ini, SettingKeys::FontName);
    s.codeFontName = readSetting(ini, SettingKeys::CodeFontName).trimmed();
    if (s.codeFontName.isEmpty())
        s.codeFontName = QString::fromLatin1(SettingKeys::CodeFontName.defaultValue);
    if (const auto size = SettingValue::toNumber(readSetting(ini, SettingKeys::FontSize)); size && *size > 0)
        s.fontSize = *size;
    for (size_t i = 0; i < SettingKeys::ColorCodes.size(); ++i) {
        const SettingKey &key = SettingKeys::ColorCodes[i];
        auto number = SettingValue::toInteger<qint64>(readSetting(ini, key));
        if (!number)
            number = SettingValue::toInteger<qint64>(QString::fromLatin1(key.defaultValue));
        s.colors[i] = SettingValue::colorFromNumber(*number);
    }
    s.lowerCaseTags = SettingValue::toBool(readSetting(ini, SettingKeys::LowerCaseTags)).value_or(false);
    s.livePreview = SettingValue::toBool(readSetting(ini, SettingKeys::LivePreview)).value_or(true);
    if (const auto on = SettingValue::toBool(readSetting(ini, SettingKeys::ColorOnOpen)))
        s.colourOnOpen = *on;
    return s;
}

QFont EditorSettings::textFont() const
{
    QFont font(fontName);
    font.setPointSizeF(fontSize);
    return font;
}

QFont EditorSettings::codeFont() const
{
    QFont font(codeFontName);
    font.setPointSizeF(fontSize);
    // The hint steers the match toward a monospace family when the named one is missing.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void EditorSettings::useInstalledFonts() const
{
    FontNames::useInstalled(fontName);
    FontNames::useInstalled(codeFontName, FontNames::Fallback::Monospace);
}
