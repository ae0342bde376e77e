#pragma once

#include "Settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The web-standards lists: one tab-separated file per language under
// data/stnd/, each line "code<TAB>item<TAB>description". The code (two letters)
// says how the item is coloured in the grid and how it is written into a
// document.
namespace WebStandards {

// The languages of the combo, in order; each is also its file's name.
const QStringList &languages();
// "data/stnd/HTML.txt", relative to the application folder.
QString fileName(const QString &language);

struct Item
{
    QString code;
    QString item;
    QString description;
};
// One item per line; cells past the third are ignored, missing ones are empty.
// UTF-8 when the bytes are valid UTF-8, else Windows-1250; a BOM and CR LF are fine.
QList<Item> parse(const QByteArray &bytes);

// How the grid paints a row of a language: its text colour (none: black) and
// whether its background is grey. No value: the row is not painted.
struct Look
{
    std::optional<ColorCode> color;
    bool grey = false;
};
std::optional<Look> look(const QString &language, const QString &code);
// The grey of painted rows: red, green and blue 224.
inline constexpr int kGrey = 224;

// What a double click writes: runs of text, each with its colour (none: black)
// and weight. With colour coding off there is one run, in whatever style the
// caret has (`styled` false). Unknown codes write nothing.
struct Run
{
    QString text;
    std::optional<ColorCode> color;
    bool bold = false;
    friend bool operator==(const Run &, const Run &) = default;
};
struct Insertion
{
    QList<Run> runs;
    bool styled = false;
    QString text() const;
};
// `cell` is the text of the double-clicked cell, `selection` the selection
// saved before writing; line breaks are '\n'.
Insertion insertion(const QString &code, const QString &cell, const QString &selection, bool colorCoding);

} // namespace WebStandards
