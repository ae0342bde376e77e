#pragma once

#include "RtfCharFormat.h"
#include "RtfLists.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

// What the importer keeps per RTF group beside the parser's own group state.
namespace RtfImport {

constexpr double kTwipsPerPixel = 15.0;

// Paragraph properties as RTF sets them; \pard resets them all.
struct Para
{
    QTextBlockFormat block;
    bool intbl = false;
    int ls = 0;
    int ilvl = 0;
    RtfLists::Numbering numbering; // old-style \pn numbering
};

struct GroupState
{
    // The group whose closing finishes something.
    enum class Kind : quint8 { None, Pn, List, Field, Pict, Object, ObjClass, ObjData };

    QTextCharFormat format;
    Para para;
    RtfCharFormat chars; // what the format words said; `format` shows it
    Kind kind = Kind::None;
};

} // namespace RtfImport
