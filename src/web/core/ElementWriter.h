#pragma once

#include "Snippet.h"

#include <QList>
#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QLocale;

// Where an element goes in the document.
enum class Placement {
    // Replaces the selection; a paired element wraps it.
    Selection,
    // In front of the selection, which is written again after it.
    InFront,
    // In place of the document's "</HEAD>" (looked for inside the selection
    // when there is one), which is written again on the next line; at the
    // selection, replacing it, when there is none.
    Head,
    // In place of the document's bare "<BODY>" (looked for likewise), as the
    // start tag and a line break; wrapping the selection when there is none.
    BodyStart,
};

// An element as a tag dialog collects it: the tag, its attributes in the order
// they are written, tags nested inside it, whether it has a closing tag, and
// where it goes. It goes in through the insertion layer like any button's
// snippet: coloured by kind when colour coding is on, as one step.
struct Element
{
    QString tag;
    struct Attribute
    {
        QString name;
        QString value;
        bool always = false; // written also when the value is empty (as "")
        bool bare = false;   // the name alone (" CHECKED"), without "=" and value
    };
    QList<Attribute> attributes;
    QStringList inner;   // opened in order right after the tag, closed in reverse
    bool paired = true;  // writes the selection and the closing tag
    QString indent{};    // blanks in front of the tag head ("   <BASE")
    QString around{};    // on both sides of the selection inside a pair ("\n": own lines)
    Placement placement = Placement::Selection;
};

// Appends a piece, joining it to the last one when their styles match, so a
// run of one look is one write.
void appendPiece(QList<Piece> &pieces, PieceStyle style, const QString &text);

namespace ElementWriter {

// An attribute value in its quotes. A '"' in it would end the value early, so
// it is written as "&quot;"; everything else ("<", ">", "&", server code) goes
// as typed.
QString quoted(const QString &value);

// The start tag: indent and "<TAG" in tag style, each attribute that is
// written as its name (" HREF=") and its quoted value (a bare one as its
// name alone), ">" plain. Built piece by piece, so nothing a user typed (quotes, braces, "<")
// can change what the pieces are.
QList<Piece> head(const Element &element);

// The whole element with the selection: the start tag, and for a paired
// element the inner tags, `around`, the selection, `around` and the closing
// tags, each "</TAG" in tag style and its ">" plain.
QList<Piece> pieces(const Element &element, const QString &selection);

// The closing tag alone: "</TAG" in tag style, ">" plain.
QList<Piece> end(const QString &tag);

// The FONT element of the font chooser: colour (unless black), face and size,
// and B, I, STRIKE, U for the font's effects.
Element font(const QFont &font, const QColor &color, const QLocale &locale);

} // namespace ElementWriter
