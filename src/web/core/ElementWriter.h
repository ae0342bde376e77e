#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QLocale;

// An element as a tag dialog collects it: the tag, its attributes in the order
// they are written (only those with a value), tags nested inside it, and
// whether it has a closing tag. The writer turns it into a snippet template
// (see Snippet.h), so it goes in through the insertion layer like any button's
// snippet: around the selection, coloured by kind when colour coding is on.
struct Element
{
    QString tag;
    struct Attribute
    {
        QString name;
        QString value;
    };
    QList<Attribute> attributes;
    QStringList inner;   // opened in order right after the tag, closed in reverse
    bool paired = true;  // writes the selection and the closing tag
};

namespace ElementWriter {

// `<TAG NAME="value" ...><INNER>{S}</INNER></TAG>`; a value's double quotes
// become &quot; so a value never ends its attribute early, and a typed "{S}"
// or style mark stays text (Snippet::literal).
QString templ(const Element &element);

// The FONT element of the font chooser: colour (unless black), face and size,
// and B, I, STRIKE, U for the font's effects.
Element font(const QFont &font, const QColor &color, const QLocale &locale);

} // namespace ElementWriter
