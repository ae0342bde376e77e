#pragma once

#include <QStringView>

// The one table of RTF control words the program acts on, looked up by name.
// Both readers (the HTML generator and the editor's importer) use it; each
// acts on the commands it cares about.
namespace RtfCommands {

enum class Cmd : unsigned char {
    None,
    // destinations: they act only as the first word of their group
    Rtf, Skip, FontTable, ColorTable, Pict, Footnote, NestTableProps, ListText, Pn, Body, FldRslt, Field, FldInst, Upr, Ud, Object,
    ObjData, ObjClass, Result, Info, Title, ListTable, ListOverrideTable,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U, Bin, DefLang, Lang,
    // text flow
    Par, Sect, Page, Line, Cell, Row, NestCell, NestRow, Chftn,
    Char, // a character given by the table (\tab, \emdash, \~ ...)
    // character formats
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Super, Sub, NoSuperSub, Hidden,
    Font, FontSize, Colour, Highlight, FontCharset, Red, Green, Blue,
    // paragraph formats and tables
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, InTbl, Itap, Ls, Ilvl, TRowD, TrLeft, CellX,
    // lists
    List, ListLevel, ListOverride, ListId, LevelNfc, LevelStartAt,
    PnLvlBlt, PnLvlBody, PnLvlCont, PnLvl, PnDec, PnLcLtr, PnUcLtr, PnLcRm, PnUcRm, PnStart,
    // pictures
    PngBlip, JpegBlip, WmfBlip, EmfBlip, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
};

struct Entry
{
    Cmd cmd;
    char16_t ch = 0; // for Cmd::Char
};

// Name without the backslash and parameter, lower case ("par", "u", "~"); null when unknown.
const Entry *find(QStringView name);

// True for the words that open a destination.
constexpr bool isDestination(Cmd cmd)
{
    return cmd >= Cmd::Rtf && cmd <= Cmd::ListOverrideTable;
}

} // namespace RtfCommands
