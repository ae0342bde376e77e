#pragma once

#include <QStringView>

// The RTF control words the HTML generator acts on, looked up by name.
namespace RtfCommands {

enum class Cmd {
    None,
    Rtf, Skip, FontTable, ColorTable, Pict, ListLabel, Pn, Body, Field, Upr, Ud,
    Ansi, Mac, Pc, Pca, AnsiCpg,
    Par, Pard, Ql, Qc, Qr, Qj, Ls, Sect, Row, Cell, Line, Tab, Page,
    Plain, Bold, Italic, Underline, UnderlineNone, Font, FontSize, Colour,
    FontCharset, Red, Green, Blue,
    PicWGoal, PicHGoal, PicW, PicH,
    Uc, U, Chftn,
    Char, // a character given by the table
};

struct Entry
{
    Cmd cmd;
    char16_t ch = 0; // for Cmd::Char
};

// Name without the backslash and parameter ("par", "u", "~"); null when unknown.
const Entry *find(QStringView name);

} // namespace RtfCommands
