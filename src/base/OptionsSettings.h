#pragma once

#include "Settings.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>

class IniFile;

// What the options dialog reads from the settings file and writes back, tab by
// tab. A write reaches the file and the values the program runs with at once.
namespace OptionsSettings {

// The authors tab: User/Name1 ... Name5, then Copy/Copyright.
std::span<const SettingKey> authorKeys();

// Each key's value, with its own default.
QStringList read(const IniFile &ini, std::span<const SettingKey> keys);

// Writes each value that is not empty; an empty field leaves the file's value
// alone. False when a write failed (the others are still tried).
bool writeFilled(const IniFile &ini, std::span<const SettingKey> keys, const QStringList &values);

// A font size the user typed: a whole number of points that the settings'
// 16-bit size holds and a font can have.
std::optional<int> fontSize(const QString &text);

// The editor tab. An empty name or size is not written; a size that is not
// one is not written either; nor is an empty code font. New documents take
// what was written.
bool writeEditor(const IniFile &ini, EditorSettings &editor, const QString &fontName, const QString &fontSize,
                 const QString &codeFontName = QString());

// The colour tab: all nine colours, written and used by the next code at once.
bool writeColors(const IniFile &ini, EditorSettings &editor, const std::array<QColor, 9> &colors);
// The colour tab's switch for colouring pages as they open.
bool writeColourOnOpen(const IniFile &ini, EditorSettings &editor, bool on);

// The web-writing switches of the same tab: lower-case markup and the preview
// that follows typing; used at once.
bool writeWebWriting(const IniFile &ini, EditorSettings &editor, bool lowerCaseTags, bool livePreview);

} // namespace OptionsSettings
