#pragma once

#include <QList>
#include <QString>

// How a piece of inserted markup looks when colour coding is on.
enum class PieceStyle {
    Tag,        // "<TD", "</TD": tag colour, bold
    Attribute,  // " ALIGN=": attribute colour, bold
    Value,      // "\"left\"": value colour, bold
    Comment,    // "<!-- x --": comment colour, bold
    Entity,     // "&nbsp": entity colour, bold
    Script,     // script text: script colour, bold
    Plain,      // ">", text, line breaks: black, regular
    ValueOff,   // no text: leaves the value colour set with bold off
    CssProperty, // "color:": CSS property colour, bold
    CssValue,   // " red": CSS value colour, bold
};

struct Piece
{
    PieceStyle style;
    QString text;
    friend bool operator==(const Piece &, const Piece &) = default;
};

// A snippet template is the snippet's text with "{S}" where the saved
// selection goes and "\n" for a line break. A coloured template also carries
// style marks: "{tag}", "{attr}", "{value}", "{comment}", "{entity}",
// "{script}", "{plain}" and "{valueoff}"; each applies to the text after it.
// A template without marks is coloured by the usual recipe: tag heads and
// closing tags in tag style (with the blanks in front of them), attributes and
// quoted values in their colours, every ">" plain, "<!--" up to "--" as a
// comment, "&name" of an entity in entity style and its ";" plain, the rest plain.
namespace Snippet {

// The characters the template writes.
QString text(const QString &templ, const QString &selection);

// The pieces to write with colour coding on. Neighbouring pieces of the same
// style are one piece: one write.
QList<Piece> pieces(const QString &templ, const QString &selection);

bool hasStyleMarks(const QString &templ);

// Text typed by the user, made safe to put into a template: a "{" that would
// start "{S}" or a style mark becomes "&#123;", which a page reads as "{".
QString literal(const QString &text);

} // namespace Snippet
